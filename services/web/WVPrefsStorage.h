#pragma once

#include "utils/storage/PrefsStorage.h"

namespace External::WV::Data {

// The web placements' named JSON stores ("webview", "installed_app_check", "webview-windows"):
// key K of store S is the preference "S.K".
using WVPrefsStorage = Utils::Storage::PrefsStorage;

}  // namespace External::WV::Data
