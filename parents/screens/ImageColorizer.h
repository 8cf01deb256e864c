#pragma once

#include "gameplay/rendering/ImageColorProxy.h"

namespace Molarix::UI {

// Lets the colour changers colour a UI image (`_image`) of a parents' area panel.
class ImageColorizer : public RenderingModule::ColorChangers::Proxies::ImageColorProxy {
public:
    static void Reflect(Engine::TypeBuilder<ImageColorizer>& t);
};

}  // namespace Molarix::UI
