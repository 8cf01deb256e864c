/*
 * Forwards sorting order and layer calls to a referenced renderer. The accessors share Target,
 * which resolves the reference at each call and logs when it is empty. The field is typed as
 * Engine::Renderer, so nothing here depends on sprites.
 */
#include "gameplay/rendering/SpriteRendererSortingSetterProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Layers {

void SpriteRendererSortingSetterProxy::Reflect(Engine::TypeBuilder<SpriteRendererSortingSetterProxy>& t) {
    t.Field("_renderer", &SpriteRendererSortingSetterProxy::_renderer);
}

// The fallback 0 may equal a real order, so callers cannot detect a missing renderer from the
// value.
int SpriteRendererSortingSetterProxy::GetOrder() {
    Engine::Renderer* target = Target();
    return target != nullptr ? target->sortingOrder() : 0;
}

void SpriteRendererSortingSetterProxy::SetOrder(int order) {
    if (Engine::Renderer* target = Target()) target->SetSortingOrder(order);
}

int SpriteRendererSortingSetterProxy::GetLayer() {
    Engine::Renderer* target = Target();
    return target != nullptr ? target->sortingLayerID() : 0;
}

void SpriteRendererSortingSetterProxy::SetLayer(int layer) {
    if (Engine::Renderer* target = Target()) target->SetSortingLayerID(layer);
}

// Can return null, which each caller has to check before use.
Engine::Renderer* SpriteRendererSortingSetterProxy::Target() {
    Engine::Renderer* target = _renderer.Get();
    if (target == nullptr) Engine::Log::Error("[SpriteRendererSortingSetterProxy] No renderer", this);
    return target;
}

}  // namespace CoreFramework::RenderingModule::Layers
