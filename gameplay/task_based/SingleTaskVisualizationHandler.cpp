/*
 * Connects five events of one referenced task handler to the reaction methods of this object for
 * as long as it is enabled. OnEnable adds the listeners and OnDisable removes the same
 * object-and-method pairs, so the two lists must stay in step.
 */
#include "gameplay/task_based/SingleTaskVisualizationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule {

void SingleTaskVisualizationHandler::Reflect(Engine::TypeBuilder<SingleTaskVisualizationHandler>& t) {
    t.Base<BaseTaskVisualizationHandler>().Field("_taskHandler",
                                                 &SingleTaskVisualizationHandler::_taskHandler);
}

void SingleTaskVisualizationHandler::OnEnable() {
    TaskHandler* handler = _taskHandler.Get();
    if (handler == nullptr) {
        // Without a handler nothing is subscribed: the object stays enabled but reacts to nothing.
        Engine::Log::Error(
            "[SingleTaskVisualizationHandler] '" + gameObject().name() + "' has no task handler", this);
        return;
    }
    handler->TaskInitialized().Add(this, &SingleTaskVisualizationHandler::Initialize);
    handler->ActionDone().Add(this, &SingleTaskVisualizationHandler::TaskDone);
    handler->ActionFail().Add(this, &SingleTaskVisualizationHandler::TaskFail);
    handler->TaskCompleted().Add(this, &SingleTaskVisualizationHandler::TaskCompleted);
    handler->TaskQueueCompleted().Add(this, &SingleTaskVisualizationHandler::TaskQueueCompleted);
}

void SingleTaskVisualizationHandler::OnDisable() {
    TaskHandler* handler = _taskHandler.Get();
    // Silent on purpose-free exit: there are no events to leave, and a handler missing at enable
    // was already reported there.
    if (handler == nullptr) return;
    // Every Add in OnEnable needs its Remove here, or a disabled object would go on reacting.
    handler->TaskInitialized().Remove(this, &SingleTaskVisualizationHandler::Initialize);
    handler->ActionDone().Remove(this, &SingleTaskVisualizationHandler::TaskDone);
    handler->ActionFail().Remove(this, &SingleTaskVisualizationHandler::TaskFail);
    handler->TaskCompleted().Remove(this, &SingleTaskVisualizationHandler::TaskCompleted);
    handler->TaskQueueCompleted().Remove(this, &SingleTaskVisualizationHandler::TaskQueueCompleted);
}

}  // namespace TaskBasedGameplayFramework::CoreModule
