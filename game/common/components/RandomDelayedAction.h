#pragma once

#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "framework/actions/IActionBehaviour.h"
#include "framework/utils_module/IRandomizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// BeginAction waits a whole number of seconds of game time, the randomizer's next index, then
// raises _action; EndAction and deactivation call the wait off.
class RandomDelayedAction : public Engine::Behaviour, public CoreFramework::ActionModule::IActionBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<RandomDelayedAction>& t);

    void OnDisable() override { EndAction(); }
    void BeginAction() override;
    void EndAction() override;

private:
    Engine::Async::Task<> WaitAndActAsync(float seconds, Engine::Async::CancellationToken token);

    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    Engine::Event<> _action;
    std::optional<Engine::Async::CancellationTokenSource> _cancellation;
};

}  // namespace Curova::Common
