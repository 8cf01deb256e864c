/*
 * Adapts a rectangle renderer to the colouriser interface, so code that knows just that interface
 * can recolour the band.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/motion/RectangleRenderer.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::RectangleRenderer {

// The renderer's colour for colourisers.
class RectangleRendererColorProxy : public Engine::Behaviour,
                                    public CoreFramework::RenderingModule::ColorChangers::IColorizer {
public:
    static void Reflect(Engine::TypeBuilder<RectangleRendererColorProxy>& t);

    Engine::Color GetColor() override;
    void SetColor(Engine::Color color) override;
    // Null when the reference is empty. Const, yet it hands out a mutable renderer, which lets
    // RectangleColorSetter change the colour through a const proxy pointer.
    RectangleRenderer* Renderer() const { return _rectangleRenderer.Get(); }

private:
    Engine::Ref<RectangleRenderer> _rectangleRenderer;
};

}  // namespace Curova::Common::RectangleRenderer
