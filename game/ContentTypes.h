#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova {

// Registers every type the game's content may name: the engine's, the framework core's, the
// utilities', the gameplay framework's and the game's (RegisterGameTypes). The executable and the
// tests that load the game's scenes call it.
void RegisterContentTypes(Engine::TypeRegistry& registry);

}  // namespace Curova
