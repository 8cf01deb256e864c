#include "game/GameTypes.h"

#include "game/common/channels/ChannelsTypes.h"
#include "game/common/prefs/PrefsTypes.h"
#include "game/shell/menu/MenuTypes.h"
#include "game/shell/ShellTypes.h"

namespace Curova {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    Channels::RegisterChannelsTypes(registry);
    Prefs::RegisterPrefsTypes(registry);
    Shell::RegisterShellTypes(registry);
    Menu::RegisterMenuTypes(registry);
}

}  // namespace Curova
