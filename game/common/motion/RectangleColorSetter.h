/*
 * Declares a component that holds a colour and a proxy reference, both filled from data, and
 * applies nothing until SetColor is called from code or by its reflected name.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/common/motion/RectangleRendererColorProxy.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::RectangleRenderer {

// SetColor gives the proxy's renderer _color.
class RectangleColorSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RectangleColorSetter>& t);

    void SetColor();

private:
    Engine::Ref<RectangleRendererColorProxy> _proxy;
    Engine::Color _color;
};

}  // namespace Curova::Common::RectangleRenderer
