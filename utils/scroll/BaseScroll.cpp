/*
 * Joins the behaviour made by a derived component to its configuration, items and drag input, and
 * undoes this when the component is destroyed. Waking lets the derived class make the behaviour
 * first, because initialising stops with an error without one. Initialising then settles the
 * holder and its views, passes on the configuration, subscribes to the input and ends with the
 * derived class's hook. The input calls the behaviour through a plain pointer, so destruction
 * unsubscribes before the behaviour is released.
 */
#include "utils/scroll/BaseScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "utils/scroll/ContentHolder.h"
#include "utils/scroll/ContentView.h"
#include "utils/scroll/ScrollInput.h"
#include "utils/scroll/ScrollableContent.h"

namespace Scroll {

using Interfaces::IContentView;

void BaseScroll::Reflect(Engine::TypeBuilder<BaseScroll>& t) {
    t.Field("_scrollConfiguration", &BaseScroll::_scrollConfiguration)
        .Field("_rootTransform", &BaseScroll::_rootTransform)
        .Field("_scrollInput", &BaseScroll::_scrollInput)
        .Method("Initialize", &BaseScroll::Initialize);
}

// Constructor and destructor are defined here because the header only forward-declares
// ScrollableContent, and a unique_ptr needs the complete type to delete it.
BaseScroll::BaseScroll() = default;
BaseScroll::~BaseScroll() = default;

Interfaces::IScrollableContent* BaseScroll::scrollableContent() const {
    return _scrollableContent.get();
}

void BaseScroll::Awake() {
    OnAwake();
    if (_scrollConfiguration && _scrollConfiguration->selfInitialize()) Initialize();
}

void BaseScroll::Initialize() {
    if (!_scrollConfiguration || !_rootTransform || !_scrollBehaviour) {
        Engine::Log::Error("[Scroll] A scroll needs its configuration and its root transform", this);
        return;
    }
    BaseComponentsInit();
    InitScrollBehaviour();
}

void BaseScroll::BaseComponentsInit() {
    Interfaces::IContentHolder* holder = GetComponent<Interfaces::IContentHolder>();
    if (holder == nullptr) holder = &AddContentHolder();
    _contentHolder = holder;
    _scrollableContent = std::make_unique<ScrollableContent>(*holder, *_scrollBehaviour);
    // A holder that already has views keeps them, so initialising again does not add the root's
    // children a second time.
    if (!holder->GetContentViews().empty()) return;
    const Engine::Transform& root = *_rootTransform;
    for (int i = 0; i < root.childCount(); ++i) {
        if (auto* view = root.GetChild(i)->GetComponent<IContentView>()) holder->AddContent(*view);
    }
}

Interfaces::IContentHolder& BaseScroll::AddContentHolder() {
    return *gameObject().AddComponent<ContentHolder>();
}

void BaseScroll::InitScrollBehaviour() {
    // The configuration has to be set before the hook below: SetContentRoot, which derived scrolls
    // call there, lays nothing out without it.
    _scrollBehaviour->SetScrollConfiguration(*_scrollConfiguration);
    Subscribe(true);
    OnInitScrollBehaviour();
}

void BaseScroll::Subscribe(bool subscribe) {
    // The handlers are removed from the input they were added to, since _scrollInput may refer to
    // another one by now. Removing before adding also keeps a repeated Initialize from subscribing
    // twice.
    if (ScrollInput* input = _subscribedInput.Get(); input != nullptr && _scrollBehaviour) {
        Interfaces::IScrollBehaviour* behaviour = _scrollBehaviour.get();
        input->beginScrollHandler().Remove(behaviour, &Interfaces::IScrollBehaviour::OnBeginScroll);
        input->continueScrollHandler().Remove(behaviour, &Interfaces::IScrollBehaviour::OnContinueScroll);
        input->endScrollHandler().Remove(behaviour, &Interfaces::IScrollBehaviour::OnEndScroll);
    }
    _subscribedInput = nullptr;
    ScrollInput* input = _scrollInput.Get();
    if (!subscribe || input == nullptr) return;
    Interfaces::IScrollBehaviour* behaviour = _scrollBehaviour.get();
    input->beginScrollHandler().Add(behaviour, &Interfaces::IScrollBehaviour::OnBeginScroll);
    input->continueScrollHandler().Add(behaviour, &Interfaces::IScrollBehaviour::OnContinueScroll);
    input->endScrollHandler().Add(behaviour, &Interfaces::IScrollBehaviour::OnEndScroll);
    _subscribedInput = input;
}

void BaseScroll::OnDestroy() {
    // The behaviour must still exist here, as its pointer identifies the handlers to remove. The
    // content was built on the behaviour, so it is released before it.
    Subscribe(false);
    Destroyed();
    // The behaviour's tweens and the views' tap callbacks end with it.
    _scrollableContent.reset();
    _scrollBehaviour.reset();
}

void BaseScroll::AddContent(Engine::Transform& item) {
    if (!_scrollableContent || !_rootTransform) return;
    item.SetParent(_rootTransform.Get(), true);
    IContentView* view = item.GetComponent<IContentView>();
    if (view == nullptr) view = item.gameObject().AddComponent<ContentView>();
    _scrollableContent->AddContent(*view);
}

void BaseScroll::RemoveContent(Engine::Transform& item) {
    // Detaching and destroying happen even when the scroll was never initialised; only the new
    // layout is skipped then.
    item.SetParent(nullptr, true);
    if (IContentView* view = item.GetComponent<IContentView>(); view != nullptr && _scrollableContent) {
        _scrollableContent->RemoveContent(*view);
    }
    Engine::World::Current().Destroy(&item.gameObject());
}

}  // namespace Scroll
