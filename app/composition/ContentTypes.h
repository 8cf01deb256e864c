#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova {

// Registers every type the game's content may name: the engine's, the framework core's, the
// utilities', the gameplay framework's, the clinic game's, the paint engine's and the services'.
// The executable and the tests that load the game's scenes call it; a new product library adds
// its one line here.
void RegisterContentTypes(Engine::TypeRegistry& registry);

}  // namespace Curova
