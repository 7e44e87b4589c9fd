// The boot and the saved game where a partner site's page holds the user.
#include "engine/util/log.h"
#include "online/publisher_stack/callback_slot.h"
#include "online/publisher_stack/plexa_connector.h"
#include "online/publisher_stack/web_manager.h"

using Bridge = Varnel::PlexaConnector;

Routine WebManager::Boot_ConnectPlexa() {
    CallbackSlot slot;
    co_await slot.Call(*m_Plexa, &Bridge::Init);
    // Init can succeed on a page where the bridge is not enabled, so both are asked before the
    // login is tried.
    const bool enabled = slot.Success() && m_Plexa->isEnabled();
    if (enabled) co_await slot.Call(*m_Plexa, &Bridge::Login);
    // The connector's own state decides, not the outcome of the Login call.
    m_LoginStatus = enabled && m_Plexa->isLoggedIn() ? LoginStatus::LoggedIn : LoginStatus::NotLoggedIn;
}

Routine WebManager::AttemptReconnect_Plexa(Ref<bool> ioSuccess) {
    // Without an enabled and logged-in bridge nothing is sent, and the box keeps the value that
    // the caller gave it.
    if (m_Plexa->isEnabled() && m_Plexa->isLoggedIn()) co_await ProbeSite(ioSuccess);
}

Routine WebManager::NewData_Plexa(std::string text, Ref<bool> ioSuccess) {
    if (!m_Plexa->isLoggedIn()) {
        ioSuccess.Value = true;
        co_return;
    }
    CallbackSlot slot;
    co_await slot.Call(*m_Plexa, &Bridge::NewGame, text);
    // The same text goes out twice, first with the new game and then as a save, and the second
    // call is made only if the first succeeded.
    if (slot.Success()) co_await slot.Call(*m_Plexa, &Bridge::Save, text);
    ioSuccess.Value = slot.Success();
}

Routine WebManager::SaveData_Plexa(std::string text, Ref<bool> ioSuccess) {
    if (!m_Plexa->isLoggedIn()) {
        ioSuccess.Value = true;
        co_return;
    }
    CallbackSlot slot;
    // Where there is no save yet, NewGame carries the text in place of Save, so the caller need
    // not know which case applies.
    if (m_Plexa->hasSave()) {
        co_await slot.Call(*m_Plexa, &Bridge::Save, text);
    } else {
        co_await slot.Call(*m_Plexa, &Bridge::NewGame, text);
    }
    ioSuccess.Value = slot.Success();
}

Routine WebManager::LoadData_Plexa(Ref<SaveStatePtr> ioState, Ref<bool> ioSuccess) {
    if (!m_Plexa->isLoggedIn()) {
        ioState.Value = nullptr;
        ioSuccess.Value = true;
        co_return;
    }
    CallbackSlot slot;
    co_await slot.Call(*m_Plexa, &Bridge::GetSaves);
    // hasSave is asked after GetSaves has finished. A user without a save gets a null state
    // together with success, while a failed call gives null and failure.
    ioState.Value = slot.Success() && m_Plexa->hasSave() ? ReadRecord(m_Plexa->loadedSaveData(), "Plexa") : nullptr;
    ioSuccess.Value = slot.Success();
}

Routine WebManager::CompleteData_Plexa(Ref<bool> ioSuccess) {
    if (!m_Plexa->isLoggedIn() || !m_Plexa->hasSave()) {
        if (m_Plexa->isLoggedIn()) Log::Info("[WebManager] Plexa CompleteData skipped - no save data to clear");
        ioSuccess.Value = true;
        co_return;
    }
    CallbackSlot slot;
    // A new game without a text takes the place of the old save, which is how the finished game is
    // cleared. With no save there is nothing to clear, and the check above has already reported
    // success.
    co_await slot.Call(*m_Plexa, &Bridge::NewGame, std::nullopt);
    ioSuccess.Value = slot.Success();
    LogCompletion(slot.Success(), "Plexa");
}
