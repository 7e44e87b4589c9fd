/// Components that copy templates into place at a chosen moment, and then remove themselves.
#pragma once

#include "engine/data/template.h"

namespace Utils {

class Spawner : public Component {
public:
    enum class Mode { Create, Start, Delayed, Manual };

    Mode mode = Mode::Create;
    float delay = 0;
    bool disableOnSpawn = false;

    virtual void Spawn() = 0;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    double _spawnTime = 0;
};

/// Puts a copy of each template exactly on its own node.
class PrefabListSpawner : public Spawner {
public:
    std::vector<TemplatePtr> prefabs;
    /// Otherwise a copy's name says that it is one.
    bool usePrefabNames = true;

    void Spawn() override;
    void Describe(Fields& fields) override;
};

/// Puts a copy of one template under its own node or, with `replace`, in that node's stead.
class PrefabSpawner : public Spawner {
public:
    TemplatePtr prefab;
    std::string prefabName;
    bool replace = false;

    void Spawn() override;
    void Describe(Fields& fields) override;
};

}  // namespace Utils
