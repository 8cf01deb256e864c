/*
 * Answers placement requests with a log line and a finished task, and offers itself on waking as
 * the current IPlaxiProxy.
 */
#include "game/shell/services/LocalPlaxiProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/services/CurrentInstance.h"

namespace Curova::Shell {

void LocalPlaxiProxy::Reflect(Engine::TypeBuilder<LocalPlaxiProxy>& t) {
    t.Base<IPlaxiProxy>();
}

void LocalPlaxiProxy::Awake() {
    CurrentInstance<IPlaxiProxy>::Set(*this);
    Engine::DontDestroyOnLoad(gameObject());
}

Engine::Async::Task<> LocalPlaxiProxy::ShowCustomPlacementAsync(std::string placementName,
                                                                Engine::Async::CancellationToken token,
                                                                std::string adsPlacementName) {
    // Logged before the token is checked, so a request that is already cancelled shows in the log
    // too. "nextActivityStart" with "forward" gives: [PlaxiProxy] Placement "nextActivityStart"
    // (forward).
    Engine::Log::Info("[PlaxiProxy] Placement \"" + placementName + "\" (" + adsPlacementName + ")", this);
    return token.IsCancellationRequested() ? Engine::Async::Task<>::FromCanceled() : Engine::Async::Task<>();
}

}  // namespace Curova::Shell
