// The session fuzzer asks only that a save which loads can be saved again. Here each save is continued from the title,
// as a player would, and the careful bot plays on to the certificate. A save is either refused with the message that
// explains it, or plays to the end with nothing logged at error level, no label overflowing and no stop in the bot's
// progress. The saves are those of the fuzzer's corpus, and a real one changed at random as damaged saves are.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/storage.h"
#include "framework/localization/language_manager.h"
#include "playtest/played_game_test.h"
#include "support/folders.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::filesystem::path Corpus() { return TestPath("fuzz/corpus/session"); }

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return (std::stringstream() << file.rdbuf()).str();
}

/// Changes of the kinds that saves edited by hand or damaged show, anywhere in a save, the records that it keeps as
/// JSON in a text included.
class Damage {
public:
    explicit Damage(int seed) : _random(seed) {}

    /// Makes that many changes, each listed in `changes()`.
    std::string Apply(const std::string& save, int count) {
        Json document = Json::parse(save);
        for (int i = 0; i < count; ++i) ChangeWithin(document, "");
        return document.dump();
    }

    const std::vector<std::string>& changes() const { return _changes; }

private:
    static std::optional<Json> Embedded(const Json& value) {
        if (!value.is_string() || !value.get_ref<const std::string&>().starts_with('{')) return std::nullopt;
        Json inner = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
        return inner.is_object() ? std::optional(std::move(inner)) : std::nullopt;
    }

    /// Goes down a member or item at a time, at random, and changes the one where it stops. Each step is a fair
    /// choice among the members there, so a short record (the character's, say) is reached as often as a long table.
    void ChangeWithin(Json& node, const std::string& path) {
        const size_t index = _random.Range(0, static_cast<int>(node.size()));
        const std::string key = node.is_object() ? std::next(node.begin(), index).key() : std::to_string(index);
        Json& child = node.is_object() ? node[key] : node[index];
        const std::string at = path + "/" + key;
        std::optional<Json> inner = Embedded(child);
        Json* below = child.is_structured() ? &child : inner ? &*inner : nullptr;
        if (below && !below->empty() && _random.Range(0, 4) > 0) {
            ChangeWithin(*below, at);
            if (inner) child = inner->dump();
            return;
        }
        Change(node, key, index, at);
    }

    void Change(Json& parent, const std::string& key, size_t index, const std::string& path) {
        static const char* const outOfRange[] = {"-999999999", "999999999", "1e9", "-1", "0.9", "NaN", "2147483648"};
        static const Json wrongTypes[] = {Json::object(), Json::array(), Json(12), Json(true), Json(nullptr)};
        Json value;
        switch (_random.Range(0, 5)) {
            case 0: value = outOfRange[_random.Range(0, std::ssize(outOfRange))]; break;
            case 1: value = wrongTypes[_random.Range(0, std::ssize(wrongTypes))]; break;
            case 2: value = "unknown" + std::to_string(_random.Range(0, 100)); break;
            case 3: value = std::string(1000, 'W'); break;
            default:
                _changes.push_back(path + " removed");
                if (parent.is_object()) {
                    parent.erase(key);
                } else {
                    parent.erase(index);
                }
                return;
        }
        _changes.push_back(path + " = " + value.dump().substr(0, 24));
        (parent.is_object() ? parent[key] : parent[index]) = std::move(value);
    }

    RandomGenerator _random;
    std::vector<std::string> _changes;
};

struct ResumedSave : PlayedGameTest {
    void PlayOn(const std::string& save) {
        const Json parsed = Json::parse(save, nullptr, false);
        const bool isQuessa =
            parsed.is_object() && parsed.contains("gameVersionCode") && parsed["gameVersionCode"] == "QS";
        const std::string edition = isQuessa ? "QS" : "AMB";
        const std::string key = isQuessa ? "anonQS" : "anon";
        Launch({.prepare = [&](HeadlessPlatform& platform) { platform.storage().Write(key, save); }},
               {.edition = edition});
        ReachTitle();
        driver->TapWidget("Continue");
        const std::string refusal = Localize("Core/Save/Unreadable/Title");
        Await([&] { return CurrentStateName() == "StateMap" || driver->FindWidget(refusal); });
        if (CurrentStateName() != "StateMap") {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
            return;
        }

        const GameReport report = GameRunner(*driver, {.choices = {.edition = edition}}).Play();
        EXPECT_TRUE(report.finished) << "the bot made no progress in " << CurrentStateName() << ", year "
                                     << session().year << ", month " << session().month;
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_THAT(report.overflowingLabels, IsEmpty());
        EXPECT_THAT(report.missingTexts, IsEmpty());
    }
};

struct CorpusSave : ResumedSave, testing::WithParamInterface<std::string> {};

TEST_P(CorpusSave, PlaysToTheEndOrIsRefused) { PlayOn(Read(Corpus() / GetParam())); }

std::vector<std::string> CorpusNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Corpus())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusSave, testing::ValuesIn(CorpusNames()), [](const auto& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

struct DamagedSave : ResumedSave, testing::WithParamInterface<int> {};

TEST_P(DamagedSave, PlaysToTheEndOrIsRefused) {
    Damage damage(GetParam());
    // A real game, saved by the careful bot as its second year began.
    const std::string save = damage.Apply(Read(Corpus() / "after_first_year"), 3);
    SCOPED_TRACE(testing::PrintToString(damage.changes()));
    PlayOn(save);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedSave, testing::Range(1, 9));

}  // namespace
