/*
 * Copies templates into the scene at creation, at start, after a delay or on an explicit call. The
 * Spawner base picks the moment from its mode and calls the virtual Spawn; the subclasses place
 * the copies and then remove the spawner, or its whole node.
 */
#include "framework/behaviours/prefab_spawners.h"

#include "engine/data/fields.h"
#include "engine/util/time.h"

namespace Utils {

void Spawner::Describe(Fields& fields) {
    fields("mode", mode);
    fields("delay", delay);
    fields("disableOnSpawn", disableOnSpawn);
}

void Spawner::OnCreate() {
    _spawnTime = Time::time() + delay;
    if (mode == Mode::Create) Spawn();
}

void Spawner::OnStart() {
    if (mode == Mode::Start) Spawn();
}

void Spawner::OnUpdate() {
    if (mode == Mode::Delayed && Time::time() >= _spawnTime) Spawn();
}

void PrefabListSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields("prefabs", prefabs);
    fields("usePrefabNames", usePrefabNames);
}

void PrefabListSpawner::Spawn() {
    for (const TemplatePtr& prefab : prefabs) {
        // The copy starts inactive so that its name and transform are set before it is switched
        // on.
        Node& copy = prefab->InstantiateInactive(&node());
        if (!usePrefabNames) copy.name += " (copy)";
        copy.ResetLocalTransform();
        copy.SetActive(!disableOnSpawn);
    }
    DestroyImmediate();
}

void PrefabSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields("prefab", prefab);
    fields("prefabName", prefabName);
    fields("replace", replace);
}

void PrefabSpawner::Spawn() {
    // Without a prefab the spawner stays, and in Delayed mode it tries again on each update.
    if (!prefab) return;
    Node& copy = prefab->InstantiateInactive();
    if (!prefabName.empty()) copy.name = prefabName;
    copy.SetParent(replace ? node().parent() : &node(), Keep::WorldPosition);
    copy.SetPosition(node().position());
    copy.SetActive(!disableOnSpawn);
    // This comes last because it destroys the component, whose members cannot be read afterwards.
    replace ? node().DestroyImmediate() : DestroyImmediate();
}

}  // namespace Utils
