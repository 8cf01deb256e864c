/*
 * Times a swipe with two calls: SetCondition stamps the start, and IsPermitted compares the time
 * since then with the limit in the data.
 */
#include "framework/behaviours/SwipeFilterByDuration.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::CommonBehaviourModule::Swipe::Filters {

void SwipeFilterByDuration::Reflect(Engine::TypeBuilder<SwipeFilterByDuration>& t) {
    t.Field("_swipeData", &SwipeFilterByDuration::_swipeData)
        .Method("SetCondition", &SwipeFilterByDuration::SetCondition);
}

void SwipeFilterByDuration::SetCondition(Engine::Vector2) {
    _swipeStartTime = Engine::Time::time();
}

bool SwipeFilterByDuration::IsPermitted() {
    if (!_swipeData) {
        Engine::Log::Error("[SwipeFilterByDuration] No swipe data", this);
        return false;
    }
    // With a limit of 0.3, a release after 0.25 passes and one after 0.35 is refused.
    return Engine::Time::time() - _swipeStartTime < _swipeData->MaxSwipeDuration();
}

}  // namespace CoreFramework::CommonBehaviourModule::Swipe::Filters
