#pragma once

#include <exception>
#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gameplay/task_based/ITaskActionVisualizerProvider.h"
#include "gameplay/task_based/TaskInspectorEvent.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Detail {

// What both visualization handlers do with the task handler's announcements: play the reaction
// of the objects a done or failed step names, and pass the task change on only after the reaction
// of the last step has ended.
//
// A reaction that fails (an error, or a cancellation not made by KillCurrentProcess) is logged;
// its over event is not raised, but the completion waiting for it still is, so one faulty
// visualizer cannot stall the mini-game. KillCurrentProcess cancels the reaction started last and
// suppresses its over event and the completion waiting for it. Each reaction's cancellation
// source is disposed when the reaction ends, however it ends.
class BaseTaskVisualizationHandler : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<BaseTaskVisualizationHandler>& t);

    void Initialize(Data::BaseGameplayData* data);
    // Starts the correct (wrong) reaction without waiting for it; it becomes the current process.
    void TaskDone(ITaskPurposeData& data);
    void TaskFail(ITaskPurposeData& data);
    // Raise _taskCompleted (_taskQueueCompleted) once the current process has ended.
    void TaskCompleted(Data::BaseGameplayData* data);
    void TaskQueueCompleted();

    // The reactions. The visualizers are found inside the call, so `data` need live only for it.
    Engine::Async::Task<> Done(ITaskPurposeData& data);
    Engine::Async::Task<> Fail(ITaskPurposeData& data);
    void KillCurrentProcess();

protected:
    explicit BaseTaskVisualizationHandler(const char* logTag) : _logTag(logTag) {}

private:
    // The visualizers of a step, or none. A lookup that fails is logged as a failed reaction.
    std::optional<Data::TaskActionCollection> FindVisualizers(ITaskPurposeData& data);
    // Ends cancelled only when KillCurrentProcess cancelled it.
    Engine::Async::Task<> React(std::optional<Data::TaskActionCollection> visualizers, bool correct);
    Engine::Async::Task<> CompleteAfterCurrentProcess(Engine::Ref<Data::BaseGameplayData> data, bool queue);
    void LogFailure(const std::exception_ptr& failure) const;

    const char* _logTag;
    TaskInspectorEvent _initialized;
    TaskInspectorEvent _taskCompleted;
    Engine::Event<> _correctActionVisualizationOver;
    Engine::Event<> _correctActionVisualizationBegin;
    Engine::Event<> _wrongActionVisualizationBegin;
    Engine::Event<> _wrongActionVisualizationOver;
    Engine::Event<> _taskQueueCompleted;
    Engine::Ref<ITaskActionVisualizerProvider> _taskActionVisualizerProvider;
    Engine::Async::Task<> _currentProcess;
    std::optional<Engine::Async::CancellationTokenSource> _cancelTokenSource;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Detail
