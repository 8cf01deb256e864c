#pragma once

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "gameplay/task_based/IPurposeOrderModifier.h"
#include "gameplay/task_based/TaskActionPurposeCollection.h"

namespace TaskBasedGameplayFramework::CoreModule::Data::Detail {

// The state of the order modifiers that count fulfilled purposes: the task is passed once as
// many purposes were counted as the bound collection holds (a purpose fulfilled twice counts
// twice).
class PassCountingModifier : public Engine::DataAsset, public IPurposeOrderModifier {
public:
    void SetValue(TaskActionPurposeCollection* collection) override {
        _collection = collection;
        _passedCount = 0;
    }
    bool IsPassed() const override { return _passedCount >= PurposeCount(); }

protected:
    int PurposeCount() const { return _collection ? _collection->PurposeCount() : 0; }

    Engine::Ref<TaskActionPurposeCollection> _collection;
    int _passedCount = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data::Detail
