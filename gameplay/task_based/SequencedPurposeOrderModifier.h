#pragma once

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/Detail/PassCountingModifier.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// The purposes are fulfilled one after another: only the collection's current purpose is tried.
class SequencedPurposeOrderModifier : public Detail::PassCountingModifier {
public:
    static void Reflect(Engine::TypeBuilder<SequencedPurposeOrderModifier>& t) {
        t.Base<IPurposeOrderModifier>();
    }

    bool CheckPurpose(ITaskPurposeData& data) override {
        if (!_collection || !_collection->IsPurposePassed(_collection->CurrentIndex(), data)) return false;
        ++_passedCount;
        return true;
    }
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
