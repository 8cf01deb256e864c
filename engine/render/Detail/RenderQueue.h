#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {
class Camera;
class Renderer;
}  // namespace Engine

namespace Engine::Detail {

// The renderers one camera draws, in draw order (see RenderSystem::SortedRenderers), sorted by
// flat keys in storage kept from frame to frame: a steady scene sorts without allocating. A
// renderer inside sorting groups keeps the path of its groups in one shared list.
class RenderQueue {
public:
    // One step of a renderer's path through its sorting groups, outermost first; the last step
    // is the renderer itself (group kNoHandle).
    struct Level {
        int layerValue;
        int order;
        float depth;
        InstanceHandle group;
    };

    // Culls and sorts `renderers` (in registration order) for `camera`; `withGroups` when any
    // sorting group is enabled.
    void Build(const ComponentList<Renderer>& renderers, const Camera& camera, bool withGroups);

    // The result of the last Build; valid until the next.
    std::span<Renderer* const> sorted() const { return _sorted; }

private:
    struct Entry {
        Renderer* renderer;
        Level own;
        std::uint32_t place;  // in registration order, the last tie-breaker
        std::uint32_t firstGroup;  // its groups in _levels, outermost first
        std::uint32_t groupCount;
        // Layer and order, then depth, as numbers that sort the same way, for frames without
        // sorting groups: entries then compare as (layerAndOrder, depth, place).
        std::uint64_t layerAndOrder;
        std::uint32_t depth;
    };

    struct View;

    void Add(Renderer& renderer, const View& view, bool withGroups);
    void AddGroups(const Renderer& renderer, const View& view, Entry& entry);
    const Level& LevelOf(const Entry& entry, std::size_t k) const {
        return k < entry.groupCount ? _levels[entry.firstGroup + k] : entry.own;
    }
    bool DrawsBefore(const Entry& a, const Entry& b) const;

    std::vector<Entry> _entries;
    std::vector<Level> _levels;
    std::vector<Renderer*> _sorted;
};

}  // namespace Engine::Detail
