#include "services/web/messaging/IMessagesToWeb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/crypto/Guid.h"
#include "services/web/PromoGamesData.h"
#include "services/web/messaging/MessagingFixture.h"

namespace External::WV::Messaging {
namespace {

using Engine::Async::CancellationTokenSource;
using Engine::Async::Task;
using Engine::Text::JsonNode;

class MessagesToWebTest : public Testing::MessagingFixture {
protected:
    void Request(const std::string& eventName, const std::string& reqId, const std::string& payload = "null") {
        Receive(R"({"eventName":")" + eventName + R"(","instance":"page-)" + eventName + R"(","reqId":")" + reqId +
                R"(","payload":)" + payload + "}");
    }
    // Steps the frame in which pending sends reach the page and returns what it got.
    std::vector<std::string> Deliver() {
        world.Step();
        return TakeSent();
    }
};

TEST_F(MessagesToWebTest, AnswersEchoTheirRequestAndTheGamesOwnMessagesCarryPlaxi) {
    Request("getTimer", "t1");
    Request("rotateScreen", "rs1", R"({"p":true})");
    Request("checkInstalledApps", "c1", R"({"a":["com.a"]})");
    Request("providePromoGames", "pg1");
    Request("storageGet", "sg1", R"({"k":"score"})");
    Request("openSubView", "sv1", R"({"u":"x"})");
    TakeSent();

    service.SendLimitedTimer(std::chrono::duration<double, std::milli>(1.9));
    service.SendLimitedTimer(std::chrono::seconds(90));
    service.AppFocus();
    service.SvCLose();
    service.RotationComplete();
    service.InstalledApps({{"com.b", true}, {"com.a", false}});
    service.InstalledApps({});
    service.ProvidePromoGames({Data::PromoGamesData{"https://img/x.png", "farm://", "https://store/farm", "com.farm", true}});
    service.StorageReturn("12");
    service.StorageReturn("");
    service.StorageReturn(std::nullopt);
    Task<> open = service.Open();
    Task<> ads = service.SendAdsAnalytics(JsonNode::parse(R"({"eventName":"impression","parameters":{"n":1},"sandbox":null})"));
    EXPECT_EQ(Deliver(), (std::vector<std::string>{
        R"({"eventName":"timer","instance":"page-getTimer","reqId":"t1","payload":{"timer":1}})",
        R"({"eventName":"timer","instance":"page-getTimer","reqId":"t1","payload":{"timer":90000}})",
        R"({"eventName":"appFocus","instance":"plaxi","reqId":"","payload":null})",
        R"({"eventName":"svClose","instance":"plaxi","reqId":"sv1","payload":null})",
        R"({"eventName":"rotationComplete","instance":"page-rotateScreen","reqId":"rs1","payload":null})",
        R"({"eventName":"installedApps","instance":"page-checkInstalledApps","reqId":"c1","payload":{"com.b":true,"com.a":false}})",
        R"({"eventName":"installedApps","instance":"page-checkInstalledApps","reqId":"c1","payload":{}})",
        R"({"eventName":"promoGames","instance":"page-providePromoGames","reqId":"pg1","payload":{"value":[{"Image":"https://img/x.png","UrlScheme":"farm://","AppStoreUrl":"https://store/farm","AppIdentifier":"com.farm","Installed":true}]}})",
        R"({"eventName":"storageReturn","instance":"page-storageGet","reqId":"sg1","payload":{"value":"12"}})",
        R"({"eventName":"storageReturn","instance":"page-storageGet","reqId":"sg1","payload":{"value":""}})",
        R"({"eventName":"storageReturn","instance":"page-storageGet","reqId":"sg1","payload":{"value":null}})",
        R"({"eventName":"open","instance":"plaxi","reqId":"","payload":null})",
        R"({"eventName":"eventMediatorAd","instance":"plaxi","reqId":"","payload":{"eventName":"impression","parameters":{"n":1},"sandbox":null}})",
    }));
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_TRUE(ads.IsCompletedSuccessfully());
}

TEST_F(MessagesToWebTest, AnswersNeverRequestedGoOutWithEmptyTexts) {
    service.RotationComplete();
    service.SvCLose();
    service.StorageReturn("v");
    EXPECT_EQ(Deliver(), (std::vector<std::string>{
        R"({"eventName":"rotationComplete","instance":"","reqId":"","payload":null})",
        R"({"eventName":"svClose","instance":"plaxi","reqId":"","payload":null})",
        R"({"eventName":"storageReturn","instance":"","reqId":"","payload":{"value":"v"}})",
    }));
}

