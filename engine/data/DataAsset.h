#pragma once

#include "engine/core/Object.h"

namespace Engine {

// Base of data assets: configuration and content records loaded from
// `content/**/*.asset.json` ({"$type": "Qualified.Name", field: value, ...}). Loaded once per
// world and shared by every user; fields that hold run-time counters are shared too.
class DataAsset : public Object {
public:
    // Called once after the asset's fields are read.
    virtual void OnLoaded() {}
};

}  // namespace Engine
