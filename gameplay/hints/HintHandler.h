#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::ActionHint {

// Announces on HintActionChannel that the action its identifiers name has happened.
class HintHandler : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<HintHandler>& t);

    // Dispatches InvokeSignal with _hintIdentifier.
    void InvokeHint() { DispatchInvokeSignal(_hintIdentifier); }
    void DispatchInvokeSignal(
        const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData& identifiers);

private:
    TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData _hintIdentifier;
};

}  // namespace HintFramework::CoreModule::ActionHint
