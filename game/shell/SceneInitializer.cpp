/*
 * Starts up a menu or activity scene: it tells the run's monetization, placement and rate-us
 * services which kind of scene has begun, then invokes _sceneLoaded. A RunState kept by the world
 * carries over between scenes whether the menu has started before and whether an activity was
 * entered since. The loading screen is taken down separately, by a delayed coroutine that signals
 * over the menu channel.
 */
#include "game/shell/SceneInitializer.h"

#include <string>

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/MenuChannel.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IMonetizationHelper.h"
#include "game/shell/services/IPlaxiProxy.h"
#include "game/shell/services/IRateUs.h"
#include "game/shell/services/PlacementNames.h"

namespace Curova::Menu {
namespace {

using External::WV::Placements::PlacementNames;
using Shell::CurrentInstance;

// What the start-ups of one run remember: nothing of it is stored.
struct RunState {
    explicit RunState(Engine::World&) {}
    bool miniGameEntered = false;  // an activity was entered since the menu last started
    bool isMenuFirstLoad = true;   // the menu has not started yet
};

void RaiseIfHeard(const Engine::Delegate<>& event) {
    if (!event.empty()) event.Invoke();
}

// The menu and the activities are screens on which the banner may show.
void LetBannerShow(Shell::IPlaxiProxy* plaxi) {
    // Null is accepted because Require has already logged the missing service.
    if (plaxi == nullptr) return;
    plaxi->SetNonBannerArea(false);
    plaxi->HideBanner(false);
}

void ToggleLoadingScreen(bool show) {
    using Signals::MenuChannel;
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<MenuChannel>()
        .GetSignal<MenuChannel::ToggleLoadingScreen>()
        .Dispatch(show);
}

// The run's instance of a service, or null with an error naming what the run lacks.
template <class I>
I* Require(const char* what, const Engine::Object& context) {
    // A lookup that fails logs an error each time, so callers keep the result or ask only when
    // they need it.
    I* instance = CurrentInstance<I>::Get();
    if (instance == nullptr) {
        Engine::Log::Error(
            std::string("[SceneInitializer] No ") + what + " in this run (the first scene makes it)",
            &context);
    }
    return instance;
}

}  // namespace

void SceneInitializer::Reflect(Engine::TypeBuilder<SceneInitializer>& t) {
    t.Field("_isMenu", &SceneInitializer::_isMenu)
        .Field("_isLevel", &SceneInitializer::_isLevel)
        .Field("_sceneLoaded", &SceneInitializer::_sceneLoaded)
        .Method("EnableLoadingScreen", &SceneInitializer::EnableLoadingScreen)
        .Method("DispatchToggleLoadingScreen", &SceneInitializer::DispatchToggleLoadingScreen);
}

void SceneInitializer::Start() {
    // Started before the services are looked up, so the loading screen goes away even when the run
    // lacks them.
    DisableLoadingScreenAsync().Forget();
    RunState& run = Engine::World::Current().Service<RunState>();
    auto* helper = Require<Shell::IMonetizationHelper>("monetization helper", *this);
    auto* plaxi = Require<Shell::IPlaxiProxy>("placement proxy", *this);
    // Looked up on demand, so a scene that never needs the flow logs no error about its absence.
    auto rateUs = [this] { return Require<Shell::IRateUs>("rate-us flow", *this); };

    if (_isMenu) {
        if (helper != nullptr) {
            helper->SetTimerInMenu(true);
            helper->OnMenuLoaded();
        }
        if (Shell::IRateUs* flow = rateUs()) {
            RaiseIfHeard(flow->MenuOpened());
            flow->TryShowRateAsync().Forget();
        }
        // Makes the next level count as a fresh entry from the menu.
        run.miniGameEntered = false;
        // The return placement is for coming back, so the run's first menu start skips it. The
        // flag is cleared only after this check; clearing it earlier would show the placement at
        // once.
        if (!run.isMenuFirstLoad && plaxi != nullptr) {
            plaxi->ShowCustomPlacementAsync(PlacementNames::MainScreenReturn, _tokenSource.token(), "back")
                .Forget();
        }
        run.isMenuFirstLoad = false;
        LetBannerShow(plaxi);
    } else if (helper != nullptr) {
        helper->SetCheckingTouch(false);
        helper->SetTimerInMenu(false);
        helper->ChangeInterstitialTimerActivity(true);
    }

    // Tested apart from _isMenu. For menu, level, level, menu: the first level raises
    // MiniGameEntered and sets the flag, the second finds it set and asks for the
    // NextActivityStart placement, and the menu clears it again.
    if (_isLevel) {
        if (run.miniGameEntered) {
            if (plaxi != nullptr) {
                plaxi
                    ->ShowCustomPlacementAsync(PlacementNames::NextActivityStart,
                                               Engine::Async::GetDestroyCancellationToken(*this), "forward")
                    .Forget();
            }
        } else {
            if (Shell::IRateUs* flow = rateUs()) RaiseIfHeard(flow->MiniGameEntered());
            run.miniGameEntered = true;
        }
        LetBannerShow(plaxi);
    }

    // Comes last, so listeners find the run state and the banner already updated. The placement
    // and rate-us tasks started above are not awaited and may still be running.
    _sceneLoaded.Invoke();
}

// A form without an argument, reflected so that scene events can call it by name.
void SceneInitializer::EnableLoadingScreen() {
    DispatchToggleLoadingScreen(true);
}

void SceneInitializer::DispatchToggleLoadingScreen(bool show) {
    ToggleLoadingScreen(show);
}

Engine::Async::Task<> SceneInitializer::DisableLoadingScreenAsync() {
    // Keeps the loading screen up for a while after Start before the signal hides it.
    co_await Engine::Async::Delay(AdditionLoadingScreenWait);
    ToggleLoadingScreen(false);
}

}  // namespace Curova::Menu
