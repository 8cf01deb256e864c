#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/IDisposable.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/EntryPoints.h"
#include "services/network/UserModel.h"

namespace Engine::UI {
class Button;
}
namespace Molarix::UI {
class ConnectionErrorPopup;
}
namespace Monetization::Account {
class IAccountService;
}
namespace Monetization::Account::View {
class AccountTabView;
class YesNoPopupScreen;
}  // namespace Monetization::Account::View
namespace Runtime::User {
class IUserAccountService;
}
namespace Utils::InternetConnection {
class InternetChecker;
}

namespace Monetization::Account::Controller {

// Drives the account tab of the parents' area: the guest view or the registered view with the
// account's id and e-mail, the web page for log-in and sign-up, and a confirmation before a
// log-out or a deletion. The menu scope's entry point: initialized when the menu scene's scope
// is built, disposed when it ends; the services are the services scope's and outlive it.
//
// Each button starts its flow as fire-and-forget work and switches itself off while it runs. A
// flow that fails (a request error, a failed placement request, no placement service) leaves its
// button off until the menu is loaded again; its failure is logged. Disposing ends every flow.
class AccountTabController final : public Engine::DI::IInitializable, public Engine::Async::IDisposable {
public:
    AccountTabController(View::AccountTabView& view, Runtime::User::IUserAccountService& userAccountService,
                         IAccountService& accountService, Molarix::UI::ConnectionErrorPopup& errorPopup,
                         Utils::InternetConnection::InternetChecker& internetChecker);
    ~AccountTabController() override;
    AccountTabController(const AccountTabController&) = delete;
    AccountTabController& operator=(const AccountTabController&) = delete;

    // Subscribes to the language, the tab's activation and the account's two events, wires the
    // four buttons, then refreshes the tab.
    void Initialize() override;
    // Removes everything Initialize added and ends every running flow.
    void Dispose() override;

    // The account-id line, then the guest or the registered view with its e-mail line (hidden
    // for an account signed in with the "APPLE" provider, filled either way).
    void UpdateView();
    // The account-id line: the translation of the tab's term with every "{0}" replaced by the
    // account id. When that fails, one warning and the line keeps its text.
    void LocalizeTexts();

    void ShowSignUpView();
    void ShowLogInView();
    void LogOut();
    void DeleteAccount();

    // Null once the popup's object is destroyed.
    Molarix::UI::ConnectionErrorPopup* ErrorPopup() const { return _errorPopup.Get(); }

private:
    using AccountOperation =
        Engine::Async::Task<Runtime::User::UserModel> (IAccountService::*)(Engine::Async::CancellationToken);

    // Online, the web page's log-in and sign-up placement (through the process's placement
    // service), then a refresh; offline, the connection-error popup.
    Engine::Async::Task<> OpenAuthPlacementAsync(Engine::Ref<Engine::UI::Button> button,
                                                 Engine::Async::CancellationToken token);
    // The connection check, `popup`'s confirmation, then `operation` of the account service.
    Engine::Async::Task<> ConfirmAndSendAsync(Engine::Ref<Engine::UI::Button> button,
                                              Engine::Ref<View::YesNoPopupScreen> popup, AccountOperation operation,
                                              Engine::Async::CancellationToken token);
    // One connection probe; offline, the connection-error popup, awaited until it has shown.
    // True when online.
    Engine::Async::Task<bool> CheckConnectionOrShowErrorAsync(Engine::Async::CancellationToken token);

    Engine::Ref<View::AccountTabView> _view;
    Runtime::User::IUserAccountService& _userAccountService;
    IAccountService& _accountService;
    Engine::Ref<Molarix::UI::ConnectionErrorPopup> _errorPopup;
    Utils::InternetConnection::InternetChecker& _internetChecker;
    Engine::Async::CancellationTokenSource _tokenSource;
};

}  // namespace Monetization::Account::Controller
