#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "utils/extensions/BehaviourSingleton.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Utils::NativeStore {

// A cover shown while the store opens, driven by AppStoreHandler::SetLoadingScreenState: hidden
// (inactive, transparent) until asked; showing fades it in over `_fadeAnimationTime` and its
// spinner in 2 s later; hiding fades it out and then deactivates it.
class AppStoreLoadingScreen : public BehaviourSingleton<AppStoreLoadingScreen> {
public:
    static void Reflect(Engine::TypeBuilder<AppStoreLoadingScreen>& t);

    void SetLoadingScreenState(bool state);
    // Shows the object (spinner hidden) / hides it.
    void Enable();
    void Disable();

protected:
    void OnAwakened() override;
    void OnDestroyed() override;

private:
    void FadeCanvas(float value, std::function<void()> complete);
    void FadeReloadImage();
    void OffReloadImage();

    Engine::Ref<Engine::UI::CanvasGroup> _fadeGroup;
    float _fadeAnimationTime = 0.3f;
    Engine::Ref<Engine::UI::Image> _reloadImage;
    Engine::Tween::Tweener _showTween;
    Engine::Tween::Tweener _reloadImageTween;
};

}  // namespace Utils::NativeStore
