#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace RenderingModule::ColorChangers::Proxies {

// The colour of a UI image. Without one it logs an error, reads clear and writes nothing.
class ImageColorProxy : public Engine::Behaviour,
                        public CoreFramework::RenderingModule::ColorChangers::IColorizer {
public:
    static void Reflect(Engine::TypeBuilder<ImageColorProxy>& t);

    Engine::Color GetColor() override;
    void SetColor(Engine::Color color) override;

private:
    Engine::UI::Image* Target();

    Engine::Ref<Engine::UI::Image> _image;
};

}  // namespace RenderingModule::ColorChangers::Proxies
