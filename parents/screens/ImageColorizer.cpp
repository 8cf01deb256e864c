/*
 * Adds no fields of its own: reflection hands everything on to the base proxy.
 */
#include "parents/screens/ImageColorizer.h"

#include "engine/data/TypeBuilder.h"

namespace Molarix::UI {

void ImageColorizer::Reflect(Engine::TypeBuilder<ImageColorizer>& t) {
    t.Base<RenderingModule::ColorChangers::Proxies::ImageColorProxy>();
}

}  // namespace Molarix::UI
