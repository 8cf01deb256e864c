#pragma once

// Test support: the spawner module's types and content for its tests. Only included by tests.

#include <string>

#include "engine/data/TypeRegistry.h"
#include "gameplay/spawner/Detail/ScriptedRandomizer.h"
#include "gameplay/spawner/SpawnerTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::SpawnerModule::Detail {

inline const std::string kSpawner = "CoreFramework.SpawnerModule.";

// A scene fixture with the module's types and "Tests.Spawner.ScriptedRandomizer" registered and
// two prefabs: "prefabs/A.prefab.json", whose SpawnableObject notes "A initialized" and "A reset",
// and "prefabs/B.prefab.json" with nothing on it. "templates.asset.json"
// lists A and B.
class SpawnerTestContent : public Gameplay::Testing::SceneFixture {
protected:
    SpawnerTestContent() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterSpawnerTypes(registry);
        registry.Register<ScriptedRandomizer>("Tests.Spawner.ScriptedRandomizer");
        _content.Write("prefabs/A.prefab.json", R"({"objects": [{"id": "a", "name": "A", "components": [
            {"type": "Tests.Framework.Recorder", "_label": "A"},
            {"type": ")" + kSpawner + R"(SpawnableObject",
             "_onInitialized": [{"target": "#a/Tests.Framework.Recorder", "method": "Note", "arg": "initialized"}],
             "_onResetedToDefault": [{"target": "#a/Tests.Framework.Recorder", "method": "Note", "arg": "reset"}]}]}]})");
        _content.Write("prefabs/B.prefab.json", R"({"objects": [{"name": "B"}]})");
        _content.Write("templates.asset.json", R"({"$type": ")" + kSpawner + R"(Datas.SceneObjectsSpawnerData",
            "_objects": ["prefabs/A.prefab.json", "prefabs/B.prefab.json"]})");
    }
};

}  // namespace CoreFramework::SpawnerModule::Detail
