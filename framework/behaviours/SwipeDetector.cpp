/*
 * Measures a swipe between two calls that share _startPosition. BeginSwipe must come first, since
 * EndSwipe takes the direction from the position it stored.
 */
#include "framework/behaviours/SwipeDetector.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::CommonBehaviourModule::Swipe {

void SwipeDetector::Reflect(Engine::TypeBuilder<SwipeDetector>& t) {
    t.Field("_filter", &SwipeDetector::_filter)
        .Field("_swiped", &SwipeDetector::_swiped)
        .Method("BeginSwipe", &SwipeDetector::BeginSwipe)
        .Method("EndSwipe", &SwipeDetector::EndSwipe);
}

void SwipeDetector::BeginSwipe(Engine::Vector2 swipePosition) {
    // A missing filter is not logged here, because the release reports it; one swipe then gives
    // one error.
    if (auto* filter = _filter.Get()) filter->SetCondition(swipePosition);
    _startPosition = swipePosition;
}

void SwipeDetector::EndSwipe(Engine::Vector2 swipePosition) {
    auto* filter = _filter.Get();
    if (filter == nullptr) {
        Engine::Log::Error("[SwipeDetector] No filter to ask", this);
        return;
    }
    // From (100, 100) to (300, 100) the difference (200, 0) becomes (1, 0), so the swipe's length
    // is lost.
    if (filter->IsPermitted()) _swiped.Invoke((swipePosition - _startPosition).normalized());
}

}  // namespace CoreFramework::CommonBehaviourModule::Swipe
