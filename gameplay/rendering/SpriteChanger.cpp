/*
 * Resolves the target renderer through a provider at each call and assigns it the source
 * renderer's sprite. SetValue is also registered by name, so it can be reached through reflection.
 */
#include "gameplay/rendering/SpriteChanger.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Sprites {

void SpriteChanger::Reflect(Engine::TypeBuilder<SpriteChanger>& t) {
    t.Field("_spriteProvider", &SpriteChanger::_spriteProvider).Method("SetValue", &SpriteChanger::SetValue);
}

void SpriteChanger::SetValue(Engine::SpriteRenderer* value) {
    auto* provider = _spriteProvider.Get();
    Engine::SpriteRenderer* target = provider != nullptr ? provider->Get() : nullptr;
    // The message names the first thing missing, in the order provider, target, source.
    if (target == nullptr || value == nullptr) {
        Engine::Log::Error(provider == nullptr ? "[SpriteChanger] No sprite provider"
                           : target == nullptr ? "[SpriteChanger] The provider has no sprite renderer"
                                               : "[SpriteChanger] No sprite renderer to copy from",
                           this);
        return;
    }
    // Only the sprite is copied; the target's colour and sorting are not touched here.
    target->SetSprite(value->sprite());
}

}  // namespace CoreFramework::RenderingModule::Sprites
