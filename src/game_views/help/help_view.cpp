/*
 * Runs a two-tab book in which each page change, whether from a tab, a topic's toggle or the next
 * and previous buttons, ends in ShowGameplayTopic or ShowDepartmentTopic. Both first call Select,
 * which records the index and switches toggles and containers, and then fill in their own content.
 * The open tab is not stored but read from whether the department content node is active, so
 * Select must come before anything that asks. Opening the book also dresses a figure from the
 * session's parts, and closing it gives them back.
 */
#include "game_views/help/help_view.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/util.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/common/errand_labels.h"
#include "map/actors/actor_factory.h"

namespace {

// Inactive children are included because Show writes the department titles before it picks a tab,
// when their nodes may be switched off.
LocalizedText& TitleOf(const Toggle& toggle) {
    return *Handle<LocalizedText>(toggle.node().GetComponentInChildren<LocalizedText>(Search::IncludeInactive));
}

}  // namespace

void HelpView::GameplayTopic::Describe(Fields& fields) {
    fields.Require("toggle", toggle);
    fields.Require("key", key);
    fields.Require("image", image);
    fields("useAltText", useAltText);
}

void HelpView::DepartmentTopic::Describe(Fields& fields) {
    fields.Require("toggle", toggle);
    fields.Require("legacyService", legacyService);
    fields.Require("icon", icon);
}

const ContentService& HelpView::DepartmentTopic::service() const {
    // The conversion depends on the current game version, so one topic can lead to a different
    // service in each edition. Each topic must convert to a service that the content holds, as the
    // result is dereferenced at once.
    return *Game::instance->content.GetService(Game::GameVersion().buildingPlots.Convert(legacyService));
}

template <class Topic>
void HelpView::Tab<Topic>::Describe(Fields& fields) {
    fields.Require("mainToggle", mainToggle);
    fields.Require("topicContainer", topicContainer);
    fields.Require("contentContainer", contentContainer);
    fields.Require("topic", topics);
}

void HelpView::Describe(Fields& fields) {
    fields.Require("gameplay", _gameplay);
    fields.Require("department", _department);
    fields.Require("textHeader", _textHeader);
    fields.Require("textContent", _textContent);
    fields.Require("textContentAlt", _textContentAlt);
    fields.Require("textServiceBullets", _textServiceBullets);
    fields.Require("dutyList", _dutyList);
    fields.Require("textContentVOWidget", _textContentVOWidget);
    fields.Require("imageBuilding", _imageBuilding);
    fields.Require("imageIcon", _imageIcon);
    fields.Require("buttonClose", _buttonClose);
    fields.Require("buttonNext", _buttonNext);
    fields.Require("buttonPrev", _buttonPrev);
    fields.Require("pageTurn", _pageTurn);
    fields.Require("prefabActor", _prefabActor);
    fields.Require("mountPlayer", _mountPlayer);
}

// The book sets its toggles without notification, so these handlers hear only the player.
template <class Topic>
void HelpView::Bind(const Tab<Topic>& tab, void (HelpView::*showTopic)(size_t)) {
    tab.mainToggle->onValueChanged.Add(this, [this, showTopic](bool isOn) {
        // The toggle also reports being switched off; only switching it on opens the tab, at its
        // first topic.
        if (isOn) (this->*showTopic)(0);
    });
    for (size_t index = 0; index < tab.topics.size(); ++index) {
        tab.topics[index].toggle->onValueChanged.Add(this, [this, showTopic, index](bool isOn) {
            if (!isOn) return;
            (this->*showTopic)(index);
            SoundManager::PlaySFX("click");
        });
    }
}

template <class Topic, class OtherTopic>
void HelpView::Select(const Tab<Topic>& tab, size_t index, const Tab<OtherTopic>& otherTab) {
    _currentTopicIndex = index;
    tab.mainToggle->SetIsOnWithoutNotify(true);
    // at() throws for an index outside the tab, and the plain lookups below rely on that.
    tab.topics.at(index).toggle->SetIsOnWithoutNotify(true);
    tab.topicContainer->SetActive(true);
    tab.contentContainer->SetActive(true);
    otherTab.topicContainer->SetActive(false);
    otherTab.contentContainer->SetActive(false);
    // With five topics, index 0 disables the previous button and index 4 the next one, as 4 + 1 <
    // 5 is false. Turn does no range check of its own and depends on this.
    _buttonPrev->SetInteractable(index > 0);
    _buttonNext->SetInteractable(index + 1 < tab.topics.size());
    // For a department this is the key that Show wrote into the toggle's label, so Show must have
    // run first.
    _textHeader->SetKey(TitleOf(*tab.topics[index].toggle).Key());
    // Must follow the container switches above, since they decide which tab counts as open.
    _dutyList->SetActive(isDepartmentTabOpen());
    _textContentVOWidget->CheckToEnableAudioReplayButton();
    _pageTurn->Play();
    VoiceManager::StopVO();
}

