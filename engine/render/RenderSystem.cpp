/*
 * Runs a world's frame from the render phase hook. Overlays are laid out first, then masks are
 * gathered, cameras draw their queues in depth order, and overlays draw last, all between one
 * Begin and one End of the shared context. Renderers, masks and overlays come from registration
 * lists, and the per-frame lists are members refilled each time so that their capacity is reused.
 * An exception thrown while a renderer or overlay draws is logged, and the frame goes on to the
 * next one.
 */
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

// The inverse of the xy part of an affine matrix, z passed through: a 2D placement with a zero z
// scale still inverts.
Matrix4x4 Inverse2D(const Matrix4x4& m) {
    const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    const float determinant = a * d - b * c;
    // A placement squashed to a line or a point has no inverse; leaving here avoids dividing by
    // zero.
    if (determinant == 0) return Matrix4x4::zero;
    const float tx = m(0, 3), ty = m(1, 3);
    Matrix4x4 inverse;
    inverse(0, 0) = d / determinant;
    inverse(0, 1) = -b / determinant;
    inverse(1, 0) = -c / determinant;
    inverse(1, 1) = a / determinant;
    // The translation is undone after the inverse scale and rotation. With scale 2 and tx 6 this
    // gives 0.5 and -3, so x = 10 maps back to 2, and 2 * 2 + 6 is 10 again.
    inverse(0, 3) = -(inverse(0, 0) * tx + inverse(0, 1) * ty);
    inverse(1, 3) = -(inverse(1, 0) * tx + inverse(1, 1) * ty);
    return inverse;
}

// Insertion sort: stable, allocates nothing, and quick for the few cameras and canvases of a frame.
template <class T, class Before>
void SortKeepingOrder(std::vector<T>& items, const Before& before) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        // An item moves forward only while it is strictly before its neighbour, so equals never
        // swap. The comparison must be false for equal items, or their order is lost.
        for (std::size_t k = i; k > 0 && before(items[k], items[k - 1]); --k) std::swap(items[k], items[k - 1]);
    }
}

}  // namespace

RenderSystem::RenderSystem(World& world) {
    _hook = world.loop().Hook(FramePhase::Render, [this] { RenderFrame(); });
}

void RenderSystem::Register(Renderer& renderer) { _renderers.Add(renderer, renderer._renderSlot); }
void RenderSystem::Unregister(Renderer& renderer) { _renderers.Remove(renderer._renderSlot); }
// Calls must pair up with Unregister, since only a count above zero makes the queue look for
// groups.
void RenderSystem::Register(SortingGroup&) { ++_sortingGroups; }
void RenderSystem::Unregister(SortingGroup&) { --_sortingGroups; }
void RenderSystem::Register(SpriteMask& mask) { _masks.Add(mask, mask._maskSlot); }
void RenderSystem::Unregister(SpriteMask& mask) { _masks.Remove(mask._maskSlot); }
void RenderSystem::Register(IRenderOverlay& overlay) { _overlays.Add(overlay, overlay._overlaySlot); }
void RenderSystem::Unregister(IRenderOverlay& overlay) { _overlays.Remove(overlay._overlaySlot); }

std::vector<Renderer*> RenderSystem::SortedRenderers(const Camera& camera) const {
    // A local queue leaves the frame's own one untouched; the pointers are copied out before it
    // goes away.
    Detail::RenderQueue queue;
    queue.Build(_renderers, camera, _sortingGroups > 0);
    return {queue.sorted().begin(), queue.sorted().end()};
}

void RenderSystem::RenderFrame() {
    std::vector<IRenderOverlay*>& overlays = _frameOverlays;
    overlays.clear();
    // Copied out so that sorting doesn't disturb the registration order, which decides between
    // equals.
    _overlays.Visit([&](IRenderOverlay& overlay) { overlays.push_back(&overlay); });
    // Layout runs without a backend too: pointer hits depend on it.
    for (IRenderOverlay* overlay : overlays) overlay->PrepareOverlay();
    if (_backend == nullptr) return;
    // Sorts that keep the order of equals without the buffer std::stable_sort would allocate.
    SortKeepingOrder(overlays, OverlayDrawsBefore);

    _frameMasks.clear();
    _masks.Visit([&](const SpriteMask& mask) {
        // A mask without a sprite has no shape to test and is left out.
        if (mask.sprite() == nullptr) return;
        // The inverse takes a world point into the mask's own space.
        _frameMasks.push_back({mask.sprite(), Inverse2D(mask.transform().localToWorldMatrix()), mask.alphaCutoff()});
    });
    _context.Begin(*_backend, Screen::width(), Screen::height(), _frameMasks);

    std::vector<const Camera*>& cameras = _frameCameras;
    cameras.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // A higher depth draws later, so it lands on top; cameras of equal depth keep their order in
    // allCameras.
    SortKeepingOrder(cameras, [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // Without a camera nothing else would clear the screen beneath the overlays.
    if (cameras.empty()) _context.Clear(Color::black);
    for (const Camera* camera : cameras) {
        if (camera->clearFlags() == CameraClearFlags::SolidColor) _context.Clear(camera->backgroundColor());
        const Matrix4x4 worldToScreen = camera->worldToScreenMatrix();
        // One queue serves every camera in turn, so its sorted list holds only until the next
        // Build.
        _queue.Build(_renderers, *camera, _sortingGroups > 0);
        for (Renderer* renderer : _queue.sorted()) {
            try {
                renderer->Draw(_context, worldToScreen);
            } catch (...) {
                // Caught per renderer, so one failure costs neither the remaining renderers nor
                // the End call below.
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
