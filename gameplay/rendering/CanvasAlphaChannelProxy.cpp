/*
 * Passes alpha reads and writes on to the canvas group set in _canvasGroup. Both go through
 * Group(), which resolves the reference on each call and logs when it is empty, so callers only
 * test for null.
 */
#include "gameplay/rendering/CanvasAlphaChannelProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace RenderingModule::Faders::Proxies {

void CanvasAlphaChannelProxy::Reflect(Engine::TypeBuilder<CanvasAlphaChannelProxy>& t) {
    t.Field("_canvasGroup", &CanvasAlphaChannelProxy::_canvasGroup)
        .Method("SetAlpha", &CanvasAlphaChannelProxy::SetAlpha);
}

float CanvasAlphaChannelProxy::GetAlpha() {
    Engine::UI::CanvasGroup* group = Group();
    // A fully transparent group reads 0 as well; only the log line tells the cases apart.
    return group != nullptr ? group->alpha() : 0.f;
}

void CanvasAlphaChannelProxy::SetAlpha(float value) {
    if (Engine::UI::CanvasGroup* group = Group()) group->SetAlpha(value);
}

Engine::UI::CanvasGroup* CanvasAlphaChannelProxy::Group() {
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) Engine::Log::Error("[CanvasAlphaChannelProxy] No canvas group", this);
    return group;
}

}  // namespace RenderingModule::Faders::Proxies
