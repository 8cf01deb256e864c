#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "gameplay/task_based/ActionsPurposeData.h"
#include "gameplay/task_based/IPurposeOrderModifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Data {

// The purposes of a task, in authored order, and the order modifier that judges them.
// CurrentIndex is the purpose whose action is listened to; -1 before the first GetNext.
class TaskActionPurposeCollection : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<TaskActionPurposeCollection>& t);

    // The reset when a task becomes current: the index goes before the first purpose, every
    // purpose's action loses its listeners, and the modifier is bound to this collection.
    void OnInitialize();
    // Advances to the next purpose, wrapping past the last to the first, after the purpose being
    // left lost its listeners. Null, with an error, when the collection holds no purpose.
    ActionsPurposeData* GetNext();
    void ClearCurrentActionSubscription();
    bool IsOutOfRange() const;

    // Ask the order modifier; false, with an error, when there is none.
    bool CheckPurpose(ITaskPurposeData& data);
    bool IsAllActionsPassed() const;

    // The purpose of entry `index`; null when the index is outside or the entry has none.
    TaskPurpose* PurposeAt(int index) const;
    // Whether entry `index`'s purpose is fulfilled by `data`. An entry without a purpose (or an
    // index outside) is an authoring fault: logged as an error and not fulfilled.
    bool IsPurposePassed(int index, ITaskPurposeData& data) const;

    void SetTaskActionPurposes(std::vector<ActionsPurposeData> purposes) {
        _taskActionPurposes = std::move(purposes);
    }
    const std::vector<ActionsPurposeData>& TaskActionPurposes() const { return _taskActionPurposes; }
    int PurposeCount() const { return static_cast<int>(_taskActionPurposes.size()); }
    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index) { _currentIndex = index; }

private:
    std::vector<ActionsPurposeData> _taskActionPurposes;
    Engine::Ref<IPurposeOrderModifier> _purposeOrderModifier;
    int _currentIndex = -1;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
