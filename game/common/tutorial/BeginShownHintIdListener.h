#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {
class IObjectIdentifier;
class ObjectIdentifier;
}  // namespace TaskBasedGameplayFramework::CoreModule

namespace Curova::Tutorial {

// While active, hears BeginShownHintIdSignal and raises _onBeginShownEqualId when the shown
// identifier shares a number with _compareIdentifier's, else _onBeginShownNotEqualId (also
// when either is missing).
class BeginShownHintIdListener : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<BeginShownHintIdListener>& t);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBeginShown(TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* identifier);

    Engine::Ref<TaskBasedGameplayFramework::CoreModule::ObjectIdentifier> _compareIdentifier;
    Engine::Event<> _onBeginShownEqualId;
    Engine::Event<> _onBeginShownNotEqualId;
};

}  // namespace Curova::Tutorial
