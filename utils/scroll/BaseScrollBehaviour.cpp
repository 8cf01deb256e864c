/*
 * Moves a root so that one of its items comes to rest at coordinate 0, driven by drags, inertia
 * and tweens. The configuration has to be set before the content root, which triggers the layout
 * and creates the modifiers that are switched on. A drag records its starting values and follows
 * each point from them; a release or a scroll to a target replaces the one move tween. When that
 * ends, the current item is chosen, the views are told and a snap may follow. Modifiers and the
 * hiding of distant items hang on one delegate, invoked after content moves.
 */
#include "utils/scroll/BaseScrollBehaviour.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "utils/scroll/ScrollResizingModifier.h"
#include "utils/scroll/ScrollSnappingModifier.h"

namespace Scroll {

using Interfaces::IContentView;
using Interfaces::IScrollModifier;

namespace {

// The % operator keeps the sign of its left side, so count is added and the remainder taken again:
// with count 5, index -1 gives 4 and index 7 gives 2. A count of 0 returns the index unchanged
// instead of dividing by zero.
int WrapIndex(int index, int count) {
    return count == 0 ? index : ((index % count) + count) % count;
}

// Adding and removing each build their own listener, so removal relies on two listeners for the
// same modifier and method comparing equal.
Engine::Listener<> UpdateOf(IScrollModifier& modifier) {
    return Engine::Listener<>::Of(&modifier, &IScrollModifier::UpdateContentPosition);
}

}  // namespace

BaseScrollBehaviour::BaseScrollBehaviour() {
    // The lambda takes a weak pointer because a shared one would keep the token alive, and the
    // expiry check could then never succeed.
    std::weak_ptr<int> alive = _lifetime;
    _tapCallback = [alive, this](int id, float duration, Engine::Tween::Ease ease,
                                 std::function<void()> complete) {
        if (!alive.expired()) ScrollContentToTargetById(id, duration, ease, std::move(complete));
    };
}

BaseScrollBehaviour::~BaseScrollBehaviour() {
    // The tween's callbacks capture this, so the tween must not run on after the behaviour is
    // gone.
    _moveTween.Kill();
}

std::unique_ptr<ScrollResizingModifier> BaseScrollBehaviour::CreateResizingModifier() {
    return nullptr;
}

void BaseScrollBehaviour::SetScrollConfiguration(BaseScrollConfiguration& configuration) {
    _scrollConfiguration = &configuration;
}

void BaseScrollBehaviour::SetContentRoot(Engine::Transform& root, Interfaces::IContentHolder& holder) {
    _rootTransform = &root;
    _contentHolder = &holder;
    InitScroll();
}

void BaseScrollBehaviour::InitScroll() {
    // SetContentRoot is the only caller, so setting the configuration afterwards does not start
    // the layout by itself.
    if (!IsReady()) return;
    // The items come first because each modifier created below is handed the filled _childObjects.
    InitChildObjects();
    ConfigureInfiniteScroll();
    ConfigureSnappingScroll();
    ConfigureResizingScroll();
    TurnOffNeedlessObjects();
    const auto turnOff = Engine::Listener<>::Of(this, &BaseScrollBehaviour::TurnOffNeedlessObjects);
    // Taking the listener out and adding it again puts it behind the modifiers just created, so
    // visibility is judged on the positions they have set. It also avoids a second registration
    // when the root is set again.
    _updateContentPositionHandler.Remove(turnOff);
    _updateContentPositionHandler.Add(turnOff);
    OnInitScroll();
}

void BaseScrollBehaviour::InitChildObjects() {
    _contentViews = _contentHolder->GetContentViews();
    const int count = static_cast<int>(_contentViews.size());
    _childObjects.assign(_contentViews.size(), nullptr);
    // Removing items may leave the current id behind the last one: the nearest item takes over.
    _currentIdOfObject = count == 0 ? 0 : Engine::Mathf::Clamp(_currentIdOfObject, 0, count - 1);
    const BaseScrollConfiguration& configuration = *_scrollConfiguration;
    const int before = configuration.countObjectsCreatedBeforeCurrent();
    for (int i = 0; i < count; ++i) {
        // With 5 items, current id 1 and 2 items before it, i = 0 ... 4 gives ids 4, 0, 1, 2, 3 at
        // places -2 ... 2, so the current item gets place 0.
        const int id = WrapIndex(_currentIdOfObject - before + i, count);
        IContentView* view = _contentViews[id].Get();
        // A destroyed view leaves an empty entry in _childObjects, so that indices and ids stay
        // equal.
        if (view == nullptr) continue;
        view->SetIdOfObject(id);
        view->SubscribeToTap(_tapCallback);
        Engine::Transform& item = view->GetTransform();
        _childObjects[id] = &item;
        SetObjectStartPosition(item, i - before);
        if (configuration.isScrollShouldResizing) {
            SetInitialScale(id, id == _currentIdOfObject ? configuration.objectMaxSizeValue()
                                                         : configuration.objectMinSizeValue());
        }
    }
    if (IContentView* current = CurrentView()) current->OnCenterPosition();
    CreateBorder();
    ChildsInitialized();
}

IContentView* BaseScrollBehaviour::CurrentView() const {
    const bool inRange =
        _currentIdOfObject >= 0 && _currentIdOfObject < static_cast<int>(_contentViews.size());
    return inRange ? _contentViews[_currentIdOfObject].Get() : nullptr;
}

void BaseScrollBehaviour::ChangeCurrentIdOfObject(int id) {
    const int wrapped = WrapIndex(id, static_cast<int>(_childObjects.size()));
    // Wrapping comes before the comparison: with 5 items and current id 0, asking for 5 changes
    // nothing and raises nothing. The new id is stored before the event, so listeners that read it
    // back see the new value.
    if (wrapped == _currentIdOfObject) return;
    _currentIdOfObject = wrapped;
    _changedCurrentObjectId.Invoke(wrapped);
}

// True means that _scrollSnappingModifierRealize is set and may be used at once. With snapping on,
// the root must already be set, because creating the modifier dereferences it.
bool BaseScrollBehaviour::HasSnapModifier() {
    if (!_scrollConfiguration || !_scrollConfiguration->isScrollSnapping) {
        DestroyModifier(_scrollSnappingModifier, [this] { _scrollSnappingModifierRealize = nullptr; });
        return false;
    }
    ConfigureSnappingScroll();
    return true;
}

bool BaseScrollBehaviour::HasInfiniteModifier() {
    if (!_scrollConfiguration || !_scrollConfiguration->isScrollInfinite) {
        // The travel limits are measured again before clamping resumes.
        DestroyModifier(_scrollInfiniteModifier, [this] { CreateBorder(); });
        return false;
    }
    ConfigureInfiniteScroll();
    return true;
}

bool BaseScrollBehaviour::HasResizeModifier() {
    if (!_scrollConfiguration || !_scrollConfiguration->isScrollShouldResizing) {
        // The modifier may leave items at various sizes, so dropping it brings them all to the
        // maximum size. This runs only when there was a modifier; a scroll that never scaled keeps
        // its items' scales.
        DestroyModifier(_scrollResizingModifier, [this] {
            const float size = _scrollConfiguration ? _scrollConfiguration->objectMaxSizeValue() : 1.f;
            for (const auto& item : _childObjects) {
                if (Engine::Transform* transform = item.Get()) transform->SetLocalScale({size, size, size});
            }
        });
        return false;
    }
    ConfigureResizingScroll();
    return true;
}

void BaseScrollBehaviour::ConfigureInfiniteScroll() {
    // An existing modifier is kept, so the calls at each drag begin do not register a second
    // listener.
    if (_scrollInfiniteModifier || !_scrollConfiguration->isScrollInfinite) return;
    _scrollInfiniteModifier = CreateInfiniteModifier();
    SetScrollBehaviour(*_scrollInfiniteModifier);
}

void BaseScrollBehaviour::ConfigureSnappingScroll() {
    if (_scrollSnappingModifier || !_scrollConfiguration->isScrollSnapping) return;
    std::unique_ptr<ScrollSnappingModifier> modifier = CreateSnappingModifier();
    modifier->SetSnappingModifierParameters(*_rootTransform,
                                            _scrollConfiguration->snapAnimationDurationClampValue(),
                                            _scrollConfiguration->animationCurveEase());
    // The slot knows only the interface, while OnStartScroll and SnappingContent need the concrete
    // type. The pointer is taken before the move, which leaves the local one empty, and is cleared
    // when the modifier is dropped.
    _scrollSnappingModifierRealize = modifier.get();
    _scrollSnappingModifier = std::move(modifier);
    SetScrollBehaviour(*_scrollSnappingModifier);
}

void BaseScrollBehaviour::ConfigureResizingScroll() {
    if (_scrollResizingModifier || !_scrollConfiguration->isScrollShouldResizing) return;
    std::unique_ptr<ScrollResizingModifier> modifier = CreateResizingModifier();
    if (!modifier) return;
    modifier->SetObjectSize(_scrollConfiguration->objectMinSizeValue(),
                            _scrollConfiguration->objectMaxSizeValue());
    _scrollResizingModifier = std::move(modifier);
    SetScrollBehaviour(*_scrollResizingModifier);
}

void BaseScrollBehaviour::SetScrollBehaviour(IScrollModifier& modifier) {
    modifier.SetScrollType(_scrollConfiguration->scrollType());
    modifier.SetDistanceBetweenObjects(_scrollConfiguration->distanceObjectsValue());
    modifier.SetScrollingObjects(_childObjects);
    // Subscribing comes last, because from here on any content move calls the modifier, which
    // needs its type, distance and items by then.
    _updateContentPositionHandler.Add(UpdateOf(modifier));
}

void BaseScrollBehaviour::DestroyModifier(std::unique_ptr<IScrollModifier>& slot,
                                          const std::function<void()>& onComplete) {
    if (!slot) return;
    // The listener is built from the modifier's address, so it has to be removed while the
    // modifier still exists; otherwise the next content move would call a deleted object.
    _updateContentPositionHandler.Remove(UpdateOf(*slot));
    slot.reset();
    if (onComplete) onComplete();
}

void BaseScrollBehaviour::UpdateContent() {
    if (!IsReady()) return;
    OnUpdateContent();
    InitChildObjects();
    for (auto* slot : {&_scrollInfiniteModifier, &_scrollSnappingModifier, &_scrollResizingModifier}) {
        // Modifiers that exist are kept and only receive the new item list, as InitChildObjects
        // has just rebuilt it.
        if (*slot) (*slot)->SetScrollingObjects(_childObjects);
    }
    TurnOffNeedlessObjects();
}

void BaseScrollBehaviour::ForEachView(void (IContentView::*notify)()) {
    const auto views = _contentViews;  // a view's handler may change the items
    for (const auto& view : views) {
        // Each reference is resolved right before its call, since the handler of an earlier view
        // may have destroyed this one.
        if (IContentView* live = view.Get()) (live->*notify)();
    }
}

void BaseScrollBehaviour::OnBeginScroll(Engine::Vector2 point) {
    if (!CanScroll()) return;
    HasInfiniteModifier();
    HasResizeModifier();
    // A drag takes over from a running motion: the tween is stopped, and wherever the root stands
    // now becomes the base of the drag.
    _moveTween.Kill();
    // Both values start equal, so a press released without any movement has no displacement and
    // gives no inertia.
    _startPressValue = _pressValue = DragValue(point);
    _contentBeginDragValue = Coordinate(*_rootTransform);
    _startDragTime = Engine::Time::time();
    ForEachView(&IContentView::OnStartScroll);
    if (HasSnapModifier()) _scrollSnappingModifierRealize->OnStartScroll();
}

void BaseScrollBehaviour::OnContinueScroll(Engine::Vector2 point) {
    if (!CanScroll()) return;
    const float pressValue = DragValue(point);
    const float target = DragTarget(pressValue);
    _pressValue = pressValue;
    MoveContent(target);
    OnUpdateContentPosition();
}

float BaseScrollBehaviour::DragTarget(float pressValue) {
    // With the root at 10 when the drag began, a press moving from 100 to 130 and a factor of 0.5,
    // the target is 10 + 30 * 0.5 = 25. Measuring from the begin keeps rounding from adding up,
    // and after overshooting a limit the drag must come back by the same amount before the content
    // moves again.
    return _contentBeginDragValue + (pressValue - _startPressValue) * _scrollConfiguration->clampDragValue();
}

void BaseScrollBehaviour::OnEndScroll(Engine::Vector2) {
    if (!CanScroll()) return;
    _endDragTime = Engine::Time::time();
    OnUpdateContentPosition();
    OnInertialScroll();
}

void BaseScrollBehaviour::AddScrollSpeed(float speed) {
    // The speed is a distance for one step, not for one second; the inertia tween calls this once
    // per update.
    if (_rootTransform) MoveContent(Coordinate(*_rootTransform) + speed);
}

float BaseScrollBehaviour::InertiaSpeed() const {
    const BaseScrollConfiguration& configuration = *_scrollConfiguration;
    const float dragTime = _endDragTime - _startDragTime;
    // A displacement of 30 with a speed factor of 2 and a frame of 0.02 s gives 1.2; over a drag
    // of 0.2 s this is a speed of 6. A restriction of 4 cuts it to 4, or to -4 for a drag the
    // other way.
    const float perFrame = (_pressValue - _startPressValue) * configuration.clampSpeedValue() *
                           Engine::Time::unscaledDeltaTime();
    float speed = 0;
    // A release in the drag's first frame has no duration: any movement counts as infinitely
    // fast (and is capped below), none as no speed at all.
    if (perFrame != 0 && !std::isnan(perFrame)) {
        speed = dragTime > 0 ? perFrame / dragTime
                             : std::copysign(std::numeric_limits<float>::infinity(), perFrame);
    }
    const float restriction = configuration.inertiaRestriction();
    if (std::fabs(speed) > restriction) speed = speed >= 0 ? restriction : -restriction;
    return speed;
}

void BaseScrollBehaviour::OnInertialScroll() {
    _inertiaSpeed = InertiaSpeed();
    // Faster releases glide for longer: a speed of -4 with a delay factor of 0.25 gives 1 second.
    // The absolute value keeps the duration positive for drags in the negative direction.
    CreateInertia(0, std::fabs(_inertiaSpeed) * _scrollConfiguration->clampInertiaDelayValue());
}

void BaseScrollBehaviour::CreateInertia(float targetSpeed, float duration) {
    // An infinite restriction would let the infinite speed of a first-frame release through; the
    // check keeps such values from reaching the root's position.
    if (!std::isfinite(targetSpeed) || !std::isfinite(duration) || !std::isfinite(_inertiaSpeed)) return;
    // The tween changes only the speed; the update callback turns each value into movement, so the
    // content slows down as the speed nears its target.
    _moveTween = Engine::Tween::To([this] { return _inertiaSpeed; }, [this](float value) { _inertiaSpeed = value; },
                                   targetSpeed, duration)
                     .SetTarget(*_rootTransform)
                     .SetEase(_scrollConfiguration->animationCurveEase())
                     .OnUpdate([this] {
                         AddScrollSpeed(_inertiaSpeed);
                         OnUpdateContentPosition();
                     })
                     .OnComplete([this] { CompleteMove(); });
}

void BaseScrollBehaviour::CompleteMove() {
    // The current id is settled first, because both the centre notice to the views and the snap
    // refer to it.
    UpdateCurrentId();
    TellViewsMoveEnded();
    OnCompleteMove();
}

void BaseScrollBehaviour::TellViewsMoveEnded() {
    ForEachView(&IContentView::OnEndScroll);
    if (IContentView* current = CurrentView()) current->OnCenterPosition();
}

void BaseScrollBehaviour::OnCompleteMove() {
    if (HasSnapModifier()) {
        _scrollSnappingModifierRealize->SnappingContent(_currentIdOfObject,
                                                        [this] { OnUpdateContentPosition(); });
    }
}

void BaseScrollBehaviour::SelectNearestItem(bool preferHigherId) {
    // Distances this close count as equal: angles read back from rotations carry rounding noise.
    constexpr float kTie = 1e-4f;
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (int id = 0; id < static_cast<int>(_childObjects.size()); ++id) {
        const Engine::Transform* item = _childObjects[id].Get();
        if (item == nullptr) continue;
        const float distance = std::fabs(Coordinate(*item));
        // The first live item is taken whatever its distance. For coordinates -5 and 5 the lower
        // id stays, as 5 < 5 - 1e-4 is false; with preferHigherId the later one replaces it, as 5
        // <= 5 + 1e-4 holds.
        if (nearest < 0 || (preferHigherId ? distance <= best + kTie : distance < best - kTie)) {
            best = distance;
            nearest = id;
        }
    }
    // Without a live item the current id stays as it is.
    if (nearest >= 0) ChangeCurrentIdOfObject(nearest);
}

void BaseScrollBehaviour::TurnOffNeedlessObjects() {
    if (!_scrollConfiguration) return;
    const float border = _scrollConfiguration->hideObjectBorderPosition();
    for (const auto& item : _childObjects) {
        if (Engine::Transform* transform = item.Get()) {
            // The comparison is strict, so an item exactly on the border is hidden. Inactive items
            // are tested too, which is how they come back once they are near enough.
            transform->gameObject().SetActive(std::fabs(Coordinate(*transform)) < border);
        }
    }
}

void BaseScrollBehaviour::ScrollContentToTargetById(int id, float duration, Engine::Tween::Ease ease,
                                                    std::function<void()> complete) {
    // Ids are not wrapped here, unlike in ChangeCurrentIdOfObject: -1 does nothing instead of
    // choosing the last item, and the callback does not run either.
    if (!CanScroll() || id < 0 || id >= static_cast<int>(_childObjects.size())) return;
    if (const Engine::Transform* item = _childObjects[id].Get()) {
        ScrollContentToTarget(CentringTarget(*item), duration, ease, std::move(complete));
    }
}

void BaseScrollBehaviour::ScrollContentToTarget(Engine::Vector3 target, float duration,
                                                Engine::Tween::Ease ease, std::function<void()> complete) {
    if (!CanScroll()) return;
    // The previous motion is stopped first, so that two tweens do not pull the root towards
    // different targets.
    _moveTween.Kill();
    StartMove(TweenRoot(target, duration), ease, std::move(complete));
}

Engine::Tween::Tweener BaseScrollBehaviour::StartMove(Engine::Tween::Tweener tween, Engine::Tween::Ease ease,
                                                      std::function<void()> complete) {
    _moveTween = tween.SetEase(ease)
                     .OnStart([this] { ForEachView(&IContentView::OnStartScroll); })
                     .OnUpdate([this] { OnUpdateContentPosition(); })
                     .OnComplete([this, complete = std::move(complete)] {
                         // Completing comes before the caller's callback, which therefore sees the
                         // final current id and may find a snap already begun.
                         CompleteMove();
                         if (complete) complete();
                     });
    return _moveTween;
}

void BaseScrollBehaviour::OnPauseScroll(bool isPause) {
    if (!CanScroll()) return;
    _moveTween.Kill();
    _contentBeginDragValue = Coordinate(*_rootTransform);
    // Resuming does not take up the stopped motion again; the scroll settles on a current item
    // from where it stands, with a snap when snapping is on.
    if (!isPause) CompleteMove();
}

}  // namespace Scroll
