#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Detail/LayoutRebuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace Engine::UI {
namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, Rect r) {
    if (!clip) return r;
    const float xMin = std::max(clip->xMin(), r.xMin()), yMin = std::max(clip->yMin(), r.yMin());
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(clip->xMax(), r.xMax())),
                            std::max(yMin, std::min(clip->yMax(), r.yMax())));
}

void Visit(const Transform& t, Canvas::GraphicState state,
           const std::function<void(Graphic&, const Canvas::GraphicState&)>& visit) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
        state.blocksRaycasts = (group->ignoreParentGroups() || state.blocksRaycasts) && group->blocksRaycasts();
    }
    for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (mask->isActiveAndEnabled()) state.clip = Intersect(state.clip, mask->screenRect());
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) visit(*graphic, state);
    }
    for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), state, visit);
}

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::_sortingOrder).Field("sortingLayer", &Canvas::_sortingLayer);
}

RectTransform& Canvas::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    assert(rect != nullptr && "a Canvas needs a RectTransform: create its object with TransformKind::Rect");
    return *rect;
}

Canvas* Canvas::RootCanvasOf(const Transform& transform) {
    Canvas* root = nullptr;
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) root = canvas;
    }
    return root;
}

bool Canvas::isRootCanvas() const { return RootCanvasOf(transform()) == this; }

std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Enabled()) {
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    }
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : rootCanvases()) canvas->UpdateCanvas();
}

void Canvas::UpdateCanvas() {
    if (!isRootCanvas()) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler != nullptr && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.f;
    RectTransform& rect = rectTransform();
    rect.SetLocalRotation(Quaternion::identity);
    rect.SetLocalScale({_scaleFactor, _scaleFactor, 1});
    if (rect.pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
    const Vector2 size = screen / _scaleFactor;
    if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
    rect.SetPosition({screen.x / 2, screen.y / 2, 0});
    Detail::LayoutRebuilder::Rebuild(rect);
}

void Canvas::VisitGraphics(const std::function<void(Graphic&, const GraphicState&)>& visit) const {
    Visit(transform(), GraphicState{}, visit);
}

void Canvas::DrawOverlay(DrawContext& context) {
    VisitGraphics([&](Graphic& graphic, const GraphicState& state) { graphic.Draw(context, state.alpha, state.clip); });
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    if (isRootCanvas()) {
        RenderSystem::Current().Register(*this);
        _registered = true;
    }
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
    if (_registered) RenderSystem::Current().Unregister(*this);
    _registered = false;
}

}  // namespace Engine::UI
