/*
 * Runs the sender against a loopback server with scripted answers, then checks the JSON-RPC
 * envelopes by themselves, without a server. A sender test registers an answer for a path, starts
 * a request task, drives it with RunUntilDone and only then asks for its result, which is either a
 * value or an exception. The envelope tests write and parse text directly.
 */
#include "utils/net/WebRequestSender.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/WebRequestException.h"
#include "engine/testing/NestedJson.h"
#include "utils/extensions/DateTimeExtension.h"
#include "engine/testing/LoopbackTest.h"
#include "utils/net/RequestData.h"
#include "utils/net/ResponseData.h"

namespace Utils {
namespace {

using Engine::Async::Task;
using Engine::Testing::ScriptedAnswer;

struct Bonus {
    static void DescribeJson(Engine::Text::JsonRecord<Bonus>& r) {
        r.Member("X", &Bonus::X).Member("Y", &Bonus::Y);
    }
    int X = 0;
    int Y = 0;
};
// The member differs from the served "X" only in case, so the value can arrive only through the
// match that ignores case.
struct LowerCase {
    static void DescribeJson(Engine::Text::JsonRecord<LowerCase>& r) { r.Member("x", &LowerCase::x); }
    int x = 0;
};

class WebRequestSenderTest : public Engine::Testing::LoopbackTest {
protected:
    // Runs one request to its end and returns its value. A failed request would throw from
    // GetResult here, so the test of HTTP errors holds its task itself.
    template <class T>
    T Get(const std::string& path) {
        Task<T> task = _sender.GetRequest<T>(_server->Url(path));
        RunUntilDone(task);
        return task.GetResult();
    }

