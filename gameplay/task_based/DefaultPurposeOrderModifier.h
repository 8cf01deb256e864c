#pragma once

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/Detail/PassCountingModifier.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Any purpose may be fulfilled at any time, in any order and more than once; the task is passed
// after as many fulfilled actions as it has purposes.
class DefaultPurposeOrderModifier : public Detail::PassCountingModifier {
public:
    static void Reflect(Engine::TypeBuilder<DefaultPurposeOrderModifier>& t) {
        t.Base<IPurposeOrderModifier>();
    }

    // Tries the purposes in order and counts the first one fulfilled.
    bool CheckPurpose(ITaskPurposeData& data) override {
        for (int index = 0; index < PurposeCount(); ++index) {
            if (_collection->IsPurposePassed(index, data)) {
                ++_passedCount;
                return true;
            }
        }
        return false;
    }
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
