#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "game/shell/scroll/ICentrable.h"
#include "game/shell/scroll/IContentView.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu::Scrolling {

class SelectedScrollContent;

// The view of one carousel item: turns what the carousel tells it into the scene's events
// (_onScrollStart with the item's world position, _onScrollEnd, _onCenterPosition,
// _notOnCenterPosition) and remembers whether it is the current item. Taps are the scene's
// business: SelectScrollContentView makes this item the selected one.
class ScrollContentView : public Engine::Behaviour,
                          public Curova::Scrolling::Interfaces::IContentView,
                          public Curova::Scrolling::Interfaces::ICentrable {
public:
    static void Reflect(Engine::TypeBuilder<ScrollContentView>& t);

    void Start() override;

    void SetIdOfObject(int id) override { _objectId = id; }
    void OnStartScroll() override;
    void OnEndScroll() override;
    void OnCenterPosition() override;
    void NotOnCenterPosition() override;
    // The carousel's items are not brought to the centre by a tap.
    void SubscribeToTap(Curova::Scrolling::Interfaces::ScrollToTargetCallback) override {}
    Engine::Transform& GetTransform() override { return transform(); }
    bool IsCentral() const override { return _onCenter; }

    // Makes this item the scene's selected one (SelectedScrollContent).
    void SelectScrollContentView();

    int objectId() const { return _objectId; }

private:
    Engine::Event<> _onCenterPosition;
    Engine::Event<> _notOnCenterPosition;
    Engine::Event<> _onScrollEnd;
    Engine::Event<Engine::Vector2> _onScrollStart;
    Engine::Ref<SelectedScrollContent> _selectedScrollContent;
    bool _onCenter = false;
    int _objectId = 0;
};

}  // namespace Curova::Menu::Scrolling
