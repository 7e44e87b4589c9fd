/// The publisher library's voice-over: it downloads clips and knows whether the language has any. It plays nothing
/// itself; each source does.
#pragma once

#include "framework/audio/voice_folder.h"
#include "framework/settings/settings_controls.h"

namespace Varnel {

class IVOSource {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    ~IVOSource() = default;
};

class VOManager : public LibraryVoiceOver {
public:
    using ClipCallback = std::function<void(const std::shared_ptr<AudioClip>&)>;

    static inline Handle<VOManager> Instance;

    Event<const std::shared_ptr<AudioClip>&> OnSuccess;
    /// Carries the key as rewritten.
    Event<const std::string&> OnFailure;
    Event<> OnPlay;
    Event<> OnStop;

    bool forceVODisabled = false;

    bool IsVOEnabled() const override { return isLanguageValidForVO && !forceVODisabled; }
    const std::vector<std::string>& ValidVOLanguageCodes() const { return validVOLanguageCodes; }

    /// For the caller to run. While voice-over is off it reports nothing.
    Routine LoadVoiceOver(std::string key, ClipCallback successCallback = {}, Action failureCallback = {});

    /// A source has to unregister before it goes.
    void Register(IVOSource& source) { sources.push_back(&source); }
    void Unregister(IVOSource& source) { std::erase(sources, &source); }
    void StopAll();

    void InvokeOnPlayEvent() { OnPlay.Raise(); }
    void InvokeOnStopEvent() { OnStop.Raise(); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HandleLanguageChanged(const LocalizationLanguage& language);

    VoiceFolder _folder;
    std::vector<std::string> validVOLanguageCodes{"en"};
    bool isLanguageValidForVO = true;
    std::vector<IVOSource*> sources;
};

}  // namespace Varnel
