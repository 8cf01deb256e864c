#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "engine/math/Vector2.h"
#include "game/shell/scroll/Scroll.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu::Data {
class MenuScrollData;
}

namespace Curova::Menu::Scrolling {

class MenuScrollBehaviour;
class SelectedScrollContent;

// The menu's carousel: the game's scroll with the carousel's behaviour (elastic ends, the
// current item followed at every move, the scene's own layout). A release inside an elastic zone
// springs back to the current item; a coasting that runs into a zone within
// ClampInertiaDelayValue seconds of the release is cut short (and then springs back). Followers
// hear ContentMoveHandle after every move of the row, until the carousel is first deactivated.
class MenuScroll final : public Curova::Scrolling::Scroll {
public:
    static void Reflect(Engine::TypeBuilder<MenuScroll>& t);

    void OnEnable() override;
    void OnDisable() override;

    // Scrolls to the selected item in the data's StartScrollDuration, sine in and out.
    void ScrollToSelectedContent();
    // The same at once (in the next tween step).
    void ScrollToSelectedContentInstantly();
    // Puts the row at `position` and tells the listeners it moved; infinite or undefined
    // positions are ignored.
    void SetScrollPosition(Engine::Vector2 position);
    void ForceStopScrolling();
    // The intro: with the scene's input event system switched off, the row's local position goes
    // to (-17, 0), then (70, 0), then `endPosition` (0.25 s linear, 1.4 s exponential in and out,
    // 0.3 s circular in and out), and input comes back. Nobody waits for it; it ends with the
    // carousel, which then leaves the event system alone.
    void DoStartScrollAnimation(Engine::Vector2 endPosition);

    // `id` wrapped into the items: -1 of 5 is 4.
    int GetContentId(int id) const;

    Engine::Delegate<>& ContentMoveHandle() { return _contentMoveHandle; }
    // Null until the carousel has woken.
    MenuScrollBehaviour* menuScrollBehaviour() const;
    int contentsCount() const { return _contentsCount; }

protected:
    void OnAwake() override;
    void OnInitScrollBehaviour() override;

private:
    void OnContentMove() { _contentMoveHandle.Invoke(); }
    void OnBeginScroll(Engine::Vector2 point);
    void OnEndScroll(Engine::Vector2 point);
    void SubscribeToInput(bool subscribe);
    // Waits until the coasting runs into an elastic zone, then cuts it short.
    Engine::Async::Routine ClampInertiaInElasticZone();
    Engine::Async::Task<> StartScrollAnimation(Engine::Vector2 endPosition);

    Engine::Delegate<> _contentMoveHandle;
    Engine::Ref<Data::MenuScrollData> _scrollData;
    Engine::Ref<SelectedScrollContent> _selectedContent;
    int _contentsCount = 0;
};

}  // namespace Curova::Menu::Scrolling
