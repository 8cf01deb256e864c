/*
 * Runs a settings panel that stays behind a parental gate: the settings button shows the gate, the
 * gate's Passed event reaches ShowSettings, and the OnShowed and OnHide hooks switch the
 * surroundings over and back as a pair. Services are looked up through their singletons at each
 * use, and a missing one skips that step, except for the account id, where a missing proxy throws.
 * Handlers start tasks and forget them, so a task that outlasts a wait relies on the destroy token
 * or on a Ref tested afterwards.
 */
#include "parents/settings/SettingsScreen.h"

#include <stdexcept>

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/delegates/Listener.h"
#include "engine/platform/Application.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/services/IConnectionErrorPopup.h"
#include "parents/gate/ParentGateScreen.h"
#include "parents/language/LanguageChanger.h"
#include "parents/settings/MailConfiguration.h"
#include "services/analytics/IEventService.h"
#include "services/network/scope/GameServicesProxy.h"
#include "services/web/monetization/MonetizationHelper.h"
#include "services/web/plaxi/PlaxiProxy.h"
#include "services/web/plaxi/PlaxiService.h"
#include "utils/net/InternetChecker.h"

namespace Molarix::UI {
namespace {

using Engine::Async::Task;
using Runtime::Monetization::MonetizationHelper;
using Runtime::Plaxi::PlaxiProxy;

// Every "{0}" of `pattern` replaced by `value`.
std::string Format(std::string pattern, const std::string& value) {
    // The search resumes behind the inserted text, so a value that itself contains "{0}" isn't
    // expanded again and the loop ends. With "Version {0}" and "1.2" the match is at 8, the text
    // becomes "Version 1.2", and the next search starts at 11, its end, and finds nothing.
    for (std::size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size())) {
        pattern.replace(at, 3, value);
    }
    return pattern;
}

// The account's id through the game-services proxy; throws std::logic_error without one.
int CurrentUserId() {
    const Engine::Ref<Runtime::Network::Scope::GameServicesProxy> proxy = Runtime::Network::Scope::GameServicesProxy::Instance();
    // Zero already means that the id isn't known yet, so a missing proxy is reported by an
    // exception and can't be mistaken for an account to wait for.
    if (!proxy) throw std::logic_error("[SettingsScreen] No game-services proxy in the loaded scenes");
    return proxy->GetUserId();
}

// True disables the timer, although the helper's method speaks of activity; pass false to let it
// run again.
void SwitchIdleTimerOff(bool off) {
    if (MonetizationHelper* helper = MonetizationHelper::Instance()) helper->ChangeInterstitialTimerActivity(off);
}

// Sets both banner flags to the same value, the block first.
void KeepBannerAway(bool away) {
    if (PlaxiProxy* proxy = PlaxiProxy::Instance()) {
        proxy->BlockBanner(away);
        proxy->SetNonBannerArea(away);
    }
}

}  // namespace

// The strings are the keys that scene data uses, so renaming one cuts off the scenes that set it.
// OpenConsent is listed as a method because the consent button calls it by name from the scene;
// the other handlers are attached in Awakened.
void SettingsScreen::Reflect(Engine::TypeBuilder<SettingsScreen>& t) {
    t.Base<BaseScreen>()
        .Field("_parentGateScreen", &SettingsScreen::_parentGateScreen)
        .Field("_privacyPolicyUrl", &SettingsScreen::_privacyPolicyUrl)
        .Field("_termsOfUseUrl", &SettingsScreen::_termsOfUseUrl)
        .Field("_settingsButton", &SettingsScreen::_settingsButton)
        .Field("_closeButton", &SettingsScreen::_closeButton)
        .Field("_languageButton", &SettingsScreen::_languageButton)
        .Field("_contactUsButton", &SettingsScreen::_contactUsButton)
        .Field("_privacyPolicyButton", &SettingsScreen::_privacyPolicyButton)
        .Field("_termsOfUseButton", &SettingsScreen::_termsOfUseButton)
        .Field("_consent", &SettingsScreen::_consent)
        .Field("_version", &SettingsScreen::_version)
        .Field("_versionTerm", &SettingsScreen::_versionTerm)
        .Field("_yourID", &SettingsScreen::_yourID)
        .Field("_yourIDTerm", &SettingsScreen::_yourIDTerm)
        .Field("_languageChoosePopup", &SettingsScreen::_languageChoosePopup)
        .Field("_mailConfiguration", &SettingsScreen::_mailConfiguration)
        .Method("OpenConsent", &SettingsScreen::OpenConsent);
}

