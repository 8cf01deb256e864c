/*
 * Declares a component that holds replacement corners for a rectangle renderer, with one flag per
 * corner, and hands them over on request.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/motion/RectangleRenderer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::RectangleRenderer {

// SetTransforms gives the renderer this setter's transform for each corner whose flag is set.
class RectangleRendererTransformsSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RectangleRendererTransformsSetter>& t);

    void SetTransforms();

private:
    Engine::Ref<RectangleRenderer> _rectangleRenderer;
    // Off by default, so data has to switch on each corner it wants replaced; filling in the
    // transform of the same number is not enough.
    bool _setTransform1 = false;
    bool _setTransform2 = false;
    bool _setTransform3 = false;
    bool _setTransform4 = false;
    Engine::Ref<Engine::Transform> _transformPoint1;
    Engine::Ref<Engine::Transform> _transformPoint2;
    Engine::Ref<Engine::Transform> _transformPoint3;
    Engine::Ref<Engine::Transform> _transformPoint4;
};

}  // namespace Curova::Common::RectangleRenderer
