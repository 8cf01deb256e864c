#pragma once

#include "engine/math/Color.h"

namespace CoreFramework::RenderingModule::ColorChangers {

// The colour of something drawn.
class IColorizer {
public:
    virtual ~IColorizer() = default;
    virtual Engine::Color GetColor() = 0;
    virtual void SetColor(Engine::Color color) = 0;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