void HelpView::OnCreate() {
    // One figure is mounted for the view; opening and closing the book only change its parts.
    _uiActor = &Utils::Util::Mount<UIActor>(*_prefabActor, *_mountPlayer);
    Bind(_gameplay, &HelpView::ShowGameplayTopic);
    Bind(_department, &HelpView::ShowDepartmentTopic);
    _buttonNext->onClick.Add(this, [this] { Turn(1); });
    _buttonPrev->onClick.Add(this, [this] { Turn(-1); });
    _buttonClose->onClick.Add(this, &HelpView::Hide);
    _textServiceBullets->OnRefresh.Add(this, &HelpView::HandleBulletsRefresh);
    _textContentVOWidget->SetVOEnableBehavior([this] { return isDepartmentTabOpen(); });
}

void HelpView::Show() {
    BaseView::Show();
    DressFigure();
    // Done at each opening because the service behind a topic depends on the game version.
    for (const DepartmentTopic& topic : _department.topics) {
        TitleOf(*topic.toggle).SetKey(topic.service().deptNameKey);
        topic.icon->SetSprite(topic.service().serviceIcon);
    }
    ShowGameplayTopic(0);
}

void HelpView::Show(ServiceType service) {
    // Opens the first gameplay topic, which stays if no department matches.
    Show();
    for (size_t index = 0; index < _department.topics.size(); ++index) {
        if (_department.topics[index].service().id == service) ShowDepartmentTopic(index);
    }
}

void HelpView::Hide() {
    BaseView::Hide();
    Game::instance->actorFactory().RecycleActorParts(_uiActor);
}

void HelpView::DressFigure() {
    const Session& session = Game::instance->session;
    ActorFactory& factory = Game::instance->actorFactory();
    // Returns parts still held if the book is shown again without having been hidden.
    factory.RecycleActorParts(_uiActor);
    // Switching the figure off and on again restarts its animator on the new parts.
    _uiActor->node().SetActive(false);
    // With one of the three ids empty, or if assembly fails, the figure stays switched off and the
    // book opens without it.
    if (session.headId.empty() || session.torsoId.empty() || session.legId.empty()) return;
    if (!factory.AssembleActor(*_uiActor, session.headId, session.torsoId, session.legId)) return;
    _uiActor->node().SetActive(true);
    _uiActor->SetIdle(Actor::Idle::Player);
    _uiActor->SetFacing(Actor::Facing::FrontRight);
    _uiActor->PlayIdle();
}

void HelpView::ShowGameplayTopic(size_t index) {
    Select(_gameplay, index, _department);
    const GameplayTopic& shown = _gameplay.topics[index];
    ShowText(shown.key, shown.useAltText);
    // Compared by image and not by index, so topics may share a picture: by index, a later topic
    // with the same node would switch it off again.
    for (const GameplayTopic& topic : _gameplay.topics) topic.image->SetActive(topic.image == shown.image);
}

void HelpView::ShowDepartmentTopic(size_t index) {
    Select(_department, index, _gameplay);
    const ContentService& service = _department.topics[index].service();
    ShowText(service.descriptionKey, false);
    _textContentVOWidget->SetKeySuffix(Game::instance->ParseVOTextForSuffix(service.descriptionKey));
    // Any key will do to make the label follow the language: HandleBulletsRefresh writes its text.
    _textServiceBullets->SetKey(service.descriptionKey);
    _imageBuilding->SetSprite(service.buildingSprite);
    _imageIcon->SetSprite(service.serviceIcon);
}

void HelpView::ShowText(const LocalizationKey& key, bool useAltText) {
    // One of the two labels is active at a time, and only that one receives the key.
    _textContent->node().SetActive(!useAltText);
    _textContentAlt->node().SetActive(useAltText);
    (useAltText ? _textContentAlt : _textContent)->SetKey(key);
}

void HelpView::Turn(int pages) {
    // The -1 wraps when converted to size_t, but the unsigned sum still comes out right: from
    // index 3 it gives 2. From 0 it would give the largest size_t, so the previous button has to
    // be disabled there.
    const size_t index = _currentTopicIndex + pages;
    isDepartmentTabOpen() ? ShowDepartmentTopic(index) : ShowGameplayTopic(index);
}

void HelpView::HandleBulletsRefresh() {
    // The label can also refresh while the gameplay tab is open, as after a change of language;
    // _currentTopicIndex then counts gameplay topics and must not be used on departments.
    if (!isDepartmentTabOpen()) return;
    const ContentService& service = _department.topics.at(_currentTopicIndex).service();
    // The bullet goes inside the tag so that no line break can part it from its text:
    // "<nobr>Roads" becomes "<nobr>• Roads".
    WriteGlossed(*_textServiceBullets, ReplaceAll(service.GetBulletString(), "<nobr>", "<nobr>• "));
}

void HelpButton::OnStart() {
    // The view is looked up at the click, so it need not exist yet when the button starts.
    Handle<Button>(GetComponent<Button>())->onClick.Add(this, [] { ViewManager::View<HelpView>().Show(); });
}
