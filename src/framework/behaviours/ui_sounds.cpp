/*
 * Finds the buttons, toggles and sliders on and below its node and hooks sounds to their events.
 * AddSounds chooses the controls, the Bind methods attach handlers, and these end in Play, which
 * picks the audio source or the sound manager. Handlers look up the sound's name in this component
 * when they fire, so a name changed later takes effect without binding again.
 */
#include "framework/behaviours/ui_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/pointer_listeners.h"

namespace Utils {

void UISounds::HoverSounds::Describe(Fields& fields) {
    fields("mouseOver", mouseOver);
    fields("mouseOut", mouseOut);
}

// The base's Describe is hidden here, not overridden, so each derived set calls it itself; without
// that call its hover sounds would not be described.
void UISounds::ToggleSounds::Describe(Fields& fields) {
    HoverSounds::Describe(fields);
    fields("toggleOn", toggleOn);
    fields("toggleOff", toggleOff);
}

void UISounds::ButtonSounds::Describe(Fields& fields) {
    HoverSounds::Describe(fields);
    fields("click", click);
    fields("clickDisabled", clickDisabled);
}

void UISounds::SliderSounds::Describe(Fields& fields) {
    HoverSounds::Describe(fields);
    fields("down", down);
    fields("up", up);
    fields("downDisabled", downDisabled);
}

void UISounds::Describe(Fields& fields) {
    fields("toggleSounds", _toggleSounds);
    fields("buttonSounds", _buttonSounds);
    fields("sliderSounds", _sliderSounds);
    fields("mode", _mode);
    fields("auto", _auto);
    fields("source", _source);
}

void UISounds::OnCreate() {
    if (_auto) AddSounds();
}

void UISounds::AddSounds() {
    // Inactive controls are included, so that those shown later have their sounds too.
    for (Selectable* control : node().GetComponentsInChildren<Selectable>(Search::IncludeInactive)) {
        // A control on this very node is bound unless the mode is Children. One further down is
        // bound unless the mode is Self or it carries its own UISounds. With Both, a panel thus
        // serves its plain buttons and skips a button that has its own component.
        const bool isOurs = &control->node() == &node() ? _mode != Mode::Children
                                                        : _mode != Mode::Self && !control->GetComponent<UISounds>();
        if (!isOurs) continue;
        if (auto* button = dynamic_cast<Button*>(control)) BindButton(*button);
        if (auto* toggle = dynamic_cast<Toggle*>(control)) BindToggle(*toggle);
        if (auto* slider = dynamic_cast<Slider*>(control)) BindSlider(*slider);
    }
}

void UISounds::Play(const Handle<Selectable>& control, const std::string& sound) const {
    // The handlers keep handles, not references, so the control is tested again at the time of the
    // event. An empty name means that no sound is wanted.
    if (!control || !control->node().activeInHierarchy() || sound.empty()) return;
    if (_source) {
        _source->PlayOneShot(Resources::Load<AudioClip>(SoundManager::ClipPath(sound)));
    } else {
        SoundManager::PlaySFX(sound);
    }
}

void UISounds::PlayIfInteractable(const Handle<Selectable>& control, const std::string& sound) const {
    if (control && control->IsInteractable()) Play(control, sound);
}

void UISounds::BindButton(Button& button) {
    const Handle<Selectable> control = &button;
    // Both clicks use Play without asking whether the button is interactable: the event already
    // tells the two cases apart, and clickDisabled belongs to a button that is not.
    button.onClick.Add(this, [this, control] { Play(control, _buttonSounds.click); });
    button.onDisabledClick.Add(this, [this, control] { Play(control, _buttonSounds.clickDisabled); });
    BindHover(button, _buttonSounds);
}

void UISounds::BindToggle(Toggle& toggle) {
    toggle.onValueChanged.Add(this, [this, control = Handle<Toggle>(&toggle)](bool isOn) {
        // In a group, choosing B switches A off. If B is already on when A reports, A stays silent
        // and only B's toggleOn is heard; toggleOff plays when no toggle of the group is left on.
        const bool gaveWayToAnother = !isOn && control && control->group() && control->group()->AnyTogglesOn();
        if (!gaveWayToAnother) Play(control.get(), isOn ? _toggleSounds.toggleOn : _toggleSounds.toggleOff);
    });
    BindHover(toggle, _toggleSounds);
}

void UISounds::BindSlider(Slider& slider) {
    const Handle<Selectable> control = &slider;
    PointerListeners& pointer = slider.node().GetOrAddComponent<PointerListeners>();
    pointer.onDown.Add(this, [this, control] {
        // Decided at each press, not at binding, since a slider may be enabled or disabled in
        // between. A disabled one answers the press with downDisabled and the release with
        // nothing.
        Play(control, control && control->IsInteractable() ? _sliderSounds.down : _sliderSounds.downDisabled);
    });
    pointer.onUp.Add(this, [this, control] { PlayIfInteractable(control, _sliderSounds.up); });
    BindHover(slider, _sliderSounds);
}

// The handlers keep a reference to `sounds`, so it must be a member of this component, as it is
// for the callers above; a temporary would dangle. For a slider, GetOrAddComponent finds the
// listeners that BindSlider has just used.
void UISounds::BindHover(Selectable& selectable, const HoverSounds& sounds) {
    const Handle<Selectable> control = &selectable;
    PointerListeners& pointer = selectable.node().GetOrAddComponent<PointerListeners>();
    pointer.onEnter.Add(this, [this, control, &sounds] { PlayIfInteractable(control, sounds.mouseOver); });
    pointer.onExit.Add(this, [this, control, &sounds] { PlayIfInteractable(control, sounds.mouseOut); });
}

}  // namespace Utils
