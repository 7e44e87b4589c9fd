/*
 * Fills and runs the yearly newsletter screen. Show reads the session, works out the figures,
 * refreshes the texts that depend on them and then sets the stories and articles. Leaving takes
 * two steps: the button clears the animator's "On" flag, and entering the "Off" state leads to
 * Hide. The resident heads are borrowed from the actor factory's pool, so they are handed back on
 * Hide and before new stories are shown. While the help view is open, the pictures are switched
 * off.
 */
#include "game_views/year_end/year_end_view.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/util/utf8.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/format.h"
#include "framework/toolkit/util.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/common/fader.h"
#include "game_views/help/help_view.h"
#include "game_views/year_end/line_graph.h"
#include "game_views/year_end/resident_stories.h"
#include "map/actors/actor_factory.h"

namespace {

/// With no more articles than this left, the stock starts over.
constexpr size_t LOW_STOCK = 2;

// A population of 9500 is printed in full, while 25000 is printed in thousands with a K.
std::string AxisText(float population) {
    if (population < 10000) return Game::ParseCost(Utils::FormatNumber(population, "N0"));
    return Game::ParseAbbreviatedNumberString(Utils::FormatNumber(population, "#,##0,K"));
}

}  // namespace

void YearEndView::ResidentFeedback::Describe(Fields& fields) {
    fields.Require("mountHead", mountHead);
    fields.Require("textContent", textContent);
}

void YearEndView::Article::Describe(Fields& fields) {
    fields.Require("textHeader", textHeader);
    fields.Require("textContent", textContent);
}

void YearEndView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("buttonLeave", _buttonLeave);
    fields.Require("lineGraph", _lineGraph);
    fields.Require("textMinLabel", _textMinLabel);
    fields.Require("textMaxLabel", _textMaxLabel);
    fields.Require("textApproval", _textApproval);
    fields.Require("textRequests", _textRequests);
    fields.Require("textPopFeedback", _textPopFeedback);
    fields.Require("textPopChange", _textPopChange);
    fields.Require("textYear", _textYear);
    fields.Require("textName", _textName);
    fields("residentFeedback", _residentFeedback);
    fields("articles", _articles);
    fields.Require("prefabFader", _prefabFader);
}

void YearEndView::OnCreate() {
    _fader = &Fader::MountBehind(*_prefabFader, node());
    // Does not hide the view itself, which would cut off the closing animation. HandleOff does so
    // once the animator reaches "Off".
    _buttonLeave->onClick.Add(this, [this] { _animator->SetBool("On", false); });
    StateListener::Require(*_animator, "Off").onStateEnter.Add(this, &YearEndView::HandleOff);

    // The handlers read the session and the fields at the moment of each refresh, so a text that
    // is refreshed again later shows what they hold by then. The year is counted from 0 in the
    // session, so its first year is printed as 1.
    _textYear->OnRefresh.Add(this, [this] { _textYear->FillIn(Game::instance->session.year + 1); });
    _textApproval->OnRefresh.Add(this, [this] { _textApproval->FillIn(Game::instance->session.approval); });
    _textRequests->OnRefresh.Add(this, [this] { _textRequests->FillIn(m_completedRequests); });
    _textMinLabel->OnRefresh.Add(this, [this] { _textMinLabel->FillIn(AxisText(m_minPop)); });
    _textMaxLabel->OnRefresh.Add(this, [this] { _textMaxLabel->FillIn(AxisText(m_maxPop)); });
    _textPopChange->OnRefresh.Add(
        this, [this] { _textPopChange->FillIn(Game::ParseCost(m_oldPop, false), Game::ParseCost(m_newPop, false)); });
}

void YearEndView::Show() {
    BaseView::Show();
    Game::PlayRandomWoosh();
    _fader->On();

    const Session& session = Game::instance->session;
    _textName->SetText(RichText::Escape(Utf8::ToUpper(session.countyName)));
    // Has to be set before the refresh below, whose handler prints it.
    m_completedRequests = static_cast<int>(RequestsCompletedThisYear(session).size());
    ShowPopulation();
    // The handlers of the axis labels and of the change in population print what ShowPopulation
    // has just stored, so this must follow it.
    for (LocalizedText* text :
         {_textYear, _textApproval, _textRequests, _textMinLabel, _textMaxLabel, _textPopChange}) {
        text->Refresh();
    }
    ShowStories();
    ShowArticles();

    if (HelpView* help = ViewManager::instance->GetView<HelpView>()) {
        // Added on each Show and taken off in Hide, so that help opened from elsewhere does not
        // reach a newsletter that is closed.
        help->onShow.Add(this, [this] { SetPicturesVisible(false); });
        help->onHide.Add(this, [this] { SetPicturesVisible(true); });
    }
}

