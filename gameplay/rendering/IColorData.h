#pragma once

#include "engine/math/Color.h"

namespace CoreFramework::RenderingModule::ColorChangers {

// A colour to apply, fixed or chosen anew on each call.
class IColorData {
public:
    virtual ~IColorData() = default;
    virtual Engine::Color GetValue() = 0;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
