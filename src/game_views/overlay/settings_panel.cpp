/*
 * Ties the controls, the session's saved settings and the sound together. A moved sound control
 * runs ApplySound, which stores all controls in the session and sets the voice volume and the
 * mute. In the other direction, a loaded game or the sound found at creation goes through
 * LoadSettings into the controls. Showing raises the parent canvas and closing puts it back, so
 * the two have to come in pairs; both ways of closing end in CloseAtOnce.
 */
#include "game_views/overlay/settings_panel.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/localization/language_manager.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/creation/creation_view.h"
#include "game_views/end_game/game_end_view.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/title/title_view.h"
#include "game_views/voiceover/voice_manager.h"

namespace {

PMSavedSettings& SessionSettings() { return Game::instance->session.SavedSettings; }

const std::string& CurrentLanguageCode() { return LanguageManager::Instance->Current().languageCode().ToString(); }

/// The session's record, with a muted session's master switch off.
PMSavedSettings SettingsInForce() {
    // A copy, so that switching the master off for a muted session does not alter the record
    // itself.
    PMSavedSettings settings = SessionSettings();
    if (Game::instance->session.muted) settings.masterAudio = false;
    return settings;
}

const char* ExitMessageKey() {
    // The end screen is asked about first, so its message wins even if the creation screen is
    // shown as well.
    if (ViewManager::IsShown<GameEndView>()) return "Core/Misc/ReturnConfirm";
    return ViewManager::IsShown<CreationView>() ? "Core/Settings/ExitNotLoggedIn" : "Core/Settings/ExitLoggedIn";
}

}  // namespace

void PMSettingsPanel::Describe(Fields& fields) {
    _controls.Describe(fields);
    fields.Require("exitToTitleDialog", exitToTitleDialog);
    fields("settingsPanelSortingOrder", settingsPanelSortingOrder);
}

void PMSettingsPanel::OnCreate() {
    _controls.masterAudioOnOff->onValueChanged.Add(this, &PMSettingsPanel::ApplySound);
    for (Slider* slider : {_controls.voiceSlider, _controls.soundEffectsSlider, _controls.backgroundMusicSlider}) {
        slider->onValueChanged.Add(this, &PMSettingsPanel::ApplySound);
    }
    _controls.BindSwitches(*this, OnScreenReaderChange);
    _controls.glossaryLinksOnOff->onValueChanged.Add(this, &PMSettingsPanel::SetSettings);
    _controls.confirmButton->onClick.Add(this, &PMSettingsPanel::Hide);
    _controls.exitToTitleButton->onClick.Add(this, &PMSettingsPanel::HandleExitToTitle);

    // Without a notification, because the switch's handler is ApplySound, which would set the mute
    // once more.
    Game::instance->onMute.Add(this, [this](bool muted) { _controls.masterAudioOnOff->SetIsOnWithoutNotify(!muted); });
    Game::instance->onSaveGameLoaded.Add(this, [this] { LoadSettings(SettingsInForce()); });
    LanguageManager::Instance->OnLanguageChanged.Add(this, &PMSettingsPanel::HandleLanguageChanged);
    HandleLanguageChanged();
    AdoptWhatIsHeard();
    node().SetActive(false);
}

// The sound channels outlive a change of edition, while the session starts afresh.
void PMSettingsPanel::AdoptWhatIsHeard() {
    // Channel volumes run from 0 to 1 and the sliders from 0 to 100, so 0.5 becomes 50.
    const float voice = SoundManager::GetVolume(SoundChannel::VOICE) * 100;
    const float effects = SoundManager::GetVolume(SoundChannel::SFX) * 100;
    const float music = SoundManager::GetVolume(SoundChannel::BG) * 100;
    PMSavedSettings heard = SessionSettings();
    // Complete silence is read as a switched-off master. The recorded volumes are left alone, so
    // switching it on again does not bring back three sliders at 0.
    if (voice + effects + music == 0) {
        heard.masterAudio = false;
    } else {
        heard.voiceVolume = voice;
        heard.soundEffectsVolume = effects;
        heard.bgmVolume = music;
    }
    if (heard != SessionSettings()) LoadSettings(heard);
}

