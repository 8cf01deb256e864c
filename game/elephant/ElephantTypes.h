#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Elephant {

// Registers the elephant cabinet's components ("Curova.Elephant.*").
void RegisterElephantTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Elephant