    WebRequestSender _sender;
};

TEST_F(WebRequestSenderTest, ReadsAnswersLeniently) {
    _server->Answer("/one", ScriptedAnswer{200, {}, R"({"X":1,"Y":2})"});
    _server->Answer("/abc", ScriptedAnswer{200, {}, "abc"});
    _server->Answer("/big", ScriptedAnswer{200, {}, R"({"X":"big","Y":2})"});
    _server->Answer("/empty", ScriptedAnswer{200, {}, ""});
    struct Case {
        const char* path;
        int x;
        // "/big" has text where an int belongs, so X keeps 0 while Y still reads 2. The bodies of
        // "/abc" and "/empty" are not JSON at all and give a wholly default Bonus.
        int y;
    } cases[] = {{"/one", 1, 2}, {"/abc", 0, 0}, {"/big", 0, 2}, {"/empty", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Bonus bonus = Get<Bonus>(c.path);
        EXPECT_EQ(bonus.X, c.x);
        EXPECT_EQ(bonus.Y, c.y);
    }
    EXPECT_EQ(Get<LowerCase>("/one").x, 1) << "names match without regard to case";
    Task<std::unique_ptr<Bonus>> pointer = _sender.GetRequest<std::unique_ptr<Bonus>>(_server->Url("/abc"));
    RunUntilDone(pointer);
    EXPECT_EQ(pointer.GetResult(), nullptr) << "a body that is not JSON gives null";
}

TEST_F(WebRequestSenderTest, AnAnswerNestedBeyondTheLimitReadsAsTheDefault) {
    for (const std::size_t depth : Engine::Testing::kDepthsToTry) {
        SCOPED_TRACE(depth);
        // The enclosing object is one level, so depth - 1 arrays inside it make depth levels in
        // total. Y stands before the deep member, so a reader that kept what it had read so far
        // would show 2 beyond the limit instead of 0.
        _server->Answer("/deep", ScriptedAnswer{200, {}, R"({"Y": 2, "X": )" + Engine::Testing::NestedArrays(depth - 1) + "}"});
        const Bonus bonus = Get<Bonus>("/deep");
        EXPECT_EQ(bonus.X, 0);
        EXPECT_EQ(bonus.Y, Engine::Testing::IsBeyondDepthLimit(depth) ? 0 : 2) << "only a misfit member is skipped";
    }
}

TEST_F(WebRequestSenderTest, AnHttpErrorCarriesTheTextAndTheBody) {
    _server->Answer("/missing", ScriptedAnswer{404, {}, "<html>gone</html>", "text/html"});
    Task<Bonus> task = _sender.GetRequest<Bonus>(_server->Url("/missing"));
    RunUntilDone(task);
    try {
        task.GetResult();
        // Reached only when GetResult did not throw; without it a missing exception would let the
        // test pass.
        ADD_FAILURE() << "no error";
    } catch (const Engine::Net::WebRequestException& error) {
        EXPECT_EQ(std::string(error.what()), error.error() + "\n<html>gone</html>");
        EXPECT_NE(error.error().find("404"), std::string::npos) << error.error();
        EXPECT_EQ(error.responseCode(), 404);
    }
}

TEST_F(WebRequestSenderTest, PostSendsTheBodyAsJson) {
    _server->Answer("/rate", ScriptedAnswer{200, {}, R"({"Y":5})"});
    // Characters outside ASCII show that the body goes out as given, neither escaped nor
    // re-encoded.
    const std::string json = R"({"name":"Ünïcode ✓"})";
    Task<Bonus> task = _sender.PostRequest<Bonus>(_server->Url("/rate"), json);
    RunUntilDone(task);
    EXPECT_EQ(task.GetResult().Y, 5);
    ASSERT_EQ(_server->journal().size(), 1u);
    const Engine::Testing::JournalEntry sent = _server->journal()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.body, json);
}

TEST(JsonRpcEnvelope, RequestWritesItsMembersInOrder) {
    Extensions::Hashtable params;
    Extensions::HashtableExtensions::AddValue(params, u"a", std::int32_t{1});
    const RequestData request(params);
    const auto now = [] { return Extensions::DateTimeExtension::UnixTime(std::chrono::system_clock::now()); };
    // The id comes from the clock while the envelope is written, so it is bracketed by two
    // readings. Comparing with one reading could fail when the second changes in between.
    const std::int64_t before = now();
    const std::string text = Engine::Text::JsonSerializer::Serialize(request);
    const std::int64_t after = now();

    const std::string head = R"({"JsonRpc":"2.0","Id":)";
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    // The id's digits run from the end of the head to the next comma; the rest, from that comma
    // on, must match exactly.
    const std::size_t idEnd = text.find(',', head.size());
    const std::int64_t id = std::stoll(text.substr(head.size(), idEnd - head.size()));
    EXPECT_GE(id, before);
    EXPECT_LE(id, after);
    EXPECT_EQ(text.substr(idEnd), R"(,"Params":{"a":1}})");

    Extensions::HashtableExtensions::AddValue(params, u"where", Engine::Vector2(1, 2));
    EXPECT_THROW(Engine::Text::JsonSerializer::Serialize(RequestData(params)), Engine::Text::JsonError);
}

TEST(JsonRpcEnvelope, RepliesWithLowerCaseNamesFillTheSameMembers) {
    // Result and error are both present so that one parse covers all four members. The "x" inside
    // the result shows that ignoring case also holds for nested records.
    const auto reply = Engine::Text::JsonSerializer::DeserializeLenient<ResponseData<Bonus>>(
        R"({"jsonrpc":"2.0","id":7,"result":{"x":3},"error":{"code":-32601,"message":"Method not found","data":"rate"}})");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->Id, 7);
    EXPECT_EQ(reply->JsonRpc, "2.0");
    EXPECT_EQ(reply->Result.X, 3);
    ASSERT_TRUE(reply->Error.has_value());
    EXPECT_EQ(reply->Error->Code, -32601);
    EXPECT_EQ(reply->Error->Message, "Method not found");
    EXPECT_EQ(reply->Error->Data, "rate");
}

}  // namespace
}  // namespace Utils
