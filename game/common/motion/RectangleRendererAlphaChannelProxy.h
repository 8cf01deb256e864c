#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/motion/RectangleRenderer.h"
#include "gameplay/rendering/IRendererAlphaChannel.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::RectangleRenderer {

// The renderer's alpha for faders: SetAlpha keeps the colour's red, green and blue.
class RectangleRendererAlphaChannelProxy : public Engine::Behaviour,
                                           public CoreFramework::RenderingModule::Faders::IRendererAlphaChannel {
public:
    static void Reflect(Engine::TypeBuilder<RectangleRendererAlphaChannelProxy>& t);

    float GetAlpha() override;
    void SetAlpha(float value) override;

private:
    Engine::Ref<RectangleRenderer> _rectangleRenderer;
};

}  // namespace Curova::Common::RectangleRenderer
