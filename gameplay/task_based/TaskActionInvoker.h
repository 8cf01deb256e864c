#pragma once

#include "engine/core/Behaviour.h"
#include "engine/delegates/Delegate.h"
#include "gameplay/task_based/IActionInvoker.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Placed on an object the player acts on; scenes call DoAction on a tap, a drop or a placed piece.
class TaskActionInvoker : public Engine::Behaviour, public IActionInvoker {
public:
    static void Reflect(Engine::TypeBuilder<TaskActionInvoker>& t);

    void AddActionComplete(Engine::Listener<> listener) override { _actionComplete.Add(std::move(listener)); }
    void RemoveActionComplete(const Engine::Listener<>& listener) override {
        _actionComplete.Remove(listener);
    }
    void DoAction() override { _actionComplete.Invoke(); }

private:
    Engine::Delegate<> _actionComplete;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
