#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/delegates/Delegate.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/task_based/ActionsPurposeData.h"
#include "gameplay/task_based/BaseGameplayData.h"
#include "gameplay/task_based/TaskActionPurposeCollection.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Data {

// One task: what it shows, the purposes the player must fulfil and whether it may be taken.
// A task without a purpose collection is an authoring fault: its operations log an error and do
// nothing (nothing passes, nothing is current).
class BaseTaskData : public Engine::DataAsset {
public:
    using PurposeEvent = Engine::Delegate<ITaskPurposeData&>;

    static void Reflect(Engine::TypeBuilder<BaseTaskData>& t);

    // Raised when an action fulfils a purpose, and when it fulfils none.
    PurposeEvent& Completed() { return _completed; }
    PurposeEvent& Failed() { return _failed; }

    CoreFramework::FiltersModule::IFilterBehaviour* TaskObtainCondition() const {
        return _taskObtainCondition.Get();
    }
    Data::BaseGameplayData* BaseGameplayData() const { return _taskData.Get(); }
    Data::TaskActionPurposeCollection* TaskActionPurposeCollection() const {
        return _taskActionPurposeCollection.Get();
    }

    // Whether the obtain condition permits taking the task now; a task without one is logged as
    // an error and never permitted.
    bool IsPermitted();

    // Resets the purpose collection (see TaskActionPurposeCollection::OnInitialize).
    void Initialize();
    void SetActionPurposesDynamically(std::vector<ActionsPurposeData> purposes);
    bool IsAllActionsPassed();
    // The next purpose (see TaskActionPurposeCollection::GetNext), or null.
    ActionsPurposeData* GetNext();
    // Makes this task listen to the purpose's action.
    void SetTaskAction(ActionsPurposeData& purpose);
    // Judges an action: raises Completed when the collection's modifier counts it, Failed otherwise.
    void CheckPurpose(ITaskPurposeData& data);

private:
    // The collection, or null with an error naming the task.
    Data::TaskActionPurposeCollection* Collection();

    PurposeEvent _completed;
    PurposeEvent _failed;
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _taskObtainCondition;
    Engine::Ref<Data::BaseGameplayData> _taskData;
    Engine::Ref<Data::TaskActionPurposeCollection> _taskActionPurposeCollection;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
