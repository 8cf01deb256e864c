#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "utils/scroll/BaseScrollBehaviour.h"
#include "utils/scroll/IScrollableContent.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Scroll {

class ScrollInput;
class ScrollableContent;

// The scroll component: wires a behaviour (made by the derived component) to its configuration,
// its root (whose children are the items) and its drag input. When it wakes, with the
// configuration's SelfInitialize set, it initialises itself; otherwise its owner calls
// Initialize(). The items come from the IContentHolder beside it (a ContentHolder is added when
// there is none); a holder without views takes the root's children that carry an IContentView.
class BaseScroll : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<BaseScroll>& t);

    BaseScroll();
    ~BaseScroll() override;

    void Awake() override;
    void OnDestroy() override;

    // Initialises a scroll whose configuration turns self-initialisation off. A configuration
    // or root missing from content is reported and leaves the scroll idle.
    void Initialize();
    // Makes `item` a child of the root (world position kept), gives it a ContentView unless it
    // has an IContentView, and lays the items out again.
    void AddContent(Engine::Transform& item);
    // Detaches `item` (it becomes a scene root, world position kept), lays the rest out again and
    // destroys the item's object.
    void RemoveContent(Engine::Transform& item);

    Interfaces::IContentHolder* contentHolder() const { return _contentHolder.Get(); }
    // Null until the derived component made its behaviour.
    BaseScrollBehaviour* scrollBehaviour() const { return _scrollBehaviour.get(); }
    Interfaces::IScrollableContent* scrollableContent() const;
    Utils::Scroll::IPauseScrollBehaviour* pauseScrollBehaviour() const { return _scrollBehaviour.get(); }
    BaseScrollConfiguration* scrollConfiguration() const { return _scrollConfiguration.Get(); }
    Engine::Transform* rootTransform() const { return _rootTransform.Get(); }
    ScrollInput* scrollInput() const { return _scrollInput.Get(); }

protected:
    // Makes the behaviour (SetScrollBehaviour); runs first when the component wakes.
    virtual void OnAwake() = 0;
    // The last step of initialising: the linear scroll and the wheel hand the behaviour its root
    // and holder here (SetContentRoot). Empty here.
    virtual void OnInitScrollBehaviour() {}
    // Runs when the component is destroyed, after the drag input is let go. Empty here.
    virtual void Destroyed() {}
    // Adds the holder a scroll gets when its object has none: here a ContentHolder.
    virtual Interfaces::IContentHolder& AddContentHolder();
    void SetScrollBehaviour(std::unique_ptr<BaseScrollBehaviour> behaviour) {
        _scrollBehaviour = std::move(behaviour);
    }

private:
    void BaseComponentsInit();
    void InitScrollBehaviour();
    void Subscribe(bool subscribe);

    Engine::Ref<BaseScrollConfiguration> _scrollConfiguration;
    Engine::Ref<Engine::Transform> _rootTransform;
    Engine::Ref<ScrollInput> _scrollInput;
    Engine::Ref<Interfaces::IContentHolder> _contentHolder;
    std::unique_ptr<BaseScrollBehaviour> _scrollBehaviour;
    std::unique_ptr<ScrollableContent> _scrollableContent;
    Engine::Ref<ScrollInput> _subscribedInput;
};

}  // namespace Scroll
