#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Menu {

// Shows or hides the scene's loading screen on the menu channel's ToggleLoadingScreen signal,
// heard while the component is active.
class LoadingScreen : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<LoadingScreen>& t);

    void OnEnable() override;
    void OnDisable() override;

    // Sets the loading screen active when `show`, inactive otherwise.
    void ToggleLoadingScreen(bool show);

private:
    Engine::Ref<Engine::GameObject> _loadingScreen;
};

}  // namespace Curova::Menu
