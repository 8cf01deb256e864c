#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::CommonBehaviourModule::Counters::Data {

// A counter's target, shared by the counters configured with it.
class CounterData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<CounterData>& t) {
        t.Field("_maxValue", &CounterData::_maxValue);
    }

    int GetMaxValue() const { return _maxValue; }

private:
    int _maxValue = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Counters::Data
