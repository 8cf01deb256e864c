/*
 * Checks the log-in and sign-up buttons against a running placement service whose web page is
 * played by the test. A tap travels through the connection probe and the controller to the
 * service, which sends the page a message; the test reads that message, answers as the page would
 * and then looks at the tab. The fixture must be started before the documents are loaded, and the
 * services are handed to the scope in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "parents/account/controller/Detail/AccountTabFixture.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"
#include "tools/backend/FaultPlan.h"

namespace Monetization::Account::Controller {
namespace {

// The account tab in the menu beside the process's placement service, which talks to the fake
// web page: log-in and sign-up open the page's "authButtonTap" placement.
// The picture and font loaders; they outlive the fixture's world, whose fonts they close.
struct WithPlatform {
    Engine::SdlPlatform platform;
};

// The platform sits in a base listed first because bases are built in order and destroyed in
// reverse. As a member it would be destroyed before the fixture base and its world.
class AccountTabPlacementTest : private WithPlatform, public Runtime::Plaxi::Testing::PlaxiServiceFixture {
protected:
    AccountTabPlacementTest() {
        Start();
        Testing::RegisterTestTypes();
        Testing::AccountServicesScope::given = {&services->fakeAccount, &_account, &_checker};
        run->world.LoadObjects(Testing::ServicesDocument(), "services.json");
        run->world.LoadObjects(Testing::kMenuDocument, "menu.json");
        run->world.Step();
        _menu.Tap("MenuCanvas/ParentsArea/Board/AccountTabButton");
        // Messages from start-up are taken and dropped here, so that Opened reports what the
        // test's own taps caused.
        TakeSent();
    }
    ~AccountTabPlacementTest() override {
        for (Engine::GameObject* root : run->world.world().activeScene().GetRootGameObjects()) run->world.world().Destroy(root);
        run->world.Step();
        Testing::AccountServicesScope::given = {};
    }

    // The placements the page was asked to open since the last call, with their request ids.
    std::vector<std::pair<std::string, std::string>> Opened() {
        std::vector<std::pair<std::string, std::string>> placements;
        for (const Engine::Text::JsonNode& message : TakeMessages()) {
            if (message.at("eventName") == "openPageByPlacement") {
                placements.emplace_back(message.at("payload").at("placement"), message.at("reqId"));
            }
        }
        return placements;
    }
    // Follows one tap to its end: the button goes off, one placement is requested, the page opens
    // and closes, and then the tab is refreshed and the button is on again.
    void ExpectTheAuthPlacementFrom(const char* button) {
        const std::string path = std::string(Testing::kGuest) + "/" + button;
        _menu.Tap(path);
        EXPECT_FALSE(_menu.IsInteractable(path));
        ASSERT_TRUE(run->world.StepWhile([&] { return !_log.Contains("[Plaxi] Start open placement : authButtonTap"); }));
        const auto opened = Opened();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, "authButtonTap");
        EXPECT_FALSE(_menu.IsInteractable(path)) << "while the page has it";

        // A refresh shows the guest view again.
        _menu.Find(Testing::kGuest).SetActive(false);
        Page("ready");
        // The answer carries the request id read from the page's own message, which ties it to the
        // placement opened by this tap.
        Page("openBrowser", "null", opened[0].second);
        Page("close");
        run->world.StepFrames(2);
        EXPECT_TRUE(_menu.IsActive(Testing::kGuest)) << "refreshed once the page closed";
        EXPECT_TRUE(_menu.IsInteractable(path));
    }

    Engine::Testing::LogCapture _log;
    Testing::FakeAccountService _account;
    Utils::InternetConnection::InternetChecker _checker{_backend->ProbeUrl()};
    // Built before the constructor body calls Start, so the run must already exist once the base
    // fixture is constructed.
    Testing::MenuDriver _menu{run->world};
};

TEST_F(AccountTabPlacementTest, LogInOpensTheAuthPlacementAndRefreshesTheTabWhenThePageCloses) {
    ExpectTheAuthPlacementFrom("LogIn");
}

TEST_F(AccountTabPlacementTest, SignUpOpensTheSamePlacement) { ExpectTheAuthPlacementFrom("CreateAccount"); }

TEST_F(AccountTabPlacementTest, OfflineLogInShowsTheConnectionErrorPopupAndOpensNoPlacement) {
    _backend->faults().Set(Backend::Listener::Probe, "/", Backend::Fault{Backend::FaultKind::Status, 503, -1});
    const std::string logIn = std::string(Testing::kGuest) + "/LogIn";
    _menu.Tap(logIn);
    ASSERT_TRUE(run->world.StepWhile([&] { return !_menu.IsActive(Testing::kErrorPanel); }));
    run->world.StepSeconds(0.6f);
    // Checked after the popup has had time to show, so a placement requested late in the flow
    // would be caught too.
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(_menu.IsInteractable(logIn));
}

}  // namespace
}  // namespace Monetization::Account::Controller
