/*
 * Runs the menu's carousel by turning input events and outside calls into commands for a
 * MenuScrollBehaviour, which moves the row. OnAwake creates that behaviour from the tuning data,
 * and OnInitScrollBehaviour gives it the starting item and the row. After a release, routines
 * owned by the component watch for the coasting to reach an elastic zone; the next touch stops
 * them. The intro is a separate task, tied to the component's destruction rather than to those
 * routines.
 */
#include "game/shell/menu/MenuScroll.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/Routine.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/EventSystem.h"
#include "game/shell/menu/MenuScrollBehaviour.h"
#include "game/shell/menu/MenuScrollData.h"
#include "game/shell/menu/SelectedScrollContent.h"
#include "utils/scroll/ScrollInput.h"

namespace Curova::Menu::Scrolling {
namespace {

using Engine::Tween::Ease;

// The legs of the intro before the last one: where the row's local position goes, how fast.
struct IntroLeg {
    Engine::Vector3 target;
    float duration;
    Ease ease;
};
constexpr IntroLeg kIntroLegs[] = {{{-17, 0, 0}, 0.25f, Ease::Linear}, {{70, 0, 0}, 1.4f, Ease::InOutExpo}};
constexpr float kIntroLastLegDuration = 0.3f;

}  // namespace

void MenuScroll::Reflect(Engine::TypeBuilder<MenuScroll>& t) {
    t.Base<Curova::Scrolling::Scroll>()
        .Field("_scrollData", &MenuScroll::_scrollData)
        .Field("_selectedContent", &MenuScroll::_selectedContent)
        .Method("ScrollToSelectedContent", &MenuScroll::ScrollToSelectedContent)
        .Method("ScrollToSelectedContentInstantly", &MenuScroll::ScrollToSelectedContentInstantly)
        .Method("SetScrollPosition", &MenuScroll::SetScrollPosition)
        .Method("ForceStopScrolling", &MenuScroll::ForceStopScrolling)
        .Method("DoStartScrollAnimation", &MenuScroll::DoStartScrollAnimation);
}

// The cast holds because OnAwake sets no other kind of behaviour; a different one passed to
// SetScrollBehaviour would make it undefined.
MenuScrollBehaviour* MenuScroll::menuScrollBehaviour() const {
    return static_cast<MenuScrollBehaviour*>(scrollBehaviour());
}

void MenuScroll::OnAwake() {
    // Without the data no behaviour is created, which is why the methods below test for null
    // before using it.
    if (!_scrollData) {
        Engine::Log::Error("[MenuScroll] The carousel needs its _scrollData", this);
        return;
    }
    SetScrollBehaviour(std::make_unique<MenuScrollBehaviour>(*_scrollData));
}

void MenuScroll::OnInitScrollBehaviour() {
    MenuScrollBehaviour& behaviour = *menuScrollBehaviour();
    // Counted before GetContentId is called, which wraps by this number and answers 0 while it is
    // 0.
    _contentsCount = rootTransform()->childCount();
    behaviour.SubscribeToUpdateContent(Engine::Listener<>::Of(this, &MenuScroll::OnContentMove));
    const int selected = _selectedContent ? _selectedContent->SelectedContentId() : 0;
    // Starts the row some items before the selected one, wrapping past the first. With 5 items,
    // item 1 selected and a count of 3, 1 - 3 = -2 becomes item 3.
    behaviour.SetCurrentIdOfObject(GetContentId(selected - _scrollData->ScrollThroughContentCount()));
    behaviour.SetContentRoot(*rootTransform(), *contentHolder());
}

int MenuScroll::GetContentId(int id) const {
    if (_contentsCount <= 0) return 0;
    // In C++ the remainder takes the sign of `id`: -7 % 5 is -2, and adding 5 gives 3.
    const int remainder = id % _contentsCount;
    return remainder < 0 ? remainder + _contentsCount : remainder;
}

void MenuScroll::OnEnable() {
    SubscribeToInput(true);
}

void MenuScroll::OnDisable() {
    SubscribeToInput(false);
    if (MenuScrollBehaviour* behaviour = menuScrollBehaviour()) {
        // The listener was added in OnInitScrollBehaviour, and OnEnable restores only the input
        // handlers.
        behaviour->UnSubscribeToUpdateContent(Engine::Listener<>::Of(this, &MenuScroll::OnContentMove));
    }
}

void MenuScroll::SubscribeToInput(bool subscribe) {
    ::Scroll::ScrollInput* input = scrollInput();
    if (input == nullptr) return;
    if (subscribe) {
        input->endScrollHandler().Add(this, &MenuScroll::OnEndScroll);
        input->beginScrollHandler().Add(this, &MenuScroll::OnBeginScroll);
    } else {
        input->endScrollHandler().Remove(this, &MenuScroll::OnEndScroll);
        input->beginScrollHandler().Remove(this, &MenuScroll::OnBeginScroll);
    }
}

void MenuScroll::OnBeginScroll(Engine::Vector2) {
    // Ends the watch left by the previous release, which could otherwise cut the inertia during
    // the new drag.
    Engine::Async::StopAllRoutines(*this);
}

void MenuScroll::OnEndScroll(Engine::Vector2) {
    MenuScrollBehaviour* behaviour = menuScrollBehaviour();
    if (behaviour == nullptr) return;
    // Released inside an elastic zone: the row springs back at once and there is no coasting to
    // watch.
    if (behaviour->IsClamped()) {
        behaviour->ScrollToItem(behaviour->currentIdOfObject(), _scrollData->ElasticClampDuration());
        return;
    }
    Engine::Async::StartRoutine(*this, ClampInertiaInElasticZone());
    // Limits the watch. With a delay of 2 s, coasting that reaches a zone after 1.5 s is cut
    // short, while after 2.5 s nobody is watching any more.
    Engine::Async::StartDelayedCall(*this, scrollConfiguration()->clampInertiaDelayValue(),
                                    [this] { Engine::Async::StopAllRoutines(*this); });
}

Engine::Async::Routine MenuScroll::ClampInertiaInElasticZone() {
    co_await Engine::Async::WaitUntil([this] {
        const MenuScrollBehaviour* behaviour = menuScrollBehaviour();
        // A missing behaviour also ends the wait, so it is fetched and tested again before the
        // inertia is cut.
        return behaviour == nullptr || behaviour->IsClamped();
    });
    if (MenuScrollBehaviour* behaviour = menuScrollBehaviour()) behaviour->ClampInertia();
}

void MenuScroll::ScrollToSelectedContent() {
    if (MenuScrollBehaviour* behaviour = menuScrollBehaviour()) {
        // With no selected content assigned the row goes to item 0.
        behaviour->ScrollToItem(_selectedContent ? _selectedContent->SelectedContentId() : 0,
                                _scrollData->StartScrollDuration());
    }
}

void MenuScroll::ScrollToSelectedContentInstantly() {
    if (MenuScrollBehaviour* behaviour = menuScrollBehaviour()) {
        behaviour->ScrollToItem(_selectedContent ? _selectedContent->SelectedContentId() : 0, 0);
    }
}

void MenuScroll::SetScrollPosition(Engine::Vector2 position) {
    if (MenuScrollBehaviour* behaviour = menuScrollBehaviour()) behaviour->SetScrollPosition(position);
}

void MenuScroll::ForceStopScrolling() {
    if (MenuScrollBehaviour* behaviour = menuScrollBehaviour()) behaviour->ForceStopScrolling();
}

void MenuScroll::DoStartScrollAnimation(Engine::Vector2 endPosition) {
    StartScrollAnimation(endPosition).Forget();
}

Engine::Async::Task<> MenuScroll::StartScrollAnimation(Engine::Vector2 endPosition) {
    const Engine::Async::CancellationToken token = Engine::Async::GetDestroyCancellationToken(*this);
    // Held in a Ref for the whole intro, so the system switched off here is the one switched on
    // again, provided it still exists by then.
    const Engine::Ref<Engine::EventSystems::EventSystem> eventSystem = Engine::EventSystems::EventSystem::current();
    if (eventSystem) eventSystem->SetEnabled(false);
    // The last leg is built here because its target comes from the caller. The three legs take
    // 0.25 + 1.4 + 0.3 = 1.95 s together.
    IntroLeg legs[] = {kIntroLegs[0], kIntroLegs[1],
                       {{endPosition.x, endPosition.y, 0}, kIntroLastLegDuration, Ease::InOutCirc}};
    for (const IntroLeg& leg : legs) {
        MenuScrollBehaviour* behaviour = menuScrollBehaviour();
        if (behaviour == nullptr) co_return;
        co_await behaviour->ScrollContentToTargetAsync(leg.target, leg.duration, leg.ease, token);
        // The component may have been destroyed during the wait. The token is a local copy and can
        // still be asked, whereas the next round would use `this`.
        if (token.IsCancellationRequested()) co_return;
    }
    if (eventSystem) eventSystem->SetEnabled(true);
}

}  // namespace Curova::Menu::Scrolling
