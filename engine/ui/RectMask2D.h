#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

// Clips the graphics of its object's tree to its rectangle (a scroll view's viewport), for drawing
// and for pointer hits.
class RectMask2D : public Behaviour {
public:
    static void Reflect(TypeBuilder<RectMask2D>& t);
    // The rectangle's box on the screen, in pixels.
    Rect screenRect() const;
};

}  // namespace Engine::UI
