#pragma once

#include "engine/data/TypeBuilder.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/IFactorySceneObject.h"

namespace CoreFramework::SpawnerModule::Datas {

// Prefabs (or objects) to copy: {"$type": "...SceneObjectsSpawnerData", "_objects": ["prefabs/A.prefab.json"]}.
class SceneObjectsSpawnerData : public BaseSpawnerData<SceneObjectTemplate> {
public:
    static void Reflect(Engine::TypeBuilder<SceneObjectsSpawnerData>& t) { t.Base<BaseSpawnerData<SceneObjectTemplate>>(); }
};

}  // namespace CoreFramework::SpawnerModule::Datas
