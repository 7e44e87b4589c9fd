/// Keeps the publisher library's saved game: one copy on the device for each user, one with the web service, and on
/// loading whichever is newer. Start one of its routines at a time.
#pragma once

#include "engine/scene/component.h"
#include "framework/toolkit/ref.h"
#include "online/publisher_stack/save_state.h"

namespace Varnel {

class SaveManager : public Component {
public:
    static constexpr const char* SAVE_PREFIX = "_SAVE";

    static inline Handle<SaveManager> Instance;

    /// Around NewGame and the two saves. The ends are raised on failure too.
    Event<> OnSaveStart;
    Event<> OnSaveEnd;
    Event<> OnLoadEnd;

    /// The last operation failed.
    bool HasError = false;
    /// The current saved game, or null.
    SaveStatePtr CachedSave;

    /// Whether CompleteGame() was called, with whatever outcome, since the last NewGame.
    static bool IsGameComplete() { return Instance->m_GameComplete; }

    /// The class of record that NewGame creates.
    template <std::derived_from<SaveState> T>
    void SetSaveType() {
        saveType = [] { return std::make_shared<T>(); };
    }
    /// Throws std::invalid_argument for a class that is no SaveState.
    void SetSaveType(const LiskData::RegisteredType& type);

    const SavedSettings& Settings() const { return CachedSave ? CachedSave->Settings : tempSettings; }
    /// Writes nothing. Custom settings carry over into the next record that is created or read from the device.
    void SetSettings(const SavedSettings& value);

    Routine NewGame(Ref<bool> success);
    /// When the service fails, CachedSave is the device's copy.
    Routine LoadGame(Ref<bool> success);
    // These three fail when no record is cached.
    Routine SaveGame(Ref<bool> success) { return Save(true, success); }
    Routine SaveGameRemoteOnly(Ref<bool> success) { return Save(false, success); }
    Routine CompleteGame(Ref<bool> success);

    // The same, run by the save manager itself.
    void LoadGame() { StartRoutine(LoadGame(false)); }
    void SaveGame() { StartRoutine(SaveGame(false)); }
    void SaveGameRemoteOnly() { StartRoutine(SaveGameRemoteOnly(false)); }
    void CompleteGame();

private:
    void OnCreate() override;

    static SaveStatePtr ReadLocal();
    static bool WriteLocal(const SaveStatePtr& record);
    static void ClearLocal();
    /// Leaves the winner in `current`, which holds the service's copy. True when that is the device's.
    static bool CompareTimestamps(SaveStatePtr& current, const SaveStatePtr& local);
    static Routine SaveRemoteOnly(SaveStatePtr record);

    bool RequireRecord() const;
    Routine Save(bool toDevice, Ref<bool> success);
    Routine Reconcile(SaveStatePtr remote);
    void EndSave(std::string_view step, bool succeeded);

    std::function<SaveStatePtr()> saveType = [] { return std::make_shared<SaveState>(); };
    SavedSettings tempSettings;
    bool m_GameComplete = false;
};

}  // namespace Varnel
