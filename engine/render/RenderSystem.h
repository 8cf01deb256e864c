#pragma once

#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"
#include "engine/render/Detail/RenderQueue.h"
#include "engine/render/DrawContext.h"

namespace Engine {

class Camera;
class IRenderBackend;
class IRenderOverlay;
class Renderer;
class SortingGroup;
class SpriteMask;
class World;

// Draws the world's frames: in the frame loop's render phase, every enabled camera in ascending
// depth clears the screen (unless its clear flags say not to) and draws its renderers in sorting
// order (see SortedRenderers), then the overlays (canvases) draw over everything. A per-world
// service; renderers, sprite masks and overlays register themselves while enabled.
class RenderSystem : public WorldService<RenderSystem> {
public:
    explicit RenderSystem(World& world);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Not owned: set it back to null before destroying the backend. Without a backend nothing is
    // drawn, but overlays still lay themselves out each frame.
    void SetBackend(IRenderBackend* backend) { _backend = backend; }
    IRenderBackend* backend() const { return _backend; }

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    // Enabled sorting groups are only counted: renderers look for theirs while any exist.
    void Register(SortingGroup& group);
    void Unregister(SortingGroup& group);
    void Register(SpriteMask& mask);
    void Unregister(SpriteMask& mask);
    void Register(IRenderOverlay& overlay);
    void Unregister(IRenderOverlay& overlay);

    // Draws one frame now (the render phase calls it).
    void RenderFrame();

    // The renderers `camera` draws this frame, in draw order: by sorting layer value, then
    // sorting order, then far to near (distance along the camera's view), then registration
    // order (a renderer enabled again counts from then). A sorting group takes part as one entry
    // with its own layer, order and depth, and its members sort inside it. Renderers off the
    // screen, behind the near plane or beyond the far plane, or on a layer outside the culling
    // mask, are left out.
    std::vector<Renderer*> SortedRenderers(const Camera& camera) const;

private:
    IRenderBackend* _backend = nullptr;
    // Every list in registration order; a component unregisters in OnDisable, which always runs
    // before it is destroyed.
    ComponentList<Renderer> _renderers;
    int _sortingGroups = 0;
    ComponentList<SpriteMask> _masks;
    ComponentList<IRenderOverlay> _overlays;
    DrawContext _context;
    // A frame's working lists, kept with their capacity from frame to frame.
    Detail::RenderQueue _queue;
    std::vector<IRenderOverlay*> _frameOverlays;
    std::vector<Detail::MaskView> _frameMasks;
    std::vector<const Camera*> _frameCameras;
    FrameHook _hook;
};

}  // namespace Engine
