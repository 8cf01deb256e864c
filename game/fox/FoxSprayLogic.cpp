/*
 * Runs a spray cycle from two inputs: the trigger callbacks set _inTrigger, and Update counts
 * frame time while that flag is set and no spray is playing. Spray restarts the count, raises
 * _playingAnimation and starts a coroutine that lowers it again, so counting and playing
 * alternate. Signals from the tray returner decide separately whether leaving the trigger starts
 * the rotator. Awake has to come before the first Update, because it sets both timers from
 * _timeBetweenSprays.
 */
#include "game/fox/FoxSprayLogic.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/TutorialChannel.h"

namespace Curova::CabinetFox {

using Quen::SimpleIoC::Modules::Signals::Bus;

void FoxSprayLogic::Reflect(Engine::TypeBuilder<FoxSprayLogic>& t) {
    t.Field("_returnerToTray", &FoxSprayLogic::_returnerToTray)
        .Field("_colliderIdentifierTagComparer", &FoxSprayLogic::_colliderIdentifierTagComparer)
        .Field("_canSprayAction", &FoxSprayLogic::_canSprayAction)
        .Field("_onExitRotator", &FoxSprayLogic::_onExitRotator)
        .Field("_onSprayScaler", &FoxSprayLogic::_onSprayScaler)
        .Field("_canSprayFilter", &FoxSprayLogic::_canSprayFilter)
        .Field("_canTapFilter", &FoxSprayLogic::_canTapFilter)
        .Field("_particles", &FoxSprayLogic::_particles)
        .Field("_particlesSpawnPoint", &FoxSprayLogic::_particlesSpawnPoint)
        .Field("_timeBetweenSprays", &FoxSprayLogic::_timeBetweenSprays)
        .Method("Disable", &FoxSprayLogic::Disable);
}

void FoxSprayLogic::Awake() {
    // The count starts at the interval instead of 0, which shortens the first wait: with an
    // interval of 1 it runs from 1 to just past 1.1.
    _currentSprayTimer = _timeBetweenSprays;
    _sprayTimer = _timeBetweenSprays + FirstSprayDelay;
    if (auto* returner = _returnerToTray.Get()) {
        returner->ReturningScheduled().AddListener(this, &FoxSprayLogic::ForbidRockingOnExit);
        returner->Returned().AddListener(this, &FoxSprayLogic::AllowRockingOnExit);
    }
}

void FoxSprayLogic::OnDestroy() {
    // Mirrors Awake: the listeners are bound to this, so one left behind could be called on a
    // destroyed component.
    if (auto* returner = _returnerToTray.Get()) {
        returner->ReturningScheduled().RemoveListener(this, &FoxSprayLogic::ForbidRockingOnExit);
        returner->Returned().RemoveListener(this, &FoxSprayLogic::AllowRockingOnExit);
    }
}

bool FoxSprayLogic::IsSprayCollider(Engine::Physics2D::Collider2D& collider) {
    auto* comparer = _colliderIdentifierTagComparer.Get();
    if (comparer == nullptr) return false;
    // The collider has to be set as the condition before IsPermitted is asked, since the question
    // itself takes no argument.
    comparer->SetCondition(&collider);
    return comparer->IsPermitted();
}

void FoxSprayLogic::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (!_enabled) return;
    if (IsSprayCollider(other)) _inTrigger = true;
}

void FoxSprayLogic::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (!_enabled || !IsSprayCollider(other)) return;
    _inTrigger = false;
    // With an interval of 1, coming back now needs a count from 0 to past 1.1. _playingAnimation
    // is left alone, so a spray still playing holds that count back until it ends.
    _currentSprayTimer = 0;
    if (auto* scaler = _onSprayScaler.Get()) scaler->ResetToDefault();
    _sprayTimer = _timeBetweenSprays + FirstSprayDelay;
    if (_useRotatorOnTriggerExit) {
        if (auto* rotator = _onExitRotator.Get()) rotator->BeginRotate();
    }
    SetFilterStates(false);
}

void FoxSprayLogic::Update() {
    if (!_inTrigger || _playingAnimation) return;
    _currentSprayTimer += Engine::Time::deltaTime();
    if (_currentSprayTimer > _sprayTimer) {
        _canSpray = true;
        // Set before Spray, which passes _sprayTimer on as the playing time: after a first
        // threshold of 1.1 the spray plays for 1, not 1.1.
        _sprayTimer = _timeBetweenSprays;
    } else if (!_canSpray) {
        return;
    }
    Spray();
}

void FoxSprayLogic::Spray() {
    Bus::GetChannel<Tutorial::Messaging::TutorialChannel>()
        .GetSignal<Tutorial::Messaging::TutorialChannel::DeactivateTutorial>()
        .Dispatch();
    SetFilterStates(true);
    _currentSprayTimer = 0;
    _playingAnimation = true;
    _canSpray = false;
    if (auto* action = _canSprayAction.Get()) action->DoAction();
    if (auto* scaler = _onSprayScaler.Get()) scaler->SetScale();
    // Without an instance the burst is skipped and the rest of the spray goes on; without a spawn
    // point the burst appears at this object's own position.
    if (Engine::GameObject* particles = _particles.Instantiate()) {
        const Engine::Transform* spawnPoint = _particlesSpawnPoint.Get();
        particles->transform().SetPosition(spawnPoint != nullptr ? spawnPoint->position() : transform().position());
        particles->transform().SetRotation(Engine::Quaternion::identity);
    }
    // The duration is passed by value, so an exit that changes _sprayTimer meanwhile doesn't alter
    // the wait already begun.
    EndSprayAfterAsync(_sprayTimer).Forget();
}

// Ends, cancelled, when the component is destroyed while it waits.
Engine::Async::Task<> FoxSprayLogic::EndSprayAfterAsync(float seconds) {
    co_await Engine::Async::Delay(seconds, Engine::Async::GetDestroyCancellationToken(*this));
    if (_enabled) _playingAnimation = false;
}

// The two filters get opposite states, so tapping is permitted again only when OnTriggerExit2D
// passes false, not when a spray ends.
void FoxSprayLogic::SetFilterStates(bool canSpray) {
    if (auto* filter = _canSprayFilter.Get()) filter->SetState(canSpray);
    if (auto* filter = _canTapFilter.Get()) filter->SetState(!canSpray);
}

}  // namespace Curova::CabinetFox
