#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class RectMask2D;
}  // namespace Engine::UI

namespace Engine::UI::Detail {

// The parts of a canvas's tree that drawing, hit tests and layout walk, gathered once and kept
// until the hierarchy changes (GameObject::structureChangeCount()): the active objects in tree
// order, each with its enabled canvas groups, rect masks and graphics, and the enabled layout
// elements and controllers in the order layout calls them. The pointers are valid while the
// count is unchanged; every use calls Refresh first.
class CanvasTree {
public:
    struct Node {
        int parent;  // index of the parent's node; -1 for the canvas itself
        std::uint32_t groups, groupCount;
        std::uint32_t masks, maskCount;
        std::uint32_t graphics, graphicCount;
    };

    // Gathers the tree under `root` again when the hierarchy changed since the last call.
    // Returns whether it did.
    bool Refresh(const Transform& root);
    // Forgets what was gathered (the canvas was disabled; the tree may change unseen).
    void Clear() { _gatheredAt = kNever; }

    const std::vector<Node>& nodes() const { return _nodes; }
    const std::vector<CanvasGroup*>& groups() const { return _groups; }
    const std::vector<RectMask2D*>& masks() const { return _masks; }
    const std::vector<Graphic*>& graphics() const { return _graphics; }
    // Children before parents.
    const std::vector<ILayoutElement*>& layoutElements() const { return _elements; }
    // Parents before children; on one object, a content size fitter before the others.
    const std::vector<ILayoutController*>& layoutControllers() const { return _controllers; }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};

    void Gather(const Transform& t, int parent);

    std::uint64_t _gatheredAt = kNever;
    std::vector<Node> _nodes;
    std::vector<CanvasGroup*> _groups;
    std::vector<RectMask2D*> _masks;
    std::vector<Graphic*> _graphics;
    std::vector<ILayoutElement*> _elements;
    std::vector<ILayoutController*> _controllers;
};

}  // namespace Engine::UI::Detail
