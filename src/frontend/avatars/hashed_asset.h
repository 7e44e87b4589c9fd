/// An avatar part or colour. Records name it by the hash of its name or of an alias, never by position, so they stay
/// valid when the database grows or is reordered.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frontend/avatars/fnv_hash.h"

class Fields;

namespace Varnel {

class IFNVHashed {
public:
    virtual ~IFNVHashed() = default;

    virtual const std::string& DisplayName() const = 0;
    virtual FNVHash Hash() const = 0;
    virtual bool HasAlias(FNVHash alias) const = 0;
};

class HashedAsset : public IFNVHashed {
public:
    /// The text without the prefixes that sort assets into kinds, wherever they stand in it.
    static std::string ReplacePrefixes(std::string text);

    const std::string& DisplayName() const override;
    FNVHash Hash() const override { return m_name; }
    /// The asset's own name is not one of its aliases.
    bool HasAlias(FNVHash alias) const override;

    void Describe(Fields& fields);

private:
    std::string m_name;
    std::vector<std::string> m_aliases;
    mutable std::string m_displayName;
    mutable std::optional<std::set<FNVHash>> m_runtimeAliases;
};

}  // namespace Varnel
