#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/rendering/IRendererAlphaChannel.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// The alpha of several sprite renderers as one: read from the first, set on all (their red,
// green and blue kept).
class SpriteRendererAlphaChannelProxy : public Engine::Behaviour,
                                        public CoreFramework::RenderingModule::Faders::IRendererAlphaChannel {
public:
    static void Reflect(Engine::TypeBuilder<SpriteRendererAlphaChannelProxy>& t);

    float GetAlpha() override;
    void SetAlpha(float value) override;

private:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _renderers;
};

}  // namespace Curova::Common
