#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Runtime::Plaxi {

// Registers the placement proxy for content ("Runtime.Plaxi.PlaxiProxy").
void RegisterPlaxiTypes(Engine::TypeRegistry& registry);

}  // namespace Runtime::Plaxi
