#pragma once

#include "engine/math/Color.h"

namespace CoreFramework::RenderingModule::ColorChangers {

// Changes a colour to the one given.
class IColorChangerBehaviour {
public:
    virtual ~IColorChangerBehaviour() = default;
    virtual void ChangeColor(Engine::Color color) = 0;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
