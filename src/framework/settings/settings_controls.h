/// The controls of a settings panel, with all that the game's panel and the publisher library's do alike. Each panel
/// binds the master switch and the sliders to its own sound, and keeps the record in its own save.
#pragma once

#include "engine/scene/component.h"
#include "framework/names.h"

class Button;
class Slider;
class Timeline;
class Toggle;

/// How a panel learns of the publisher library's voice-over manager, which lies in a layer that the game cannot see.
class LibraryVoiceOver : public Component {
public:
    /// Empty unless a scene holds that manager.
    static inline Handle<LibraryVoiceOver> current;

    virtual bool IsVOEnabled() const = 0;
};

struct SettingsControls {
    void Describe(Fields& fields);

    /// Makes the language, glossary and screen-reader switches work. The controls must be a member of the panel.
    void BindSwitches(Component& panel, const Event<bool>& onScreenReaderChange);

    /// A control that changes runs its handlers.
    template <class Record>
    void Load(const Record& record) {
        Load({record.masterAudio, record.voiceVolume, record.soundEffectsVolume, record.bgmVolume, record.languageCode,
              record.glossaryLinksEnabled});
    }

    /// What the controls show, and the current language.
    template <class Record>
    Record ToCustomRecord() const {
        Record record;
        Values values = Read();
        record.masterAudio = values.masterAudio;
        record.voiceVolume = values.voiceVolume;
        record.soundEffectsVolume = values.soundEffectsVolume;
        record.bgmVolume = values.bgmVolume;
        record.languageCode = std::move(values.languageCode);
        record.glossaryLinksEnabled = values.glossaryLinksEnabled;
        record.isCustom = true;
        return record;
    }

    /// Locks the voice slider while the library's voice-over is off. Without that manager it does nothing.
    void FollowLibraryVoiceOver();

    Handle<Toggle> masterAudioOnOff;
    Handle<Slider> voiceSlider;
    Handle<Slider> soundEffectsSlider;
    Handle<Slider> backgroundMusicSlider;
    Handle<Toggle> languageToggle;
    std::shared_ptr<LocalizationLanguage> languageToggleOn;
    std::shared_ptr<LocalizationLanguage> languageToggleOff;
    Handle<Toggle> glossaryLinksOnOff;
    Handle<Toggle> screenReaderOnOff;
    Handle<Button> confirmButton;
    Handle<Button> exitToTitleButton;
    Handle<Timeline> toOnTimeline;  ///< Optional, as is the next.
    Handle<Timeline> toOffTimeline;

private:
    struct Values {
        bool masterAudio;
        float voiceVolume, soundEffectsVolume, bgmVolume;
        std::string languageCode;
        bool glossaryLinksEnabled;
    };

    void Load(const Values& values);
    Values Read() const;
};
