#pragma once

#include "engine/math/Vector2.h"

namespace Utils::RectSaver {

// The layout of one UI rectangle as RectsPositionSaver keeps it.
struct RectProperty {
    Engine::Vector2 pivot;
    Engine::Vector2 anchoredPosition;
    Engine::Vector2 anchorMax;
    Engine::Vector2 anchorMin;
    Engine::Vector2 offsetMax;
    Engine::Vector2 offsetMin;
    Engine::Vector2 sizeDelta;
    Engine::Vector2 anchoredPosition3D;  // x and y; z is put back as 0
};

}  // namespace Utils::RectSaver
