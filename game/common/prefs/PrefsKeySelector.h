#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Prefs {

namespace Data {
class PrefsKeyData;
}

// A key chosen from a key list, embedded in the components that read or write preferences.
class PrefsKeySelector {
public:
    static void Reflect(Engine::TypeBuilder<PrefsKeySelector>& t);

    const std::string& SelectedKey() const { return _selectedPrefsKey; }
    // The list's keys as the editor offers them: ("0: first", "first"), ("1: second", "second"),
    // ...; none without a list.
    std::vector<std::pair<std::string, std::string>> PrefsNames() const;
    // True when a key list is set and holds at least one key.
    bool Validate() const;

private:
    Engine::Ref<Data::PrefsKeyData> _prefsKeyData;
    std::string _selectedPrefsKey;
};

}  // namespace Curova::Prefs
