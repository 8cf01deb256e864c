#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace External::WV::CheckInstalledApps {

// One of the maker's other apps.
struct AppIdRow {
    std::string appKey;
    // The app's Android package id.
    std::string packageId;

    static void Reflect(Engine::TypeBuilder<AppIdRow>& t);
};

// The maker's other apps whose installation the first launch records, in order
// ("settings/AppIdCheck.asset.json").
class AppIdCheck final : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "settings/AppIdCheck.asset.json";

    static void Reflect(Engine::TypeBuilder<AppIdCheck>& t);

    const std::vector<AppIdRow>& Rows() const { return _rows; }

private:
    std::vector<AppIdRow> _rows;
};

}  // namespace External::WV::CheckInstalledApps
