#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Runtime::Monetization {

// Registers the monetization helper and the parents-call sound player for content
// ("Runtime.Monetization.MonetizationHelper", "Runtime.Monetization.SoundPlayer").
void RegisterMonetizationTypes(Engine::TypeRegistry& registry);

}  // namespace Runtime::Monetization
