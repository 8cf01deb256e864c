/*
 * Connects the inherited reaction callbacks to five signals of TBGChannel while the component is
 * enabled. OnEnable adds the listeners and OnDisable removes the same five, so the two lists have
 * to be changed together. What a callback plays, awaits or cancels is the base class's work; this
 * class decides only when it is called. Something announced while the handler is disabled is not
 * caught up on later.
 */
#include "gameplay/task_based/TaskVisualizationHandler.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "gameplay/task_based/TBGChannel.h"

namespace TaskBasedGameplayFramework::CoreModule {
namespace {

using SignalChannels::TBGChannel;

using Quen::SimpleIoC::Modules::Signals::Bus;

}  // namespace

void TaskVisualizationHandler::Reflect(Engine::TypeBuilder<TaskVisualizationHandler>& t) {
    t.Base<BaseTaskVisualizationHandler>();
}

void TaskVisualizationHandler::OnEnable() {
    TBGChannel& channel = Bus::GetChannel<TBGChannel>();
    channel.GetSignal<TBGChannel::TaskActionInitialized>().AddListener(this,
                                                                       &TaskVisualizationHandler::Initialize);
    channel.GetSignal<TBGChannel::TaskActionDone>().AddListener(this, &TaskVisualizationHandler::TaskDone);
    channel.GetSignal<TBGChannel::TaskActionFail>().AddListener(this, &TaskVisualizationHandler::TaskFail);
    channel.GetSignal<TBGChannel::TaskActionQueueCompleted>().AddListener(
        this, &TaskVisualizationHandler::TaskQueueCompleted);
    channel.GetSignal<TBGChannel::TaskActionCompleted>().AddListener(
        this, &TaskVisualizationHandler::TaskCompleted);
}

// Each removal names the same signal, object and method as its AddListener call in OnEnable. A
// pair left out here would keep a disabled handler listening and register it a second time at the
// next enable.
void TaskVisualizationHandler::OnDisable() {
    TBGChannel& channel = Bus::GetChannel<TBGChannel>();
    channel.GetSignal<TBGChannel::TaskActionInitialized>().RemoveListener(
        this, &TaskVisualizationHandler::Initialize);
    channel.GetSignal<TBGChannel::TaskActionDone>().RemoveListener(this, &TaskVisualizationHandler::TaskDone);
    channel.GetSignal<TBGChannel::TaskActionFail>().RemoveListener(this, &TaskVisualizationHandler::TaskFail);
    channel.GetSignal<TBGChannel::TaskActionQueueCompleted>().RemoveListener(
        this, &TaskVisualizationHandler::TaskQueueCompleted);
    channel.GetSignal<TBGChannel::TaskActionCompleted>().RemoveListener(
        this, &TaskVisualizationHandler::TaskCompleted);
}

}  // namespace TaskBasedGameplayFramework::CoreModule
