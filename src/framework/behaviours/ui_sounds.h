/// Gives buttons, toggles and sliders their sounds, by name: `<UISounds><buttonSounds click="click"/></UISounds>`.
/// A control with a UISounds of its own is left to that one.
#pragma once

#include "engine/scene/component.h"

class AudioSource;
class Button;
class Selectable;
class Slider;
class Toggle;

namespace Utils {

class UISounds : public Component {
public:
    enum class Mode { Both, Self, Children };

    /// Runs at creation unless `auto` is off. Each call binds every control once more.
    void AddSounds();
    void Describe(Fields& fields) override;

private:
    struct HoverSounds {
        void Describe(Fields& fields);
        std::string mouseOver, mouseOut;
    };
    struct ToggleSounds : HoverSounds {
        void Describe(Fields& fields);
        std::string toggleOn, toggleOff;
    };
    struct ButtonSounds : HoverSounds {
        void Describe(Fields& fields);
        std::string click, clickDisabled;
    };
    struct SliderSounds : HoverSounds {
        void Describe(Fields& fields);
        std::string down, up, downDisabled;
    };

    void OnCreate() override;
    void Play(const Handle<Selectable>& control, const std::string& sound) const;
    void PlayIfInteractable(const Handle<Selectable>& control, const std::string& sound) const;
    void BindButton(Button& button);
    void BindToggle(Toggle& toggle);
    void BindSlider(Slider& slider);
    void BindHover(Selectable& control, const HoverSounds& sounds);

    ToggleSounds _toggleSounds;
    ButtonSounds _buttonSounds;
    SliderSounds _sliderSounds;
    Mode _mode = Mode::Both;
    bool _auto = true;
    /// Plays the sounds in place of the sound manager, in a scene whose volumes are a mixer's.
    Handle<AudioSource> _source;
};

}  // namespace Utils
