#pragma once

namespace Engine {
class TypeRegistry;
}

namespace HintFramework::CoreModule {

// Registers the hint framework's components, data asset, channels and signals
// ("HintFramework.CoreModule.ActionHint.HintHolder", "...Messaging.HintTapChannel+ShowSignal" ...).
void RegisterHintTypes(Engine::TypeRegistry& registry);

}  // namespace HintFramework::CoreModule
