#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/rendering/IRendererAlphaChannel.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace RenderingModule::Faders::Proxies {

// The alpha of a canvas group. Without one it logs an error, reads 0 and writes nothing.
class CanvasAlphaChannelProxy : public Engine::Behaviour,
                                public CoreFramework::RenderingModule::Faders::IRendererAlphaChannel {
public:
    static void Reflect(Engine::TypeBuilder<CanvasAlphaChannelProxy>& t);

    float GetAlpha() override;
    void SetAlpha(float value) override;

private:
    Engine::UI::CanvasGroup* Group();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace RenderingModule::Faders::Proxies