// OpenURL uses the checker without a null test, so it has to exist from construction on.
SettingsScreen::SettingsScreen() : _internetChecker(std::make_unique<Utils::InternetConnection::InternetChecker>()) {}

// Defined here, where InternetChecker is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
SettingsScreen::~SettingsScreen() = default;

// Attaches a handler to each button that the scene assigned; an empty reference only leaves its
// action out.
void SettingsScreen::Awakened() {
    // The settings button keeps its handlers when the screen goes; they then do nothing.
    if (Engine::UI::Button* button = _settingsButton.Get()) {
        // Copied into both lambdas so that they can test whether the screen still exists, which a
        // plain this pointer couldn't tell them.
        const Engine::Ref<SettingsScreen> self = this;
        button->onClick().AddListener(Engine::Listener<>::Of([self] {
            if (self) self->OpenSettingsGate();
        }));
        // Each press also reads the id again, so a value that became known in the meantime is
        // written while the gate is being answered.
        button->onClick().AddListener(Engine::Listener<>::Of([self] {
            if (self) self->ShowUserId();
        }));
    }
    if (_closeButton) _closeButton->onClick().AddListener(this, &SettingsScreen::HidePanel);
    if (_languageButton) _languageButton->onClick().AddListener(this, &SettingsScreen::ShowLanguagesPopup);
    if (_contactUsButton) _contactUsButton->onClick().AddListener(this, &SettingsScreen::ContactUs);
    if (_privacyPolicyButton) _privacyPolicyButton->onClick().AddListener(this, &SettingsScreen::OpenPrivacyPolicy);
    if (_termsOfUseButton) _termsOfUseButton->onClick().AddListener(this, &SettingsScreen::OpenTermsOfUse);
    // Passed also reports wrong answers, as false; ShowSettings filters them out.
    if (_parentGateScreen) _parentGateScreen->Passed().Add(this, &SettingsScreen::ShowSettings);
}

void SettingsScreen::Start() {
    LocalizeVersionText();
    ShowUserId();
    const PlaxiProxy* proxy = PlaxiProxy::Instance();
    Runtime::Plaxi::PlaxiService* service = proxy != nullptr ? proxy->plaxiService() : nullptr;
    // Decided once, here: a proxy or service that turns up after Start doesn't bring the button
    // back.
    if (_consent) _consent->gameObject().SetActive(service != nullptr && service->ConsentRequired());
}

// The panel's own buttons are cleared completely, while the gate and the chooser lose only this
// screen's handlers, since others may listen to them too. The language handlers are removed here
// as well for a screen that is destroyed without having been hidden.
void SettingsScreen::OnDestroy() {
    if (_closeButton) _closeButton->onClick().RemoveAllListeners();
    if (_languageButton) _languageButton->onClick().RemoveAllListeners();
    if (_contactUsButton) _contactUsButton->onClick().RemoveAllListeners();
    if (_privacyPolicyButton) _privacyPolicyButton->onClick().RemoveAllListeners();
    if (_termsOfUseButton) _termsOfUseButton->onClick().RemoveAllListeners();
    if (_parentGateScreen) _parentGateScreen->Passed().Remove(this, &SettingsScreen::ShowSettings);
    if (_languageChoosePopup) {
        _languageChoosePopup->LanguageChanged().Remove(this, &SettingsScreen::LocalizeVersionText);
        _languageChoosePopup->LanguageChanged().Remove(this, &SettingsScreen::ShowUserId);
    }
}

void SettingsScreen::OpenSettingsGate() {
    if (MonetizationHelper* helper = MonetizationHelper::Instance()) helper->PlayCallParentsSound();
    // The token belongs to this screen, not to the gate, so destroying the settings screen is what
    // cancels the gate's show.
    if (_parentGateScreen) _parentGateScreen->ShowAsync(Engine::Async::GetDestroyCancellationToken(*this)).Forget();
}

void SettingsScreen::HidePanel() { HideAsync(Engine::Async::GetDestroyCancellationToken(*this)).Forget(); }

void SettingsScreen::ShowLanguagesPopup() {
    if (_languageChoosePopup) _languageChoosePopup->ShowAsync(Engine::Async::GetDestroyCancellationToken(*this)).Forget();
}

void SettingsScreen::ContactUs() {
    if (!_mailConfiguration) return;
    int accountId = 0;
    // A missing id doesn't stop the mail: the failure is logged and the request is built with
    // account id 0.
    try {
        accountId = CurrentUserId();
    } catch (const std::logic_error& error) {
        Engine::Log::Warning(error.what(), this);
    }
    OpenURL(_mailConfiguration->GetMailRequest(accountId)).Forget();
}

