/*
 * Drives the mini-game as a chain of synchronous calls. Initialize picks the first permitted task
 * and SetTask subscribes to it and passes its first purpose to the observer; from then on the
 * task's Completed and Failed delegates drive everything through DoAction and DoFail.
 * `_currentTask` is the state they share: null means idle or finished, and it must be unsubscribed
 * before it is replaced.
 */
#include "gameplay/task_based/TaskHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "gameplay/task_based/TBGChannel.h"

namespace TaskBasedGameplayFramework::CoreModule {
namespace {

using SignalChannels::TBGChannel;

using Quen::SimpleIoC::Modules::Signals::Bus;

}  // namespace

void TaskHandler::Reflect(Engine::TypeBuilder<TaskHandler>& t) {
    t.Field("_taskDataCollection", &TaskHandler::_taskDataCollection)
        .Field("_actionsObserver", &TaskHandler::_actionsObserver)
        .Method("Initialize", &TaskHandler::Initialize);
}

void TaskHandler::OnDestroy() {
    Unsubscribe();  // the task assets outlive the scene
}

void TaskHandler::Initialize() {
    // Needs the old `_currentTask`, so it runs before the reset; otherwise a restart would leave
    // the handler listening to the previous task, or twice to the same one.
    Unsubscribe();
    _currentTask = nullptr;
    if (!_taskDataCollection) {
        Engine::Log::Error("[TaskHandler] '" + name() + "' has no task collection", this);
        return;
    }
    // The list is returned by value, so the erasing in SetTask uses up this handler's copy and
    // leaves the asset whole for the next start.
    _tasks = _taskDataCollection->GetTasks();
    _currentTask = FindPermittedTask();
    if (!_currentTask) {
        Engine::Log::Warning(
            "[TaskHandler] No task of '" + _taskDataCollection->name() + "' is permitted to start", this);
        return;
    }
    Initialized(_currentTask->BaseGameplayData());
    SetTask();
}

void TaskHandler::Unsubscribe() {
    if (!_currentTask) return;
    _currentTask->Completed().Remove(this, &TaskHandler::DoAction);
    _currentTask->Failed().Remove(this, &TaskHandler::DoFail);
}

// Searches from the front on every call, so a task passed over earlier is taken as soon as its
// condition permits. Null entries are skipped.
Engine::Ref<Data::BaseTaskData> TaskHandler::FindPermittedTask() {
    const auto found = std::ranges::find_if(
        _tasks, [](const Engine::Ref<Data::BaseTaskData>& task) { return task && task->IsPermitted(); });
    return found != _tasks.end() ? *found : nullptr;
}

void TaskHandler::Initialized(Data::BaseGameplayData* data) {
    Bus::GetChannel<TBGChannel>().GetSignal<TBGChannel::TaskActionInitialized>().Dispatch(data);
    _taskInitialized.Invoke(data);
}

void TaskHandler::SetTask() {
    // With {A, A} one A remains, so a task listed twice is played twice.
    _tasks.erase(std::ranges::find(_tasks, _currentTask));  // only the first occurrence
    _currentTask->Initialize();
    _currentTask->Completed().Add(this, &TaskHandler::DoAction);
    _currentTask->Failed().Add(this, &TaskHandler::DoFail);
    // Comes after the subscriptions, so the outcome of the first action is already heard.
    ChangeActionPurpose();
}

void TaskHandler::SetNextTask() {
    Unsubscribe();
    _currentTask = FindPermittedTask();
    if (!_currentTask) {
        QueueCompleted();
        return;
    }
    SetTask();
    // Carries the data of the task now starting, not of the one just finished. The last task
    // therefore gets no such announcement, only the queue's.
    Completed(_currentTask->BaseGameplayData());
}

void TaskHandler::ChangeActionPurpose() {
    Data::ActionsPurposeData* purpose = _currentTask->GetNext();
    if (purpose == nullptr) return;  // logged by the collection
    _currentTask->SetTaskAction(*purpose);
    if (IActionsObserver* observer = _actionsObserver.Get()) {
        observer->SetAction(purpose->TaskAction());
    } else {
        Engine::Log::Error("[TaskHandler] '" + name() + "' has no actions observer", this);
    }
}

void TaskHandler::DoAction(ITaskPurposeData& data) {
    // Listeners run inside this call and may restart the game, so `_currentTask` is read only
    // afterwards.
    DoDone(data);
    if (!_currentTask) return;  // a listener restarted the mini-game and found no task
    if (_currentTask->IsAllActionsPassed()) {
        SetNextTask();
    } else {
        ChangeActionPurpose();
    }
}

void TaskHandler::DoDone(ITaskPurposeData& data) {
    Bus::GetChannel<TBGChannel>().GetSignal<TBGChannel::TaskActionDone>().Dispatch(data);
    _actionDone.Invoke(data);
}

// Only announces: the purpose stays current and the player can try again.
void TaskHandler::DoFail(ITaskPurposeData& data) {
    Bus::GetChannel<TBGChannel>().GetSignal<TBGChannel::TaskActionFail>().Dispatch(data);
    _actionFail.Invoke(data);
}

void TaskHandler::Completed(Data::BaseGameplayData* data) {
    Bus::GetChannel<TBGChannel>().GetSignal<TBGChannel::TaskActionCompleted>().Dispatch(data);
    _taskCompleted.Invoke(data);
}

void TaskHandler::QueueCompleted() {
    Bus::GetChannel<TBGChannel>().GetSignal<TBGChannel::TaskActionQueueCompleted>().Dispatch();
    _taskQueueCompleted.Invoke();
}

}  // namespace TaskBasedGameplayFramework::CoreModule
