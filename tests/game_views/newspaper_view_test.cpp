/*
 * Shows the newspaper for a crisis and its outcome, then reads the headline, article, date and
 * picture from the view's nodes. One test follows a single page through a change of language and
 * its closing; the other goes through the crises of both editions and compares each page with the
 * content it was made from. The session's county name and year are set before Show, since the page
 * prints them.
 */
#include "game_views/crisis/newspaper_view.h"

#include "engine/ui/label.h"
#include "engine/util/enum_names.h"
#include "support/staged_game_test.h"

namespace {

using testing::HasSubstr;

class NewspaperViewTest : public StagedGameTest {
protected:
    static NewspaperView& view() { return ViewManager::instance->View<NewspaperView>(); }
    static std::string Text(std::string_view path) { return view().node().Find(path)->GetComponent<Label>()->text(); }

    // Joins the names of the active pictures, so two pictures left on together would give a name
    // that matches neither expected value.
    static std::string Pictures() {
        std::string shown;
        for (const Node* picture : view().node().Find("Picture")->children()) {
            if (picture->activeSelf()) shown += picture->name;
        }
        return shown;
    }
};

TEST_F(NewspaperViewTest, NamesTheCountyTheYearAndTheDepartmentInEitherLanguage) {
    Load<NewspaperView>();
    int hides = 0;
    view().onHide.Add(this, [&] { ++hides; });
    session().countyName = "Peña <b>";
    // Years are stored from zero, so 2 is printed as "Year 3".
    session().year = 2;
    view().Show(*game().content.GetCrisis(CrisisType::Wildfire), CrisisResolutionType::Mismatched,
                ServiceType::healthAMB);
    stage->Step(1);

    EXPECT_TRUE(stage->FindWidget("PEÑA <B>"));
    // Only the key is kept here. It is localized inside the loop, after each change of language.
    const LocalizationKey& department = game().content.GetService(ServiceType::healthAMB)->replacementTextKey;
    for (const auto& [language, date] : {std::pair("es", "Año 3"), std::pair("en", "Year 3")}) {
        UseLanguage(language);
        EXPECT_EQ(Text("Date"), date);
        EXPECT_THAT(Text("Article"), HasSubstr(Localize(department)));
    }

    stage->TapWidget("Continue");
    stage->Step(1);
    EXPECT_EQ(hides, 1);
}

TEST_F(NewspaperViewTest, EveryOutcomeOfEveryCrisisHasItsPictureAndFitsThePage) {
    using enum CrisisResolutionType;
    for (const auto& [edition, department] :
         {std::pair("AMB", ServiceType::developmentAMB), std::pair("QS", ServiceType::developmentQS)}) {
        Open(edition);
        Load<NewspaperView>();
        session().countyName = "Wide Willow Moor";
        for (int id = 0; id <= static_cast<int>(CrisisType::WashedOutQS); ++id) {
            const ContentCrisis* crisis = game().content.GetCrisis(static_cast<CrisisType>(id));
            // The ids run across both editions, and an edition has no content for some of them.
            if (!crisis) continue;
            for (const auto& [resolution, headline] :
                 {std::pair(Resolved, crisis->resolvedHeadlineKey), std::pair(Ignored, crisis->ignoredHeadlineKey),
                  std::pair(Mismatched, crisis->mismatchedHeadlineKey)}) {
                view().Show(*crisis, resolution, department);
                stage->Step(0.7f);
                EXPECT_EQ(Text("Headline"), Localize(headline));
                // A bracket in the finished article would be a placeholder that was not filled in.
                EXPECT_THAT(Text("Article"), testing::Not(HasSubstr("[")));
                EXPECT_EQ(Pictures(), resolution == Resolved ? EnumName(crisis->imagePositive) : "Mismanaged");
                Inspect(fmt::format("news-{}-{}", EnumName(crisis->id), EnumName(resolution)));
            }
        }
    }
}

}  // namespace
