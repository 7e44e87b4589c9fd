#include "frontend/avatars/hashed_asset.h"

#include "engine/data/fields.h"

namespace Varnel {

namespace {

constexpr std::string_view PREFIXES[] = {"Outfit_",    "OutfitColor1_", "OutfitColor2_",  "EyeColor_",
                                         "HairColor_", "Accessory_",    "AccessoryColor_"};

}  // namespace

std::string HashedAsset::ReplacePrefixes(std::string text) {
    for (const std::string_view prefix : PREFIXES) text = ReplaceAll(text, prefix, "");
    return text;
}

const std::string& HashedAsset::DisplayName() const {
    if (m_displayName.empty()) m_displayName = ReplacePrefixes(m_name);
    return m_displayName;
}

bool HashedAsset::HasAlias(FNVHash alias) const {
    if (!m_runtimeAliases) m_runtimeAliases.emplace(m_aliases.begin(), m_aliases.end());
    return m_runtimeAliases->contains(alias);
}

void HashedAsset::Describe(Fields& fields) {
    fields.Require("name", m_name);
    fields("aliases", m_aliases);
    fields("displayName", m_displayName);
}

}  // namespace Varnel
