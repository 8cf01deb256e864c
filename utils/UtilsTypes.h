#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Utils {

// Registers every class of the utilities library that content names: the scroll kit, the text
// fixes, the store overlay's receiver and loading screen, the permission resolver, mail and
// release configurations, the animator events mediator, and the music and sound players.
void RegisterUtilsTypes(Engine::TypeRegistry& registry);

}  // namespace Utils
