/*
 * Fills session values into localized texts, derives suffixes for voice clips, and formats numbers
 * by language. ParseString scans for bracketed markers and asks Replacement for each one's text.
 * The voice methods look for the same kind of marker, so they need the text before ParseString has
 * replaced it. Number formatting first builds one common form and then swaps separators and unit
 * letters for English or for the other languages.
 */
#include "engine/text/rich_text.h"
#include "engine/util/log.h"
#include "engine/util/strings.h"
#include "engine/util/utf8.h"
#include "framework/localization/language_manager.h"
#include "framework/macros/macro_manager.h"
#include "game/game.h"

namespace {

bool IsEnglish() { return LanguageManager::Instance->Current().languageCode() == Game::ENGLISH; }

template <class Enum>
std::string WordFor(const char* prefix, Enum value) {
    // Joins prefix and enum name into a key, such as "Gender_Female", before the macros resolve
    // it.
    return MacroManager::Instance->ReplacePronouns(prefix + std::string(EnumName(value)));
}

std::optional<std::string> Replacement(std::string_view marker, const Session& session) {
    // Lambdas, so that only the marker that matches pays for its lookup.
    const auto countyType = [&] { return WordFor("County_", session.countyType); };
    // Escaped so that characters in the name are shown as text and not read as rich-text markup.
    const auto countyName = [&] { return RichText::Escape(Utf8::ToTitle(session.countyName)); };
    if (marker == "[gender]") return WordFor("Gender_", session.gender);
    if (marker == "[titleshort]") return WordFor("TitleShort_", session.title);
    if (marker == "[titlefull]") return WordFor("TitleFull_", session.title);
    if (marker == "[countytype]") return Utf8::ToLower(countyType());
    if (marker == "[countyname]") return countyName();
    if (marker == "[countyfull]") return Game::FullCountyName(countyName(), session.countyType);
    if (marker == "[countytypeupper]") return Utf8::ToTitle(countyType());
    return std::nullopt;
}

}  // namespace

const LanguageCode Game::ENGLISH("en");

TextFunction LocalizedMessage(LocalizationKey key) {
    return [key = std::move(key)] { return Localize(key); };
}

std::string Game::ParseString(const std::string& text) const {
    // One pass, so that nothing put in is taken for a marker.
    std::string result = text;
    for (size_t open = 0; (open = result.find('[', open)) != result.npos;) {
        // Without a closing bracket this is empty or runs to the end of the text. Neither equals a
        // known marker, so the text stays as it is.
        const std::string_view marker = std::string_view(result).substr(open, result.find(']', open) - open + 1);
        const std::optional<std::string> replacement = Replacement(marker, session);
        if (replacement) result.replace(open, marker.size(), *replacement);
        // Skips the inserted text, but only the bracket itself after an unknown marker, so in "[x
        // [countyname]" the inner marker is still found.
        open += replacement ? replacement->size() : 1;
    }
    return result;
}

std::string Game::ParseVOTextForSuffix(const std::string& text) {
    // Parts are added in a fixed order: county type, title, department. A text without these
    // markers gives an empty suffix.
    std::string suffix;
    if (Contains(text, "[countytypeupper]") || Contains(text, "[countytype]")) {
        suffix.append("_").append(EnumName(session.countyType));
    }
    if (Contains(text, "[titlefull]")) suffix.append("_").append(EnumName(session.title));

    // The follower is looked up only when the text names a department. With no follower, or no
    // service for the request, nothing is added.
    const ContentRequest* request = Contains(text, "[department]") ? followerRequest() : nullptr;
    if (const ContentService* service = request ? content.GetService(request->service) : nullptr) {
        suffix += "_" + service->sharedKeyID;
        if (suffix == "_Safety" && !IsQuessa()) {
            suffix = "_Justice";
            Log::Info("Switched to _Justice suffix!");
        }
    }
    return suffix;
}

std::string Game::ParseVOTextForSuffix(const LocalizationKey& key) {
    return ParseVOTextForSuffix(LanguageManager::Instance->Current().GetWithoutProcessing(key));
}

std::string Game::FullCountyName(const std::string& name, CountyType type) {
    // The localized template decides the order of name and type, which differs between languages.
    return Localize("County_FullName", name, Localize("County_HUD_" + std::string(EnumName(type))));
}

void Game::SetPronouns(GenderType gender) {
    MacroManager::Instance->globalGender = gender == GenderType::Female ? Varnel::Gender::Female : Varnel::Gender::Male;
}

std::string Game::MonthName(int month) { return Localize("Month_" + std::to_string(month)); }

std::string Game::ParseCost(int cost, bool includeDollar) {
    return ParseCost((includeDollar ? "$" : "") + Utils::FormatNumber(cost, "N0"));
}

std::string Game::ParseCost(std::string_view text) {
    // Replaces throughout the text, so pass a cost alone: in English, the spaces of a sentence
    // would become commas too.
    return IsEnglish() ? ReplaceAll(text, " ", ",") : ReplaceAll(text, ",", " ");
}

std::string Game::AbbreviateNumber(int value, bool includeDollar) {
    // 999,499 still rounds to 999K, but 999,500 would round to 1,000K, so from there on the
    // millions format is used and gives 1M.
    constexpr int ROUNDS_TO_A_MILLION = 999'500;
    const std::string_view format = value < ROUNDS_TO_A_MILLION ? "$#,##0,K" : "$#,##0,,.##M";
    // The dollar sign is the first character of both formats, so starting at 1 drops it.
    return ParseAbbreviatedNumberString(Utils::FormatNumber(value, format.substr(includeDollar ? 0 : 1)));
}

std::string Game::ParseAbbreviatedNumberString(std::string_view text) {
    // Works in both directions, so text already written in the other style is converted as well.
    return IsEnglish() ? ReplaceAll(ReplaceAll(text, ",", "."), "mil", "K")
                       : ReplaceAll(ReplaceAll(text, ".", ","), "K", "mil");
}
