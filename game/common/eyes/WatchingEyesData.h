#pragma once

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::WatchingEyes::Data {

// How a character's pupils follow what it watches.
class WatchingEyesData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<WatchingEyesData>& t);

    // Local units per second of frame time a pupil moves towards its goal.
    float Speed() const { return _speed; }
    // Horizontal semi-axis of the ellipse the pupils move in, before the eyes' scale.
    float SemiMajorAxisDistance() const { return _semiMajorAxisDistance; }
    // 0 gives a circle.
    float Eccentricity() const { return _eccentricity; }
    // Seconds of every weight fade and of the return to rest.
    float Duration() const { return _duration; }

private:
    float _speed = 10.f;
    float _semiMajorAxisDistance = 0.275f;
    float _eccentricity = 0.f;
    float _duration = 0.5f;
};

}  // namespace Curova::WatchingEyes::Data
