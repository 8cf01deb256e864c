/*
 * Implements a task as a thin layer over its purpose collection. SetTaskAction subscribes
 * CheckPurpose to a purpose's action; when that action completes, the collection judges the data
 * and the task raises Completed or Failed. Collection() is the shared lookup that logs when the
 * reference is missing.
 */
#include "gameplay/task_based/BaseTaskData.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

void BaseTaskData::Reflect(Engine::TypeBuilder<BaseTaskData>& t) {
    // The collection's key has no leading underscore, unlike its field and the other two keys, so
    // data must spell it that way.
    t.Field("_taskObtainCondition", &BaseTaskData::_taskObtainCondition)
        .Field("_taskData", &BaseTaskData::_taskData)
        .Field("taskActionPurposeCollection", &BaseTaskData::_taskActionPurposeCollection);
}

bool BaseTaskData::IsPermitted() {
    CoreFramework::FiltersModule::IFilterBehaviour* condition = _taskObtainCondition.Get();
    if (condition == nullptr) {
        Engine::Log::Error("[BaseTaskData] '" + name() + "' has no obtain condition", this);
        return false;
    }
    return condition->IsPermitted();
}

void BaseTaskData::Initialize() {
    if (Data::TaskActionPurposeCollection* collection = Collection()) collection->OnInitialize();
}

void BaseTaskData::SetActionPurposesDynamically(std::vector<ActionsPurposeData> purposes) {
    if (Data::TaskActionPurposeCollection* collection = Collection()) {
        collection->SetTaskActionPurposes(std::move(purposes));
    }
}

// A missing collection gives false, so a badly authored task never counts as finished.
bool BaseTaskData::IsAllActionsPassed() {
    Data::TaskActionPurposeCollection* collection = Collection();
    return collection != nullptr && collection->IsAllActionsPassed();
}

ActionsPurposeData* BaseTaskData::GetNext() {
    Data::TaskActionPurposeCollection* collection = Collection();
    return collection != nullptr ? collection->GetNext() : nullptr;
}

// Asking for the action creates a default one if none was authored, so there is something to
// listen to.
void BaseTaskData::SetTaskAction(ActionsPurposeData& purpose) {
    purpose.TaskAction()->AddActionComplete(
        ITaskAction::CompleteListener::Of(this, &BaseTaskData::CheckPurpose));
}

// Without a collection the error is logged and Failed is still raised, so listeners always get one
// of the two events.
void BaseTaskData::CheckPurpose(ITaskPurposeData& data) {
    Data::TaskActionPurposeCollection* collection = Collection();
    if (collection != nullptr && collection->CheckPurpose(data)) {
        _completed.Invoke(data);
    } else {
        _failed.Invoke(data);
    }
}

Data::TaskActionPurposeCollection* BaseTaskData::Collection() {
    Data::TaskActionPurposeCollection* collection = _taskActionPurposeCollection.Get();
    if (collection == nullptr)
        Engine::Log::Error("[BaseTaskData] '" + name() + "' has no purpose collection", this);
    return collection;
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
