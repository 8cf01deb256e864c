/*
 * Splits an object swipe over two calls: BeginSwipe finds and keeps the object under the press,
 * and EndSwipe asks the filter and raises the event. The press position and object are held
 * between them.
 */
#include "framework/behaviours/SwipeObjectDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace CoreFramework::CommonBehaviourModule::Swipe {

void SwipeObjectDetector::Reflect(Engine::TypeBuilder<SwipeObjectDetector>& t) {
    t.Field("_filter", &SwipeObjectDetector::_filter)
        .Field("_screenToWorld", &SwipeObjectDetector::_screenToWorld)
        .Field("_layers", &SwipeObjectDetector::_layers)
        .Field("_swiped", &SwipeObjectDetector::_swiped)
        .Method("BeginSwipe", &SwipeObjectDetector::BeginSwipe)
        .Method("EndSwipe", &SwipeObjectDetector::EndSwipe);
}

void SwipeObjectDetector::BeginSwipe(Engine::Vector2 swipePosition) {
    // Cleared before the early return, so a press that fails or misses cannot leave the previous
    // swipe's object for the release.
    _swipedObject = nullptr;
    _startPosition = swipePosition;
    auto* filter = _filter.Get();
    auto* screenToWorld = _screenToWorld.Get();
    if (filter == nullptr || screenToWorld == nullptr) {
        Engine::Log::Error("[SwipeObjectDetector] The filter or the screen-to-world transferer is missing",
                           this);
        return;
    }
    filter->SetCondition(swipePosition);
    // The zero direction reduces the ray to a test of the single pressed point.
    const Engine::Physics2D::RaycastHit2D hit = Engine::Physics2D::Raycast(
        screenToWorld->Transfer(swipePosition), Engine::Vector2::zero, Engine::Physics2D::kInfinity, _layers);
    if (hit) _swipedObject = &hit.collider->gameObject();
}

void SwipeObjectDetector::EndSwipe(Engine::Vector2 swipePosition) {
    Engine::GameObject* swiped = _swipedObject.Get();
    auto* filter = _filter.Get();
    // Quiet on purpose: a press with a missing reference has logged already, and a miss is no
    // error.
    if (swiped == nullptr || filter == nullptr || !filter->IsPermitted()) return;
    // Both positions are screen positions, so the direction is in screen space, not world space.
    _swiped.Invoke(swiped, (swipePosition - _startPosition).normalized());
}

}  // namespace CoreFramework::CommonBehaviourModule::Swipe
