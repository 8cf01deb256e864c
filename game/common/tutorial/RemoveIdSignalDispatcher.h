#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {
class IObjectIdentifier;
}

namespace Curova::Tutorial {

// Dispatches RemoveIdSignal, which drops an identifier's hint points.
class RemoveIdSignalDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RemoveIdSignalDispatcher>& t);

    // With _id (none once its component is destroyed).
    void Dispatch();
    void DispatchId(TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* id);

private:
    Engine::Ref<TaskBasedGameplayFramework::CoreModule::IObjectIdentifier> _id;
};

}  // namespace Curova::Tutorial
