/*
 * Fits the generic randomizer pool component to scene object templates and RandomizerPooler, the
 * counterpart of the pool that works on asset references.
 */
#pragma once

#include "gameplay/spawner/Detail/RandomizerPoolComponent.h"
#include "gameplay/spawner/IFactorySceneObject.h"
#include "gameplay/spawner/RandomizerPooler.h"

namespace CoreFramework::SpawnerModule {

// A RandomizerPooler over the templates of _spawnerData (see RandomizerPoolComponent).
class RandomizerSceneObjectsPool : public Detail::RandomizerPoolComponent<SceneObjectTemplate, RandomizerPooler> {
public:
    static void Reflect(Engine::TypeBuilder<RandomizerSceneObjectsPool>& t) {
        t.Base<Detail::RandomizerPoolComponent<SceneObjectTemplate, RandomizerPooler>>();
    }

protected:
    // Keep the brackets and the class name: messages of this module start this way, and tests
    // count log entries by such tags.
    const char* LogTag() const override { return "[RandomizerSceneObjectsPool]"; }
};

}  // namespace CoreFramework::SpawnerModule
