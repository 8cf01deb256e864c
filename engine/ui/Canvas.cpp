/*
 * Keeps a root canvas sized to the screen, lays out its tree and walks that tree to draw it or
 * hand its graphics to a visitor. Enabling a canvas lists it in a shared static vector and, if it
 * is a root, registers it as a render overlay. UpdateCanvas compares change counters to skip
 * needless work, then scales, sizes and places the rectangle before the layout pass. VisitGraphics
 * uses the same gathered tree and passes group and mask state down from parent to child.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Detail/LayoutInputs.h"
#include "engine/ui/Detail/LayoutRebuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace Engine::UI {
namespace {

// Holds plain pointers in the order of enabling. OnDisable must take a canvas out again, or
// rootCanvases() would use a stale pointer.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// No clip yet means unbounded, so r is taken whole. Rectangles that don't overlap give an empty
// one, never a negative size: a clip spanning x 0 to 10 and an r spanning 20 to 30 give xMin 20
// and xMax max(20, 10) = 20.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, Rect r) {
    if (!clip) return r;
    const float xMin = std::max(clip->xMin(), r.xMin()), yMin = std::max(clip->yMin(), r.yMin());
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(clip->xMax(), r.xMax())),
                            std::max(yMin, std::min(clip->yMax(), r.yMax())));
}

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("sortingLayer", &Canvas::_sortingLayer)
        .Field("worldCamera", &Canvas::_worldCamera);
}

RectTransform& Canvas::rectTransform() const {
    assert(transform().isRect() && "a Canvas needs a RectTransform: create its object with TransformKind::Rect");
    return static_cast<RectTransform&>(transform());
}

Canvas* Canvas::RootCanvasOf(const Transform& transform) {
    Canvas* root = nullptr;
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        // Each enabled canvas met on the way up replaces the one before, so the outermost remains.
        // Disabled canvases are passed over.
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) root = canvas;
    }
    return root;
}

bool Canvas::isRootCanvas() const {
    const std::uint64_t now = GameObject::structureChangeCount();
    // The walk to the top is repeated only after the structure counter has moved. The field starts
    // at the largest value, so the first call does the walk.
    if (_rootCheckedAt != now) {
        _isRoot = RootCanvasOf(transform()) == this;
        _rootCheckedAt = now;
    }
    return _isRoot;
}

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

Canvas::LayoutStamp Canvas::CurrentStamp() {
    return {GameObject::structureChangeCount(), RectTransform::rectChangeCount(), Detail::LayoutInputs::changeCount(),
            Screen::width(), Screen::height()};
}

void Canvas::UpdateCanvas() {
    // A nested canvas stops here, because its rectangles belong to the tree its root lays out.
    if (!isRootCanvas() || CurrentStamp() == _laidOutAt) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler != nullptr && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.f;
    RectTransform& rect = rectTransform();
    rect.SetLocalRotation(Quaternion::identity);
    rect.SetLocalScale({_scaleFactor, _scaleFactor, 1});
    if (rect.pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
    // The size is in canvas units: a 1920x2160 screen at scale 2 gives 960x1080. With the pivot in
    // the middle and the position at half the screen, the rectangle runs from (0, 0) to the
    // screen's far corner in pixels.
    const Vector2 size = screen / _scaleFactor;
    if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
    rect.SetPosition({screen.x / 2, screen.y / 2, 0});
    _tree.Refresh(transform());
    Detail::LayoutRebuilder::Rebuild(_tree);
    ++_layoutCount;
    // Taken after the pass: what it changed itself is part of the layout it made. Another
    // canvas's pass can make this one lay out once more, which then changes nothing.
    _laidOutAt = CurrentStamp();
}

void Canvas::VisitGraphics(const std::function<void(Graphic&, const GraphicState&)>& visit) const {
    _tree.Refresh(transform());
    const std::vector<Detail::CanvasTree::Node>& nodes = _tree.nodes();
    _states.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Detail::CanvasTree::Node& node = nodes[i];
        // A parent's node comes before its children's, so its state is already in _states. A node
        // with parent -1 starts from the defaults.
        GraphicState state = node.parent < 0 ? GraphicState{} : _states[static_cast<std::size_t>(node.parent)];
        for (std::uint32_t g = node.groups; g < node.groups + node.groupCount; ++g) {
            const CanvasGroup& group = *_tree.groups()[g];
            // Alpha 0.5 under 0.5 gives 0.25, while an ignoring group of 0.8 starts afresh at 0.8.
            // Ignoring parents resets alpha and raycast blocking but not the clip, so masks higher
            // up still cut.
            state.alpha = group.ignoreParentGroups() ? group.alpha() : state.alpha * group.alpha();
            state.blocksRaycasts = (group.ignoreParentGroups() || state.blocksRaycasts) && group.blocksRaycasts();
        }
        for (std::uint32_t m = node.masks; m < node.masks + node.maskCount; ++m) {
            state.clip = Intersect(state.clip, _tree.masks()[m]->screenRect());
        }
        _states[i] = state;
        // The callback must not cause this tree to be gathered again, since the loop holds
        // references into its arrays.
        for (std::uint32_t g = node.graphics; g < node.graphics + node.graphicCount; ++g) visit(*_tree.graphics()[g], state);
    }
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
    _tree.Clear();
    // The default stamp's structure value matches no real count, so the next UpdateCanvas after
    // enabling lays out again, even if nothing else has changed.
    _laidOutAt = LayoutStamp{};
    if (_registered) RenderSystem::Current().Unregister(*this);
    _registered = false;
}

}  // namespace Engine::UI
