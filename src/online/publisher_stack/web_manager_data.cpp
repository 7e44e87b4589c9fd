// The service's copy of the saved game.
#include "engine/util/log.h"
#include "online/publisher_stack/callback_slot.h"
#include "online/publisher_stack/varnel_connector.h"
#include "online/publisher_stack/web_manager.h"

using Connector = Varnel::VarnelConnector;

RoutineHandle WebManager::NewData(const SaveStatePtr& inState, Ref<bool> ioSuccess) {
    // The state is turned into text before the routine starts, so changes made to it while the
    // calls are under way do not reach this save. The routine takes the text by value, which keeps
    // it alive across each co_await.
    return m_SaveRoutine.Replace(this, NewData_Varnel(SaveState::ToText(inState), ioSuccess));
}

RoutineHandle WebManager::SaveData(const SaveStatePtr& inState, Ref<bool> ioSuccess) {
    return m_SaveRoutine.Replace(this, SaveData_Varnel(SaveState::ToText(inState), ioSuccess));
}

RoutineHandle WebManager::LoadData(Ref<SaveStatePtr> ioState, Ref<bool> ioSuccess) {
    return m_SaveRoutine.Replace(this, LoadData_Varnel(ioState, ioSuccess));
}

RoutineHandle WebManager::CompleteData(float inScore, Ref<bool> ioSuccess) {
    return m_SaveRoutine.Replace(this, CompleteData_Varnel(inScore, ioSuccess));
}

// An existing connection costs no request. Otherwise one heartbeat decides, and by way of Revive
// it may also start the repeating one again.
Routine WebManager::EnsureConnection(Ref<bool> ioSuccess) {
    if (m_Varnel->isConnected()) {
        ioSuccess.Value = true;
    } else {
        co_await Revive(ioSuccess);
    }
}

Routine WebManager::NewData_Varnel(std::string text, Ref<bool> ioSuccess) {
    if (!m_Varnel->isLoggedIn()) {
        ioSuccess.Value = true;
        co_return;
    }
    CallbackSlot slot;
    co_await slot.Call(*m_Varnel, &Connector::StartNewGame);
    // The save follows only a game that the service has started. The slot is used again, so the
    // result is that of the last call made.
    if (slot.Success()) co_await slot.Call(*m_Varnel, &Connector::SaveGame, text);
    ioSuccess.Value = slot.Success();
}

Routine WebManager::SaveData_Varnel(std::string text, Ref<bool> ioSuccess) {
    if (!m_Varnel->isLoggedIn()) {
        ioSuccess.Value = true;
        co_return;
    }
    const Ref<bool> connected;
    co_await EnsureConnection(connected);
    CallbackSlot slot;
    if (connected) co_await slot.Call(*m_Varnel, &Connector::SaveGame, text);
    // The commit replaces the outcome of the save in the slot: a save that succeeds followed by a
    // commit that fails is reported as a failure.
    if (slot.Success() && m_UserConfirmed) co_await slot.Call(*m_Varnel, &Connector::CommitStats);
    ioSuccess.Value = slot.Success();
}

Routine WebManager::LoadData_Varnel(Ref<SaveStatePtr> ioState, Ref<bool> ioSuccess) {
    // Cleared first, so that the answer of an earlier load does not outlive one that returns
    // early.
    m_ServiceHasNoSave = false;
    if (!m_Varnel->isLoggedIn()) {
        ioState.Value = nullptr;
        ioSuccess.Value = true;
        co_return;
    }
    const Ref<bool> connected;
    co_await EnsureConnection(connected);
    if (!connected) {
        ioSuccess.Value = false;
        co_return;
    }
    CallbackSlot slot;
    co_await slot.Call(*m_Varnel, &Connector::CheckForSaves);
    // A failed check leaves this false, so that a caller does not take an unreachable service for
    // an empty one. With a successful check and no save, the result is a null state and success;
    // with a save whose resume fails, it is a null state and failure.
    m_ServiceHasNoSave = slot.Success() && !m_Varnel->hasSave();
    if (slot.Success() && !m_ServiceHasNoSave) co_await slot.Call(*m_Varnel, &Connector::ResumeGame);

    const bool resumed = slot.Success() && !m_ServiceHasNoSave;
    ioState.Value = resumed ? ReadRecord(m_Varnel->loadedSaveData(), "Varnel") : nullptr;
    ioSuccess.Value = slot.Success();
}

Routine WebManager::CompleteData_Varnel(float score, Ref<bool> ioSuccess) {
    // This runs before EnsureConnection and also clears m_Heartbeating, so a Revive on the way
    // does not start the beating again for a finished game.
    CancelHeartbeat();
    // Having nothing to complete counts as success, so the caller has no reason to try again.
    if (!m_Varnel->isLoggedIn() || !m_Varnel->hasLoadedSaveData()) {
        if (m_Varnel->isLoggedIn()) Log::Info("[WebManager] Varnel CompleteData skipped - no save data to complete");
        ioSuccess.Value = true;
        co_return;
    }
    const Ref<bool> connected;
    co_await EnsureConnection(connected);
    CallbackSlot slot;
    if (connected) {
        co_await slot.Call(*m_Varnel, &Connector::CommitStats);
        // The game is completed only after its statistics have been committed; a failed commit
        // ends the attempt and is logged as a failed completion.
        if (slot.Success()) co_await slot.Call(*m_Varnel, &Connector::CompleteGame, score);
        LogCompletion(slot.Success(), "Varnel");
    }
    ioSuccess.Value = slot.Success();
}

// Text that cannot be read gives null and an error in the log. The load that asked for it still
// reports success, because the service did answer; its caller has to check the state as well.
SaveStatePtr WebManager::ReadRecord(const std::string& text, std::string_view source) {
    SaveStatePtr record = SaveState::FromText(text);
    if (!record) Log::Error("[WebManager] Errors encountered when loading save data from {}!", source);
    return record;
}

void WebManager::LogCompletion(bool succeeded, std::string_view source) {
    if (succeeded) {
        Log::Info("[WebManager] {} CompleteData succeeded", source);
    } else {
        Log::Error("[WebManager] {} CompleteData failed!", source);
    }
}
