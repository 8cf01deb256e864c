#include "game/GameTypes.h"

#include "game/common/channels/ChannelsTypes.h"

namespace Curova {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    Channels::RegisterChannelsTypes(registry);
}

}  // namespace Curova
