#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::EndPattern {

// SetRandom raises _randomInvoked with a random float in [_min, _max] times _multiplier, which is
// the main camera's size times _cameraMultiplier when _multiplyByCameraSize (taken when it wakes).
class RandomFloatDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RandomFloatDispatcher>& t);

    void Awake() override;
    void SetRandom();

private:
    float _min = 0;
    float _max = 0;
    bool _multiplyByCameraSize = false;
    float _cameraMultiplier = 0;
    Engine::Event<float> _randomInvoked;
    float _multiplier = 1;
};

}  // namespace Curova::EndPattern
