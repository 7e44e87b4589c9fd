#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/util/service.h"

enum class LoadSceneMode { Single, Additive };

/// The loaded scenes, and the steps of a frame that go through their components. A scene named "Game" is the
/// resource "Scenes/Game".
class World : public Service<World> {
public:
    World();
    ~World();

    /// Raised with the scene's name once its components are created and enabled.
    Event<const std::string&> onSceneLoaded;
    /// Raised with the scene's name once its nodes are destroyed.
    Event<const std::string&> onSceneUnloaded;

    /// Loads the scene when the frame ends. A single load first destroys every other scene.
    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Throws DataError for a missing or broken scene, in which case the loaded scenes stay as they were.
    void LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Like LoadScene, for a routine that waits until it is done.
    Routine LoadSceneAsync(std::string name, LoadSceneMode mode);
    /// Destroys the scene when the frame ends.
    void UnloadScene(std::string name);

    bool IsSceneLoaded(std::string_view name) const { return FindScene(name) != nullptr; }
    /// The scene that takes new nodes without a parent, and whose name is that of the last single load.
    const std::string& activeScene() const { return activeRoot().name; }
    void SetActiveScene(std::string_view name);

    /// Moves the node out of its scene to where loads leave it alone.
    void KeepAcrossScenes(Node& node);

    /// The top nodes of every scene, then the kept ones.
    std::vector<Node*> topNodes() const;
    /// Empty for a scene that is not loaded.
    std::vector<Node*> TopNodesOf(std::string_view scene) const;
    /// Like Node::Find, over everything.
    Node* Find(std::string_view path) const;

    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (const Node* root : roots()) {
            for (T* match : root->GetComponentsInChildren<T>(search)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        const std::vector<T*> matches = FindComponents<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    // The engine calls these, in this order, every frame.
    void RunPendingStarts();
    void Update() { RunPhase(_updating, &Component::OnUpdate); }
    void Animate() { RunPhase(_animating, &Component::OnAnimate); }
    void LateUpdate() { RunPhase(_lateUpdating, &Component::OnLateUpdate); }
    void EndFrame();

    /// Destroys every node, while the rest of the engine is still there to be told.
    void Clear();

private:
    friend class Component;
    friend class Node;

    /// A place in one phase of the frame, which lapses when the component is disabled.
    struct Turn {
        Handle<Component> component;
        uint32_t run;
    };

    Node& activeRoot() const { return *_activeRoot; }
    std::vector<Node*> roots() const;
    Node* FindScene(std::string_view name) const;
    void DestroyScene(Node& root);
    void RunPhase(std::vector<Turn>& turns, Component::Step step);
    /// Takes the component whose turn it is out of this phase.
    void GiveUpTurn() { _turnGivenUp = true; }
    void AddRunning(Component& component);
    void AtEndOfFrame(Action action) { _atEndOfFrame.push_back(std::move(action)); }
    void Bury(std::unique_ptr<Object> object) { _graveyard.push_back(std::move(object)); }

    std::vector<std::unique_ptr<Node>> _scenes;  // Each scene is a hidden root node that bears its name.
    std::unique_ptr<Node> _kept;
    Node* _activeRoot = nullptr;
    std::vector<Turn> _updating, _animating, _lateUpdating;  // In the order enabled.
    bool _turnGivenUp = false;
    std::vector<Handle<Component>> _pendingStarts;
    std::vector<Action> _atEndOfFrame;
    std::vector<std::unique_ptr<Object>> _graveyard;
};
