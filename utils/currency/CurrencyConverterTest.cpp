/*
 * Runs the converter against a temporary built-in table and a loopback server that plays both the
 * connectivity probe and the rate address. A converter starts loading as it is constructed, so
 * each test sets up its content, answers and reachability before it calls Make. RunUntilDone then
 * steps the world until the loading task ends. The tests tell the tables apart by the rate of EUR:
 * 1.1 built in, 1.2 remote. Amounts are compared exactly, which works because the conversion is
 * done in decimal.
 */
#include "utils/currency/CurrencyConverter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/data/TypeRegistry.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/TemporaryContent.h"

namespace Utils::CurrencyConverter {
namespace {

using namespace std::chrono_literals;
using Engine::LogLevel;
using Engine::Testing::ScriptedAnswer;

// A built-in table (EUR 1.1, GBP 1.27, TRY 0.03) and a loopback server for the remote one.
class CurrencyConverterTest : public ::testing::Test {
protected:
    CurrencyConverterTest() : _server(Engine::Testing::LoopbackServer::StartHttp()) {
        Engine::RegisterPlatformTypes(Engine::TypeRegistry::Instance());
        _content.Write("resources/Currency.json", R"({"EUR": 1.1, "GBP": 1.27, "TRY": 0.03})");
        _server->Answer("/probe", ScriptedAnswer{200, {}, "ok"});
        _server->Answer("/rates",
                        ScriptedAnswer{200, {}, R"({"EUR": 1.2, "JPY": 0.0067})", "application/json"});
        _server->Answer("/empty", ScriptedAnswer{200, {}, ""});
        // The closing brace is missing, so the parse fails after a valid rate has been read; that
        // rate must not get through.
        _server->Answer("/broken", ScriptedAnswer{200, {}, R"({"EUR": 1.2)"});
        _server->Answer("/text", ScriptedAnswer{200, {}, R"({"EUR": "1.2"})"});
        // The body is a valid table on purpose: only the status 500 can keep its rate of 9 out.
        _server->Answer("/error", ScriptedAnswer{500, {}, R"({"EUR": 9})"});
    }

    std::unique_ptr<CurrencyConverter> Make(const std::string& path) {
        // An empty path gives an empty address and not the server's root.
        return std::make_unique<CurrencyConverter>(path.empty() ? "" : _server->Url(path),
                                                   _server->Url("/probe"));
    }
    // Loading advances only while the world is stepped, so waiting without Step would not end. The
    // deadline turns a hang into a failure.
    void RunUntilDone(const Engine::Async::Task<>& task) {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            _world.Step();
            Engine::Net::WebRequestEngine::Current().WaitForActivity(20);
        }
        // ASSERT_TRUE returns from this helper only; the calling test goes on after a timeout.
        ASSERT_TRUE(task.IsCompleted()) << "the loading did not end in time";
    }
    int Requests(const std::string& path) const {
        int count = 0;
        for (const auto& entry : _server->journal()) count += entry.path == path ? 1 : 0;
        return count;
    }

    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
    std::unique_ptr<Engine::Testing::LoopbackServer> _server;
    Engine::Testing::LogCapture _log;
};

TEST_F(CurrencyConverterTest, TheBuiltInTableConvertsExactlyWhileOffline) {
    // Keeps the loading at its wait for a connection, so the remote table cannot replace the one
    // under test.
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    auto converter = Make("/rates");
    EXPECT_EQ(converter->GetDollarCurrency("eur", 10), 11.0);
    EXPECT_EQ(converter->GetDollarCurrency("GBP", *Decimal::Parse("2.5")), 3.175);
    EXPECT_EQ(converter->GetDollarCurrency("try", 100), 3.0) << "upper-cased the same way in every language";
    // Counted before the unknown code is asked for, which adds a warning of its own.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(converter->GetDollarCurrency("XYZ", 7), 7.0);
    EXPECT_EQ(_log.Count(LogLevel::Warning, "[CurrencyConverter] No currency data"), 1);
}

TEST_F(CurrencyConverterTest, WithoutAnyTableTheAmountComesBackUnconverted) {
    _content.Write("resources/Currency.json", "not a table");
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    auto converter = Make("/rates");
    // Already logged at this point, without a single step of the world: the local table is read
    // during construction.
    EXPECT_EQ(_log.Count(LogLevel::Warning, "[CurrencyConverter] No local currency data"), 1);
    EXPECT_EQ(converter->GetDollarCurrency("EUR", 10), 10.0);
    EXPECT_EQ(_log.Count(LogLevel::Warning, "[CurrencyConverter] No currency data"), 1);
}

TEST_F(CurrencyConverterTest, TheRemoteTableReplacesTheBuiltInOneOnceOnline) {
    auto converter = Make("/rates");
    RunUntilDone(converter->loading());
    EXPECT_EQ(converter->GetDollarCurrency("EUR", 10), 12.0);
    // 1000 times 0.0067 is 67000 with four decimals, which prints as 6.7.
    EXPECT_EQ(converter->GetDollarCurrency("JPY", 1000), 6.7);
    // GBP is only in the built-in table, so the amount comes back as it was.
    EXPECT_EQ(converter->GetDollarCurrency("GBP", 1), 1.0) << "the remote table replaces the whole table";
    EXPECT_EQ(Requests("/rates"), 1);
}

TEST_F(CurrencyConverterTest, ABadRemoteAnswerKeepsTheCurrentTable) {
    struct Case {
        const char* path;
        const char* warning;
    } cases[] = {
        {"/empty", "[CurrencyConverter] Remote load null/wrong data"},
        {"/broken", "[CurrencyConverter] Remote load null/wrong data"},
        {"/text", "[CurrencyConverter] Remote load null/wrong data"},
        {"/error", "HTTP/1.1 500 Internal Server Error"},
        {"", "[CurrencyConverter] Url is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Drops the lines of the previous case, so that the count below belongs to this one.
        _log.Clear();
        auto converter = Make(c.path);
        RunUntilDone(converter->loading());
        EXPECT_EQ(_log.Count(LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(converter->GetDollarCurrency("EUR", 10), 11.0) << "the built-in rate stays";
    }
    // One probe for each of the five converters, the one with the empty address included.
    EXPECT_EQ(Requests("/probe"), 5);
    EXPECT_EQ(_server->journal().size(), 5u + 4u) << "a request for every address but the empty one";
}

TEST_F(CurrencyConverterTest, TheWaitForTheInternetEndsWithTheConverter) {
    // The failing probe keeps the converter waiting for a connection, the state in which it is
    // destroyed below.
    _server->Answer("/probe", ScriptedAnswer{503, {}, "down"});
    auto converter = Make("/rates");
    // A copy and not a reference, because the converter that owns the task is gone before the task
    // is looked at again.
    const Engine::Async::Task<> loading = converter->loading();
    for (int i = 0; i < 10; ++i) {
        _world.Step();
        Engine::Net::WebRequestEngine::Current().WaitForActivity(20);
    }
    EXPECT_FALSE(loading.IsCompleted());
    converter.reset();
    RunUntilDone(loading);
    EXPECT_EQ(Requests("/rates"), 0);
}

}  // namespace
}  // namespace Utils::CurrencyConverter
