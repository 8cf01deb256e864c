#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu {

// The start-up of a scene, one per scene. When the scene starts it begins hiding the loading
// screen, tells the monetization helper, the rate-us flow and the web placements where the player
// now is (the menu, an activity, or neither), then fires _sceneLoaded. Whether the menu has
// started in this run and whether an activity was entered since is kept per run.
class SceneInitializer : public Engine::Behaviour {
public:
    // Seconds of game time from the scene's start to hiding its loading screen.
    static constexpr float AdditionLoadingScreenWait = 1.1f;

    static void Reflect(Engine::TypeBuilder<SceneInitializer>& t);

    void Start() override;

    // Shows the loading screen (bound in scenes).
    void EnableLoadingScreen();
    void DispatchToggleLoadingScreen(bool show);
    // Waits AdditionLoadingScreenWait, then hides the loading screen: whichever loading screens
    // listen then, also those of a scene loaded meanwhile.
    static Engine::Async::Task<> DisableLoadingScreenAsync();

private:
    bool _isMenu = false;
    bool _isLevel = false;
    Engine::Event<> _sceneLoaded;
    // Bounds only the request for the return placement; never cancelled.
    Engine::Async::CancellationTokenSource _tokenSource;
};

}  // namespace Curova::Menu