void SettingsScreen::OpenPrivacyPolicy() { OpenURL(_privacyPolicyUrl).Forget(); }

void SettingsScreen::OpenTermsOfUse() { OpenURL(_termsOfUseUrl).Forget(); }

void SettingsScreen::OpenConsent() {
    if (PlaxiProxy* proxy = PlaxiProxy::Instance()) proxy->ShowConsentForm();
}

// The event is sent as soon as the show has been started, without waiting for the panel to arrive.
void SettingsScreen::ShowSettings(bool status) {
    if (!status) return;
    ShowAsync(Engine::Async::GetDestroyCancellationToken(*this)).Forget();
    MonetizationHelper* helper = MonetizationHelper::Instance();
    if (Analytics::IEventService* events = helper != nullptr ? helper->EventService() : nullptr) events->SendEvent("settings_opened");
}

// OnHide undoes each of these steps. The language handlers are attached only while the panel is
// shown; without their removal they would go on rewriting the labels of a closed panel.
void SettingsScreen::OnShowed() {
    SwitchIdleTimerOff(true);
    if (_languageChoosePopup) {
        _languageChoosePopup->LanguageChanged().Add(this, &SettingsScreen::LocalizeVersionText);
        _languageChoosePopup->LanguageChanged().Add(this, &SettingsScreen::ShowUserId);
    }
    KeepBannerAway(true);
}

void SettingsScreen::OnHide() {
    SwitchIdleTimerOff(false);
    if (_languageChoosePopup) {
        _languageChoosePopup->LanguageChanged().Remove(this, &SettingsScreen::LocalizeVersionText);
        _languageChoosePopup->LanguageChanged().Remove(this, &SettingsScreen::ShowUserId);
    }
    KeepBannerAway(false);
}

// Translates the term anew on each call, which is why it can serve directly as the language-change
// handler.
void SettingsScreen::LocalizeVersionText() {
    if (_version) _version->SetText(Format(Engine::Text::Localization::Translate(_versionTerm), Engine::Application::version()));
}

void SettingsScreen::ShowUserId() { ShowUserIdAsync().Forget(); }

void SettingsScreen::WriteUserId(int accountId) {
    if (_yourID) _yourID->SetText(Format(Engine::Text::Localization::Translate(_yourIDTerm), std::to_string(accountId)));
}

// Writes the current id at once and, if it is 0, waits and writes it a second time: "0" first,
// then for example "4711". The first read stands outside the try block, so a failure there fails
// the task itself, while a failure during the waits is only logged as information.
Task<> SettingsScreen::ShowUserIdAsync() {
    const Engine::Async::CancellationToken token = Engine::Async::GetDestroyCancellationToken(*this);
    const int accountId = CurrentUserId();
    WriteUserId(accountId);
    if (accountId != 0) co_return;
    // The screen may be destroyed during a wait, so after this point it is reached only through
    // the Ref.
    Engine::Ref<SettingsScreen> self = this;
    try {
        co_await Engine::Async::WaitWhile(
            [] {
                MonetizationHelper* helper = MonetizationHelper::Instance();
                return helper == nullptr || helper->AccountService() == nullptr;
            },
            token);
        // The id is polled only once the helper has an account service. The condition can throw if
        // the proxy is gone by then, which ends the wait in the handler below.
        co_await Engine::Async::WaitWhile([] { return CurrentUserId() == 0; }, token);
        if (self) self->WriteUserId(CurrentUserId());
    } catch (...) {
        // Whatever is thrown while waiting ends here, and the label keeps the zero written before.
        Engine::Log::Info("Failed to show user id.", self.Get());
    }
}

// The address is taken by value because the coroutine needs it after the connection check, when a
// caller's temporary, such as the mail request, no longer exists.
Task<> SettingsScreen::OpenURL(std::string url) {
    Engine::Ref<SettingsScreen> self = this;
    const bool connected = co_await _internetChecker->CheckConnectionAsync();
    // A screen destroyed during the check neither opens the link nor shows the popup, whose token
    // is taken from the screen.
    if (!self) co_return;
    if (connected) {
        Engine::Application::OpenURL(url);
        co_return;
    }
    MonetizationHelper* helper = MonetizationHelper::Instance();
    // With no helper or no popup, an offline tap has no visible effect.
    if (Curova::Shell::IConnectionErrorPopup* popup = helper != nullptr ? helper->ConnectionError() : nullptr) {
        popup->ShowAsync(Engine::Async::GetDestroyCancellationToken(*self)).Forget();
    }
}

}  // namespace Molarix::UI
