#include "game/common/aspect/AddressableInitializer.h"

#include "engine/platform/Addressables.h"

namespace Curova::Utils {

void AddressableInitializer::Awake() { Engine::Addressables::InitializeAsync(); }

}  // namespace Curova::Utils