TEST_F(MessagesToWebTest, AnswersEchoTheLatestRequestOfTheirKind) {
    Request("rotateScreen", "first", R"({"p":true})");
    Request("rotateScreen", "second", R"({"p":false})");
    TakeSent();
    service.RotationComplete();
    service.RotationComplete();
    const std::string answer = R"({"eventName":"rotationComplete","instance":"page-rotateScreen","reqId":"second","payload":null})";
    EXPECT_EQ(Deliver(), (std::vector<std::string>{answer, answer}));
}

TEST_F(MessagesToWebTest, ARequestReplacesItsSlotEvenWhenItsValueDoesNotRead) {
    Request("rotateScreen", "readable", R"({"p":true})");
    Request("rotateScreen", "unreadable", R"({"p":"sideways"})");
    Request("storageGet", "empty", "{}");
    TakeSent();
    service.RotationComplete();
    service.StorageReturn("x");
    EXPECT_EQ(Deliver(), (std::vector<std::string>{
        R"({"eventName":"rotationComplete","instance":"page-rotateScreen","reqId":"unreadable","payload":null})",
        R"({"eventName":"storageReturn","instance":"page-storageGet","reqId":"empty","payload":{"value":"x"}})",
    }));
}

TEST_F(MessagesToWebTest, SendDataAnswersOneGetDataThenGoesOutWithEmptyTexts) {
    Request("getData", "g1");
    service.SendData(JsonNode::parse(R"({"b":1,"a":[true,"x\u2028y"]})"));
    service.SendData(JsonNode::object());
    EXPECT_EQ(Deliver(), (std::vector<std::string>{
        "{\"eventName\":\"data\",\"instance\":\"page-getData\",\"reqId\":\"g1\",\"payload\":{\"b\":1,\"a\":[true,\"x\xE2\x80\xA8y\"]}}",
        R"({"eventName":"data","instance":"","reqId":"","payload":{}})",
    }));
}

TEST_F(MessagesToWebTest, APageCloseIsAnsweredTwiceWhenTheServiceHidesAfterIt) {
    std::vector<Task<>> closes;
    // The web-view service hides the view and sends "close" again on every Close.
    service.Close().Add(Engine::Listener<>::Of([&] { closes.push_back(service.CloseAsync()); }));
    Request("close", "whatever");
    const std::string answer = R"({"eventName":"close","instance":"page-close","reqId":"whatever","payload":null})";
    EXPECT_EQ(Deliver(), (std::vector<std::string>{answer, answer}));
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_TRUE(closes[0].IsCompletedSuccessfully());
    closes.clear();

    Task<> hide = service.CloseAsync();  // a later hide of the service's own
    EXPECT_EQ(Deliver(), std::vector<std::string>{R"({"eventName":"close","instance":"","reqId":"","payload":null})"});
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
}

TEST_F(MessagesToWebTest, AFailedSendIsLoggedOrFailsItsAwaiter) {
    JsonNode bad = JsonNode::object();
    bad["text"] = "\xFF";  // not UTF-8: the record cannot be written
    service.SendData(bad);
    world.Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << log.Dump();
    Task<> ads = service.SendAdsAnalytics(bad);
    EXPECT_TRUE(ads.IsFaulted());
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_THROW(ads.GetResult(), std::exception);
}

TEST_F(MessagesToWebTest, DeepLinkDataWaitsForTheFirstGetData) {
    Task<> deepLink = service.DeepLinkData("curova://open/farm");
    world.StepFrames(5);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_FALSE(deepLink.IsCompleted());
    Request("getData", "g1");
    world.StepFrames(2);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{
        R"({"eventName":"deepLink","instance":"plaxi","reqId":"","payload":{"value":"curova://open/farm"}})"});
    EXPECT_TRUE(deepLink.IsCompletedSuccessfully());
}

TEST_F(MessagesToWebTest, WithoutAViewSendsCompleteAsIfSent) {
    Engine::Testing::TestWorld other;  // a world whose helper never made a view
    WebView::WebViewHelper bare(Config());
    WebMessagingService lonely(Config(), bare);
    lonely.AppFocus();
    EXPECT_TRUE(lonely.CloseAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(lonely.Open().IsCompletedSuccessfully());
}

// --- Placement requests -----------------------------------------------------------------------------

class PlacementRequestTest : public MessagesToWebTest {
protected:
    // The "reqId" of the last "openPageByPlacement" sent.
    std::string LastPlacementId() {
        const std::vector<std::string> sent = fake.last().Signals();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            const JsonNode message = JsonNode::parse(*it);
            if (message["eventName"] == "openPageByPlacement") return message["reqId"];
        }
        return {};
    }
    void Page(const std::string& eventName, const std::string& reqId) { Request(eventName, reqId); }
};

TEST_F(PlacementRequestTest, ARequestAsksThePageAndEndsTrueOnClose) {
    CancellationTokenSource source;
    int opened = 0;
    Task<bool> request = service.OpenPageByPlacementAsync("authButtonTap", source.token(), std::nullopt, [&] { ++opened; });
    world.Step();
    const std::string id = LastPlacementId();
    EXPECT_TRUE(Engine::Crypto::Guid::IsWellFormed(id));
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(id, [&] { std::string lower = id; for (char& c : lower) c = static_cast<char>(std::tolower(c)); return lower; }());
    EXPECT_EQ(fake.last().Signals().back(),
              R"({"eventName":"openPageByPlacement","instance":"plaxi","reqId":")" + id +
                  R"(","payload":{"placement":"authButtonTap","contentId":null}})");

    Page("openBrowser", id);
    Page("openBrowser", id);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(request.IsCompleted());
    Page("close", "");
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_TRUE(request.GetResult());

    Page("openBrowser", "");  // the id outlives a closed request
    EXPECT_EQ(opened, 2);
    std::vector<std::string> lines;
    for (const auto& entry : log.entries()) {
        if (entry.message.starts_with("[Plaxi]")) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
        "[Plaxi] Start open placement : authButtonTap",
        "[Plaxi] Placement authButtonTap opened",
        "[Plaxi] Placement authButtonTap opened",
        "[Plaxi] Placement authButtonTap closed",
        "[Plaxi] Placement authButtonTap finished with result: True",
    }));
}

