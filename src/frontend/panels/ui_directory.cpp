/*
 * Keeps a map from identifier to panel, filled from the scenes' node trees when the directory is
 * created and whenever a scene loads, each by its own switch. Entries leave when their panel
 * raises OnUnload, and a scene's unloading sweeps out those whose handle has gone empty.
 */
#include "frontend/panels/ui_directory.h"

#include <stdexcept>

#include "engine/data/fields.h"
#include "engine/scene/world.h"
#include "framework/toolkit/singleton.h"

namespace Varnel {

void UIDirectory::Describe(Fields& fields) {
    fields("autoRegisterOnAwake", autoRegisterOnAwake);
    fields("autoRegisterOnSceneLoad", autoRegisterOnSceneLoad);
}

void UIDirectory::OnCreate() {
    // A directory that fails to claim the instance subscribes to nothing and registers nothing.
    if (!ClaimInstance(Instance, this)) return;
    World& world = World::Get();
    if (autoRegisterOnSceneLoad) {
        world.onSceneLoaded.Add(this,
                                [this](const std::string& scene) { RegisterSceneUI(World::Get().TopNodesOf(scene)); });
        world.onSceneUnloaded.Add(this, &UIDirectory::HandleSceneUnloaded);
    }
    if (autoRegisterOnAwake) RegisterSceneUI(world.topNodes());
}

void UIDirectory::RegisterSceneUI(const std::vector<Node*>& topNodes) {
    for (const Node* top : topNodes) {
        // Inactive nodes are searched too, since a panel may be stored switched off in its scene.
        for (UIRoot* ui : top->GetComponentsInChildren<UIRoot>(Search::IncludeInactive)) {
            ui->OnUnload.Add(this, [this, ui] { HandlePanelUnloaded(*ui); });
            Register(*ui);
        }
    }
}

void UIDirectory::Register(UIRoot& ui) {
    // The lookup adds an empty entry for a new identifier, so a new one and one whose panel has
    // died both fall through to the assignment.
    if (Handle<UIRoot>& entry = list[ui.Id()]; entry && entry != &ui) {
        Log::Warning("UI with id {} was already registered!", ui.Id());
    } else {
        entry = &ui;
    }
    // Initialize switches the node off, so registering a panel again must not repeat it, or an
    // open panel would vanish.
    if (!ui.IsInitialized()) ui.Initialize();
}

// A panel that lost a clash of identifiers must not take the winner's entry with it.
void UIDirectory::HandlePanelUnloaded(const UIRoot& ui) {
    const auto entry = list.find(ui.Id());
    if (entry != list.end() && (!entry->second || entry->second == &ui)) Unregister(ui);
}

void UIDirectory::HandleSceneUnloaded() {
    std::erase_if(list, [](const auto& entry) { return !entry.second; });
}

UIRoot& UIDirectory::Get(const std::string& id) const {
    if (!Exists(id)) throw std::out_of_range("UI with id '" + id + "' is not registered!");
    return *list.at(id);
}

std::vector<Handle<UIRoot>> UIDirectory::RegisteredUI() const {
    std::vector<Handle<UIRoot>> panels;
    for (const auto& [id, ui] : list) panels.push_back(ui);
    return panels;
}

void UIDirectory::CloseAll() {
    // This loop runs over a copy, because a closing panel's listeners may change the list. The
    // check skips panels destroyed along the way.
    for (UIRoot* ui : RegisteredUI()) {
        if (ui) ui->Close();
    }
}

}  // namespace Varnel
