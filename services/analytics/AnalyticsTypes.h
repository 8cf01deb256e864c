#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Analytics {

// Registers "Analytics.AnalyticsConfig", the analytics settings content holds.
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry);

}  // namespace Analytics
