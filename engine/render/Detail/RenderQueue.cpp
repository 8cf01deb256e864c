/*
 * Turns the registered renderers into one camera's draw order. Build empties the lists, Add culls
 * each renderer and records an Entry for those that remain, and a sort then fills _sorted. Without
 * sorting groups the entries compare by packed integer keys; with them, AddGroups first stores
 * each renderer's chain of groups in _levels and DrawsBefore compares the chains level by level.
 */
#include "engine/render/Detail/RenderQueue.h"

#include <algorithm>
#include <bit>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"

namespace Engine::Detail {
namespace {

// An int as 32 bits that sort like it.
std::uint64_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }

// A float as 32 bits that sort like it, largest first (far depths draw first).
std::uint32_t DescendingBits(float value) {
    // Zero and minus zero have different bits but must tie, so that later tie-breakers decide
    // between them.
    const auto bits = std::bit_cast<std::uint32_t>(value == 0.f ? 0.f : value);  // -0 as 0
    // Raw float bits sort wrongly across signs, so negatives are inverted and the others get the
    // top bit set. 1.0 (0x3F800000) ends as 0x407FFFFF and 2.0 (0x40000000) as 0x3FFFFFFF, so the
    // farther one sorts first.
    const std::uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

}  // namespace

// What every renderer of one Build is seen through.
struct RenderQueue::View {
    Matrix4x4 worldToScreen;
    float width;
    float height;
    const Camera& camera;
};

void RenderQueue::Build(const ComponentList<Renderer>& renderers, const Camera& camera, bool withGroups) {
    _entries.clear();
    _levels.clear();
    const View view{camera.worldToScreenMatrix(), static_cast<float>(camera.pixelWidth()),
                    static_cast<float>(camera.pixelHeight()), camera};
    renderers.Visit([&](Renderer& renderer) { Add(renderer, view, withGroups); });
    if (withGroups) {
        // std::sort is not stable, so both comparisons end on place to keep ties in registration
        // order.
        std::sort(_entries.begin(), _entries.end(), [this](const Entry& a, const Entry& b) { return DrawsBefore(a, b); });
    } else {
        std::sort(_entries.begin(), _entries.end(),
                  [](const Entry& a, const Entry& b) {
                      if (a.layerAndOrder != b.layerAndOrder) return a.layerAndOrder < b.layerAndOrder;
                      return a.depth != b.depth ? a.depth < b.depth : a.place < b.place;
                  });
    }
    _sorted.clear();
    for (const Entry& entry : _entries) _sorted.push_back(entry.renderer);
}

void RenderQueue::Add(Renderer& renderer, const View& view, bool withGroups) {
    if (!view.camera.cullingMask().Contains(renderer.gameObject().layer())) return;
    const Bounds bounds = renderer.bounds();
    const Vector3 centre = view.worldToScreen.MultiplyPoint3x4(bounds.center);
    // Depth is tested at the centre of the bounds alone, not over their extent.
    if (centre.z < view.camera.nearClipPlane() || centre.z > view.camera.farClipPlane()) return;
    const Vector3 low = bounds.min(), high = bounds.max();
    Bounds onScreen(centre, Vector3::zero);
    // The corners are taken at the centre's depth, so the screen box comes from a flat rectangle
    // and ignores the bounds' thickness.
    for (const Vector3 corner : {Vector3(low.x, low.y, bounds.center.z), Vector3(high.x, low.y, bounds.center.z),
                                 Vector3(low.x, high.y, bounds.center.z), Vector3(high.x, high.y, bounds.center.z)}) {
        onScreen.Encapsulate(view.worldToScreen.MultiplyPoint3x4(corner));
    }
    if (onScreen.max().x < 0 || onScreen.max().y < 0 || onScreen.min().x > view.width || onScreen.min().y > view.height) {
        return;
    }
    Entry entry{&renderer,
                {SortingLayer::GetLayerValueFromID(renderer.sortingLayerID()), renderer.sortingOrder(), centre.z, kNoHandle},
                static_cast<std::uint32_t>(_entries.size()), static_cast<std::uint32_t>(_levels.size()), 0, 0, 0};
    // The layer fills the high half and so outweighs the order. Layer 0 with order -1 gives
    // 0x800000007FFFFFFF, just below order 0 at 0x8000000080000000.
    entry.layerAndOrder = Ordered(entry.own.layerValue) << 32 | Ordered(entry.own.order);
    entry.depth = DescendingBits(centre.z);
    if (withGroups) AddGroups(renderer, view, entry);
    _entries.push_back(entry);
}

void RenderQueue::AddGroups(const Renderer& renderer, const View& view, Entry& entry) {
    for (const Transform* t = &renderer.transform(); t != nullptr; t = t->parent()) {
        const auto groups = t->gameObject().CachedComponents<SortingGroup>();
        if (groups.empty()) continue;
        const SortingGroup* group = (*groups.begin()).item;  // an object's first group counts
        // A disabled group is passed over, but the walk goes on to the parents, whose groups still
        // count.
        if (!group->isActiveAndEnabled()) continue;
        _levels.push_back({SortingLayer::GetLayerValueFromID(group->sortingLayerID()), group->sortingOrder(),
                           view.worldToScreen.MultiplyPoint3x4(t->position()).z, group->handle()});
        ++entry.groupCount;
    }
    // Only the levels just pushed are reversed. This relies on firstGroup being the list's size
    // before the walk started.
    std::reverse(_levels.begin() + entry.firstGroup, _levels.end());  // outermost first
}

bool RenderQueue::DrawsBefore(const Entry& a, const Entry& b) const {
    // The extra step lets the shorter path take part with its renderer's own level: a renderer in
    // one group against one in none compares the group with the renderer.
    const std::size_t shared = std::min(a.groupCount, b.groupCount) + std::size_t{1};
    for (std::size_t k = 0; k < shared; ++k) {
        const Level& x = LevelOf(a, k);
        const Level& y = LevelOf(b, k);
        // Inside the same group the next level decides. Two renderers' own levels both carry
        // kNoHandle and must still be compared, hence the first test.
        if (x.group != kNoHandle && x.group == y.group) continue;
        if (x.layerValue != y.layerValue) return x.layerValue < y.layerValue;
        if (x.order != y.order) return x.order < y.order;
        if (x.depth != y.depth) return x.depth > y.depth;
        // Different groups that tie are ordered by handle, which keeps their members from
        // interleaving.
        if (x.group != y.group) return x.group < y.group;
        break;
    }
    return a.place < b.place;
}

}  // namespace Engine::Detail