TEST_F(PlacementRequestTest, ContentIdIsSentWhenGiven) {
    Task<bool> request = service.OpenPageByPlacementAsync("appFocus", {}, std::string("promo-7"));
    world.Step();
    EXPECT_EQ(JsonNode::parse(fake.last().Signals().back())["payload"].dump(),
              R"({"placement":"appFocus","contentId":"promo-7"})");
}

TEST_F(PlacementRequestTest, CancelBrowserEndsFalseAndEmptiesTheCurrentId) {
    Task<bool> request = service.OpenPageByPlacementAsync("authButtonTap", {});
    world.Step();
    const std::string id = LastPlacementId();
    Page("cancelBrowser", "other");
    EXPECT_FALSE(request.IsCompleted());
    Page("cancelBrowser", id);
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_FALSE(request.GetResult());
    TakeSent();
    Task<> open = service.Open();
    EXPECT_EQ(Deliver(), std::vector<std::string>{R"({"eventName":"open","instance":"plaxi","reqId":"","payload":null})"});
    int opened = 0;
    service.OpenBrowser().Add(Engine::Listener<>::Of([&] { ++opened; }));
    Page("openBrowser", "");  // the empty id is now the current one
    EXPECT_EQ(opened, 1);
}

TEST_F(PlacementRequestTest, AnAlreadyCancelledTokenEndsFalseButThePageIsStillAsked) {
    CancellationTokenSource source;
    source.Cancel();
    Task<bool> request = service.OpenPageByPlacementAsync("authButtonTap", source.token());
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_FALSE(request.GetResult());
    EXPECT_TRUE(log.Contains("[Plaxi] Placement authButtonTap token cancelled"));
    EXPECT_TRUE(log.Contains("[Plaxi] Placement authButtonTap finished with result: False"));
    world.Step();
    EXPECT_FALSE(LastPlacementId().empty());
}

TEST_F(PlacementRequestTest, TwoPendingRequestsShareTheEventsAndTheNewerId) {
    CancellationTokenSource firstToken, secondToken;
    std::vector<std::string> opened;
    Task<bool> first = service.OpenPageByPlacementAsync("first", firstToken.token(), std::nullopt, [&] { opened.push_back("first"); });
    world.Step();
    const std::string firstId = LastPlacementId();
    Task<bool> second = service.OpenPageByPlacementAsync("second", secondToken.token(), std::nullopt, [&] { opened.push_back("second"); });
    world.Step();
    const std::string secondId = LastPlacementId();
    EXPECT_NE(firstId, secondId);

    Page("openBrowser", firstId);  // the older id is no longer heard
    EXPECT_TRUE(opened.empty());
    Page("openBrowser", secondId);
    EXPECT_EQ(opened, (std::vector<std::string>{"first", "second"}));

    secondToken.Cancel();  // ends only its own request
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    EXPECT_FALSE(first.IsCompleted());

    Task<bool> third = service.OpenPageByPlacementAsync("third", {});
    Page("close", "any");  // one close ends every pending request
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(third.GetResult());
    EXPECT_EQ(service.Close().size(), 0u);
    EXPECT_EQ(service.OpenBrowser().size(), 0u);
    EXPECT_EQ(service.CancelBrowser().size(), 0u);
}

}  // namespace
}  // namespace External::WV::Messaging
