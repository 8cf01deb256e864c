/*
 * Runs a fire-and-forget loop that shifts the object a little each frame until its cancellation
 * token is triggered. Begin creates the token source and starts the loop, and End cancels and
 * drops it, so the presence of _cancellationToken marks a drift as begun. Begin does not draw a
 * speed: until GenerateRandomSpeed is called _speed is 0 and the loop moves nothing.
 */
#include "game/common/tutorial/RandomSpeedDirectionMovement.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Tutorial::Movers {

void RandomSpeedDirectionMovement::Reflect(Engine::TypeBuilder<RandomSpeedDirectionMovement>& t) {
    t.Base<IMovementBehaviour>()
        .Field("_direction", &RandomSpeedDirectionMovement::_direction)
        .Field("_minSpeed", &RandomSpeedDirectionMovement::_minSpeed)
        .Field("_maxSpeed", &RandomSpeedDirectionMovement::_maxSpeed)
        .Method("GenerateRandomSpeed", &RandomSpeedDirectionMovement::GenerateRandomSpeed)
        .Method("Begin", &RandomSpeedDirectionMovement::Begin)
        .Method("End", &RandomSpeedDirectionMovement::End);
}

void RandomSpeedDirectionMovement::GenerateRandomSpeed() {
    _speed = Engine::Random::Range(_minSpeed, _maxSpeed);
}

void RandomSpeedDirectionMovement::Begin() {
    // Cancels an earlier loop first; otherwise two loops would move the object at once and End
    // could stop only the newer one.
    End();
    // Linked to the destroy token, so either End or the component's destruction cancels the loop.
    _cancellationToken = Engine::Async::CancellationTokenSource::CreateLinkedTokenSource(
        {Engine::Async::GetDestroyCancellationToken(*this)});
    DriftAsync(_cancellationToken->token()).Forget();
}

void RandomSpeedDirectionMovement::End() {
    if (!_cancellationToken) return;
    _cancellationToken->Cancel();
    _cancellationToken->Dispose();
    // Emptying the optional makes a second End, such as the one from OnDestroy, return at once.
    _cancellationToken.reset();
}

// Ends cancelled at the first wait after End or the component's destruction.
Engine::Async::Task<> RandomSpeedDirectionMovement::DriftAsync(Engine::Async::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        Step();
        co_await Engine::Async::WaitForEndOfFrame(token);
    }
}

void RandomSpeedDirectionMovement::Step() {
    // Speed is read at every step, so a new draw takes effect in mid-drift. Direction (1, 0) at
    // speed 2 over a 0.02 s frame gives an offset of (0.04, 0); a longer direction vector moves
    // proportionally faster.
    const Engine::Vector2 offset = _direction * (_speed * Engine::Time::deltaTime());
    transform().Translate({offset.x, offset.y, 0});
}

}  // namespace Curova::Tutorial::Movers
