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

/// The session's record, with a muted session's master switch off.
PMSavedSettings SettingsInForce() {
    PMSavedSettings settings = SessionSettings();
    if (Game::instance->session.muted) settings.masterAudio = false;
    return settings;
}

template <class View>
bool IsOnScreen() {
    const View* view = ViewManager::instance->GetView<View>();
    return view && view->node().activeInHierarchy();
}

const char* ExitMessageKey() {
    if (IsOnScreen<GameEndView>()) return "Core/Misc/ReturnConfirm";
    return IsOnScreen<CreationView>() ? "Core/Settings/ExitNotLoggedIn" : "Core/Settings/ExitLoggedIn";
}

}  // namespace

void PMSettingsPanel::Describe(Fields& fields) {
    fields.Require("masterAudioOnOff", masterAudioOnOff);
    fields.Require("voiceSlider", voiceSlider);
    fields.Require("soundEffectsSlider", soundEffectsSlider);
    fields.Require("backgroundMusicSlider", backgroundMusicSlider);
    fields.Require("languageToggle", languageToggle);
    fields.Require("languageToggleOn", languageToggleOn);
    fields.Require("languageToggleOff", languageToggleOff);
    fields.Require("glossaryLinksOnOff", glossaryLinksOnOff);
    fields.Require("screenReaderOnOff", screenReaderOnOff);
    fields.Require("confirmButton", confirmButton);
    fields.Require("exitToTitleButton", exitToTitleButton);
    fields.Require("exitToTitleDialog", exitToTitleDialog);
    fields("toOnTimeline", toOnTimeline);
    fields("toOffTimeline", toOffTimeline);
    fields("settingsPanelSortingOrder", settingsPanelSortingOrder);
}

void PMSettingsPanel::OnCreate() {
    masterAudioOnOff->onValueChanged.Add(this, &PMSettingsPanel::ApplySound);
    for (Slider* slider : {voiceSlider, soundEffectsSlider, backgroundMusicSlider}) {
        slider->onValueChanged.Add(this, &PMSettingsPanel::ApplySound);
    }
    languageToggle->onValueChanged.Add(this, &PMSettingsPanel::HandleLanguageToggle);
    glossaryLinksOnOff->onValueChanged.Add(this, &PMSettingsPanel::HandleGlossaryToggle);
    screenReaderOnOff->onValueChanged.Add(this, &PMSettingsPanel::HandleScreenReaderToggle);
    confirmButton->onClick.Add(this, &PMSettingsPanel::Hide);
    exitToTitleButton->onClick.Add(this, &PMSettingsPanel::HandleExitToTitle);

    Game::instance->onMute.Add(this, [this](bool muted) { masterAudioOnOff->SetIsOnWithoutNotify(!muted); });
    Game::instance->onSaveGameLoaded.Add(this, [this] { LoadSettings(SettingsInForce()); });
    LanguageManager::Instance->OnLanguageChanged.Add(this, &PMSettingsPanel::HandleLanguageChanged);
    HandleLanguageChanged();
    AdoptWhatIsHeard();
    node().SetActive(false);
}

// The sound channels outlive a change of edition, while the session starts afresh.
void PMSettingsPanel::AdoptWhatIsHeard() {
    const float voice = SoundManager::GetVolume(SoundChannel::VOICE) * 100;
    const float effects = SoundManager::GetVolume(SoundChannel::SFX) * 100;
    const float music = SoundManager::GetVolume(SoundChannel::BG) * 100;
    PMSavedSettings heard = SessionSettings();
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
    ShowControls(SettingsInForce());
    exitToTitleButton->node().SetActive(!ViewManager::instance->GetView<TitleView>());
    if (toOnTimeline) toOnTimeline->Play();
    if (Canvas* canvas = node().GetComponentInParent<Canvas>()) {
        oldParentSortingOrder = canvas->sortingOrder();
        canvas->SetSortingOrder(settingsPanelSortingOrder);
    }
    OnSettingsOpen.Raise();
}

