/*
 * Answers the permission question with a constant taken from the asset's data, without looking at
 * any game state.
 */
#pragma once

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/TaskObtainCondition.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Permits what its authored flag says.
class DefaultTaskObtainCondition : public TaskObtainCondition {
public:
    static void Reflect(Engine::TypeBuilder<DefaultTaskObtainCondition>& t) {
        t.Base<TaskObtainCondition>().Field("_isPermitted", &DefaultTaskObtainCondition::_isPermitted);
    }

    bool IsPermitted() override { return _isPermitted; }

private:
    // Starts as true, so a condition whose flag is never set permits.
    bool _isPermitted = true;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
