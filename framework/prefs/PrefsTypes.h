#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quen::SimpleIoC::AutoPrefs {

// Registers "Quen.SimpleIoC.AutoPrefs.AutoPrefsProxy" and its settings asset
// "Quen.SimpleIoC.AutoPrefs.AutoPrefsSettings".
void RegisterPrefsTypes(Engine::TypeRegistry& registry);

}  // namespace Quen::SimpleIoC::AutoPrefs
