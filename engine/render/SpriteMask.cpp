/*
 * Makes a mask's sprite and alpha cutoff readable from content and keeps the mask registered with
 * the current render system between enabling and disabling.
 */
#include "engine/render/SpriteMask.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void SpriteMask::Reflect(TypeBuilder<SpriteMask>& t) {
    t.Field("sprite", &SpriteMask::_sprite).Field("alphaCutoff", &SpriteMask::_alphaCutoff);
}

void SpriteMask::OnEnable() { RenderSystem::Current().Register(*this); }
void SpriteMask::OnDisable() { RenderSystem::Current().Unregister(*this); }

}  // namespace Engine