void PMSettingsPanel::Hide() {
    if (isShown() && !_closing) _closing = StartRoutine(Close_CR());
}

Routine PMSettingsPanel::Close_CR() {
    if (toOnTimeline) toOnTimeline->Stop();
    if (toOffTimeline) {
        toOffTimeline->Play();
        co_await Until([this] { return !toOffTimeline->playing(); });
    }
    CloseAtOnce();
}

void PMSettingsPanel::CloseAtOnce() {
    if (!isShown()) return;
    SetSettings();
    exitToTitleDialog->Hide();
    if (Canvas* canvas = node().GetComponentInParent<Canvas>()) canvas->SetSortingOrder(oldParentSortingOrder);
    BaseView::Hide();
    OnSettingsClosed.Raise();
}

// The language switch is left out: it always shows the language in use.
void PMSettingsPanel::ShowControls(const PMSavedSettings& settings) {
    masterAudioOnOff->SetIsOnWithoutNotify(settings.masterAudio);
    voiceSlider->SetValueWithoutNotify(settings.voiceVolume);
    soundEffectsSlider->SetValueWithoutNotify(settings.soundEffectsVolume);
    backgroundMusicSlider->SetValueWithoutNotify(settings.bgmVolume);
    glossaryLinksOnOff->SetIsOnWithoutNotify(settings.glossaryLinksEnabled);
}

void PMSettingsPanel::LoadSettings(PMSavedSettings savedSettings) {
    ShowControls(savedSettings);
    if (LocalizationLanguage* language = LanguageManager::Instance->FindLanguage(savedSettings.languageCode)) {
        LanguageManager::Instance->ChangeLanguage(*language);
    }
    HandleGlossaryToggle(savedSettings.glossaryLinksEnabled);
    ApplySound();
}

void PMSettingsPanel::SetSettings() {
    SessionSettings() = {.masterAudio = masterAudioOnOff->isOn(),
                         .voiceVolume = voiceSlider->value(),
                         .soundEffectsVolume = soundEffectsSlider->value(),
                         .bgmVolume = backgroundMusicSlider->value(),
                         .languageCode = LanguageManager::Instance->Current().languageCode().ToString(),
                         .glossaryLinksEnabled = glossaryLinksOnOff->isOn(),
                         .isCustom = true};
}

void PMSettingsPanel::ApplySound() {
    SetSettings();
    VoiceManager::SetVOVolume(voiceSlider->value() / 100);
    Game::instance->SetMute(!masterAudioOnOff->isOn());
}

void PMSettingsPanel::HandleLanguageChanged() {
    const LocalizationLanguage& language = LanguageManager::Instance->Current();
    languageToggle->SetIsOnWithoutNotify(&language == languageToggleOn.get());
    voiceSlider->SetInteractable(VoiceManager::IsVOEnabled());
    SessionSettings().languageCode = language.languageCode().ToString();
}

void PMSettingsPanel::HandleLanguageToggle(bool isOn) {
    LanguageManager::Instance->ChangeLanguage(isOn ? *languageToggleOn : *languageToggleOff);
}

void PMSettingsPanel::HandleGlossaryToggle(bool isOn) {
    if (GlossaryManager::Instance) GlossaryManager::Instance->SetLinksEnabled(isOn);
    SetSettings();
}

void PMSettingsPanel::HandleScreenReaderToggle(bool isOn) {
    if (isOn) backgroundMusicSlider->SetValue(0);
    OnScreenReaderChange.Raise(isOn);
}

void PMSettingsPanel::HandleExitToTitle() {
    if (_closing) return;
    const auto exit = [this] {
        Hide();
        Game::instance->ExitToTitle();
    };
    exitToTitleDialog->Show("Core/Settings/ExitConfrimHeader", ExitMessageKey(), "Core/Login/Button/Cancel",
                            "Core/Titlescreen/NewGame/Button/Confirm", {}, Guard(this, exit), false);
}
