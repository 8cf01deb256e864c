#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Engine::EventSystems {
class PointerEventData;
}

namespace Engine::UI {
class ScrollRect;
}

namespace Scroll::UI {

class UiScrollBase;

// Brings a page of the UiScrollBase beside it to the centre after a drag. A release whose speed
// along the axis lies strictly between the two thresholds (canvas units a second) is a flick and
// moves at once to page GetId(-1) for a positive speed, GetId(1) for a negative one; any other
// release waits, frame by frame, until the view has slowed to the lower threshold and then
// centres the page current at that moment. A drag begin stops both.
class UiSnapScroll : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<UiSnapScroll>& t);

    // Called by UiScrollBase::Init. With `_autoCorrectOnInit`, centres page 0 after 0.2 s of
    // unscaled time (counted from when this component is first enabled, if it is not yet).
    void InitScroll();
    void GoPage(int to);
    void StopOnEndDragCoroutine();
    void OnBeginDrag(Engine::EventSystems::PointerEventData& eventData);
    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData);

    void OnEnable() override;
    void OnDestroy() override;

    bool isMoving() const { return _tweenContent.IsActive(); }

private:
    void Move(int id);
    void StartAutoCorrect();
    Engine::Async::Routine WaitForSlowDown();
    float AxisSpeed(Engine::Vector2 velocity) const;

    Engine::Tween::Ease _typeEase = Engine::Tween::Ease::Unset;
    float _minThresholdVelocity = 1000;
    float _maxThresholdVelocity = 5000;
    float _tweenDuration = 0.4f;
    bool _autoCorrectOnInit = false;
    bool _autoCorrectPending = false;
    Engine::Ref<UiScrollBase> _uiScrollBase;
    Engine::Async::RoutineHandle _onEndDrag;
    Engine::Vector2 _inverseDistance;
    Engine::Vector2 _rectVelocity;
    Engine::Tween::Tweener _tweenContent;
    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
    Engine::Ref<Engine::RectTransform> _scrollContent;
};

}  // namespace Scroll::UI
