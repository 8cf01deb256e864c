/*
 * Passes colour reads and writes on to a referenced sprite renderer. Target resolves the reference
 * on each call and logs if it is empty, so a renderer lost later is noticed at the next access.
 */
#include "gameplay/rendering/SpriteColorProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace RenderingModule::ColorChangers::Proxies {

void SpriteColorProxy::Reflect(Engine::TypeBuilder<SpriteColorProxy>& t) {
    t.Field("_sprite", &SpriteColorProxy::_sprite).Method("SetColor", &SpriteColorProxy::SetColor);
}

Engine::Color SpriteColorProxy::GetColor() {
    Engine::SpriteRenderer* target = Target();
    return target != nullptr ? target->color() : Engine::Color::clear;
}

void SpriteColorProxy::SetColor(Engine::Color color) {
    if (Engine::SpriteRenderer* target = Target()) target->SetColor(color);
}

// Returns null after logging; both accessors test for that.
Engine::SpriteRenderer* SpriteColorProxy::Target() {
    Engine::SpriteRenderer* target = _sprite.Get();
    if (target == nullptr) Engine::Log::Error("[SpriteColorProxy] No sprite renderer", this);
    return target;
}

}  // namespace RenderingModule::ColorChangers::Proxies
