/*
 * Connects the account tab's buttons to account operations and keeps the tab in step with the
 * signed-in state. Initialize subscribes two refresh methods, UpdateView and LocalizeTexts, to
 * outside events and binds the buttons to four small handlers that start coroutines. Both kinds of
 * flow run the same connection check first, then go through the placement page or through a
 * confirmation and a request, and finish with UpdateView. They share one cancellation source:
 * Dispose cancels it, and the token checks after the awaits then throw before the controller's
 * members are touched again.
 */
#include "parents/account/controller/AccountTabController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "parents/account/view/AccountTabView.h"
#include "parents/account/view/GuestView.h"
#include "parents/account/view/RegisteredAccountView.h"
#include "parents/account/view/YesNoPopupScreen.h"
#include "parents/popups/ConnectionErrorPopup.h"
#include "services/account/IAccountService.h"
#include "services/account/IUserAccountService.h"
#include "services/web/PlacementNames.h"
#include "services/web/plaxi/PlaxiService.h"
#include "utils/net/InternetChecker.h"

namespace Monetization::Account::Controller {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Engine::UI::Button;
using Listener = Runtime::User::IUserAccountService::AccountEvent;

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. With "Account id: {0}" and "42" the match is at 12, the text becomes "Account
// id: 42" and the search goes on from 14, where it finds nothing. The pattern must not be empty,
// because an empty one matches at any position and the loop would not end.
std::string ReplaceEvery(std::string text, const std::string& pattern, const std::string& replacement) {
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

// The call through the member pointer stays out of the coroutine bodies (see docs/engine.md).
Task<Runtime::User::UserModel> Send(IAccountService& service,
                                    Task<Runtime::User::UserModel> (IAccountService::*operation)(CancellationToken),
                                    CancellationToken token) {
    return (service.*operation)(token);
}

// An empty ref is skipped, because a button can be missing from the tab or be destroyed while a
// flow is waiting.
void SetInteractable(const Engine::Ref<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

AccountTabController::AccountTabController(View::AccountTabView& view,
                                           Runtime::User::IUserAccountService& userAccountService,
                                           IAccountService& accountService,
                                           Molarix::UI::ConnectionErrorPopup& errorPopup,
                                           Utils::InternetConnection::InternetChecker& internetChecker)
    : _view(&view),
      _userAccountService(userAccountService),
      _accountService(accountService),
      _errorPopup(&errorPopup),
      _internetChecker(internetChecker) {}

AccountTabController::~AccountTabController() = default;

// The view is dereferenced without a null check here, so it must still exist when the scope
// initializes its entry points. The nested views and their buttons are optional: a missing one is
// left unwired.
void AccountTabController::Initialize() {
    Engine::Text::Localization::localized().Add(this, &AccountTabController::LocalizeTexts);
    View::AccountTabView& view = *_view;
    view.OnEnabled.AddListener(this, &AccountTabController::UpdateView);
    _userAccountService.AddUserAuthorized(Listener::Of(this, &AccountTabController::UpdateView));
    // A log-out event rewrites the id line alone. The switch back to the guest view comes from
    // UpdateView at the end of the log-out or deletion flow, or when the tab is enabled again.
    _userAccountService.AddUserLogout(Listener::Of(this, &AccountTabController::LocalizeTexts));
    if (View::GuestView* guest = view.GuestView.Get()) {
        if (guest->CreateAccountButton) guest->CreateAccountButton->onClick().AddListener(this, &AccountTabController::ShowSignUpView);
        if (guest->LogInButton) guest->LogInButton->onClick().AddListener(this, &AccountTabController::ShowLogInView);
    }
    if (View::RegisteredAccountView* registered = view.RegisteredAccountView.Get()) {
        if (registered->LogOutButton) registered->LogOutButton->onClick().AddListener(this, &AccountTabController::LogOut);
        if (registered->DeleteAccountButton) {
            registered->DeleteAccountButton->onClick().AddListener(this, &AccountTabController::DeleteAccount);
        }
    }
    // The first refresh is made by hand, since the tab may have been enabled and the user
    // authorized before these listeners existed.
    UpdateView();
}

// Mirrors Initialize with the same object and method pairs; a listener added there needs its
// removal here, or the longer-lived services would keep calling a controller that is gone.
void AccountTabController::Dispose() {
    Engine::Text::Localization::localized().Remove(this, &AccountTabController::LocalizeTexts);
    _userAccountService.RemoveUserAuthorized(Listener::Of(this, &AccountTabController::UpdateView));
    _userAccountService.RemoveUserLogout(Listener::Of(this, &AccountTabController::LocalizeTexts));
    // The view goes with the menu scene, possibly before its scope: what is gone needs no unwiring.
    if (View::AccountTabView* view = _view.Get()) {
        view->OnEnabled.RemoveListener(this, &AccountTabController::UpdateView);
        if (View::GuestView* guest = view->GuestView.Get()) {
            if (guest->CreateAccountButton) guest->CreateAccountButton->onClick().RemoveListener(this, &AccountTabController::ShowSignUpView);
            if (guest->LogInButton) guest->LogInButton->onClick().RemoveListener(this, &AccountTabController::ShowLogInView);
        }
        if (View::RegisteredAccountView* registered = view->RegisteredAccountView.Get()) {
            if (registered->LogOutButton) registered->LogOutButton->onClick().RemoveListener(this, &AccountTabController::LogOut);
            if (registered->DeleteAccountButton) {
                registered->DeleteAccountButton->onClick().RemoveListener(this, &AccountTabController::DeleteAccount);
            }
        }
    }
    // The guard lets Dispose run a second time without cancelling a source that is already
    // disposed. Cancelling precedes disposing, so the tokens held by running flows report the
    // cancellation.
    if (!_tokenSource.IsDisposed()) {
        _tokenSource.Cancel();
        _tokenSource.Dispose();
    }
}

// Rebuilds the tab from the service's current state and not from an event's data, so repeated
// calls give the same result. For a guest the method stops before the e-mail line, which keeps its
// old text inside the hidden registered view.
void AccountTabController::UpdateView() {
    LocalizeTexts();
    View::AccountTabView* view = _view.Get();
    if (view == nullptr) return;
    const bool signedIn = _userAccountService.IsSignedIn();
    if (view->GuestView) view->GuestView->gameObject().SetActive(!signedIn);
    View::RegisteredAccountView* registered = view->RegisteredAccountView.Get();
    if (registered != nullptr) registered->gameObject().SetActive(signedIn);
    if (!signedIn || registered == nullptr || !registered->EmailText) return;
    const auto providers = _userAccountService.GetProviderAuths();
    // An absent provider list counts as not signed in through "APPLE", so the e-mail line stays
    // visible. One matching entry among several is enough to hide it.
    const bool byApple = providers && std::any_of(providers->begin(), providers->end(), [](const auto& auth) {
                             return auth.Provider == "APPLE";
                         });
    registered->EmailText->gameObject().SetActive(!byApple);
    registered->EmailText->SetText(_userAccountService.GetEmail());
}

void AccountTabController::LocalizeTexts() {
    View::AccountTabView* view = _view.Get();
    if (view == nullptr) return;
    // The missing translation and the missing text object are thrown so that they end in the one
    // handler below, together with any standard exception from the service. Nothing leaves this
    // method that way, which matters because UpdateView calls it first and must still switch the
    // views.
    try {
        const std::string userId = std::to_string(_userAccountService.GetUserId());
        const std::optional<std::string> translation = Engine::Text::Localization::TryTranslate(view->UserIdTranslation);
        if (!translation) throw std::runtime_error("no translation of the term \"" + view->UserIdTranslation + "\"");
        if (!view->UserIdText) throw std::runtime_error("the tab has no account-id text");
        view->UserIdText->SetText(ReplaceEvery(*translation, "{0}", userId));
    } catch (const std::exception& failure) {
        Engine::Log::Warning(std::string("[AccountTabController] ") + failure.what());
    }
}

void AccountTabController::ShowSignUpView() {
    const View::GuestView* guest = _view ? _view->GuestView.Get() : nullptr;
    if (guest == nullptr) return;
    // The button and the token are passed by value, so the flow keeps its own copies and can go on
    // using them after the view or the controller has ended.
    OpenAuthPlacementAsync(guest->CreateAccountButton, _tokenSource.token()).Forget();
}

void AccountTabController::ShowLogInView() {
    const View::GuestView* guest = _view ? _view->GuestView.Get() : nullptr;
    if (guest == nullptr) return;
    OpenAuthPlacementAsync(guest->LogInButton, _tokenSource.token()).Forget();
}

void AccountTabController::LogOut() {
    const View::RegisteredAccountView* registered = _view ? _view->RegisteredAccountView.Get() : nullptr;
    if (registered == nullptr) return;
    // Log-out and deletion share one flow and differ in the button, the popup and the member
    // function handed over.
    ConfirmAndSendAsync(registered->LogOutButton, _view->ConfirmExitPopup, &IAccountService::LogOutAsync,
                        _tokenSource.token())
        .Forget();
}

void AccountTabController::DeleteAccount() {
    const View::RegisteredAccountView* registered = _view ? _view->RegisteredAccountView.Get() : nullptr;
    if (registered == nullptr) return;
    ConfirmAndSendAsync(registered->DeleteAccountButton, _view->AccountDeletionView,
                        &IAccountService::DeleteAccountAsync, _tokenSource.token())
        .Forget();
}

// The flows touch `this` only after checking the token: once it is cancelled, the controller
// may be gone.
Task<> AccountTabController::OpenAuthPlacementAsync(Engine::Ref<Button> button, CancellationToken token) {
    // Switched off before the first await, so another tap cannot start a second flow beside this
    // one.
    SetInteractable(button, false);
    Task<bool> check = CheckConnectionOrShowErrorAsync(token);
    const bool online = co_await check;
    if (!online) {
        SetInteractable(button, true);
        co_return;
    }
    // Looked up after the connection check, at the moment of use, so no pointer is held across
    // that wait.
    Runtime::Plaxi::PlaxiService* plaxi = Runtime::Plaxi::PlaxiService::Instance();
    if (plaxi == nullptr) {
        // Without the placement service the flow ends as a failed one does.
        Engine::Log::Warning(std::string("[AccountTabController] No placement service: the \"") +
                             External::WV::Placements::PlacementNames::AuthButtonTap + "\" placement cannot be shown");
        co_return;
    }
    // The page signs the user in or up itself and hands the result to the user account service.
    Task<bool> placement = plaxi->ShowOnPlacementAsync(External::WV::Placements::PlacementNames::AuthButtonTap, token);
    // The awaited bool is dropped: the tab is refreshed from the account service whatever the page
    // reported.
    co_await placement;
    token.ThrowIfCancellationRequested();
    UpdateView();
    SetInteractable(button, true);
}

// Each stage can end the flow early. Offline and a declined confirmation switch the button on
// again; an exception from the check, the popup or the request skips the last two lines, so the
// button stays off.
Task<> AccountTabController::ConfirmAndSendAsync(Engine::Ref<Button> button, Engine::Ref<View::YesNoPopupScreen> popup,
                                                  AccountOperation operation, CancellationToken token) {
    SetInteractable(button, false);
    Task<bool> check = CheckConnectionOrShowErrorAsync(token);
    const bool online = co_await check;
    if (!online) {
        SetInteractable(button, true);
        co_return;
    }
    if (!popup) throw std::runtime_error("[AccountTabController] The tab has no confirmation popup");
    Task<bool> confirmation = popup->AwaitForConfirmationAsync(token);
    const bool confirmed = co_await confirmation;
    // Checked before _accountService is read, since the controller may have ended while the popup
    // was waiting for an answer.
    token.ThrowIfCancellationRequested();
    if (!confirmed) {
        SetInteractable(button, true);
        co_return;
    }
    // The token goes along with the request too, so a cancellation can reach it while it is being
    // sent.
    Task<Runtime::User::UserModel> sent = Send(_accountService, operation, token);
    co_await sent;
    token.ThrowIfCancellationRequested();
    UpdateView();
    SetInteractable(button, true);
}

// The probe takes no token, so a cancellation during it is noticed once the probe has answered.
// Callers get true, or false after the popup has shown, or an exception; after a normal return
// they may use the controller without a check of their own.
Task<bool> AccountTabController::CheckConnectionOrShowErrorAsync(CancellationToken token) {
    Task<bool> probe = _internetChecker.CheckConnectionAsync();
    const bool online = co_await probe;
    token.ThrowIfCancellationRequested();
    if (online) co_return true;
    // Read after the probe, because the popup object can be destroyed during that wait.
    Molarix::UI::ConnectionErrorPopup* popup = _errorPopup.Get();
    if (popup == nullptr) throw std::runtime_error("[AccountTabController] The connection-error popup is gone");
    Task<> shown = popup->ShowAsync(token);
    co_await shown;
    token.ThrowIfCancellationRequested();
    co_return false;
}

}  // namespace Monetization::Account::Controller
