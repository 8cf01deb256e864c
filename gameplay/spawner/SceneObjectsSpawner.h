#pragma once

#include "gameplay/spawner/Detail/DataSpawnerComponent.h"
#include "gameplay/spawner/IFactorySceneObject.h"
#include "gameplay/spawner/Pooler.h"

namespace CoreFramework::SpawnerModule {

// Spawns copies of the templates of _spawnerData in turn, through its own Pooler.
class SceneObjectsSpawner : public Detail::DataSpawnerComponent<SceneObjectTemplate, Pooler> {
public:
    static void Reflect(Engine::TypeBuilder<SceneObjectsSpawner>& t) {
        t.Base<Detail::DataSpawnerComponent<SceneObjectTemplate, Pooler>>();
    }

protected:
    const char* LogTag() const override { return "[SceneObjectsSpawner]"; }
};

}  // namespace CoreFramework::SpawnerModule
