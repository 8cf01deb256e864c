#pragma once

#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/IMovementBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Tutorial::Movers {

// Drifts its object along _direction (in the object's own axes) at _speed units per second:
// once at Begin, then at the end of every later frame, until End or destruction. Begin while
// drifting starts over.
class RandomSpeedDirectionMovement
    : public Engine::Behaviour,
      public CoreFramework::TransformModule::PositionDisplacement::IMovementBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<RandomSpeedDirectionMovement>& t);

    void OnDestroy() override { End(); }

    // _speed becomes a uniform draw in [_minSpeed, _maxSpeed].
    void GenerateRandomSpeed();
    void Begin() override;
    void End() override;

    float Speed() const { return _speed; }

private:
    Engine::Async::Task<> DriftAsync(Engine::Async::CancellationToken token);
    void Step();

    Engine::Vector2 _direction;
    float _minSpeed = 0;
    float _maxSpeed = 1;
    float _speed = 0;
    std::optional<Engine::Async::CancellationTokenSource> _cancellationToken;
};

}  // namespace Curova::Tutorial::Movers
