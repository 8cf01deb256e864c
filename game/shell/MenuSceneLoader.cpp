/*
 * Delays the change to the menu scene until the monetization helper has finished its asynchronous
 * start, with the wait bound to the loader's own life.
 */
#include "game/shell/MenuSceneLoader.h"

#include "engine/async/DestroyToken.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IMonetizationHelper.h"

namespace Curova::Menu {

void MenuSceneLoader::Reflect(Engine::TypeBuilder<MenuSceneLoader>& t) {
    t.Field("_menuScene", &MenuSceneLoader::_menuScene).Method("LoadScene", &MenuSceneLoader::LoadScene);
}

void MenuSceneLoader::LoadScene() {
    LoadSceneAfterInitAsync(Engine::Async::GetDestroyCancellationToken(*this)).Forget();
}

Engine::Async::Task<> MenuSceneLoader::LoadSceneAfterInitAsync(Engine::Async::CancellationToken token) {
    if (auto* helper = Shell::CurrentInstance<Shell::IMonetizationHelper>::Get()) {
        co_await helper->GetMonetizationAsync(token);
    } else {
        // A missing helper is logged but does not block the player: the menu still loads, just
        // without the wait.
        Engine::Log::Error(
            "[MenuSceneLoader] No monetization helper in this run: loading the menu without it", this);
    }
    // Reached only when the wait ended normally; a cancelled one ends the coroutine before this.
    Engine::SceneManager::LoadScene(_menuScene);
}

}  // namespace Curova::Menu
