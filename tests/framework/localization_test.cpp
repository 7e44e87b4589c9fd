/*
 * Exercises the language services end to end: stored hashes, text lookup with its hooks, gender
 * forms, and the widgets that show or change the language. The tests share one pattern: pick a
 * language, then compare what a lookup or a label gives. The sample string tables supply most of
 * the texts, while one test walks through the shipped ones. Several tests also read the collected
 * warnings or errors, since a refused or doubtful input shows itself there.
 */
#include "engine/platform/analytics_client.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/analytics/analytics.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/macros/macro_manager.h"
#include "sample_scene_test.h"

namespace {

using namespace Ostrand::Localization;
using testing::ElementsAre;
using testing::HasSubstr;
using Varnel::Gender;

using LocalizationTest = SampleSceneTest;

TEST(TextHash, MatchesStoredValues) {
    EXPECT_EQ(TextHash("abc"), 1099313834);
    // The hash stops at the first zero character, so the trailing d does not count.
    EXPECT_EQ(TextHash(std::string_view("abc\0d", 5)), 1099313834);
    EXPECT_EQ(TextHash("ñ😀"), 923813580);  // Three UTF-16 units.
    EXPECT_EQ(LanguageCode().GetHashCode(), 677557626);
    // A key's hash is the hash of its text plus that of a default language code, here 1776871460,
    // which still fits in an int.
    EXPECT_EQ(LocalizationKey("abc").GetHashCode(), 1099313834 + 677557626);
}

TEST_F(LocalizationTest, HooksRunInOrderAndEndWithTheirOwners) {
    LocalizationLanguage& language = LanguageManager::Instance->Current();
    auto owner = std::make_unique<Object>();
    // This hook takes the place of the stored text, and the two value hooks then add to its result
    // in the order they were added: Name, Name1, Name12.
    language.SetPostProcessingByKey(owner.get(), [](std::string_view key) { return std::string(key); });
    language.AddPostProcessingByValue(owner.get(), [](auto, const std::string& text) { return text + "1"; });
    language.AddPostProcessingByValue(this, [](auto, const std::string& text) { return text + "2"; });
    std::vector<std::string> missing;
    LocalizationLanguage::onMissingText.Add(this, [&](auto&, std::string_view key) { missing.emplace_back(key); });

    EXPECT_EQ(language.Get("Name"), "Name12");
    EXPECT_EQ(language.GetWithoutProcessing("Name"), "English");
    // Keys are case-sensitive. A text that is missing comes back as its key in angle brackets,
    // without the suffixes of the hooks.
    EXPECT_EQ(language.Get("name") + language.Get("Empty"), "<name><Empty>");
    EXPECT_THAT(missing, ElementsAre("name", "Empty"));
    // Destroying the owner removes both of its hooks at once. The stored text shows again, and
    // just the hook owned by the test still adds its 2.
    owner.reset();
    EXPECT_EQ(language.Get("Name"), "English2");
}

TEST_F(LocalizationTest, EachGenderFormLiesWithinItsOwnBrackets) {
    // A form with two choices gives the second one to anybody not male, so NonBinary gets "la" in
    // Spanish, while a form with three has a choice of its own for it. Brackets without a usable
    // choice stay as written: plain names, the pronouns of the other language, and a bar followed
    // by a line break.
    const std::tuple<const char*, const char*, Gender, const char*> cases[] = {
        {"en", "Thanks", Gender::Male, "[countyname] thanks him"},
        {"en", "Twice", Gender::Male, "he and his"},
        {"en", "Twice", Gender::Female, "she and hers"},
        {"en", "ThreeWay", Gender::Female, "she and her"},
        {"en", "ThreeWay", Gender::NonBinary, "they and her"},
        {"en", "Nested", Gender::Unassigned, "Ms. [name]"},
        {"en", "Foreign", Gender::Male, "[(el|la)]"},
        {"en", "Lines", Gender::Male, "[a|\nb]"},
        {"es", "Thanks", Gender::Male, "[countyname] lo saluda"},
        {"es", "Thanks", Gender::NonBinary, "[countyname] la saluda"},
        {"es", "Foreign", Gender::Male, "[he|she]"},
    };
    for (const auto& [code, key, gender, expected] : cases) {
        UseLanguage(code);
        MacroManager::Instance->SetGlobalGender(gender);
        EXPECT_EQ(Localize(key), expected);
    }
}

TEST_F(LocalizationTest, LanguageBankAndGlossaryStillAgreeInARebuiltScene) {
    UseLanguage("es");
    // The scene is rebuilt after the choice of language, so the new managers must take up Spanish
    // by themselves. The three checks ask the language, the macro bank and the glossary in turn,
    // as each could fall back separately.
    LoadScene();
    EXPECT_EQ(Localize("Thanks"), "[countyname] lo saluda");
    EXPECT_EQ(MacroManager::Instance->ReplacePronouns("Name"), "Español");
    EXPECT_EQ(GlossaryManager::Instance->Current()->languageCode(), LanguageCode("es"));
}

// Uses the plain framework fixture, so that the sample tables are not added.
TEST_F(FrameworkTest, EveryShippedTextCompilesAndResolvesItsGenderForms) {
    for (const auto& language : LanguageManager::Instance->GetAvailableLanguages()) {
        for (const std::string& key : language->Keys()) {
            // The pattern finds an opening bracket with a bar before its closing one, or a
            // leftover ?(if. Either means that a choice was not resolved.
            EXPECT_THAT(language->Get(key), testing::Not(testing::ContainsRegex(R"(\[[^]]*\||\?\(if )"))) << key;
        }
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(LocalizationTest, SecondManagersAreRefused) {
    UseLanguage("es");
    // A second copy of the prefab brings a second set of managers. Each reports one error, and the
    // language chosen before must stay in force.
    Template::Require("Prefabs/framework")->Instantiate();
    EXPECT_THAT(TakeErrors(), ElementsAre("There is already a Analytics instance!", HasSubstr("LanguageManager"),
                                          HasSubstr("MacroManager"), HasSubstr("GlossaryManager")));
    EXPECT_EQ(Localize("Name"), "Español");
}

TEST_F(LocalizationTest, AnalyticsHearsOfLanguageChangesOnceThereIsAnEditionAndOfOneKeepAlive) {
    std::vector<AnalyticsEvent> events;
    AnalyticsClient::Get().onEvent.Add(this, [&](const AnalyticsEvent& event) { events.push_back(event); });
    // No edition code is set yet, so this change sends no event. The same call below sends one
    // although Spanish is already the language, and the code QS becomes part of the event's name.
    UseLanguage("es");
    MacroManager::Instance->editionCode = "QS";
    UseLanguage("es");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(AnalyticsEvent{"PM_QS_language_changed", "language", "es"}));

    Analytics::Instance->Initialize();
    // The second call must not start another timer, or the 31 seconds below would give more than
    // three events.
    Analytics::Instance->Initialize();
    RunFor(31);
    EXPECT_EQ(events, std::vector(3, AnalyticsEvent{"keep_alive"}));
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageEvenWhileHidden) {
    Node& node = Show(R"(<Widget><Label/><LocalizedText key="Name"/></Widget>)");
    Label& label = *node.GetComponent<Label>();
    LocalizedText& text = *node.GetComponent<LocalizedText>();
    EXPECT_EQ(label.text(), "English");

    // The handler runs after the new text is in place, so each refresh adds exactly one
    // exclamation mark.
    text.OnRefresh.Add(this, [&] { label.SetText(label.text() + "!"); });
    node.SetActive(false);
    UseLanguage("es");
    EXPECT_EQ(label.text(), "Español!");
    // An empty key neither clears the label nor raises a refresh, which would have added a second
    // mark.
    text.SetKey(LocalizationKey::Empty);
    EXPECT_EQ(label.text(), "Español!");
}

TEST_F(LocalizationTest, TheToggleButtonOffersTheOtherLanguageInThatLanguage) {
    Show(R"(<Widget size="200,80"><Button/><Label/>
              <LanguageToggleButton label="." labelKey="Name" language1="Sample/en" language2="Sample/es"/></Widget>)");
    // The button is found by its words: while English is current it reads Español, and after the
    // tap it reads English.
    Tap(Locate("Español"));
    EXPECT_EQ(Localize("Name"), "Español");
    Tap(Locate("English"));
    EXPECT_EQ(Localize("Name"), "English");
}

TEST_F(LocalizationTest, TheSliderChoosesALanguageAndItsGroup) {
    Node& node = Show(R"(<Widget><Slider/><Node name="A"/><Node name="B"/>
        <LanguageSlider language1="Sample/en" language1OnGroup="A" language2="Sample/es" language2OnGroup="B"/></Widget>)");
    // Zero comes second, so the first language has to be switched back to and is not merely left
    // in place.
    for (const float value : {0.3f, 0.f}) {
        node.GetComponent<Slider>()->SetValue(value);
        EXPECT_EQ(Localize("Name"), value == 0 ? "English" : "Español");
        EXPECT_EQ(node.Find("A")->activeSelf(), value == 0);
        EXPECT_EQ(node.Find("B")->activeSelf(), value != 0);
    }
}

TEST_F(LocalizationTest, AnXmlTableKeepsTheFirstOfAKeyAndSurvivesABadFile) {
    Node& node = Build(R"(<Widget><Label/><LocalizationManager/><LocalizationText key="A"/></Widget>)");
    LocalizationManager& table = *LocalizationManager::instance;
    // Before a file is loaded a lookup gives no value. Afterwards an unknown key gives the key
    // itself, as B does below.
    EXPECT_EQ(table.GetString("A"), std::nullopt);
    // Comments and inner tags are dropped while their text is kept, so the first A reads "X y".
    // The id none is refused and the second A ignored, which leaves one key.
    table.LoadFile(R"(<language><!-- c --><s id="A">X <b>y</b></s><s id="none"/><s id="A">Y</s></language>)");
    EXPECT_THAT(TakeWarnings(), ElementsAre("The key 'none' is a reserved keyword!", "The key 'A' has duplicates!"));
    // The unclosed file throws before it harms the table, so A can still be read below.
    EXPECT_THROW(table.LoadFile("<language>"), DataError);
    Frames();
    EXPECT_EQ(node.GetComponent<Label>()->text(), "X y");
    EXPECT_EQ(table.GetString("B"), "B");
    EXPECT_EQ(table.GetNumKeys(), 1);
}

TEST(SerializableDictionary, RebuildsOnlyFromListsThatPairUp) {
    Ostrand::Content::SerializableDictionary<char, int> dictionary;
    dictionary.m_keys = {'a', 'b', 'a'};
    dictionary.m_values = {1, 2};
    // Three keys against two values do not pair up. Nothing is built, and both lists stay as they
    // are, so that the missing value can be added next.
    dictionary.OnAfterDeserialize();
    EXPECT_TRUE(dictionary->empty());

    dictionary.m_values->push_back(3);
    // The pairs are now a-1, b-2 and a-3. The last value of a repeated key wins, and the lists are
    // released once the dictionary is built.
    dictionary.OnAfterDeserialize();
    EXPECT_FALSE(dictionary.m_keys || dictionary.m_values);
    dictionary.OnBeforeSerialize();
    EXPECT_THAT(*dictionary.m_values, ElementsAre(3, 2));
}

}  // namespace
