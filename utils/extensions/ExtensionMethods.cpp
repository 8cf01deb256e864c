#include "utils/extensions/ExtensionMethods.h"

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

namespace Utils::Extensions {

void ExtensionMethods::Timeout(Engine::Behaviour& script, float time, std::function<void()> action) {
    Engine::Async::StartDelayedCall(script, time, std::move(action), Engine::Async::TimeKind::Scaled);
}

}  // namespace Utils::Extensions
