/*
 * Runs a consent alert whose course Start picks from two stored integers: show the alert, ask for
 * the advertising consent, or stay hidden. Awake creates the cancellation source that Start,
 * SavePrefs and OnDestroy share, so it has to run before Start. Showing and hiding are coroutines
 * that take a token from that source and stop waiting when OnDestroy cancels it. The wait for the
 * consent takes no token and touches no member.
 */
#include "parents/privacy/PrivacyPolicyAlert.h"

#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IMonetizationHelper.h"
#include "parents/screens/CanvasGroupFade.h"
#include "services/web/plaxi/PlaxiProxy.h"
#include "services/web/plaxi/PlaxiService.h"

namespace Molarix::UI {
namespace {

using Engine::Async::Task;
using Engine::PlayerPrefs;
using Runtime::Plaxi::PlaxiProxy;

// The flag goes through unchanged: true disables the interstitial timer and false lets it run
// again, although the callee's name speaks of activity. With no helper registered the call does
// nothing.
void SwitchIdleTimerOff(bool off) {
    if (auto* helper = Curova::Shell::CurrentInstance<Curova::Shell::IMonetizationHelper>::Get()) {
        helper->ChangeInterstitialTimerActivity(off);
    }
}

}  // namespace

// These strings are what scene data uses: field names as keys of the component, method names as
// targets of a button's onClick. Renaming a C++ member is harmless as long as its string stays.
void PrivacyPolicyAlert::Reflect(Engine::TypeBuilder<PrivacyPolicyAlert>& t) {
    t.Field("content", &PrivacyPolicyAlert::content)
        .Field("fade", &PrivacyPolicyAlert::fade)
        .Field("termOfUseView", &PrivacyPolicyAlert::termOfUseView)
        .Field("privacyPolicyView", &PrivacyPolicyAlert::privacyPolicyView)
        .Field("_privacyPolicyLink", &PrivacyPolicyAlert::_privacyPolicyLink)
        .Field("_termsOfUseLink", &PrivacyPolicyAlert::_termsOfUseLink)
        .Field("showDuration", &PrivacyPolicyAlert::showDuration)
        .Method("SavePrefs", &PrivacyPolicyAlert::SavePrefs)
        .Method("OpenTermOfUse", &PrivacyPolicyAlert::OpenTermOfUse)
        .Method("OpenPrivacyOfPolicy", &PrivacyPolicyAlert::OpenPrivacyOfPolicy);
}

void PrivacyPolicyAlert::Awake() { _tokenSource.emplace(); }

void PrivacyPolicyAlert::Start() {
    // Only the exact value 1 counts as accepted, so a missing key or a stored 2 leads to the
    // alert.
    if (PlayerPrefs::GetInt(TermsAcceptedPrefKey) == 1) {
        if (PlayerPrefs::GetInt(ConsentAcceptedPrefKey) != 1) {
            // The wait polls the proxy and does not depend on the ShowConsent call below, so it
            // also copes with a proxy that is not there yet.
            WaitConsentAsync().Forget();
            if (PlaxiProxy* proxy = PlaxiProxy::Instance()) proxy->ShowConsent();
        }
        gameObject().SetActive(false);
        return;
    }
    ShowAsync(_tokenSource->token()).Forget();
}

void PrivacyPolicyAlert::OnDestroy() {
    // Empty when Awake never ran, in which case there is nothing to cancel.
    if (!_tokenSource) return;
    _tokenSource->Cancel();
    _tokenSource->Dispose();
    _tokenSource.reset();
}

void PrivacyPolicyAlert::SavePrefs() {
    // Stored before the animation starts, so the acceptance holds even if the alert is destroyed
    // while it is still shrinking.
    PlayerPrefs::SetInt(TermsAcceptedPrefKey, 1);
    if (_tokenSource) HideAsync(_tokenSource->token()).Forget();
}

void PrivacyPolicyAlert::OpenTermOfUse() { OpenLink(_termsOfUseLink, termOfUseView.Get()); }

void PrivacyPolicyAlert::OpenPrivacyOfPolicy() { OpenLink(_privacyPolicyLink, privacyPolicyView.Get()); }

// Reachability is asked at each press, so the same link can open the browser once and the in-game
// view the next time. Offline with no view assigned, the press does nothing.
void PrivacyPolicyAlert::OpenLink(const std::string& link, Engine::GameObject* inGameView) {
    if (IsInternetReachable()) {
        Engine::Application::OpenURL(link);
    } else if (inGameView != nullptr) {
        inGameView->SetActive(true);
    }
}

bool PrivacyPolicyAlert::IsInternetReachable() {
    return Engine::Net::Reachability::internetReachability() != Engine::Net::NetworkReachability::NotReachable;
}

Task<> PrivacyPolicyAlert::ShowAsync(Engine::Async::CancellationToken token) {
    Engine::UI::CanvasGroup* group = fade.Get();
    Engine::RectTransform* panel = content.Get();
    // Leaves before the idle timer is touched, so the timer is not switched off for an alert that
    // cannot be animated.
    if (group == nullptr || panel == nullptr) co_return;
    group->SetAlpha(0);
    panel->SetLocalScale({0, 0, 0});
    SwitchIdleTimerOff(true);
    const Engine::Tween::Tweener fadeIn = FadeAlpha(*group, 1, showDuration);
    const Engine::Tween::Tweener popUp = Engine::Tween::Scale(*panel, {1, 1, 1}, showDuration);
    // Both tweens are already running side by side, so awaiting them in turn takes one
    // showDuration, 0.25 s by default, and not two.
    co_await Engine::Tween::WaitForEnd(fadeIn, token, Engine::Tween::CancelMode::KillAtOnce);
    co_await Engine::Tween::WaitForEnd(popUp, token, Engine::Tween::CancelMode::KillAtOnce);
}

Task<> PrivacyPolicyAlert::HideAsync(Engine::Async::CancellationToken token) {
    Engine::UI::CanvasGroup* group = fade.Get();
    Engine::RectTransform* panel = content.Get();
    if (group == nullptr || panel == nullptr) co_return;
    // Starts from the fully shown state, whatever alpha and scale the alert had when the button
    // was pressed.
    group->SetAlpha(1);
    panel->SetLocalScale({1, 1, 1});
    const Engine::Tween::Tweener fadeOut = FadeAlpha(*group, 0, showDuration);
    Engine::Tween::Tweener popDown = Engine::Tween::Scale(*panel, {0, 0, 0}, showDuration);
    Engine::Ref<PrivacyPolicyAlert> self = this;
    // The closing steps hang on the end of the shrink, so the object stays active while it is
    // still visible. The Ref is tested first because the alert may be gone by then. After that the
    // alert is hidden, the timer runs again and the main screen placement is requested, in that
    // order.
    popDown.OnComplete([self, token] {
        if (!self) return;
        self->gameObject().SetActive(false);
        SwitchIdleTimerOff(false);
        if (PlaxiProxy* proxy = PlaxiProxy::Instance()) proxy->ShowPlacementMainScreenStartAsync(token).Forget();
    });
    co_await Engine::Tween::WaitForEnd(fadeOut, token, Engine::Tween::CancelMode::KillAtOnce);
    co_await Engine::Tween::WaitForEnd(popDown, token, Engine::Tween::CancelMode::KillAtOnce);
}

Task<> PrivacyPolicyAlert::WaitConsentAsync() {
    // A missing proxy or service counts as not passed yet and keeps the wait going. The lambda
    // captures nothing, so it does not rely on the alert, which Start deactivates right after
    // starting this wait.
    co_await Engine::Async::WaitUntil([] {
        const PlaxiProxy* proxy = PlaxiProxy::Instance();
        const Runtime::Plaxi::PlaxiService* service = proxy != nullptr ? proxy->plaxiService() : nullptr;
        return service != nullptr && service->ConsentPassed();
    });
    PlayerPrefs::SetInt(ConsentAcceptedPrefKey, 1);
}

}  // namespace Molarix::UI
