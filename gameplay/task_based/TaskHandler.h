#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "gameplay/task_based/BaseTaskData.h"
#include "gameplay/task_based/IActionsObserver.h"
#include "gameplay/task_based/TaskDataCollection.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Runs one mini-game: takes the permitted tasks of its collection one after another, makes their
// purposes current one at a time through the actions observer, and announces every step on
// TBGChannel first and on its own events second. A player action, its check and every
// announcement run inside the call that reports the action.
//
// Idle before Initialize (and after an Initialize that found no permitted task), playing while a
// task is current, finished after the queue completed: the last task then still judges actions
// but nothing is announced.
class TaskHandler : public Engine::Behaviour {
public:
    using GameplayDataEvent = Engine::Delegate<Data::BaseGameplayData*>;
    using PurposeEvent = Engine::Delegate<ITaskPurposeData&>;

    static void Reflect(Engine::TypeBuilder<TaskHandler>& t);

    void OnDestroy() override;

    // (Re)starts the mini-game from a fresh task list. With no permitted task it logs a warning,
    // announces nothing and stays idle.
    void Initialize();

    GameplayDataEvent& TaskInitialized() { return _taskInitialized; }
    GameplayDataEvent& TaskCompleted() { return _taskCompleted; }
    PurposeEvent& ActionDone() { return _actionDone; }
    PurposeEvent& ActionFail() { return _actionFail; }
    Engine::Delegate<>& TaskQueueCompleted() { return _taskQueueCompleted; }

private:
    void Unsubscribe();
    // The first task left whose obtain condition permits now, or none.
    Engine::Ref<Data::BaseTaskData> FindPermittedTask();
    void Initialized(Data::BaseGameplayData* data);
    void SetTask();
    void SetNextTask();
    void ChangeActionPurpose();
    void DoAction(ITaskPurposeData& data);
    void DoDone(ITaskPurposeData& data);
    void DoFail(ITaskPurposeData& data);
    void Completed(Data::BaseGameplayData* data);
    void QueueCompleted();

    GameplayDataEvent _taskInitialized;
    GameplayDataEvent _taskCompleted;
    PurposeEvent _actionDone;
    PurposeEvent _actionFail;
    Engine::Delegate<> _taskQueueCompleted;
    Engine::Ref<Data::TaskDataCollection> _taskDataCollection;
    Engine::Ref<IActionsObserver> _actionsObserver;
    Data::TaskDataCollection::TaskList _tasks;
    Engine::Ref<Data::BaseTaskData> _currentTask;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
