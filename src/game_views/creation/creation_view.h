/// The wizard of a new game: the county's name, the official's looks and title, the department at the centre of the
/// map, and a confirmation. It reports each choice, and hides itself at the end.
#pragma once

#include "framework/views/base_view.h"
#include "game/game_types.h"
#include "game_views/creation/creation_panels.h"

class Animator;
class UIActor;

class CreationView : public BaseView {
public:
    /// The name is trimmed, and in upper case.
    Event<const std::string&, CountyType> onNameSelected;
    Event<const std::string& /*headId*/, const std::string& /*torsoId*/, const std::string& /*legId*/>
        onCharacterSelected;
    Event<TitleType> onTitleSelected;
    Event<ServiceType> onServiceSelected;
    /// Follows onHide.
    Event<> onConfirmation;

    static GenderType GenderOf(std::string_view headId);

    /// Opens the first panel, with the other choices drawn at random.
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    /// The values of the animator's "Step".
    enum class Step {
        Name = 1,
        NameExit,
        Character,
        CharacterExit,
        Title,
        TitleExit,
        Service,
        ServiceExit,
        Confirmation,
        ConfirmationExit,
    };

    void OnCreate() override;

    /// A tap counts only while that panel is open, and not once it has begun to leave.
    void Bind(Button& button, Step step, Action action);
    /// The action is given 1 for the next choice and -1 for the one before.
    void BindArrows(Button& next, Button& previous, Step step, void (CreationView::*action)(int));
    void BindExit(const char* listener, void (CreationView::*action)());
    void GoTo(Step step, const char* sound);
    void Open(Step step) { GoTo(step, "game_creation_panel_enter"); }
    void Leave(Step step) { GoTo(step, "game_creation_panel_exit"); }

    CountyType countyType() const;
    std::string countyName() const;
    void HandleNameChanged(const std::string& text);
    void StepCountyType(int direction);
    void StepPresetCategory(int direction);
    void PickPresetName();
    void UpdateFinalName();
    void HandleNameContinueClick();
    void HandleNameComplete() { Open(Step::Character); }

    GenderType gender() const { return GenderOf(_characterSelection.heads[_headIndex]); }
    const std::vector<CharacterSelection::Body>& bodies() const;
    const CharacterSelection::Body& body() const;
    void StepHead(int direction);
    void StepBody(int direction);
    void UpdateCharacter();
    void ReleaseCharacter();
    void HandleCharacterComplete();

    TitleType titleType() const;
    void StepTitle(int direction);
    void TitleCompleted();

    ServiceType service() const;
    void StepService(int direction);
    void UpdateServiceType();
    void HandleServiceContinueClick();
    void HandleServiceComplete();

    void HandleConfirmationComplete();

    void HandleEnableSprites(BaseView&) { SetSpritesEnabled(true); }
    void HandleDisableSprites(BaseView&) { SetSpritesEnabled(false); }
    void SetSpritesEnabled(bool enabled);

    Handle<Animator> _animator;
    NameSelection _nameSelection;
    CharacterSelection _characterSelection;
    TitleSelection _titleSelection;
    ServiceSelection _serviceSelection;
    ConfirmationSelection _confirmationSelection;

    Handle<UIActor> _uiActor;
    Step _step = Step::Name;
    int _countyTypeIndex = 0;
    int _titleTypeIndex = 0;
    int _serviceIndex = 0;
    int _presetCategory = 0;
    int _lastPreset = 0;
    int _headIndex = 0;
    int _bodyIndex = 0;
};
