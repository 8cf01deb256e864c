#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "engine/delegates/Listener.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"
#include "utils/scroll/BaseScrollConfiguration.h"
#include "utils/scroll/IContentHolder.h"
#include "utils/scroll/IPauseScrollBehaviour.h"
#include "utils/scroll/IScrollBehaviour.h"
#include "utils/scroll/IScrollModifier.h"

namespace Scroll {

class ScrollSnappingModifier;
class ScrollResizingModifier;

// What the linear scroll and the wheel share. Each item has a coordinate (the linear scroll's
// axis position, the wheel's signed angle); the centre is coordinate 0. A drag moves the root by
// the drag's displacement times ClampDragValue (kept within the travel limits unless the scroll
// wraps around); a release carries it on with a decaying inertia tween; every motion ends in
// CompleteMove, which picks the item nearest the centre and may start a snap to it. The
// configuration's switches are followed live: wrap-around and scaling at each drag begin,
// wrap-around also at each move, snapping at each completion.
//
// Motion runs through tweens of the root that die with it; destroying the behaviour kills them.
// Main thread only.
class BaseScrollBehaviour : public Interfaces::IScrollBehaviour, public Utils::Scroll::IPauseScrollBehaviour {
public:
    BaseScrollBehaviour();
    ~BaseScrollBehaviour() override;
    BaseScrollBehaviour(const BaseScrollBehaviour&) = delete;
    BaseScrollBehaviour& operator=(const BaseScrollBehaviour&) = delete;

    Engine::Delegate<int>& changedCurrentObjectId() override { return _changedCurrentObjectId; }
    void SetCurrentIdOfObject(int id) override { _currentIdOfObject = id; }
    void SetContentRoot(Engine::Transform& root, Interfaces::IContentHolder& holder) override;
    void SetScrollConfiguration(BaseScrollConfiguration& configuration) override;
    void OnBeginScroll(Engine::Vector2 point) override;
    void OnContinueScroll(Engine::Vector2 point) override;
    // The release point is not used: the last point of OnContinueScroll counts.
    void OnEndScroll(Engine::Vector2 point) override;
    void UpdateContent() override;
    void OnPauseScroll(bool isPause) override;

    int currentIdOfObject() const { return _currentIdOfObject; }
    // Sets the current id, wrapped into the items' range, and raises changedCurrentObjectId when
    // it changed.
    void ChangeCurrentIdOfObject(int id);

    // Moves the root so that item `id` comes to the centre, unclamped; the views hear
    // OnStartScroll when it starts; then CompleteMove and `complete`. Unknown ids do nothing.
    void ScrollContentToTargetById(int id, float duration, Engine::Tween::Ease ease,
                                   std::function<void()> complete = {});
    // The same towards a target of the root itself: the world position of the linear scroll's
    // root, the Euler angles of the wheel's.
    void ScrollContentToTarget(Engine::Vector3 target, float duration, Engine::Tween::Ease ease,
                               std::function<void()> complete = {});

    // Raised whenever the content has moved: the modifiers follow it, then the items outside the
    // visible border are deactivated.
    void SubscribeToUpdateContent(const Engine::Listener<>& action) {
        _updateContentPositionHandler.Add(action);
    }
    void UnSubscribeToUpdateContent(const Engine::Listener<>& action) {
        _updateContentPositionHandler.Remove(action);
    }

    // Travel limits of the root's coordinate are -maxBorder ... -minBorder.
    float minBorder() const { return _minBorder; }
    float maxBorder() const { return _maxBorder; }
    // Item transforms indexed by id; entries read empty once an item is destroyed.
    const std::vector<Engine::Ref<Engine::Transform>>& childObjects() const { return _childObjects; }

protected:
    // Hooks for derived scrolls, empty here: after the layout is set up (InitScroll), after the
    // items are laid out and the travel limits measured, and before items added or removed are
    // laid out again (UpdateContent).
    virtual void OnInitScroll() {}
    virtual void ChildsInitialized() {}
    virtual void OnUpdateContent() {}

    // Whether drags, moves to a target and pauses act: here once the scroll has its
    // configuration, root and holder.
    virtual bool CanScroll() const { return IsReady(); }
    bool IsReady() const { return _scrollConfiguration && _rootTransform && _contentHolder; }
    // The root's coordinate a drag step to `pressValue` asks for, before the travel limits; runs
    // before `_pressValue` takes the new value. Here the drag's whole displacement from its begin
    // times ClampDragValue, added to the root's coordinate at the begin.
    virtual float DragTarget(float pressValue);
    // Starts the motion that follows a release: here an inertia tween from the release speed
    // (InertiaSpeed) down to 0.
    virtual void OnInertialScroll();
    // What the views hear when a motion has ended: here every view's OnEndScroll, then the
    // current item's OnCenterPosition.
    virtual void TellViewsMoveEnded();
    // Runs last when a motion has ended: here a snap to the current item when snapping is on.
    virtual void OnCompleteMove();
    // The views in id order (entries read empty once a view is destroyed).
    const std::vector<Engine::Ref<Interfaces::IContentView>>& contentViews() const { return _contentViews; }

