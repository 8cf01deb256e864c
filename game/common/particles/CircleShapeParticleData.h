#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Particles::Data {

// The shape of a star burst: where it plays, how large its object and its circle emitter are,
// and how many particles it emits per second for how many seconds.
class CircleShapeParticleData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<CircleShapeParticleData>& t);

    Engine::Vector2 Position() const { return _position; }  // world position
    Engine::Vector2 TransformScale() const { return _transformScale; }
    float Radius() const { return _radius; }
    Engine::Vector2 Scale() const { return _scale; }  // of the emitter shape
    float ZRotation() const { return _zRotation; }    // of the emitter shape, degrees
    int Emission() const { return _emission; }        // particles per second
    float Duration() const { return _duration; }      // seconds

private:
    Engine::Vector2 _position{0, 0};
    Engine::Vector2 _transformScale{1, 1};
    float _radius = 2;
    Engine::Vector2 _scale{1, 1};
    float _zRotation = 0;
    int _emission = 50;
    float _duration = 1;
};

}  // namespace Curova::Particles::Data
