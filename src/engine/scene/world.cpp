/*
 * Holds the loaded scenes as hidden root nodes, with one more root for nodes kept across loads,
 * and runs each frame's phases over the enabled components. Queued loads and unloads wait for
 * EndFrame, so the frame's phases don't lose a scene halfway through. Destroyed scene roots go to
 * the graveyard, which EndFrame empties last, so pointers to them stay readable until then.
 */
#include "engine/scene/world.h"

#include "engine/data/template.h"
#include "engine/util/log.h"

// A first scene exists from the start, so activeRoot() has a node to return before any load.
World::World() : _kept(new Node("")) { _activeRoot = _scenes.emplace_back(new Node("")).get(); }

World::~World() { Clear(); }

void World::Clear() {
    while (!_scenes.empty()) DestroyScene(*_scenes.back());
    while (_kept->childCount() > 0) _kept->child(0).DestroyImmediate();
    // Drops queued actions first; otherwise EndFrame would run them, and a waiting LoadScene would
    // fill the world again.
    _atEndOfFrame.clear();
    EndFrame();
}

void World::LoadScene(std::string name, LoadSceneMode mode) {
    AtEndOfFrame([this, name = std::move(name), mode] { LoadSceneNow(name, mode); });
}

// Takes the name by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Routine World::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    co_await EndOfFrame();
    LoadScene(name, mode);
    co_await NextFrame();
}

void World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    // Built aside and switched off, so that a broken file changes nothing.
    std::unique_ptr<Node> built(new Node(name));
    built->SetActive(false);
    Template::Require("Scenes/" + name)->BuildInto(*built);

    while (mode == LoadSceneMode::Single && !_scenes.empty()) DestroyScene(*_scenes.back());
    Node& root = *_scenes.emplace_back(std::move(built));
    if (mode == LoadSceneMode::Single) _activeRoot = &root;
    // Switched on only once it is listed, so code that runs now can already find the scene.
    root.SetActive(true);
    onSceneLoaded.Raise(root.name);
}

void World::UnloadScene(std::string name) {
    AtEndOfFrame([this, name = std::move(name)] {
        if (Node* root = FindScene(name)) DestroyScene(*root);
    });
}

void World::DestroyScene(Node& root) {
    root.DestroyImmediate();
    // Searched after the destruction, since an iterator taken earlier would not survive a change
    // to the list.
    const auto place =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& scene) { return scene.get() == &root; });
    // The graveyard keeps the root alive, so its address and name can still be used below.
    Bury(std::move(*place));
    _scenes.erase(place);
    if (_activeRoot == &root) _activeRoot = _scenes.empty() ? _kept.get() : _scenes.front().get();
    onSceneUnloaded.Raise(root.name);
}

void World::SetActiveScene(std::string_view name) {
    if (Node* root = FindScene(name)) {
        _activeRoot = root;
    } else {
        Log::Error("[World] The scene '{}' is not loaded", name);
    }
}

void World::KeepAcrossScenes(Node& node) { node.SetParent(_kept.get(), Keep::WorldPosition); }

Node* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name == name) return scene.get();
    }
    return nullptr;
}

std::vector<Node*> World::roots() const {
    std::vector<Node*> roots;
    for (const auto& scene : _scenes) roots.push_back(scene.get());
    roots.push_back(_kept.get());
    return roots;
}

std::vector<Node*> World::topNodes() const {
    std::vector<Node*> nodes;
    for (const Node* root : roots()) {
        for (Node* node : root->children()) nodes.push_back(node);
    }
    return nodes;
}

std::vector<Node*> World::TopNodesOf(std::string_view scene) const {
    const Node* root = FindScene(scene);
    return root ? root->children() : std::vector<Node*>();
}

Node* World::Find(std::string_view path) const {
    for (const Node* root : roots()) {
        if (Node* found = root->Find(path)) return found;
    }
    return nullptr;
}

void World::AddRunning(Component& component) {
    for (auto* turns : {&_updating, &_animating, &_lateUpdating}) turns->push_back({&component, component._run});
    if (!component._started) _pendingStarts.push_back(&component);
}

void World::RunPendingStarts() {
    // Components enabled by a start join the emptied list and get their own start in the next
    // pass. A disabled one is dropped unstarted, and AddRunning queues it again later.
    while (!_pendingStarts.empty()) {
        for (Component* component : std::exchange(_pendingStarts, {})) {
            if (!component || !component->isActiveAndEnabled() || std::exchange(component->_started, true)) continue;
            component->Run(&Component::OnStart);
        }
    }
}

void World::RunPhase(std::vector<Turn>& turns, Component::Step step) {
    RunPendingStarts();
    // The count is fixed beforehand, so turns added during the phase wait for the next frame.
    // Indexing survives the vector growing.
    for (size_t i = 0, count = turns.size(); i < count; ++i) {
        Component* component = turns[i].component;
        // A turn from before a disabling carries an old run number and lapses here.
        const bool isDue = component && component->_run == turns[i].run;
        if (isDue) component->Run(step);
        if (!isDue || std::exchange(_turnGivenUp, false)) turns[i].component = nullptr;
    }
    std::erase_if(turns, [](const Turn& turn) { return !turn.component; });
}

void World::EndFrame() {
    // Actions queued by other actions still run in this frame.
    while (!_atEndOfFrame.empty()) {
        for (const Action& action : std::exchange(_atEndOfFrame, {})) LogExceptions(action);
    }
    _graveyard.clear();
}
