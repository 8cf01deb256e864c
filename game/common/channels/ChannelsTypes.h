#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Channels {

// Registers the game's 21 channel classes and their 86 signal classes under their qualified names
// ("Curova.Tray.TrayChannel+HideTraySignal"), the names the signal bridges of scene data use.
void RegisterChannelsTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Channels
