#pragma once

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/IPurposeOrderModifier.h"
#include "gameplay/task_based/TaskActionPurposeCollection.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// The first fulfilled purpose passes the task.
class AnyCompletedPurposeOrderModifier : public Engine::DataAsset, public IPurposeOrderModifier {
public:
    static void Reflect(Engine::TypeBuilder<AnyCompletedPurposeOrderModifier>& t) {
        t.Base<IPurposeOrderModifier>();
    }

    void SetValue(TaskActionPurposeCollection* collection) override {
        _collection = collection;
        _passed = false;
    }
    // Tries the purposes in order until one is fulfilled; the flag keeps the last result tried.
    bool CheckPurpose(ITaskPurposeData& data) override {
        const int count = _collection ? _collection->PurposeCount() : 0;
        for (int index = 0; index < count; ++index) {
            _passed = _collection->IsPurposePassed(index, data);
            if (_passed) break;
        }
        return _passed;
    }
    bool IsPassed() const override { return _passed; }

private:
    Engine::Ref<TaskActionPurposeCollection> _collection;
    bool _passed = false;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
