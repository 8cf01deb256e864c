#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Scrolling {

// The menu's scroll-in, on the first menu start of a run only: with the input event system's
// object inactive, `_scrollTarget` starts at world x `_scrollFromX` (its y and z kept) and moves
// to x 0 in `_scrollDuration` seconds with `_scrollEase`; then input comes back. Later starts
// show the menu at its place at once. Destroying the component mid-way stops the tween where it
// is.
class ScrollThroughMenuLogic : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScrollThroughMenuLogic>& t);

    // Whether the scroll-in has run in the current run (world).
    static bool ShowedInThisSession();

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> _scrollTarget;
    Engine::Ref<Engine::GameObject> _eventSystem;
    float _scrollFromX = 130;
    float _scrollDuration = 0;
    Engine::Tween::Ease _scrollEase = Engine::Tween::Ease::Unset;
    Engine::Tween::Tweener _scrollTween;
};

}  // namespace Curova::Scrolling
