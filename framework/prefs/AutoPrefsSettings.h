#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"

namespace Quen::SimpleIoC::AutoPrefs {

// The pass phrase and salt the preference file is encrypted with (content
// "settings/AutoPrefs.asset.json"). Files stay readable only while both keep their values.
class AutoPrefsSettings : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<AutoPrefsSettings>& t) {
        t.Field("_passPhrase", &AutoPrefsSettings::_passPhrase).Field("_salt", &AutoPrefsSettings::_salt);
    }

    const std::string& passPhrase() const { return _passPhrase; }
    const std::vector<std::uint8_t>& salt() const { return _salt; }

private:
    std::string _passPhrase;
    std::vector<std::uint8_t> _salt;
};

}  // namespace Quen::SimpleIoC::AutoPrefs
