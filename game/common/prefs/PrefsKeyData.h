#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Prefs::Data {

// An authored list of preference keys that scenes choose from.
class PrefsKeyData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<PrefsKeyData>& t);

    const std::vector<std::string>& PrefsKeys() const { return _prefsKeys; }

private:
    std::vector<std::string> _prefsKeys;
};

}  // namespace Curova::Prefs::Data
