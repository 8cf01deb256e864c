#pragma once

#include "engine/events/Event.h"
#include "gameplay/task_based/BaseGameplayData.h"

namespace TaskBasedGameplayFramework::CoreModule {

// An editor-wired event carrying a task's gameplay data.
using TaskInspectorEvent = Engine::Event<Data::BaseGameplayData*>;

}  // namespace TaskBasedGameplayFramework::CoreModule
