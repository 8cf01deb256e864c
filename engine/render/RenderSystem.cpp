#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <exception>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/IRenderOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace Engine {
namespace {

// One step of a renderer's path through its sorting groups, outermost first; the last step is the
// renderer itself (group 0).
struct SortLevel {
    int layerValue;
    int order;
    float depth;
    InstanceHandle group;
};

struct SortEntry {
    Renderer* renderer;
    std::vector<SortLevel> groups;  // empty for renderers outside sorting groups (no allocation)
    SortLevel own;
    std::uint64_t serial;

    std::size_t levelCount() const { return groups.size() + 1; }
    const SortLevel& level(std::size_t k) const { return k < groups.size() ? groups[k] : own; }
};

bool DrawsBefore(const SortEntry& a, const SortEntry& b) {
    const std::size_t shared = std::min(a.levelCount(), b.levelCount());
    for (std::size_t k = 0; k < shared; ++k) {
        const SortLevel& x = a.level(k);
        const SortLevel& y = b.level(k);
        if (x.group != kNoHandle && x.group == y.group) continue;
        if (x.layerValue != y.layerValue) return x.layerValue < y.layerValue;
        if (x.order != y.order) return x.order < y.order;
        if (x.depth != y.depth) return x.depth > y.depth;
        if (x.group != y.group) return x.group < y.group;
        break;
    }
    return a.serial < b.serial;
}

std::vector<SortLevel> GroupsOf(const Renderer& renderer, const Matrix4x4& worldToScreen) {
    std::vector<SortLevel> levels;
    for (const Transform* t = &renderer.transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<SortingGroup>();
        if (group == nullptr || !group->isActiveAndEnabled()) continue;
        levels.push_back({SortingLayer::GetLayerValueFromID(group->sortingLayerID()), group->sortingOrder(),
                          worldToScreen.MultiplyPoint3x4(t->position()).z, group->handle()});
    }
    std::reverse(levels.begin(), levels.end());
    return levels;
}

// The inverse of the xy part of an affine matrix, z passed through: a 2D placement with a zero z
// scale still inverts.
Matrix4x4 Inverse2D(const Matrix4x4& m) {
    const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    const float determinant = a * d - b * c;
    if (determinant == 0) return Matrix4x4::zero;
    const float tx = m(0, 3), ty = m(1, 3);
    Matrix4x4 inverse;
    inverse(0, 0) = d / determinant;
    inverse(0, 1) = -b / determinant;
    inverse(1, 0) = -c / determinant;
    inverse(1, 1) = a / determinant;
    inverse(0, 3) = -(inverse(0, 0) * tx + inverse(0, 1) * ty);
    inverse(1, 3) = -(inverse(1, 0) * tx + inverse(1, 1) * ty);
    return inverse;
}

}  // namespace

RenderSystem::RenderSystem(World& world) {
    _hook = world.loop().Hook(FramePhase::Render, [this] { RenderFrame(); });
}

void RenderSystem::Register(Renderer& renderer) {
    if (renderer._renderSlot >= 0) return;
    renderer._renderSlot = static_cast<int>(_renderers.size());
    renderer._renderSerial = ++_lastSerial;
    _renderers.push_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    const int slot = renderer._renderSlot;
    if (slot < 0 || static_cast<std::size_t>(slot) >= _renderers.size() || _renderers[static_cast<std::size_t>(slot)] != &renderer) return;
    Renderer* last = _renderers.back();
    _renderers[static_cast<std::size_t>(slot)] = last;
    last->_renderSlot = slot;
    _renderers.pop_back();
    renderer._renderSlot = -1;
}
void RenderSystem::Register(SortingGroup&) { ++_sortingGroups; }
void RenderSystem::Unregister(SortingGroup&) { --_sortingGroups; }
void RenderSystem::Register(SpriteMask& mask) { _masks.Add(mask); }
void RenderSystem::Unregister(SpriteMask& mask) { _masks.Remove(mask); }
void RenderSystem::Register(IRenderOverlay& overlay) { _overlays.Add(overlay); }
void RenderSystem::Unregister(IRenderOverlay& overlay) { _overlays.Remove(overlay); }

std::vector<Renderer*> RenderSystem::SortedRenderers(const Camera& camera) const {
    const Matrix4x4 worldToScreen = camera.worldToScreenMatrix();
    const float width = static_cast<float>(camera.pixelWidth());
    const float height = static_cast<float>(camera.pixelHeight());
    std::vector<SortEntry> entries;
    for (Renderer* renderer : _renderers) {
        if (!camera.cullingMask().Contains(renderer->gameObject().layer())) continue;
        const Bounds bounds = renderer->bounds();
        const Vector3 centre = worldToScreen.MultiplyPoint3x4(bounds.center);
        if (centre.z < camera.nearClipPlane() || centre.z > camera.farClipPlane()) continue;
        const Vector3 low = bounds.min(), high = bounds.max();
        Bounds onScreen(centre, Vector3::zero);
        for (const Vector3 corner : {Vector3(low.x, low.y, bounds.center.z), Vector3(high.x, low.y, bounds.center.z),
                                     Vector3(low.x, high.y, bounds.center.z), Vector3(high.x, high.y, bounds.center.z)}) {
            onScreen.Encapsulate(worldToScreen.MultiplyPoint3x4(corner));
        }
        if (onScreen.max().x < 0 || onScreen.max().y < 0 || onScreen.min().x > width || onScreen.min().y > height) continue;
        SortEntry entry{renderer, {}, {SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()), renderer->sortingOrder(), centre.z, kNoHandle},
                        renderer->_renderSerial};
        if (_sortingGroups > 0) entry.groups = GroupsOf(*renderer, worldToScreen);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), DrawsBefore);
    std::vector<Renderer*> sorted;
    sorted.reserve(entries.size());
    for (const SortEntry& entry : entries) sorted.push_back(entry.renderer);
    return sorted;
}

void RenderSystem::RenderFrame() {
    std::vector<IRenderOverlay*> overlays = _overlays.Live();
    // Layout runs without a backend too: pointer hits depend on it.
    for (IRenderOverlay* overlay : overlays) overlay->PrepareOverlay();
    if (_backend == nullptr) return;
    std::stable_sort(overlays.begin(), overlays.end(), OverlayDrawsBefore);

    std::vector<Detail::MaskView> masks;
    for (const SpriteMask* mask : _masks.Live()) {
        if (mask->sprite() == nullptr) continue;
        masks.push_back({mask->sprite(), Inverse2D(mask->transform().localToWorldMatrix()), mask->alphaCutoff()});
    }
    _context.Begin(*_backend, Screen::width(), Screen::height(), std::move(masks));

    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    if (cameras.empty()) _context.Clear(Color::black);
    for (const Camera* camera : cameras) {
        if (camera->clearFlags() == CameraClearFlags::SolidColor) _context.Clear(camera->backgroundColor());
        const Matrix4x4 worldToScreen = camera->worldToScreenMatrix();
        for (Renderer* renderer : SortedRenderers(*camera)) {
            try {
                renderer->Draw(_context, worldToScreen);
            } catch (...) {
                Log::Exception(std::current_exception(), renderer);
            }
        }
    }
    for (IRenderOverlay* overlay : overlays) {
        try {
            overlay->DrawOverlay(_context);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    _context.End();
}

}  // namespace Engine
