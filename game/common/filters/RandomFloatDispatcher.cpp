/*
 * Draws a random float, scales it and hands it to the listeners; the scale is settled once in
 * Awake.
 */
#include "game/common/filters/RandomFloatDispatcher.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::EndPattern {

void RandomFloatDispatcher::Reflect(Engine::TypeBuilder<RandomFloatDispatcher>& t) {
    t.Field("_min", &RandomFloatDispatcher::_min)
        .Field("_max", &RandomFloatDispatcher::_max)
        .Field("_multiplyByCameraSize", &RandomFloatDispatcher::_multiplyByCameraSize)
        .Field("_cameraMultiplier", &RandomFloatDispatcher::_cameraMultiplier)
        .Field("_randomInvoked", &RandomFloatDispatcher::_randomInvoked)
        .Method("SetRandom", &RandomFloatDispatcher::SetRandom);
}

void RandomFloatDispatcher::Awake() {
    // Without scaling _multiplier keeps its initial 1, and SetRandom passes the drawn value on
    // unchanged.
    if (!_multiplyByCameraSize) return;
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        // A camera size of 5 and a _cameraMultiplier of 0.2 give 1. Later zooming does not change
        // it.
        _multiplier = camera->orthographicSize() * _cameraMultiplier;
    } else {
        Engine::Log::Warning("[RandomFloatDispatcher] No main camera: the values are not scaled", this);
    }
}

void RandomFloatDispatcher::SetRandom() { _randomInvoked.Invoke(Engine::Random::Range(_min, _max) * _multiplier); }

}  // namespace Curova::EndPattern
