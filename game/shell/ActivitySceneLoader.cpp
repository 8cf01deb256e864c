/*
 * Hands the scene name held in a reflected field to the scene manager, with LoadScene itself
 * exposed by name through reflection.
 */
#include "game/shell/ActivitySceneLoader.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneManager.h"

namespace Curova::Menu {

void ActivitySceneLoader::Reflect(Engine::TypeBuilder<ActivitySceneLoader>& t) {
    t.Field("_activityScene", &ActivitySceneLoader::_activityScene)
        .Method("LoadScene", &ActivitySceneLoader::LoadScene);
}

void ActivitySceneLoader::LoadScene() {
    Engine::SceneManager::LoadScene(_activityScene);
}

}  // namespace Curova::Menu
