#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::WatchingEyes {

// Registers the watching eyes, their data and helpers ("Curova.WatchingEyes.*").
void RegisterEyesTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::WatchingEyes