void PMSettingsPanel::Show() {
    if (isShown()) return;
    BaseView::Show();
    VoiceManager::StopVO();
    // Brings the record up to the language in use before the controls are filled from it.
    SessionSettings().languageCode = CurrentLanguageCode();
    _controls.Load(SettingsInForce());
    // The title is loaded, though hidden, behind the credits too.
    _controls.exitToTitleButton->node().SetActive(!ViewManager::instance->GetView<TitleView>());
    if (_controls.toOnTimeline) _controls.toOnTimeline->Play();
    if (Canvas* canvas = node().GetComponentInParent<Canvas>()) {
        // Show returns early for an open panel, so this cannot pick up the raised order in place
        // of the original one.
        oldParentSortingOrder = canvas->sortingOrder();
        canvas->SetSortingOrder(settingsPanelSortingOrder);
    }
    OnSettingsOpen.Raise();
}

void PMSettingsPanel::Hide() {
    // The handle keeps a second call during the animation from starting another closing.
    if (isShown() && !_closing) _closing = StartRoutine(Close_CR());
}

Routine PMSettingsPanel::Close_CR() {
    if (_controls.toOnTimeline) _controls.toOnTimeline->Stop();
    // With no closing timeline there is nothing to wait for, and the panel closes straight away.
    if (_controls.toOffTimeline) {
        _controls.toOffTimeline->Play();
        co_await Until([this] { return !_controls.toOffTimeline->playing(); });
    }
    CloseAtOnce();
}

void PMSettingsPanel::CloseAtOnce() {
    // If the overlay hides during the closing animation, this has already run when Close_CR gets
    // here, and the hidden panel is left alone. Settings are not stored twice, nor is the event
    // raised twice.
    if (!isShown()) return;
    SetSettings();
    exitToTitleDialog->Hide();
    if (Canvas* canvas = node().GetComponentInParent<Canvas>()) canvas->SetSortingOrder(oldParentSortingOrder);
    BaseView::Hide();
    OnSettingsClosed.Raise();
}

void PMSettingsPanel::LoadSettings(PMSavedSettings savedSettings) {
    // The language switch always shows the language in use, so it moves whenever the language has to.
    _controls.Load(savedSettings);
    if (GlossaryManager::Instance) GlossaryManager::Instance->SetLinksEnabled(savedSettings.glossaryLinksEnabled);
    // Also copies the controls into the session, so the loaded record ends up there as well.
    ApplySound();
}

void PMSettingsPanel::SetSettings() { SessionSettings() = _controls.ToCustomRecord<PMSavedSettings>(); }

void PMSettingsPanel::ApplySound() {
    SetSettings();
    VoiceManager::SetVOVolume(_controls.voiceSlider->value() / 100);
    Game::instance->SetMute(!_controls.masterAudioOnOff->isOn());
}

void PMSettingsPanel::HandleLanguageChanged() {
    // Set quietly, since the language has already changed and the switch only has to show it.
    _controls.languageToggle->SetIsOnWithoutNotify(&LanguageManager::Instance->Current() ==
                                                   _controls.languageToggleOn.get());
    _controls.voiceSlider->SetInteractable(VoiceManager::IsVOEnabled());
    SessionSettings().languageCode = CurrentLanguageCode();
}

void PMSettingsPanel::HandleExitToTitle() {
    // The closing panel hides the dialog at its end, so one opened now would vanish under the
    // player.
    if (_closing) return;
    const auto exit = [this] {
        Hide();
        Game::instance->ExitToTitle();
    };
    // The message is chosen as the dialog opens, by the screen shown at that moment. Nothing is
    // left until the player confirms, which closes the panel and then exits to the title.
    exitToTitleDialog->Show("Core/Settings/ExitConfrimHeader", ExitMessageKey(), "Core/Login/Button/Cancel",
                            "Core/Titlescreen/NewGame/Button/Confirm", {}, Guard(this, exit), false);
}
