/*
 * Drives the real controller through a loaded menu, with the real account services talking to a
 * backend inside the test process. The fixture loads a services document, waits for sign-in and
 * then loads the menu, so a test begins on the open account tab as a guest. Tests tap buttons by
 * path, step frames until the backend or the tab reaches a state, and compare the tab with the
 * backend's database, its request counts and the log. Nothing advances between steps, so each wait
 * has to step the world.
 */
#include "parents/account/controller/AccountTabController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/testing/ReferenceImage.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/Button.h"
#include "parents/account/controller/Detail/AccountTabFixture.h"
#include "services/account/AccountService.h"
#include "services/account/Detail/AccountFixture.h"
#include "tools/backend/Database.h"
#include "tools/backend/FaultPlan.h"
#include "utils/net/InternetChecker.h"

namespace Monetization::Account::Controller {
namespace {

using Backend::Fault;
using Backend::FaultKind;
using Backend::Listener;
using Testing::kErrorPanel;
using Testing::kGuest;
using Testing::kRegistered;
using Testing::kTab;

constexpr const char* kExitPanel = "MenuCanvas/ParentsArea/ConfirmExitPopup/Panel";
constexpr const char* kDeletePanel = "MenuCanvas/ParentsArea/AccountDeletionView/Panel";

// The account tab in the menu, under a menu scope whose parent scope holds the real account
// services, signed in against the local backend in this process.
class AccountTabTest : public Runtime::User::Testing::AccountFixture {
protected:
    // The order matters: types are registered before a document names them, the services are
    // handed over before the services document loads, and the menu comes last. By then InitAsync
    // has finished, so the tab's first refresh finds a signed-in account.
    AccountTabTest() : _run(*this), _menu(_run.world) {
        Testing::RegisterTestTypes();
        _platform.Attach(_run.world.world(), *_screen);
        _checker = std::make_unique<Utils::InternetConnection::InternetChecker>(_backend->ProbeUrl());
        _accountService = std::make_unique<AccountService>(*_run.service, *_checker);
        Testing::AccountServicesScope::given = {_run.service.get(), _accountService.get(), _checker.get()};
        _run.world.LoadObjects(Testing::ServicesDocument(), "services.json");
        _run.Await(_run.service->InitAsync());
        LoadMenu();
    }
    ~AccountTabTest() override {
        // The scopes end before the services they hand on, as in the game.
        for (Engine::GameObject* root : _run.world.world().activeScene().GetRootGameObjects()) _run.world.world().Destroy(root);
        _run.world.Step();
        _platform.Detach();
        // The static would otherwise keep pointers to services that die with this fixture, and the
        // next test would start with them.
        Testing::AccountServicesScope::given = {};
    }

    void LoadMenu() {
        // The roots are kept so that LeaveMenu can destroy the menu and leave the services scope
        // standing, as a change of scene would.
        _menuRoots = _run.world.LoadObjects(Testing::kMenuDocument, "menu.json");
        _run.world.Step();
        _menu.Tap("MenuCanvas/ParentsArea/Board/AccountTabButton");
    }
    void LeaveMenu() {
        for (Engine::GameObject* root : _menuRoots) _run.world.world().Destroy(root);
        _run.world.Step();
    }
    // Steps frames until `done` holds, with the sockets served between frames.
    void StepUntil(const std::function<bool()>& done, float deltaTime = Engine::Testing::TestWorld::kFrame) {
        // A failed ASSERT in a helper returns from the helper alone; the calling test continues
        // after a timeout and fails there as well.
        ASSERT_TRUE(_run.world.StepWhile([&] {
            // A deltaTime above the normal frame adds one such step to each check. With 0.25f the
            // world's clock runs ahead by at least a quarter of a second per round, so a long
            // timeout is reached in few rounds.
            if (deltaTime > Engine::Testing::TestWorld::kFrame) _run.world.Step(deltaTime);
            return !done();
        })) << "timed out";
    }
    void RegisterWithEmail(const std::string& email) {
        _run.Await(_run.service->RegisterUserAsync(email, "secret-pass-1", {}));
        KeepOutOfLog("secret-pass-1");
        // The tab refreshes when it becomes active again.
        _menu.Tap("MenuCanvas/ParentsArea/Board/MainTabButton");
        _menu.Tap("MenuCanvas/ParentsArea/Board/AccountTabButton");
    }
    std::string IdLine() const { return _menu.TextOf(std::string(kTab) + "/UserId"); }
    static std::string IdLineOf(int id) { return "Account id: " + std::to_string(id); }
    // The count runs from the start of the fixture, so tests take a baseline before a tap and wait
    // for baseline + 1, then + 2 for a second tap.
    int Probes() const { return Served("GET /"); }
    // Waits for a probe answer: the next frames until `count` probes were served, then a little more.
    void AwaitProbes(int count) {
        StepUntil([&] { return Probes() >= count; });
        _run.world.StepFrames(3);
    }

