#pragma once

#include "game/shell/scroll/ScrollBehaviour.h"

namespace Curova::Menu::Data {
class MenuScrollData;
}

namespace Curova::Menu::Scrolling {

// The carousel's behaviour. The items keep the places the scene gives them; the current item
// (nearest the centre) follows every move. Beyond each end of the row lies an elastic zone
// `_offset` deep: a drag into it slows step by step (the drag factor falls with the depth, times
// the zone's drag coefficient, and comes back to 1 at any step that would not lower it), and
// the content stops at its far edge. A coasting cut short by ClampInertia stops within
// `_inertiaClampDuration` and then springs back to the current item in `_elasticClampDuration`;
// any other completed move snaps to the current item when snapping is on.
class MenuScrollBehaviour final : public Curova::Scrolling::ScrollBehaviour {
public:
    explicit MenuScrollBehaviour(const Data::MenuScrollData& data);

    // The content stands in an elastic zone.
    bool IsClamped() const { return _isClamped; }
    // How deep, as a fraction of the zone's depth (0 ... 1).
    float CurrentClampedOffset() const { return _currentClampedOffset; }

    // Stops the coasting where it is and slows to a stop within `_inertiaClampDuration` instead;
    // the move then springs back. Once per coasting.
    void ClampInertia();
    // Stops the running move without completing it.
    void ForceStopScrolling() { _moveTween.Kill(); }
    // Scrolls so that item `id` comes to the centre in `duration` seconds, sine in and out.
    void ScrollToItem(int id, float duration);
    // Puts the root at `position` and raises the content-moved event; an infinite or undefined
    // position is ignored.
    void SetScrollPosition(Engine::Vector2 position);

protected:
    void OnInitScroll() override;
    void SetObjectStartPosition(Engine::Transform&, int) override {}
    void OnCompleteMove() override;
    Engine::Vector2 ClampPosition(Engine::Vector2 position) override;

private:
    float _offset;
    float _clampedElasticDragCoefficient;
    float _elasticClampDuration;
    float _inertiaClampDuration;
    bool _inertiaClamped = false;
    bool _isClamped = false;
    float _currentClampedOffset = 0;
};

}  // namespace Curova::Menu::Scrolling
