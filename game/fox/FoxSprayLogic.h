#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "framework/actions/IAction.h"
#include "framework/filters/DefaultFilter.h"
#include "game/common/drag/ReturnerToTray.h"
#include "game/common/filters/ColliderIdentifierTagComparer.h"
#include "gameplay/transform/BounceScaler.h"
#include "gameplay/transform/SequencedRotator.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::CabinetFox {

// The throat spray over the fox's mouth. While a collider that the identifier comparer accepts
// stays in the spray's trigger, it sprays again and again: the first spray of the scene just over
// FirstSprayDelay after it enters, then each _timeBetweenSprays (T) after the previous spray's T
// of playing, about every 2T; after leaving and coming back, the first waits a little over
// T + FirstSprayDelay. A spray bounces the spray, runs _canSprayAction, bursts the particles at
// the spawn point and turns the tutorial off. Leaving rocks the spray once it has completed a
// return to the tray (not while a return is scheduled or moving).
//
// Disable() stops it answering triggers and the end of a spray: a spray that is playing never
// ends, so none follows; a timer that is already running still brings one more.
class FoxSprayLogic : public Engine::Behaviour, public Engine::Physics2D::ITriggerHandler2D {
public:
    static constexpr float FirstSprayDelay = 0.1f;

    static void Reflect(Engine::TypeBuilder<FoxSprayLogic>& t);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    void Disable() { _enabled = false; }

private:
    bool IsSprayCollider(Engine::Physics2D::Collider2D& collider);
    void Spray();
    Engine::Async::Task<> EndSprayAfterAsync(float seconds);
    void SetFilterStates(bool canSpray);
    void ForbidRockingOnExit() { _useRotatorOnTriggerExit = false; }
    void AllowRockingOnExit() { _useRotatorOnTriggerExit = true; }

    Engine::Ref<DragAndDrop::ReturnerToTray> _returnerToTray;
    Engine::Ref<Filters::ColliderIdentifierTagComparer> _colliderIdentifierTagComparer;
    Engine::Ref<CoreFramework::ActionModule::IAction> _canSprayAction;
    Engine::Ref<CoreFramework::TransformModule::Rotations::SequencedRotator> _onExitRotator;
    Engine::Ref<CoreFramework::TransformModule::Scaling::BounceScaler> _onSprayScaler;
    Engine::Ref<CoreFramework::FiltersModule::DefaultFilter> _canSprayFilter;
    Engine::Ref<CoreFramework::FiltersModule::DefaultFilter> _canTapFilter;
    Engine::Template<Engine::GameObject> _particles;
    Engine::Ref<Engine::Transform> _particlesSpawnPoint;
    float _timeBetweenSprays = 1;

    bool _enabled = true;
    bool _canSpray = false;
    bool _inTrigger = false;
    bool _playingAnimation = false;
    bool _useRotatorOnTriggerExit = false;
    float _currentSprayTimer = 0;
    float _sprayTimer = 0;
};

}  // namespace Curova::CabinetFox
