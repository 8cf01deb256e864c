/*
 * Registers two classes under names written out as text, so renaming or moving a class in C++
 * leaves the name the registry knows unchanged.
 */
#include "framework/prefs/PrefsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "framework/prefs/AutoPrefsProxy.h"
#include "framework/prefs/AutoPrefsSettings.h"

namespace Quen::SimpleIoC::AutoPrefs {

void RegisterPrefsTypes(Engine::TypeRegistry& registry) {
    registry.Register<AutoPrefsProxy>("Quen.SimpleIoC.AutoPrefs.AutoPrefsProxy");
    registry.Register<AutoPrefsSettings>("Quen.SimpleIoC.AutoPrefs.AutoPrefsSettings");
}

}  // namespace Quen::SimpleIoC::AutoPrefs
