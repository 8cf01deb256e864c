#pragma once

#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
}

namespace Molarix::UI {

// The first launch's alert: it pops up until the terms of use and the privacy policy are
// accepted ("termsOfUseAccepted" = 1), with the menu's idle timer off while it is up. Later
// launches keep it hidden and, until the advertising consent has once been passed
// ("consentAccepted" = 1), ask for the consent and wait for it for the rest of the run. Its links
// open the two documents in the browser, or, when the device reports no network, show the
// in-game views of them. The preferences are written without a save of their own.
class PrivacyPolicyAlert : public Engine::Behaviour {
public:
    static constexpr const char* TermsAcceptedPrefKey = "termsOfUseAccepted";
    static constexpr const char* ConsentAcceptedPrefKey = "consentAccepted";

    static void Reflect(Engine::TypeBuilder<PrivacyPolicyAlert>& t);

    // The accept button: stores the acceptance and pops the alert down.
    void SavePrefs();
    void OpenTermOfUse();
    void OpenPrivacyOfPolicy();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken token);
    Engine::Async::Task<> HideAsync(Engine::Async::CancellationToken token);
    static Engine::Async::Task<> WaitConsentAsync();
    static bool IsInternetReachable();
    void OpenLink(const std::string& link, Engine::GameObject* inGameView);

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::UI::CanvasGroup> fade;
    Engine::Ref<Engine::GameObject> termOfUseView;
    Engine::Ref<Engine::GameObject> privacyPolicyView;
    std::string _privacyPolicyLink;
    std::string _termsOfUseLink;
    float showDuration = 0.25f;
    std::optional<Engine::Async::CancellationTokenSource> _tokenSource;
};

}  // namespace Molarix::UI