    // Whether the next frame drawn looks as the committed picture content/playthroughs/parents/NAME.png.
    ::testing::AssertionResult LooksAsItsReference(const std::string& name) {
        const std::filesystem::path shot = _shots / (name + ".png");
        // The callback sets the flag during the step below. If the picture was not written, the
        // test reports that instead of comparing a file that does not exist.
        bool written = false;
        _screen->RequestScreenshot(shot, [&written](bool ok) { written = ok; });
        _run.world.Step();
        if (!written) return ::testing::AssertionFailure() << "no screenshot of " << name;
        return Engine::Testing::MatchesReferenceImage(
            shot, Engine::Assets::ContentRoot() / "playthroughs" / "parents" / (name + ".png"), kScreenWidth, kScreenHeight);
    }

    // One size serves both the offscreen screen and the comparison, so changing it means new
    // reference pictures.
    static constexpr int kScreenWidth = 960;
    static constexpr int kScreenHeight = 540;
    // Members are destroyed in reverse order, and this order relies on it: the account service
    // goes before the checker and the run it was built on, the menu driver goes before the world
    // it drives, and the platform goes last.
    Engine::SdlPlatform _platform;
    std::unique_ptr<Engine::SdlRenderBackend> _screen = Engine::SdlRenderBackend::CreateOffscreen(kScreenWidth, kScreenHeight);
    Engine::Testing::TempFolder _shots;
    Run _run;
    Testing::MenuDriver _menu;
    std::unique_ptr<Utils::InternetConnection::InternetChecker> _checker;
    std::unique_ptr<AccountService> _accountService;
    std::vector<Engine::GameObject*> _menuRoots;
};

TEST_F(AccountTabTest, AGuestSeesItsBackendIdAndARegisteredAccountItsEmail) {
    // The newest row in the database is this install's guest, as no other account has been created
    // yet.
    const int id = _backend->database().Accounts().back().id;
    EXPECT_TRUE(_menu.IsActive(kGuest));
    EXPECT_FALSE(_menu.IsActive(kRegistered));
    EXPECT_EQ(IdLine(), IdLineOf(id));
    EXPECT_TRUE(LooksAsItsReference("account-guest"));

    RegisterWithEmail("parent@example.org");
    EXPECT_FALSE(_menu.IsActive(kGuest));
    EXPECT_TRUE(_menu.IsActive(kRegistered));
    EXPECT_EQ(_menu.TextOf(std::string(kRegistered) + "/Email"), "parent@example.org");
    // The id taken before registration is compared again, so a registration that created a second
    // account would fail here.
    EXPECT_EQ(IdLine(), IdLineOf(id)) << "registration keeps the account";
    EXPECT_TRUE(LooksAsItsReference("account-registered"));
}

// Runs the same button twice, first declined and then confirmed, so it also shows that a declined
// flow can be started again.
TEST_F(AccountTabTest, LogOutAsksFirstNoSendsNothingAndYesLeavesANewGuest) {
    RegisterWithEmail("parent@example.org");
    const int registeredId = _run.service->GetUserId();
    const std::string logOut = std::string(kRegistered) + "/LogOut";

    const int probes = Probes();
    _menu.Tap(logOut);
    EXPECT_FALSE(_menu.IsInteractable(logOut)) << "off while its flow runs";
    AwaitProbes(probes + 1);
    // The probe's answer starts the popup's slide-in, and half a second lets it finish before the
    // panel is checked and pictured.
    _run.world.StepSeconds(0.5f);
    ASSERT_TRUE(_menu.IsActive(kExitPanel)) << "the popup slid in";
    EXPECT_TRUE(LooksAsItsReference("account-log-out"));
    _menu.Tap(std::string(kExitPanel) + "/No");
    _run.world.StepSeconds(0.5f);
    EXPECT_FALSE(_menu.IsActive(kExitPanel));
    // The count covers the whole test so far, so zero means that no log-out request has been sent
    // at all.
    EXPECT_EQ(Served("GET /v1/account/logout"), 0) << "no sends nothing";
    EXPECT_TRUE(_menu.IsActive(kRegistered));
    EXPECT_TRUE(_menu.IsInteractable(logOut));

    _menu.Tap(logOut);
    AwaitProbes(probes + 2);
    _run.world.StepSeconds(0.5f);
    _menu.Tap(std::string(kExitPanel) + "/Yes");
    StepUntil([&] { return _menu.IsActive(kGuest); });
    EXPECT_EQ(Served("GET /v1/account/logout"), 1);
    const int guestId = _run.service->GetUserId();
    EXPECT_NE(guestId, registeredId);
    EXPECT_EQ(guestId, _backend->database().Accounts().back().id);
    EXPECT_EQ(IdLine(), IdLineOf(guestId));
    // UpdateView and the switching on of the button run without an await between them, so once the
    // guest view is active the button is on again, although its own view is hidden.
    EXPECT_TRUE(_menu.IsInteractable(logOut));
}

TEST_F(AccountTabTest, AConfirmedDeletionDeletesTheAccountOnTheBackendAndShowsTheNewGuest) {
    RegisterWithEmail("parent@example.org");
    const int oldId = _run.service->GetUserId();
    const int probes = Probes();
    _menu.Tap(std::string(kRegistered) + "/DeleteAccount");
    AwaitProbes(probes + 1);
    _run.world.StepSeconds(0.5f);
    ASSERT_TRUE(_menu.IsActive(kDeletePanel));
    _menu.Tap(std::string(kDeletePanel) + "/Yes");
    StepUntil([&] { return _menu.IsActive(kGuest); });
    const int newId = _run.service->GetUserId();
    EXPECT_NE(newId, oldId);
    EXPECT_EQ(IdLine(), IdLineOf(newId));
    // The backend keeps the row of a deleted account and marks it, so the old id is still found
    // and the deletion time is what proves the request arrived.
    const auto old = _backend->database().FindAccount(oldId);
    ASSERT_TRUE(old.has_value());
    EXPECT_TRUE(old->deletedAt.has_value());
}

TEST_F(AccountTabTest, OfflineTheConnectionErrorPopupShowsAndTheButtonComesBack) {
    // The probe is answered with status 503, which the checker takes as offline; the rest of the
    // backend stays reachable.
    _backend->faults().Set(Listener::Probe, "/", Fault{FaultKind::Status, 503, -1});
    const std::string logIn = std::string(kGuest) + "/LogIn";
    _menu.Tap(logIn);
    EXPECT_FALSE(_menu.IsInteractable(logIn));
    StepUntil([&] { return _menu.IsActive(kErrorPanel); });
    // This fixture runs no placement service, so a flow that got past the connection check would
    // have logged this warning. Its absence shows that the flow stopped at the check.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[AccountTabController] No placement service"), 0)
        << "no placement is opened";
    _run.world.StepSeconds(0.6f);
    // Checked before the popup is closed: the flow waits for the popup to have shown, not for the
    // user to dismiss it.
    EXPECT_TRUE(_menu.IsInteractable(logIn)) << "usable again once the popup has shown";
    _menu.Tap(std::string(kErrorPanel) + "/Close");
    _run.world.StepSeconds(0.6f);
    EXPECT_FALSE(_menu.IsActive(kErrorPanel));
}

TEST_F(AccountTabTest, AFailedFlowLeavesItsButtonOffUntilTheMenuIsLoadedAgain) {
    // Online, log-in has no placement service to open: it ends as a failed flow.
    const std::string logIn = std::string(kGuest) + "/LogIn";
    _menu.Tap(logIn);
    StepUntil([&] { return _log.Contains("[AccountTabController] No placement service"); });
    EXPECT_FALSE(_menu.IsInteractable(logIn));
    EXPECT_TRUE(_menu.IsInteractable(std::string(kGuest) + "/CreateAccount")) << "each button is its own flow";

    // A log-out whose request times out: logged, the button stays off.
    RegisterWithEmail("parent@example.org");
    const std::string logOut = std::string(kRegistered) + "/LogOut";
    // The answer is held back longer than the client waits, so the request fails with code 408
    // instead of returning an account.
    _backend->faults().Set(Listener::Api, "/v1/account/logout", Fault{FaultKind::Delay, 600000, 1});
    const int probes = Probes();
    _menu.Tap(logOut);
    AwaitProbes(probes + 1);
    _run.world.StepSeconds(0.5f);
    _menu.Tap(std::string(kExitPanel) + "/Yes");
    // Large steps bring the request's timeout forward; with normal frames this wait would take far
    // more rounds.
    StepUntil([&] { return _log.failureCount() > 0; }, 0.25f);
    EXPECT_TRUE(_log.Contains("Code: 408")) << _log.Dump();
    EXPECT_FALSE(_menu.IsInteractable(logOut));
    EXPECT_TRUE(_menu.IsActive(kRegistered)) << "no refresh after a failure";

    // Loading the menu again builds new buttons and a new controller on the same services, so the
    // switched-off state goes with the old button.
    LeaveMenu();
    LoadMenu();
    EXPECT_TRUE(_menu.IsInteractable(logOut));
    _menu.Tap("MenuCanvas/ParentsArea/Board/MainTabButton");
    EXPECT_FALSE(_menu.IsActive(kTab));
}

TEST_F(AccountTabTest, UserAuthorizedRefreshesTheOpenTabAndReachesNothingOnceTheMenuIsLeft) {
    // Creates a second account on the backend without touching the service under test. Its token
    // is then handed to that service, which makes the signed-in user change while the tab is open.
    auto otherInstall = _run.requests->SilentSignAsync();
    const std::string handedOver = _run.Await(otherInstall).Data->Ajwt;
    KeepOutOfLog(handedOver);
    const int otherId = _backend->database().Accounts().back().id;
    _run.Await(_run.service->SignWithAJWT(handedOver));
    // The tab is not left and entered again here, so its activation cannot be what changed the
    // line.
    EXPECT_EQ(IdLine(), IdLineOf(otherId)) << "refreshed by the event alone";

    LeaveMenu();
    auto again = _run.requests->SilentSignAsync();
    const std::string second = _run.Await(again).Data->Ajwt;
    KeepOutOfLog(second);
    _run.Await(_run.service->SignWithAJWT(second));  // raises UserAuthorized with no tab left
    // Two more frames give late work a chance to run, so that a listener left behind by the closed
    // menu would show up as a logged failure.
    _run.world.StepFrames(2);
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Monetization::Account::Controller
