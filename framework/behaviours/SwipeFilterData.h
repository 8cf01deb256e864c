/*
 * Keeps the swipe time limit in a data asset, so filters can share one value.
 */
#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::CommonBehaviourModule::Swipe::Data {

class SwipeFilterData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<SwipeFilterData>& t) {
        t.Field("_maxSwipeDuration", &SwipeFilterData::_maxSwipeDuration);
    }

    // Seconds of scaled time.
    float MaxSwipeDuration() const { return _maxSwipeDuration; }

private:
    // Left at 0, it makes the strict comparison refuse even an immediate release.
    float _maxSwipeDuration = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Swipe::Data
