/*
 * Runs the reaction to each step as a coroutine and holds back completion events until it has
 * ended. A step first looks up its visualizers synchronously, then React plays them between a
 * begin and an over event. The task kept in _currentProcess links the two halves: completions
 * await it, and a kill reaches them as OperationCanceledException.
 */
#include "gameplay/task_based/Detail/BaseTaskVisualizationHandler.h"

#include <string>

#include "engine/async/DescribeFailure.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace TaskBasedGameplayFramework::CoreModule::Detail {

void BaseTaskVisualizationHandler::Reflect(Engine::TypeBuilder<BaseTaskVisualizationHandler>& t) {
    using Handler = BaseTaskVisualizationHandler;
    t.Field("_initialized", &Handler::_initialized)
        .Field("_taskCompleted", &Handler::_taskCompleted)
        .Field("_correctActionVisualizationOver", &Handler::_correctActionVisualizationOver)
        .Field("_correctActionVisualizationBegin", &Handler::_correctActionVisualizationBegin)
        .Field("_wrongActionVisualizationBegin", &Handler::_wrongActionVisualizationBegin)
        .Field("_wrongActionVisualizationOver", &Handler::_wrongActionVisualizationOver)
        .Field("_taskQueueCompleted", &Handler::_taskQueueCompleted)
        .Field("_taskActionVisualizerProvider", &Handler::_taskActionVisualizerProvider)
        .Method("KillCurrentProcess", &Handler::KillCurrentProcess);
}

void BaseTaskVisualizationHandler::Initialize(Data::BaseGameplayData* data) {
    _initialized.Invoke(data);
}

void BaseTaskVisualizationHandler::TaskDone(ITaskPurposeData& data) {
    // Replaces the previous process without cancelling it, so a completion announced from now on
    // waits for this reaction only.
    _currentProcess = Done(data);
}

void BaseTaskVisualizationHandler::TaskFail(ITaskPurposeData& data) {
    _currentProcess = Fail(data);
}

void BaseTaskVisualizationHandler::TaskCompleted(Data::BaseGameplayData* data) {
    CompleteAfterCurrentProcess(data, false).Forget();
}

void BaseTaskVisualizationHandler::TaskQueueCompleted() {
    CompleteAfterCurrentProcess(nullptr, true).Forget();
}

Engine::Async::Task<> BaseTaskVisualizationHandler::Done(ITaskPurposeData& data) {
    return React(FindVisualizers(data), true);
}

Engine::Async::Task<> BaseTaskVisualizationHandler::Fail(ITaskPurposeData& data) {
    return React(FindVisualizers(data), false);
}

void BaseTaskVisualizationHandler::KillCurrentProcess() {
    // A finished reaction has disposed its source, so there is nothing left to cancel then.
    if (_cancelTokenSource && !_cancelTokenSource->IsDisposed()) _cancelTokenSource->Cancel();
    // A completion that is already waiting holds its own copy of the task, so this reset does not
    // detach it; the cancellation ends it.
    _currentProcess = Engine::Async::Task<>();
}

std::optional<Data::TaskActionCollection> BaseTaskVisualizationHandler::FindVisualizers(
    ITaskPurposeData& data) {
    ITaskActionVisualizerProvider* provider = _taskActionVisualizerProvider.Get();
    if (provider == nullptr) {
        Engine::Log::Error(
            std::string(_logTag) + " '" + gameObject().name() + "' has no task action visualizer provider",
            this);
        return std::nullopt;
    }
    // Done and Fail are plain functions, so a std::bad_cast or std::out_of_range from the lookup
    // would otherwise be thrown straight at whoever announced the step.
    try {
        return provider->GetActionVisualizers(data);
    } catch (...) {
        LogFailure(std::current_exception());
        return std::nullopt;
    }
}

Engine::Async::Task<> BaseTaskVisualizationHandler::React(
    std::optional<Data::TaskActionCollection> visualizers, bool correct) {
    // Without visualizers neither event is raised and the task ends normally, so a waiting
    // completion goes ahead.
    if (!visualizers) co_return;
    Engine::Async::CancellationTokenSource source;
    // Kept in the member before anything plays, so that KillCurrentProcess can reach this
    // reaction, even from a listener of the begin event.
    _cancelTokenSource = source;
    bool killed = false;
    std::exception_ptr failure;
    try {
        (correct ? _correctActionVisualizationBegin : _wrongActionVisualizationBegin).Invoke();
        // Taken apart on purpose: GCC evaluates both operands of a conditional inside co_await.
        const Engine::Async::Task<> playing =
            correct ? visualizers->Correct(source.token()) : visualizers->Wrong(source.token());
        co_await playing;
        killed = source.IsCancellationRequested();  // a visualizer may ignore the token
        if (!killed) (correct ? _correctActionVisualizationOver : _wrongActionVisualizationOver).Invoke();
    } catch (...) {
        // The source tells a kill from a visualizer that cancelled itself: in the second case
        // killed stays false and the cancellation is logged like any other failure.
        killed = source.IsCancellationRequested();
        failure = std::current_exception();
    }
    source.Dispose();
    // Thrown even when the visualizer ended normally or with another error, because this exception
    // is what stops the waiting completion.
    if (killed) throw Engine::Async::OperationCanceledException();
    if (failure && !IsDestroyed()) LogFailure(failure);  // a destroyed handler ends quietly
}

Engine::Async::Task<> BaseTaskVisualizationHandler::CompleteAfterCurrentProcess(
    Engine::Ref<Data::BaseGameplayData> data, bool queue) {
    // Copied because a later step or a kill may replace _currentProcess during the wait.
    const Engine::Async::Task<> process = _currentProcess;
    try {
        co_await process;
    } catch (const Engine::Async::OperationCanceledException&) {
        co_return;  // killed, or this handler was destroyed
    }
    if (queue) {
        _taskQueueCompleted.Invoke();
    } else {
        _taskCompleted.Invoke(data.Get());
    }
}

void BaseTaskVisualizationHandler::LogFailure(const std::exception_ptr& failure) const {
    Engine::Log::Error(
        std::string(_logTag) + " A reaction failed: " + Engine::Async::DescribeFailure(failure), this);
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Detail