    // The item's (or root's) coordinate along the scroll.
    virtual float Coordinate(const Engine::Transform& transform) const = 0;
    // Puts the root at `coordinate`, within the travel limits unless the scroll wraps around.
    virtual void MoveContent(float coordinate) = 0;
    // The part of a drag point that moves the content.
    virtual float DragValue(Engine::Vector2 point) const = 0;
    // The target of the root that brings `item` to the centre.
    virtual Engine::Vector3 CentringTarget(const Engine::Transform& item) const = 0;
    // A tween of the root to a target given as by CentringTarget.
    virtual Engine::Tween::Tweener TweenRoot(Engine::Vector3 target, float duration) = 0;
    virtual void SetObjectStartPosition(Engine::Transform& item, int multiplier) = 0;
    virtual void SetInitialScale(int, float) {}
    virtual void CreateBorder() = 0;
    virtual void UpdateCurrentId() = 0;
    virtual std::unique_ptr<Interfaces::IScrollModifier> CreateInfiniteModifier() = 0;
    virtual std::unique_ptr<ScrollSnappingModifier> CreateSnappingModifier() = 0;
    // Null for a scroll without scaling.
    virtual std::unique_ptr<ScrollResizingModifier> CreateResizingModifier();

    // Each returns its switch and adds or drops the modifier to match.
    bool HasSnapModifier();
    bool HasInfiniteModifier();
    bool HasResizeModifier();

    // Makes current the item with the smallest |coordinate|: of equally near ones (within 1e-4)
    // the lowest id, or the highest with `preferHigherId`.
    void SelectNearestItem(bool preferHigherId);
    void CompleteMove();
    void OnUpdateContentPosition() { _updateContentPositionHandler.Invoke(); }
    void AddScrollSpeed(float speed);
    // Coordinate change per frame at the start of the inertia: the drag's mean speed times
    // ClampSpeedValue and the last frame's unscaled duration, capped at InertiaRestriction. A
    // release in the drag's first frame counts any movement as infinitely fast (so it is capped)
    // and none as no speed.
    float InertiaSpeed() const;
    // Tweens the inertia speed from its present value to `targetSpeed` over `duration` with the
    // configured ease; every step moves the content by it, and the end completes the move. It
    // becomes the move tween. A speed or duration that is infinite or not a number starts nothing.
    void CreateInertia(float targetSpeed, float duration);
    // Makes `tween` (of the root, eased with `ease`) the move tween: the views hear OnStartScroll
    // when it starts, every step is a content move, and its end completes the move, then runs
    // `complete`.
    Engine::Tween::Tweener StartMove(Engine::Tween::Tweener tween, Engine::Tween::Ease ease,
                                     std::function<void()> complete);

    Engine::Ref<BaseScrollConfiguration> _scrollConfiguration;
    Engine::Ref<Engine::Transform> _rootTransform;
    std::vector<Engine::Ref<Engine::Transform>> _childObjects;
    float _minBorder = 0;
    float _maxBorder = 0;
    Engine::Tween::Tweener _moveTween;
    float _startDragTime = 0;
    float _endDragTime = 0;
    // Drag values (DragValue of the points): at the begin and at the latest step; and the root's
    // coordinate the drag asks for, before the travel limits.
    float _startPressValue = 0;
    float _pressValue = 0;
    float _contentBeginDragValue = 0;
    // The inertia's present speed, coordinate units a frame.
    float _inertiaSpeed = 0;

private:
    void InitScroll();
    void InitChildObjects();
    void ConfigureInfiniteScroll();
    void ConfigureSnappingScroll();
    void ConfigureResizingScroll();
    void SetScrollBehaviour(Interfaces::IScrollModifier& modifier);
    // Detaches and drops the slot's modifier; `onComplete` runs only when there was one.
    void DestroyModifier(std::unique_ptr<Interfaces::IScrollModifier>& slot,
                         const std::function<void()>& onComplete);
    void TurnOffNeedlessObjects();
    void ForEachView(void (Interfaces::IContentView::*notify)());
    // The current item's view; null without items (or when an id set from outside is out of range).
    Interfaces::IContentView* CurrentView() const;

    Engine::Delegate<int> _changedCurrentObjectId;
    std::unique_ptr<Interfaces::IScrollModifier> _scrollInfiniteModifier;
    std::unique_ptr<Interfaces::IScrollModifier> _scrollSnappingModifier;
    std::unique_ptr<Interfaces::IScrollModifier> _scrollResizingModifier;
    ScrollSnappingModifier* _scrollSnappingModifierRealize = nullptr;
    Engine::Ref<Interfaces::IContentHolder> _contentHolder;
    std::vector<Engine::Ref<Interfaces::IContentView>> _contentViews;
    int _currentIdOfObject = 0;
    Engine::Delegate<> _updateContentPositionHandler;
    // Expires with the behaviour, so the tap callbacks kept by views do nothing afterwards.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
    Interfaces::ScrollToTargetCallback _tapCallback;
};

}  // namespace Scroll
