#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenEngine.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::TweenHelpers {

// When it wakes, sets the tween engine's safe mode and log behaviour.
class TweenLogBehaviourSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TweenLogBehaviourSetter>& t);

    void Awake() override;

private:
    bool _useSafeMode = true;
    Engine::Tween::LogBehaviour _logBehaviour = Engine::Tween::LogBehaviour::Default;
};

}  // namespace Curova::TweenHelpers
