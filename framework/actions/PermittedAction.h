#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "framework/actions/IAction.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::ActionModule {

// Asks _filter and raises _permittedEvent when it permits, _notPermittedEvent otherwise. Without a
// filter it logs an error and raises neither.
class PermittedAction : public Engine::Behaviour, public IAction {
public:
    static void Reflect(Engine::TypeBuilder<PermittedAction>& t);

    void DoAction() override;

private:
    Engine::Ref<FiltersModule::IFilterBehaviour> _filter;
    Engine::Event<> _permittedEvent;
    Engine::Event<> _notPermittedEvent;
};

}  // namespace CoreFramework::ActionModule
