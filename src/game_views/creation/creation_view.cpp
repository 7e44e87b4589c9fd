/*
 * Runs a wizard as a chain of steps, held both in _step and in the animator's "Step" integer.
 * Continue moves to an exit step, and the end of that exit animation opens the next panel. Choices
 * are kept as indices into lists from the layout, the edition and the content; the arrows wrap
 * them and refresh what is shown. The head decides the gender, which decides the pronouns and the
 * list of bodies. Show draws the first choices and listens to the help view, and Hide undoes that
 * and gives back the actor's parts.
 */
#include "game_views/creation/creation_view.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/util/random.h"
#include "engine/util/utf8.h"
#include "framework/analytics/analytics.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/util.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/creation/creation_building.h"
#include "game_views/help/help_view.h"
#include "game_views/voiceover/vo_widget.h"
#include "map/actors/actor_factory.h"

namespace {

/// The index that many places on, going round the list.
int Around(int index, int places, const auto& list) {
    // The count is added because % keeps the sign of a negative number: from index 0, one place
    // back in a list of 4 is (0 - 1 + 4) % 4 = 3. An empty list gives 0, which avoids a division
    // by zero but is no valid index.
    const int count = static_cast<int>(list.size());
    return count == 0 ? 0 : (index + places + count) % count;
}

const std::vector<LocalizationKey>& PresetCategories() { return Game::instance->content.GetPresetNamesCategories(); }

}  // namespace

void CreationView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("nameSelection", _nameSelection);
    fields.Require("characterSelection", _characterSelection);
    fields.Require("titleSelection", _titleSelection);
    fields.Require("serviceSelection", _serviceSelection);
    fields.Require("confirmationSelection", _confirmationSelection);
}

void CreationView::OnCreate() {
    const NameSelection& name = _nameSelection;
    name.inputName->SetCharacterLimit(Session::COUNTY_NAME_LIMIT);  // Loading a save holds names to it too.
    name.inputName->onValueChanged.Add(this, &CreationView::HandleNameChanged);
    // While no name is typed, the final name is the county type's own text, so it must be built
    // again whenever that text is refreshed.
    name.countyTypeLocText->OnRefresh.Add(this, &CreationView::UpdateFinalName);
    BindArrows(*name.buttonCountyTypeNext, *name.buttonCountyTypePrev, Step::Name, &CreationView::StepCountyType);
    BindArrows(*name.buttonRandomNext, *name.buttonRandomPrev, Step::Name, &CreationView::StepPresetCategory);
    Bind(*name.buttonRandom, Step::Name, [this] { PickPresetName(); });
    Bind(*name.buttonContinue, Step::Name, [this] { HandleNameContinueClick(); });
    BindExit("NameComplete", &CreationView::HandleNameComplete);

    const CharacterSelection& character = _characterSelection;
    BindArrows(*character.buttonHeadNext, *character.buttonHeadPrev, Step::Character, &CreationView::StepHead);
    BindArrows(*character.buttonBodyNext, *character.buttonBodyPrev, Step::Character, &CreationView::StepBody);
    Bind(*character.buttonContinue, Step::Character, [this] { Leave(Step::CharacterExit); });
    BindExit("CharacterComplete", &CreationView::HandleCharacterComplete);

    BindArrows(*_titleSelection.buttonNext, *_titleSelection.buttonPrev, Step::Title, &CreationView::StepTitle);
    Bind(*_titleSelection.buttonContinue, Step::Title, [this] { Leave(Step::TitleExit); });
    BindExit("TitleComplete", &CreationView::TitleCompleted);

    BindArrows(*_serviceSelection.buttonNext, *_serviceSelection.buttonPrev, Step::Service, &CreationView::StepService);
    Bind(*_serviceSelection.buttonContinue, Step::Service, [this] { HandleServiceContinueClick(); });
    BindExit("ServiceComplete", &CreationView::HandleServiceComplete);

    Bind(*_confirmationSelection.buttonContinue, Step::Confirmation, [this] { Leave(Step::ConfirmationExit); });
    BindExit("ConfirmationComplete", &CreationView::HandleConfirmationComplete);

    // Mounted once and kept. Later changes of looks swap the parts on this same actor.
    _uiActor = &Utils::Util::Mount<UIActor>(*character.character, *character.mountCharacter);
    _uiActor->SetIdle(Actor::Idle::Resident);
}

void CreationView::Bind(Button& button, Step step, Action action) {
    // The step is compared when the tap comes, not when the button is bound, so a second tap on
    // Continue finds an exit step and does nothing.
    button.onClick.Add(this, [this, step, action] {
        if (_step == step) action();
    });
}

void CreationView::BindArrows(Button& next, Button& previous, Step step, void (CreationView::*action)(int)) {
    Bind(next, step, [this, action] { (this->*action)(1); });
    Bind(previous, step, [this, action] { (this->*action)(-1); });
}

