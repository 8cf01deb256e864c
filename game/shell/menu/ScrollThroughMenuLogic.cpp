/*
 * Slides the menu in once per World. The flag lives in a service of the current World and not in
 * the component, so a menu loaded again finds it set and a new World begins with it clear. Start
 * places the target at its starting x, and the tween brings it to 0 and switches the input object
 * back on when it completes.
 */
#include "game/shell/menu/ScrollThroughMenuLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"

namespace Curova::Scrolling {
namespace {

// What the scroll-in remembers for the run.
struct RunState {
    explicit RunState(Engine::World&) {}
    bool showedInThisSession = false;
};

}  // namespace

void ScrollThroughMenuLogic::Reflect(Engine::TypeBuilder<ScrollThroughMenuLogic>& t) {
    t.Field("_scrollTarget", &ScrollThroughMenuLogic::_scrollTarget)
        .Field("_eventSystem", &ScrollThroughMenuLogic::_eventSystem)
        .Field("_scrollFromX", &ScrollThroughMenuLogic::_scrollFromX)
        .Field("_scrollDuration", &ScrollThroughMenuLogic::_scrollDuration)
        .Field("_scrollEase", &ScrollThroughMenuLogic::_scrollEase);
}

bool ScrollThroughMenuLogic::ShowedInThisSession() {
    return Engine::World::Current().Service<RunState>().showedInThisSession;
}

void ScrollThroughMenuLogic::Start() {
    RunState& run = Engine::World::Current().Service<RunState>();
    if (run.showedInThisSession) return;
    // Set before the target is checked, so a start without a target also uses up the run's one
    // showing.
    run.showedInThisSession = true;
    Engine::Transform* target = _scrollTarget.Get();
    if (target == nullptr) {
        Engine::Log::Error("[ScrollThroughMenuLogic] Needs its _scrollTarget", this);
        return;
    }
    if (_eventSystem) _eventSystem->SetActive(false);
    Engine::Vector3 start = target->position();
    start.x = _scrollFromX;
    target->SetPosition(start);
    // The callback holds its own copy of the Ref instead of `this`, and tests it again at the end
    // because the object may be gone by then.
    const Engine::Ref<Engine::GameObject> eventSystem = _eventSystem;
    _scrollTween = Engine::Tween::MoveX(*target, 0, _scrollDuration).SetEase(_scrollEase).OnComplete([eventSystem] {
        if (eventSystem) eventSystem->SetActive(true);
    });
}

void ScrollThroughMenuLogic::OnDestroy() {
    _scrollTween.Kill();
}

}  // namespace Curova::Scrolling
