/*
 * Fades a cover and its spinner in and out on request from the world's loading screen delegate.
 * Two tweens do the work, one for the whole group and one for the spinner, and each is killed
 * before its successor starts. Showing activates the object before fading; hiding deactivates it
 * only when the fade has ended, which also cancels a spinner still waiting for its delay.
 */
#include "utils/store_overlay/AppStoreLoadingScreen.h"

#include "engine/data/TypeBuilder.h"
#include "engine/delegates/Listener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "utils/store_overlay/AppStoreHandler.h"

namespace Utils::NativeStore {
namespace {
constexpr float kSpinnerDelay = 2.f;
}

void AppStoreLoadingScreen::Reflect(Engine::TypeBuilder<AppStoreLoadingScreen>& t) {
    t.Field("_fadeGroup", &AppStoreLoadingScreen::_fadeGroup)
        .Field("_fadeAnimationTime", &AppStoreLoadingScreen::_fadeAnimationTime)
        .Field("_reloadImage", &AppStoreLoadingScreen::_reloadImage);
}

void AppStoreLoadingScreen::OnAwakened() {
    // The group is optional here and in FadeCanvas; without one the cover switches on and off with
    // no fade.
    if (_fadeGroup) _fadeGroup->SetAlpha(0);
    Disable();
    // The delegate calls this object even while it is inactive, which is how a hidden cover can be
    // shown again.
    AppStoreHandler::SetLoadingScreenState().Add(this, &AppStoreLoadingScreen::SetLoadingScreenState);
}

void AppStoreLoadingScreen::OnDestroyed() {
    // The tweens hold raw pointers and a callback into this object, so they must end with it.
    _showTween.Kill();
    _reloadImageTween.Kill();
    AppStoreHandler::SetLoadingScreenState().Remove(this, &AppStoreLoadingScreen::SetLoadingScreenState);
}

void AppStoreLoadingScreen::SetLoadingScreenState(bool state) {
    if (state) {
        Enable();
        FadeCanvas(1, {});
        FadeReloadImage();
    } else {
        FadeCanvas(0, [this] { Disable(); });
    }
}

void AppStoreLoadingScreen::Enable() {
    // Resets the spinner on each show, so a repeated request starts its delay again from a
    // transparent image.
    OffReloadImage();
    gameObject().SetActive(true);
}

void AppStoreLoadingScreen::Disable() {
    gameObject().SetActive(false);
    OffReloadImage();
}

void AppStoreLoadingScreen::FadeCanvas(float value, std::function<void()> complete) {
    _showTween.Kill();
    Engine::UI::CanvasGroup* group = _fadeGroup.Get();
    if (group == nullptr) {
        // With nothing to fade, the completion still has to run, or hiding would leave the object
        // active.
        if (complete) complete();
        return;
    }
    _showTween =
        Engine::Tween::To([group] { return group->alpha(); },
                          [group](float alpha) { group->SetAlpha(alpha); }, value, _fadeAnimationTime)
            .SetTarget(*group);
    if (complete) _showTween.OnComplete(std::move(complete));
}

void AppStoreLoadingScreen::FadeReloadImage() {
    _reloadImageTween.Kill();
    Engine::UI::Image* spinner = _reloadImage.Get();
    if (spinner == nullptr) return;
    _reloadImageTween = Engine::Tween::To([spinner] { return spinner->color().a; },
                                          [spinner](float alpha) {
                                              // Reads the colour anew at each step, so only alpha
                                              // is changed and the tint is kept.
                                              Engine::Color color = spinner->color();
                                              color.a = alpha;
                                              spinner->SetColor(color);
                                          },
                                          1.f, _fadeAnimationTime)
                            .SetTarget(*spinner)
                            .SetDelay(kSpinnerDelay);
}

void AppStoreLoadingScreen::OffReloadImage() {
    _reloadImageTween.Kill();
    if (Engine::UI::Image* spinner = _reloadImage.Get()) {
        Engine::Color color = spinner->color();
        color.a = 0;
        spinner->SetColor(color);
    }
}

}  // namespace Utils::NativeStore