void YearEndView::Hide() {
    // A second call changes nothing, which matters because HandleOff calls this whenever the
    // animator enters "Off".
    if (!isShown()) return;
    if (HelpView* help = ViewManager::instance->GetView<HelpView>()) {
        help->onShow.RemoveAll(this);
        help->onHide.RemoveAll(this);
    }
    // Help may still be open at this point. With the handlers gone, nothing else would switch the
    // pictures back on for the next Show.
    SetPicturesVisible(true);
    RecycleHeads();
    BaseView::Hide();
}

// Sets the fields for the axis and the change in population, as well as the graph and the feedback
// line. It relies on at least one month being recorded, since the extremes and both ends are read
// directly.
void YearEndView::ShowPopulation() {
    const Settings& settings = Game::instance->settings();
    const auto& months = Game::instance->session.monthlyPopulation;
    const auto [lowest, highest] = std::minmax_element(months.begin(), months.end());
    m_minPop = static_cast<float>(*lowest);
    // Keeps the axis from shrinking below a set span, so that a tiny change does not look like a
    // steep climb. With months from 1000 to 1010 and a span of 100, the axis runs from 1000 to
    // 1100 and the line rises by a tenth of the height.
    m_maxPop = std::max(static_cast<float>(*highest), m_minPop + static_cast<float>(settings.newsletterGraphMinPop));
    _lineGraph->SetData({months.begin(), months.end()}, m_minPop, m_maxPop);

    m_oldPop = months.front();
    m_newPop = months.back();
    // Compares the first month with the last, so a rise and fall in between goes unmentioned. With
    // a threshold of 5, a change of 4 counts as unchanged and a change of 5 does not.
    if (std::abs(m_newPop - m_oldPop) < settings.newsletterMinPop) {
        _textPopFeedback->SetKey("Newsletter_Population_Unchanged");
    } else {
        _textPopFeedback->SetKey(m_newPop < m_oldPop ? "Newsletter_Population_Decreased"
                                                     : "Newsletter_Population_Increased");
    }
}

void YearEndView::ShowStories() {
    // The slots are overwritten below, so a head still held from an earlier Show would otherwise
    // never get back to the pool.
    RecycleHeads();
    const Game& game = *Game::instance;
    std::vector<std::string> headIds;
    for (const ActorPartHead* head : game.actorFactory().GetPartsByType<ActorPartHead>()) {
        // The back view of a head bears the same id, so only front views are listed.
        if (head->facing() == ActorPart::Facing::Front) headIds.push_back(head->id());
    }

    const auto stories =
        ChooseResidentStories(game.session, game.content, headIds, static_cast<int>(_residentFeedback.size()));
    // There are as many stories as slots, because the number of slots was what was asked for.
    for (size_t i = 0; i < stories.size(); ++i) {
        ResidentFeedback& slot = _residentFeedback[i];
        slot.textContent->SetKey(stories[i].key);
        slot.head = game.actorFactory().GetPartById(stories[i].headId, ActorPart::Facing::Front);
        // Without a matching part the story is shown as text alone.
        if (!slot.head) continue;
        slot.head->SetSortingMethod(ActorPart::SortingMethod::SortingOrder);
        slot.head->SetPose({.mood = stories[i].isPleased ? Pose::Mood::Happy : Pose::Mood::Sad});
        slot.head->node().SetParent(slot.mountHead);
        slot.head->node().ResetLocalTransform();
        slot.head->node().SetActive(true);
    }
}

void YearEndView::ShowArticles() {
    // With seven articles and two slots, the stock goes 7, 5, 3, 1 and is then filled and shuffled
    // anew. The one left over goes back in with the rest, so it is not lost but may wait longer.
    if (_availableArticles.size() <= LOW_STOCK) {
        _availableArticles.clear();
        for (const ContentArticle& article : Game::instance->content.GetArticles()) {
            _availableArticles.push_back(&article);
        }
        Utils::Util::ShuffleList(_availableArticles);
    }
    for (const Article& slot : _articles) {
        // If the content has fewer articles than there are slots, the surplus slots are switched
        // off. They are switched on again here once there is something to print.
        const bool hasArticle = !_availableArticles.empty();
        slot.textHeader->node().SetActive(hasArticle);
        slot.textContent->node().SetActive(hasArticle);
        if (!hasArticle) continue;
        slot.textHeader->SetKey(_availableArticles.front()->headerKey);
        slot.textContent->SetKey(_availableArticles.front()->contentKey);
        _availableArticles.erase(_availableArticles.begin());
    }
}

void YearEndView::RecycleHeads() {
    for (ResidentFeedback& slot : _residentFeedback) {
        // Empties the slot while handing over the head, so calling this twice does not recycle a
        // part that may already be in use elsewhere. RecyclePart ignores an empty slot.
        Game::instance->actorFactory().RecyclePart(std::exchange(slot.head, {}));
    }
}

void YearEndView::SetPicturesVisible(bool visible) {
    Utils::Util::ToggleRenderer<SpriteRenderer>(node(), visible);
    // The graph is drawn by a line renderer, which the switch for sprites does not cover.
    _lineGraph->node().SetActive(visible);
}

void YearEndView::HandleOff() {
    Game::PlayRandomWoosh();
    Hide();
}
