#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/tween/TweenAwait.h"
#include "game/shell/scroll/IContentView.h"
#include "utils/scroll/ScrollBehaviour.h"

namespace Curova::Scrolling {

// The behaviour of the game's straight-line scrolls: the kit's linear behaviour (layout around
// the current item, travel limits, modifiers, current item, moves to an item, pause) with the
// game's own rules:
// - each drag step moves the content by the step times ClampDragValue and the drag factor (1
//   unless a derived behaviour lowers it), and the unclamped target keeps what the limits held
//   back, so dragging back first undoes an overshoot;
// - a release coasts from the drag's mean speed to the target speed (0 here) and then completes
//   the move; a release with neither distance nor time coasts not at all and completes nothing;
// - at the end of a move each view in id order hears OnEndScroll and then OnCenterPosition (the
//   current item) or NotOnCenterPosition (the others);
// - a row without items lays out nothing, says so with a warning, and every scroll operation
//   does nothing.
class ScrollBehaviour : public ::Scroll::ScrollBehaviour {
public:
    // Moves the root's local position to `target` as ScrollContentToTarget does (the views hear
    // the start, every step is a content move, the end completes the move) and returns the wait
    // for its end: it ends when the move ends for any reason; `token` kills the move at its next
    // step (see Tween::CancelMode).
    Engine::Tween::TweenAwaitable ScrollContentToTargetAsync(Engine::Vector3 target, float duration,
                                                            Engine::Tween::Ease ease,
                                                            Engine::Async::CancellationToken token = {});

    float dragCoefficient() const { return _dragCoefficient; }
    // The inertia's present speed, world units a frame.
    float inertia() const { return _inertiaSpeed; }

protected:
    bool CanScroll() const override { return IsReady() && !_childObjects.empty(); }
    void ChildsInitialized() override;
    float DragTarget(float pressValue) override;
    void OnInertialScroll() override;
    void TellViewsMoveEnded() override;

    // Factor of every drag step; 1 at creation.
    float _dragCoefficient = 1;
    // What the coasting slows to when it starts faster (world units a frame); then the move
    // completes.
    float _inertiaTargetSpeed = 0;

private:
    // The views as the game's views (empty for a view that is only the kit's), by id.
    std::vector<Engine::Ref<Interfaces::IContentView>> _views;
};

}  // namespace Curova::Scrolling
