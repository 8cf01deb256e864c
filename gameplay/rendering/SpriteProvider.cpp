/*
 * Registers the renderer reference under the name "_sprite", by which scene data sets it.
 */
#include "gameplay/rendering/SpriteProvider.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Providers {

void SpriteProvider::Reflect(Engine::TypeBuilder<SpriteProvider>& t) {
    t.Field("_sprite", &SpriteProvider::_sprite);
}

}  // namespace CoreFramework::RenderingModule::Providers
