/*
 * Reads and writes a UI image's colour through the IColorizer interface. Both accessors fetch the
 * image through Target, which does the logging, so they only have to handle null.
 */
#include "gameplay/rendering/ImageColorProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace RenderingModule::ColorChangers::Proxies {

void ImageColorProxy::Reflect(Engine::TypeBuilder<ImageColorProxy>& t) {
    t.Field("_image", &ImageColorProxy::_image).Method("SetColor", &ImageColorProxy::SetColor);
}

Engine::Color ImageColorProxy::GetColor() {
    Engine::UI::Image* target = Target();
    return target != nullptr ? target->color() : Engine::Color::clear;
}

void ImageColorProxy::SetColor(Engine::Color color) {
    if (Engine::UI::Image* target = Target()) target->SetColor(color);
}

// Looks the reference up on each call, so a missing image is logged once per read or write.
Engine::UI::Image* ImageColorProxy::Target() {
    Engine::UI::Image* target = _image.Get();
    if (target == nullptr) Engine::Log::Error("[ImageColorProxy] No image", this);
    return target;
}

}  // namespace RenderingModule::ColorChangers::Proxies
