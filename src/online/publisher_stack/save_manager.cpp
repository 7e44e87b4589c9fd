/*
 * Creates, saves, loads and completes the publisher library's game in coroutines that wait for the
 * web manager. They share CachedSave, the current record, and a copy on the device. Loading reads
 * the device first and the service second, then lets Reconcile choose one and bring the other side
 * up to date. Each outcome goes into the box that the caller passed, and a failure also shows in
 * HasError.
 */
#include "online/publisher_stack/save_manager.h"

#include <stdexcept>

#include "engine/platform/preferences.h"
#include "framework/toolkit/singleton.h"
#include "online/publisher_stack/web_manager.h"

namespace Varnel {

namespace {

// A web manager must exist before any of the routines or the device key is used.
WebManager& Web() { return *WebManager::Instance; }
// Worked out anew at each use, so it follows the current user: the id "7" gives "_SAVE7".
std::string DeviceKey() { return SaveManager::SAVE_PREFIX + Web().UserID(); }

}  // namespace

void SaveManager::OnCreate() { ClaimInstance(Instance, this); }

void SaveManager::SetSaveType(const LiskData::RegisteredType& type) {
    const auto create = [create = type.create] {
        return std::dynamic_pointer_cast<SaveState>(std::shared_ptr<LiskData::ISerializedObject>(create()));
    };
    // Makes one object as a trial, because the cast needs a live object to show whether the class
    // derives from SaveState. The earlier saveType stays in force when the type is refused.
    if (!create()) {
        throw std::invalid_argument(
            fmt::format("Cannot use type `{}' for saving because it does not inherit from `SaveState'", type.name));
    }
    saveType = create;
}

void SaveManager::SetSettings(const SavedSettings& value) {
    tempSettings = value;
    if (CachedSave) CachedSave->Settings = value;
}

SaveStatePtr SaveManager::ReadLocal() {
    if (!Preferences::HasKey(DeviceKey())) return nullptr;
    SaveStatePtr record = SaveState::FromText(Preferences::GetString(DeviceKey()));
    // The null record then counts as no save at all, so on loading the service's copy can take its
    // place.
    if (!record) Log::Error("[SaveManaager] Unable to read local save!");
    return record;
}

bool SaveManager::WriteLocal(const SaveStatePtr& record) {
    return Preferences::SetString(DeviceKey(), SaveState::ToText(record));
}

void SaveManager::ClearLocal() { Preferences::DeleteKey(DeviceKey()); }

bool SaveManager::RequireRecord() const {
    if (!CachedSave) Log::Error("[SaveManager] There is no game to save or complete!");
    return CachedSave != nullptr;
}

void SaveManager::EndSave(std::string_view step, bool succeeded) {
    // Set before the event is raised, so that its listeners can already read the outcome.
    HasError = !succeeded;
    if (succeeded) {
        Log::Info("[SaveManager] {} succeeded.", step);
    } else {
        Log::Error("[SaveManager] {} failed!", step);
    }
    OnSaveEnd.Raise();
}

// Each routine first empties its box: one operation of the web manager can stop another before it has written there.

Routine SaveManager::NewGame(Ref<bool> success) {
    success.Value = false;
    Log::Info("[SaveManager] Starting new game...");
    m_GameComplete = false;
    OnSaveStart.Raise();
    // The local pointer keeps the routine on this record even if CachedSave changes during the
    // wait.
    const SaveStatePtr record = CachedSave = saveType();
    record->Id = Guid::NewGuid();
    record->MarkTimestamp();
    if (tempSettings.isCustom) record->Settings = tempSettings;

    HasError = false;
    co_await Web().NewData(record, success);
    // The device is written only once the service has accepted the new game; a refusal leaves the
    // earlier device copy untouched.
    if (success) WriteLocal(record);
    EndSave("Create", success);
}

Routine SaveManager::Save(bool toDevice, Ref<bool> success) {
    success.Value = false;
    Log::Info("[SaveManager] Saving game...");
    OnSaveStart.Raise();
    // Without a record the box stays false and EndSave still runs, so every OnSaveStart is
    // followed by an OnSaveEnd.
    if (RequireRecord()) {
        CachedSave->MarkTimestamp();
        // The device comes first, so progress is kept there even if the service then fails. A save
        // that skips the device counts as written, which leaves the verdict to the service alone.
        const bool written = !toDevice || WriteLocal(CachedSave);
        co_await Web().SaveData(CachedSave, success);
        success.Value &= written;
    }
    EndSave("Save", success);
}

Routine SaveManager::LoadGame(Ref<bool> success) {
    success.Value = false;
    Log::Info("[SaveManager] Loading game...");
    HasError = false;
    CachedSave = ReadLocal();
    // Only the device's copy receives these settings. If the service's copy wins in Reconcile, it
    // keeps its own.
    if (CachedSave && tempSettings.isCustom) CachedSave->Settings = tempSettings;

    const Ref<SaveStatePtr> remote;
    co_await Web().LoadData(remote, success);
    HasError = !success;
    if (success) co_await Reconcile(remote.Value);

    if (HasError) {
        Log::Error("[SaveManager] Load failed!");
    } else if (CachedSave) {
        Log::Info("[SaveManager] Successfully loaded save with id: {}", CachedSave->Id.ToString());
    } else {
        Log::Info("[SaveManager] Load success, but there are no saves.");
    }
    OnLoadEnd.Raise();
}

Routine SaveManager::Reconcile(SaveStatePtr remote) {
    // A null remote record is not enough to conclude that the service has no save. Unless
    // ServiceHasNoSave confirms it, the device's copy wins and is sent up instead of being
    // deleted.
    if (!Web().ServiceHasNoSave()) {
        const bool deviceWon = CompareTimestamps(remote, CachedSave);
        CachedSave = remote;
        if (deviceWon) {
            co_await SaveRemoteOnly(CachedSave);
        } else if (CachedSave) {
            WriteLocal(CachedSave);
        }
    } else if (CachedSave) {
        Log::Info(
            "[SaveManager] Local save but no remote save. User has completed game, so local save is no longer valid.");
        CachedSave = nullptr;
        ClearLocal();
    } else {
        Log::Info("[SaveManager] No remote or local saves.");
    }
}

bool SaveManager::CompareTimestamps(SaveStatePtr& current, const SaveStatePtr& local) {
    const auto verdict = [&](bool deviceWins, const char* reason) {
        Log::Info("[SaveManager] {}", reason);
        if (deviceWins) current = local;
        return deviceWins;
    };
    if (!current && !local) return verdict(false, "No remote or local saves found!");
    if (!current) return verdict(true, "No remote save found, using local save.");
    if (!local) return verdict(false, "No local save found, using remote save.");

    if (local->Id != current->Id) Log::Info("[SaveManager] Local save has different id from remote save.");
    // Both stamps count UTC, so copies made in different time zones can be compared. With 200 on
    // the device and 100 at the service the device wins, and the true result makes Reconcile
    // upload it. A tie keeps the service's copy and needs no upload. Different ids are logged but
    // decide nothing.
    if (local->Timestamp() > current->Timestamp()) return verdict(true, "Local save is more recent.");
    if (local->Timestamp() < current->Timestamp()) return verdict(false, "Remote save is more recent.");
    return verdict(false, "Remote and local saves have same timestamp. Using remote.");
}

Routine SaveManager::SaveRemoteOnly(SaveStatePtr record) {
    // Neither this exit nor a failed update below touches HasError: the load itself has succeeded,
    // and the newer record is still on the device.
    if (Web().UserStatus() != WebManager::LoginStatus::LoggedIn) co_return;
    Log::Info("[SaveManager] Updating remote save with local save...");
    const Ref<bool> updated;
    co_await Web().SaveData(record, updated);
    if (updated) {
        Log::Info("[SaveManager] Remote save updated.");
    } else {
        Log::Error("[SaveManager] Failed to update remote save!");
    }
}

void SaveManager::CompleteGame() {
    m_GameComplete = true;
    // The argument selects the routine of the same name and gives it a box that nobody reads.
    StartRoutine(CompleteGame(false));
}

Routine SaveManager::CompleteGame(Ref<bool> success) {
    success.Value = false;
    if (RequireRecord()) co_await Web().CompleteData(static_cast<float>(CachedSave->Score), success);
    // Both copies go only after the service has confirmed. On failure they stay, so completion can
    // be tried again.
    if (success) {
        CachedSave = nullptr;
        ClearLocal();
    } else {
        HasError = true;
    }
}

}  // namespace Varnel
