#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu {

// Loads the menu scene in place of the current one once the monetization helper is ready.
class MenuSceneLoader : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<MenuSceneLoader>& t);

    // Starts LoadSceneAfterInitAsync without waiting for it, bound to this object's life.
    void LoadScene();
    // Waits for the helper's readiness, then loads _menuScene whole. Destroyed (or `token`
    // cancelled) while waiting, it loads nothing.
    Engine::Async::Task<> LoadSceneAfterInitAsync(Engine::Async::CancellationToken token);

private:
    std::string _menuScene;
};

}  // namespace Curova::Menu
