#pragma once

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/Detail/PassCountingModifier.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Like the sequenced modifier, but a completed sequence starts over: without end for a repeat
// count of -1, otherwise while fewer than the repeat count purposes had been fulfilled before the
// one that completes it.
class RepeatableSequencedPurposeOrderModifier : public Detail::PassCountingModifier {
public:
    static void Reflect(Engine::TypeBuilder<RepeatableSequencedPurposeOrderModifier>& t) {
        t.Base<IPurposeOrderModifier>().Field("_repeatCount",
                                              &RepeatableSequencedPurposeOrderModifier::_repeatCount);
    }

    void SetValue(TaskActionPurposeCollection* collection) override {
        PassCountingModifier::SetValue(collection);
        _taskRepeatedCount = 0;
    }
    // False without a bound collection or when the current entry has no purpose.
    bool CheckPurpose(ITaskPurposeData& data) override {
        const TaskPurpose* purpose =
            _collection ? _collection->PurposeAt(_collection->CurrentIndex()) : nullptr;
        if (purpose == nullptr || !purpose->Passed(data)) return false;
        ++_passedCount;
        if ((_repeatCount == -1 || _taskRepeatedCount < _repeatCount) && IsPassed()) _passedCount = 0;
        ++_taskRepeatedCount;  // counts fulfilled purposes, not completed sequences
        return true;
    }

    void SetRepeatCount(int repeatCount) { _repeatCount = repeatCount; }

private:
    int _repeatCount = -1;
    int _taskRepeatedCount = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
