#include "services/network/GameCustomDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/net/Reachability.h"
#include "services/network/Detail/BackendTest.h"

namespace Runtime::Network {
namespace {

using namespace std::chrono_literals;
using Engine::LogLevel;
using Engine::Async::Task;
using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;
using Engine::Testing::ScriptedAnswer;

constexpr const char* kDataPath = "/v1/store/getData/byStoreKey";

struct UsageType {
    std::string Mode;
    int Level = 0;

    static void DescribeJson(Engine::Text::JsonRecord<UsageType>& r) {
        r.Member("Mode", &UsageType::Mode).Member("Level", &UsageType::Level);
    }
};

class GameCustomDataServiceTest : public Testing::BackendTest {
protected:
    GameCustomDataServiceTest() : _probe(Engine::Testing::LoopbackServer::StartHttp()) {
        _probe->Answer("/probe", ScriptedAnswer{200, {}, ""});
    }

    std::size_t DataRequests() const {
        std::size_t count = 0;
        for (const auto& entry : _server->journal()) count += entry.path == kDataPath ? 1 : 0;
        return count;
    }

    std::unique_ptr<Engine::Testing::LoopbackServer> _probe;
    NetworkRequests _requests{ServiceAddress("Backend", Url(), "v1", "store-7"), MakeClient(BaseUrl())};
    GameCustomDataService _service{_requests, _probe->Url("/probe")};
};

TEST_F(GameCustomDataServiceTest, OfflineNothingIsSentUntilAProbeSucceedsThenExactlyOneRequest) {
    _server->Answer(
        kDataPath,
        ScriptedAnswer{200, {}, R"({"data":{"key":"mixPanelUsageType","json":{"mode":"full","level":2}}})"});
    Reachability::SetForTesting(NetworkReachability::NotReachable);
    Task<std::optional<UsageType>> usage =
        _service.GetCustomDataAsync<std::optional<UsageType>>("mixPanelUsageType");
    StepGameSeconds(25.f);
    EXPECT_FALSE(usage.IsCompleted());
    EXPECT_TRUE(_probe->journal().empty()) << "no probe while the network is unreachable";
    EXPECT_EQ(DataRequests(), 0u);

    Reachability::SetForTesting(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepGameSeconds(10.f);
    RunUntilDone(usage);
    ASSERT_TRUE(usage.GetResult().has_value());
    EXPECT_EQ(usage.GetResult()->Mode, "full");
    EXPECT_EQ(usage.GetResult()->Level, 2);
    EXPECT_EQ(_probe->journal().size(), 1u);
    EXPECT_EQ(DataRequests(), 1u);
    EXPECT_EQ(_server->journal().back().body, R"({"key":"mixPanelUsageType","storeKey":"default"})");
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0) << _log.Dump();
}

TEST_F(GameCustomDataServiceTest, FailuresGiveTheEmptyValueAndOneWarning) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        const char* warning;
    } cases[] = {
        {"a time-out", {200, {}, "{}", "application/json", 60s}, "Code: 408 | StatusCode: Timeout"},
        {"an error envelope",
         {200, {}, R"({"error":{"code":1404,"description":"no such key"}})"},
         "Code: 1404"},
        {"an empty answer", {200, {}, ""}, "StatusCode: MalformedAnswer"},
        {"an envelope without data", {200, {}, R"({"description":"none"})"}, "StatusCode: MalformedAnswer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _server->Answer(kDataPath, c.answer);
        _log.Clear();
        Task<int> level = _service.GetCustomDataAsync<int>("AdsInTests");
        Task<std::optional<UsageType>> usage =
            _service.GetCustomDataAsync<std::optional<UsageType>>("AdsInTests");
        RunUntilRequests(DataRequests() + 2);
        StepGameSeconds(10.5f);
        RunUntilDone(level);
        RunUntilDone(usage);
        EXPECT_EQ(level.GetResult(), 0);
        EXPECT_EQ(usage.GetResult(), std::nullopt);
        // One warning of the service per call (the client adds its own for an error envelope).
        EXPECT_EQ(_log.Count(LogLevel::Warning, "[GameCustomDataService] "), 2) << _log.Dump();
        for (const Engine::LogEntry& entry : _log.entries()) {
            if (entry.message.starts_with("[GameCustomDataService] ")) {
                EXPECT_THAT(entry.message, ::testing::HasSubstr(c.warning));
            }
        }
    }
}

TEST_F(GameCustomDataServiceTest, AMissingJsonMemberGivesTheEmptyValue) {
    _server->Answer(kDataPath, ScriptedAnswer{200, {}, R"({"data":{"id":4,"key":"AdsInTests"}})"});
    Task<std::optional<UsageType>> usage =
        _service.GetCustomDataAsync<std::optional<UsageType>>("AdsInTests");
    RunUntilDone(usage);
    EXPECT_EQ(usage.GetResult(), std::nullopt);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0) << _log.Dump();
}

TEST_F(GameCustomDataServiceTest, AServiceDestroyedWhileWaitingCancelsTheCall) {
    Reachability::SetForTesting(NetworkReachability::NotReachable);
    auto service = std::make_unique<GameCustomDataService>(_requests, _probe->Url("/probe"));
    Task<int> level = service->GetCustomDataAsync<int>("AdsInTests");
    StepGameSeconds(1.f);
    service.reset();
    EXPECT_TRUE(level.IsCanceled());
    Reachability::SetForTesting(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepGameSeconds(11.f);
    EXPECT_EQ(DataRequests(), 0u);
}

}  // namespace
}  // namespace Runtime::Network