void CreationView::BindExit(const char* listener, void (CreationView::*action)()) {
    // The next panel waits for the end of the exit state, so the wizard moves on only if the
    // animator has a listener of this name.
    StateListener::Require(*_animator, listener).onStateEnd.Add(this, [this, action](StateListener&) {
        (this->*action)();
    });
}

void CreationView::GoTo(Step step, const char* sound) {
    _step = step;
    // The number itself drives the animator, so the order of the Step values must match its
    // transitions.
    _animator->SetInteger("Step", static_cast<int>(step));
    SoundManager::PlaySFX(sound);
}

void CreationView::Show() {
    BaseView::Show();
    Open(Step::Name);

    const VersionConfig& edition = Game::GameVersion();
    _countyTypeIndex = 0;
    _titleTypeIndex = Random::Index(edition.titleTypeSelection);
    // The head must be drawn before the body, since bodies() picks its list by the gender of the
    // current head.
    _headIndex = Random::Index(_characterSelection.heads);
    _bodyIndex = Random::Index(bodies());
    _serviceIndex = Random::Index(Game::instance->centerServices());
    _presetCategory = Random::Index(PresetCategories());

    // With a single county type there is nothing to step to, so both arrows go.
    _nameSelection.buttonCountyTypeNext->node().SetActive(edition.countyTypeSelection.size() > 1);
    _nameSelection.buttonCountyTypePrev->node().SetActive(edition.countyTypeSelection.size() > 1);
    _nameSelection.buttonContinue->SetInteractable(!countyName().empty());
    // All are hidden until UpdateServiceType shows the match, just before the service panel opens.
    for (CreationBuilding* building : _serviceSelection.services) building->node().SetActive(false);
    UpdateCharacter();
    // A step of 0 keeps the index and merely writes its text.
    StepCountyType(0);
    StepPresetCategory(0);
    StepTitle(0);

    if (HelpView* help = ViewManager::instance->GetView<HelpView>()) {
        help->onShow.Add(this, &CreationView::HandleDisableSprites);
        help->onHide.Add(this, &CreationView::HandleEnableSprites);
    }
}

void CreationView::Hide() {
    BaseView::Hide();
    // Takes back what Show added, so that the help view does not call a wizard that is closed, or
    // call it twice after the next Show.
    if (HelpView* help = ViewManager::instance->GetView<HelpView>()) {
        help->onShow.Remove(this, &CreationView::HandleDisableSprites);
        help->onHide.Remove(this, &CreationView::HandleEnableSprites);
    }
    ReleaseCharacter();
}

void CreationView::SetSpritesEnabled(bool enabled) { Utils::Util::ToggleRenderer<SpriteRenderer>(node(), enabled); }

CountyType CreationView::countyType() const { return Game::GameVersion().countyTypeSelection.at(_countyTypeIndex); }

// Trimmed, so a name of nothing but spaces counts as empty and keeps Continue disabled.
std::string CreationView::countyName() const { return std::string(Trim(_nameSelection.inputName->text())); }

void CreationView::HandleNameChanged(const std::string& text) {
    // The upper-case text goes back into the field first, because countyName() and
    // UpdateFinalName() read the field and not the argument.
    _nameSelection.inputName->SetText(Utf8::ToUpper(text));
    _nameSelection.buttonContinue->SetInteractable(!countyName().empty());
    UpdateFinalName();
}

void CreationView::StepCountyType(int direction) {
    _countyTypeIndex = Around(_countyTypeIndex, direction, Game::GameVersion().countyTypeSelection);
    _nameSelection.countyTypeLocText->SetKey("County_HUD_" + std::string(EnumName(countyType())));
}

void CreationView::StepPresetCategory(int direction) {
    _presetCategory = Around(_presetCategory, direction, PresetCategories());
    // The index belongs to the old category. A new one with a single name skips the random step
    // below and uses this index as it stands, so it must be 0.
    _lastPreset = 0;
    if (!PresetCategories().empty()) _nameSelection.randomCategoryLocText->SetKey(PresetCategories()[_presetCategory]);
}

void CreationView::PickPresetName() {
    if (PresetCategories().empty()) return;
    const auto names = Game::instance->content.GetPresetNames(PresetCategories()[_presetCategory]);
    // Any but the last one, unless that is the only one.
    if (names.size() > 1) _lastPreset = Around(_lastPreset, Random::Range(1, static_cast<int>(names.size())), names);
    if (const std::string& name = names[_lastPreset].text; !name.empty()) _nameSelection.inputName->SetText(name);
}

void CreationView::UpdateFinalName() {
    const std::string name = countyName().empty() ? _nameSelection.countyTypeLocText->GetTextComponent().text()
                                                  : Game::FullCountyName(countyName(), countyType());
    // Escaped last, so that characters the player typed are shown as they are and not read as
    // markup.
    _nameSelection.textFinalName->SetText(RichText::Escape(Utf8::ToUpper(name)));
}

