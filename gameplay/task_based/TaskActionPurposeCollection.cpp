/*
 * Steps through the purposes of a task with a current index and leaves the judging to a separate
 * order modifier. OnInitialize has to come first, since it binds the modifier to this collection.
 * After that GetNext moves the index, while CheckPurpose and IsAllActionsPassed pass the question
 * on to the modifier.
 */
#include "gameplay/task_based/TaskActionPurposeCollection.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
namespace {

void LogNoModifier(const TaskActionPurposeCollection& collection) {
    Engine::Log::Error(
        "[TaskActionPurposeCollection] '" + collection.name() + "' has no purpose order modifier",
        &collection);
}

}  // namespace

void TaskActionPurposeCollection::Reflect(Engine::TypeBuilder<TaskActionPurposeCollection>& t) {
    t.Field("_taskActionPurposes", &TaskActionPurposeCollection::_taskActionPurposes)
        .Field("_purposeOrderModifier", &TaskActionPurposeCollection::_purposeOrderModifier);
}

void TaskActionPurposeCollection::OnInitialize() {
    _currentIndex = -1;
    for (ActionsPurposeData& purpose : _taskActionPurposes) purpose.ClearActionEvents();
    // A modifier asset can be shared, and binding it here takes it away from the collection that
    // was bound before.
    if (IPurposeOrderModifier* modifier = _purposeOrderModifier.Get()) {
        modifier->SetValue(this);
    } else {
        LogNoModifier(*this);
    }
}

ActionsPurposeData* TaskActionPurposeCollection::GetNext() {
    // Has to run before the increment, while the index still points at the purpose being left. At
    // -1 it does nothing.
    ClearCurrentActionSubscription();
    ++_currentIndex;
    // With two purposes, index 1 becomes 2, which is out of range and wraps to 0. An empty
    // collection also ends at 0, so emptiness is checked before the element is read.
    if (IsOutOfRange()) _currentIndex = 0;
    if (_taskActionPurposes.empty()) {
        Engine::Log::Error("[TaskActionPurposeCollection] '" + name() + "' has no purposes", this);
        return nullptr;
    }
    return &_taskActionPurposes[static_cast<std::size_t>(_currentIndex)];
}

void TaskActionPurposeCollection::ClearCurrentActionSubscription() {
    // The range check must precede the cast, because -1 as an unsigned index would be huge.
    if (!IsOutOfRange()) _taskActionPurposes[static_cast<std::size_t>(_currentIndex)].ClearActionEvents();
}

bool TaskActionPurposeCollection::IsOutOfRange() const {
    return _currentIndex < 0 || _currentIndex >= PurposeCount();
}

bool TaskActionPurposeCollection::CheckPurpose(ITaskPurposeData& data) {
    IPurposeOrderModifier* modifier = _purposeOrderModifier.Get();
    if (modifier == nullptr) {
        LogNoModifier(*this);
        return false;
    }
    return modifier->CheckPurpose(data);
}

bool TaskActionPurposeCollection::IsAllActionsPassed() const {
    const IPurposeOrderModifier* modifier = _purposeOrderModifier.Get();
    if (modifier == nullptr) {
        LogNoModifier(*this);
        return false;
    }
    return modifier->IsPassed();
}

TaskPurpose* TaskActionPurposeCollection::PurposeAt(int index) const {
    if (index < 0 || index >= PurposeCount()) return nullptr;
    return _taskActionPurposes[static_cast<std::size_t>(index)].TaskPurpose();
}

bool TaskActionPurposeCollection::IsPurposePassed(int index, ITaskPurposeData& data) const {
    const TaskPurpose* purpose = PurposeAt(index);
    if (purpose == nullptr) {
        Engine::Log::Error("[TaskActionPurposeCollection] Entry " + std::to_string(index) + " of '" + name() +
                               "' has no purpose",
                           this);
        return false;
    }
    return purpose->Passed(data);
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
