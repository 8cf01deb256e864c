/*
 * Keeps the listeners of an action in one delegate and hands them the purpose data when the action
 * is done.
 */
#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/delegates/Delegate.h"
#include "gameplay/task_based/ITaskAction.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// The plain task action: DoAction calls the listeners of ActionComplete in order.
class TaskAction : public ITaskAction {
public:
    static void Reflect(Engine::TypeBuilder<TaskAction>& t) { t.Base<ITaskAction>(); }

    void AddActionComplete(CompleteListener listener) override { _actionComplete.Add(std::move(listener)); }
    void RemoveActionComplete(const CompleteListener& listener) override { _actionComplete.Remove(listener); }
    // Listeners receive the caller's own object by reference, and the action keeps nothing of it
    // afterwards.
    void DoAction(ITaskPurposeData& data) override { _actionComplete.Invoke(data); }
    // Drops the listeners of all subscribers at once, so whoever still wants the action must add
    // itself again.
    void ClearEvents() override { _actionComplete.Clear(); }

private:
    Engine::Delegate<ITaskPurposeData&> _actionComplete;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