void CreationView::HandleNameContinueClick() {
    _nameSelection.inputName->Blur();
    GoTo(Step::NameExit, "game_creation_county_name_exit");
    // Raised as the panel begins to leave, whereas the other choices are reported after their exit
    // animation.
    onNameSelected.Raise(countyName(), countyType());
}

GenderType CreationView::GenderOf(std::string_view headId) {
    // Looks for "female" because "male" is contained in it and would match both. Case is ignored,
    // and an id without the word counts as male.
    return Contains(Utf8::ToLower(headId), "female") ? GenderType::Female : GenderType::Male;
}

const std::vector<CharacterSelection::Body>& CreationView::bodies() const {
    return gender() == GenderType::Female ? _characterSelection.femaleBodies : _characterSelection.maleBodies;
}

// The index survives a change of gender, so it may lie beyond a shorter list.
const CharacterSelection::Body& CreationView::body() const { return bodies()[Around(_bodyIndex, 0, bodies())]; }

void CreationView::StepHead(int direction) {
    _headIndex = Around(_headIndex, direction, _characterSelection.heads);
    UpdateCharacter();
}

void CreationView::StepBody(int direction) {
    // Agrees with body() when the index lies beyond the list: with index 5 and 3 bodies, body()
    // shows 5 % 3 = 2, and a step forward gives (5 + 1 + 3) % 3 = 0, the one after it.
    _bodyIndex = Around(_bodyIndex, direction, bodies());
    UpdateCharacter();
}

void CreationView::UpdateCharacter() {
    Game::SetPronouns(gender());
    // The old parts go back before the new ones are put on the same actor.
    ReleaseCharacter();
    Game::instance->actorFactory().AssembleActor(*_uiActor, _characterSelection.heads[_headIndex], body().torsoId,
                                                 body().legId);
    // Starts the rig over, so that it poses the new parts.
    _uiActor->node().SetActive(false);
    _uiActor->node().SetActive(true);
}

void CreationView::ReleaseCharacter() {
    // Help may have switched the renderers off, so they are switched on while the parts are still
    // under this node.
    SetSpritesEnabled(true);
    Game::instance->actorFactory().RecycleActorParts(_uiActor);
}

void CreationView::HandleCharacterComplete() {
    // A single title leaves nothing to choose, so its panel is skipped. TitleCompleted then raises
    // onTitleSelected before onCharacterSelected is raised below.
    if (Game::GameVersion().titleTypeSelection.size() == 1) {
        TitleCompleted();
    } else {
        Open(Step::Title);
    }
    onCharacterSelected.Raise(_characterSelection.heads[_headIndex], body().torsoId, body().legId);
    StepTitle(0);  // The title's wording follows the gender.
}

TitleType CreationView::titleType() const { return Game::GameVersion().titleTypeSelection.at(_titleTypeIndex); }

void CreationView::StepTitle(int direction) {
    _titleTypeIndex = Around(_titleTypeIndex, direction, Game::GameVersion().titleTypeSelection);
    _titleSelection.titleLocText->SetKey("TitleFull_" + std::string(EnumName(titleType())));
}

void CreationView::TitleCompleted() {
    // Done before the panel opens, so that it enters with the right building and text.
    UpdateServiceType();
    Open(Step::Service);
    onTitleSelected.Raise(titleType());
}

ServiceType CreationView::service() const { return Game::instance->centerServices().at(_serviceIndex); }

void CreationView::StepService(int direction) {
    _serviceIndex = Around(_serviceIndex, direction, Game::instance->centerServices());
    UpdateServiceType();
}

void CreationView::UpdateServiceType() {
    for (CreationBuilding* building : _serviceSelection.services) {
        // Compares services, not positions, so each tap also hides the building shown before.
        building->node().SetActive(building->service() == service());
    }
    const ContentService& department = *Game::instance->content.GetService(service());
    // Cuts off the description of the department being left, before the texts change to the next
    // one.
    VoiceManager::StopVO();
    _serviceSelection.deptNameLocText->SetKey(department.deptNameKey);
    _serviceSelection.descriptionLocText->SetKey(department.descriptionKey);
    _serviceSelection.descriptionVoWidget->SetKeySuffix(
        Game::instance->ParseVOTextForSuffix(department.descriptionKey));
}

void CreationView::HandleServiceContinueClick() {
    _serviceSelection.descriptionVoWidget->Stop();
    Leave(Step::ServiceExit);
}

void CreationView::HandleServiceComplete() {
    Open(Step::Confirmation);
    onServiceSelected.Raise(service());
}

void CreationView::HandleConfirmationComplete() {
    Analytics::Instance->LogEvent(Game::EventName("_Save_Point_Reached"), "Year_Ended", 0);
    // Hides first, so the actor's parts are already given back when the listeners to
    // onConfirmation run.
    Hide();
    onConfirmation.Raise();
}
