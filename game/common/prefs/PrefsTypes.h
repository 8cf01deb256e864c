#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Prefs {

// Registers the preference-bound components ("Curova.Prefs.PrefsFilter", ...), the key list
// "Curova.Prefs.Data.PrefsKeyData" and the key selector record.
void RegisterPrefsTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Prefs
