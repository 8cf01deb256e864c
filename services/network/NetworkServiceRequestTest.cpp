/*
 * Sends requests through the client to a scripted server and checks four sides of each exchange:
 * what the caller sees, what the server received, what was logged and which cookie is stored.
 * Outcome flattens a result or a RequestException into one line of text, so successes and failures
 * are compared as plain strings. A test first scripts the answer for a path, then starts the
 * request and runs frames until the task is done, and only then reads the result. The stored
 * cookie is shared by all clients, so tests that depend on it set it first.
 */
#include "services/network/NetworkServiceRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/json/JsonSerializer.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "services/network/Detail/BackendTest.h"
#include "services/network/RequestException.h"
#include "services/network/SignModel.h"

namespace Runtime::Network {
namespace {

using namespace std::chrono_literals;
using Engine::LogLevel;
using Engine::Async::Task;
using Engine::Testing::ScriptedAnswer;
using User::SignModel;

// What a caller of the client saw, in one line.
Task<std::string> Outcome(Task<ServiceAnswer<SignModel>> sending) {
    // The await stands inside the try because the request's failure comes out there. Only
    // RequestException becomes text; any other exception leaves the coroutine.
    try {
        const ServiceAnswer<SignModel> answer = co_await std::move(sending);
        // Keeps an unreadable answer apart from an envelope without data: an empty body gives "no
        // envelope, status 200", while {"data":null} gives "data none, error none".
        if (!answer.Envelope) co_return "no envelope, status " + std::to_string(answer.StatusCode);
        const Response<SignModel>& envelope = *answer.Envelope;
        // The data is serialized again, so the line shows the model's own member names and its
        // defaults: {"data":{"done":true}} comes out as {"Done":true,"Ajwt":""}.
        co_return "data " +
            (envelope.Data ? Engine::Text::JsonSerializer::Serialize(*envelope.Data) : "none") + ", error " +
            (envelope.Error ? envelope.Error->ToString() : "none") + ", description \"" +
            envelope.Description + "\"";
    } catch (const RequestException& failure) {
        // Code is the number and StatusCode the text, as in "RequestException 404 ProtocolError at
        // /v1/sign".
        co_return "RequestException " + std::to_string(failure.errorDescription().Code) + " " +
            failure.errorDescription().StatusCode + " at " + failure.path();
    }
}

// Adds a ready client to the backend fixture. The base class is constructed before _client, so
// MakeClient and BaseUrl run on a complete BackendTest.
class NetworkServiceRequestTest : public Testing::BackendTest {
protected:
    // Runs one GET to its end and returns its outcome line. A positive secondsToStep moves the
    // game on after the request has started and before the wait, which is how a time-out is
    // reached: 10.5 seconds pass the default of 10000 ms.
    std::string Send(NetworkServiceRequest& client, const std::string& path, float secondsToStep = 0) {
        Task<std::string> outcome = Outcome(client.SendAsync<SignModel>(path, HttpMethod::Get));
        if (secondsToStep > 0) StepGameSeconds(secondsToStep);
        RunUntilDone(outcome);
        return outcome.GetResult();
    }

    std::unique_ptr<NetworkServiceRequest> _client = MakeClient(BaseUrl());
};

// No frame is run between sending and reading, so the failure must already be in the task when
// SendAsync returns. The path in the exception is still built from the base URL.
TEST_F(NetworkServiceRequestTest, AClientWithoutBackendFailsAtOnceAndSendsNothing) {
    const auto offline = NetworkServiceRequest::WithoutBackend(BaseUrl());
    Task<std::string> outcome = Outcome(offline->SendAsync<SignModel>("sign", HttpMethod::Get));
    // An assertion that ends the test, because the next line reads the result without waiting for
    // it.
    ASSERT_TRUE(outcome.IsCompleted()) << "no frame needed";
    EXPECT_EQ(outcome.GetResult(), "RequestException 400 NoBackend at /v1/sign");
    EXPECT_TRUE(_server->journal().empty());
}

TEST_F(NetworkServiceRequestTest, AnswersAndFailures) {
    // A second authority serves both directions of distrust: its server certificate is unknown to
    // the client, and its client certificate is unknown to the server.
    const Engine::Testing::TestCertificates other = Engine::Testing::TestCertificates::Generate("Another CA");
    auto foreignServer = Engine::Testing::LoopbackServer::StartHttps(other, false);
    foreignServer->Answer("/v1/sign", ScriptedAnswer{200, {}, R"({"data":{"done":true}})"});
    NetworkServiceRequest foreignClientCertificate(
        BaseUrl(), Engine::Net::ClientCertificate::FromPem(other.clientCertificatePem, other.clientKeyPem),
        CaFile(), true);
    // Nothing listens on this port, so the connection itself fails and no HTTP status exists; the
    // exception then carries 400 and the failure's name.
    const auto refusedPort =
        MakeClient("https://127.0.0.1:" + std::to_string(Engine::Testing::UnusedLoopbackPort()) + "/v1/");
    const auto unknownAuthority = MakeClient(foreignServer->Url("/v1/"));

    // One exchange and what it must lead to. The client pointer does not own; the clients live
    // until the end of the test. A secondsToStep of 0 steps no extra time, and warnings is the
    // exact number of warnings logged.
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        NetworkServiceRequest* client;
        float secondsToStep;
        std::string outcome;
        int warnings;
    } cases[] = {
        {"members in lower case",
         {200, {}, R"({"data":{"done":true,"ajwt":"T"},"error":null,"description":"fine"})"},
         _client.get(),
         0,
         R"(data {"Done":true,"Ajwt":"T"}, error none, description "fine")",
         0},
        {"two lines: the first is read",
         {200, {}, "{\"Data\":{\"Done\":true}}\n{\"Data\":{\"Done\":false}}"},
         _client.get(),
         0,
         R"(data {"Done":true,"Ajwt":""}, error none, description "")",
         0},
        {"data and error together",
         {200,
          {},
          R"({"Data":{"Done":true},"Error":{"code":1404,"description":"gone","statusCode":"Removed"}})"},
         _client.get(),
         0,
         R"(data {"Done":true,"Ajwt":""}, error Description: gone | Code: 1404 | StatusCode: Removed, description "")",
         1},
        {"a member that does not fit stays empty",
         {200, {}, R"({"data":{"done":"yes","ajwt":"T"},"error":[]})"},
         _client.get(),
         0,
         R"(data {"Done":false,"Ajwt":"T"}, error none, description "")",
         0},
        {"empty body", {200, {}, ""}, _client.get(), 0, "no envelope, status 200", 0},
        {"first line not JSON",
         {200, {}, "<html>busy</html>\n{\"data\":{}}"},
         _client.get(),
         0,
         "no envelope, status 200",
         0},
        {"404",
         {404, {}, R"({"data":{"done":true}})"},
         _client.get(),
         0,
         "RequestException 404 ProtocolError at /v1/sign",
         0},
        {"500", {500, {}, ""}, _client.get(), 0, "RequestException 500 ProtocolError at /v1/sign", 0},
        {"stall past the time-out",
         {200, {}, "{}", "application/json", 60s},
         _client.get(),
         10.5f,
         "RequestException 408 Timeout at /v1/sign",
         0},
        {"refused port", {}, refusedPort.get(), 0, "RequestException 400 ConnectFailure at /v1/sign", 0},
        {"server of an unknown authority",
         {},
         unknownAuthority.get(),
         0,
         "RequestException 400 TrustFailure at /v1/sign",
         0},
    };
    // The answer is scripted on _server for every row, but the refused port and unknown authority
    // rows use clients that point elsewhere, so their empty answers are never fetched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _server->Answer("/v1/sign", c.answer);
        // Drops the entries of earlier rows, so that the count below belongs to this row alone.
        _log.Clear();
        EXPECT_EQ(Send(*c.client, "sign", c.secondsToStep), c.outcome);
        // Only the row with an error record expects a warning. HTTP, time-out and transport
        // failures reach the caller as exceptions and log none.
        EXPECT_EQ(_log.Count(LogLevel::Warning), c.warnings) << _log.Dump();
    }

    // Stands outside the table because more than one outcome is accepted, while a row compares
    // with a single string.
    SCOPED_TRACE("a client certificate of another authority");
    // A good answer is scripted, so if the server accepted the certificate the outcome would be a
    // data line and match none of the accepted failures.
    _server->Answer("/v1/sign", ScriptedAnswer{200, {}, R"({"data":{"done":true}})"});
    // With TLS 1.3 the server checks the certificate after the client's handshake is done, so its
    // refusal reaches the client as an alert, or as a broken send or receive.
    EXPECT_THAT(Send(foreignClientCertificate, "sign"),
                ::testing::AnyOf("RequestException 400 SecureChannelFailure at /v1/sign",
                                 "RequestException 400 SendFailure at /v1/sign",
                                 "RequestException 400 ReceiveFailure at /v1/sign"));
}

TEST_F(NetworkServiceRequestTest, ATimeOutCountsTheFrameLoopsClock) {
    _server->Answer("/v1/slow", ScriptedAnswer{200, {}, "{}", "application/json", 60s});
    // Taken before sending, so the moment start + 1.9 is at most 1.9 seconds into the request.
    const double start = Engine::Time::realtimeSinceStartup();
    Task<std::string> outcome = Outcome(_client->SendAsync<SignModel>("slow", HttpMethod::Get, false, 2000));
    // Waits until the request has reached the server, so the time-out strikes while the answer is
    // awaited and not while connecting.
    RunUntilRequests(1);
    while (Engine::Time::realtimeSinceStartup() < start + 1.9) _world.Step(0.05f);
    // The loop stops at the first frame at or after 1.9 seconds. With frames of 0.05 that is still
    // short of the 2000 ms limit, so the request must be pending.
    EXPECT_FALSE(outcome.IsCompleted());
    // Goes from at least 1.9 to at least 2.15 seconds, past the limit.
    StepGameSeconds(0.25f);
    RunUntilDone(outcome);
    EXPECT_EQ(outcome.GetResult(), "RequestException 408 Timeout at /v1/slow");
}

TEST_F(NetworkServiceRequestTest, EveryRequestCarriesTheJsonTypeTheCertificateAndTheStoredCookie) {
    _server->Answer("/v1/sign", ScriptedAnswer{200, {}, R"({"data":{}})"});
    // Neither request below asks to save cookies, so both must carry this value.
    NetworkServiceRequest::SetCookiePrefs("session=s1");
    Task<std::string> get = Outcome(_client->SendAsync<SignModel>("sign", HttpMethod::Get));
    // The first request is finished before the second starts, which fixes the order of the journal
    // entries checked by index below.
    RunUntilDone(get);
    Task<std::string> post =
        Outcome(_client->SendAsync<SignModel>("sign", HttpMethod::Post, BaseModel{true}));
    RunUntilDone(post);

    const auto journal = _server->journal();
    ASSERT_EQ(journal.size(), 2u);
    // The GET is held to the same headers as the POST, including the content type, although it has
    // no body.
    for (const auto& entry : journal) {
        SCOPED_TRACE(entry.method);
        EXPECT_EQ(entry.path, "/v1/sign");
        EXPECT_EQ(entry.Header("Content-Type"), "application/json");
        EXPECT_EQ(entry.Header("Cookie"), "session=s1");
        EXPECT_TRUE(entry.clientCertificatePresented);
    }
    EXPECT_EQ(journal[0].method, "GET");
    EXPECT_EQ(journal[0].body, "");
    EXPECT_EQ(journal[1].method, "POST");
    EXPECT_EQ(journal[1].body, R"({"Done":true})");
}

TEST_F(NetworkServiceRequestTest, TheCookieIsKeptOnlyWhenAskedAndOnlyItsNameAndValue) {
    // The two headers differ in the spacing after the semicolon, so cutting off the attributes
    // must not depend on a space.
    const ScriptedAnswer twoCookies{
        200,
        {{"Set-Cookie", "session=abc; Path=/; Secure; HttpOnly"}, {"Set-Cookie", "theme=dark;Max-Age=3600"}},
        R"({"data":{}})"};
    // The cookie expected in storage after one request that started with "old=1" stored.
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool saveCookie;
        std::string stored;
    } cases[] = {
        {"not kept", twoCookies, false, "old=1"},
        {"kept: two cookies without their attributes", twoCookies, true, "session=abc; theme=dark"},
        {"kept, a later cookie of the same name wins",
         {200, {{"Set-Cookie", "session=abc"}, {"Set-Cookie", "session=def; Path=/"}}, R"({"data":{}})"},
         true,
         "session=def"},
        {"kept, but the answer sets none: the stored cookie is emptied",
         {200, {}, R"({"data":{}})"},
         true,
         ""},
        {"an error record leaves the stored cookie",
         {200, {}, R"({"data":null,"error":{"code":1403,"description":"x","statusCode":"InvalidToken"}})"},
         true,
         "old=1"},
        {"an answer without data leaves the stored cookie", {200, {}, R"({"data":null})"}, true, "old=1"},
        {"an answer that is not JSON leaves the stored cookie", {200, {{"Set-Cookie", "session=abc"}}, "<html>"}, true,
         "old=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the same cookie, since the stored value outlives a request and
        // would otherwise carry over from the row before.
        NetworkServiceRequest::SetCookiePrefs("old=1");
        _server->Answer("/v1/sign", c.answer);
        Task<std::string> first =
            Outcome(_client->SendAsync<SignModel>("sign", HttpMethod::Get, c.saveCookie));
        RunUntilDone(first);
        EXPECT_EQ(NetworkServiceRequest::CookiePrefs(), c.stored);
        // Rows that replace the cookie, including the one that empties it, must also find the new
        // value in the preferences file. Rows that leave "old=1" skip this.
        if (c.stored != "old=1") {
            EXPECT_EQ(
                Engine::PlayerPrefsStore::AtFile(PrefsFile())->GetString(NetworkServiceRequest::kCookieKey),
                c.stored)
                << "saved to storage at once";
        }
        // A second request on the same client shows that the cookie is read again for each request
        // and not kept from the client's creation.
        Task<std::string> next = Outcome(_client->SendAsync<SignModel>("sign", HttpMethod::Get));
        RunUntilDone(next);
        // The last journal entry is the second request; the first one still carried "old=1".
        EXPECT_EQ(_server->journal().back().Header("Cookie"), c.stored);
    }
}

TEST_F(NetworkServiceRequestTest, LogsMaskSecretsAndNeverShowHeadersOrCookies) {
    _server->Answer("/v1/login",
                    ScriptedAnswer{200,
                                   {{"Set-Cookie", "session=cookie-value-42"}},
                                   R"({"data":{"done":true,"ajwt":"answer-token-7"},"error":null})"});
    // Not JSON, so no member can be masked by name; the log may give only its length, which is 23
    // bytes.
    _server->Answer("/v1/odd", ScriptedAnswer{200, {}, "password=plain-secret-9"});
    NetworkServiceRequest::SetCookiePrefs("session=stored-cookie-3");
    // Puts secrets at the top level and inside an array, under names in different case, so masking
    // has to search the whole body. The e-mail address is not masked and must stay readable.
    struct Credentials {
        std::string email = "kid@example.org";
        std::string password = "body-password-1";
        struct Nested {
            std::string NewPassword = "nested-password-2";
            std::string Ajwt = "body-token-5";
            static void DescribeJson(Engine::Text::JsonRecord<Nested>& r) {
                r.Member("NewPassword", &Nested::NewPassword).Member("Ajwt", &Nested::Ajwt);
            }
        };
        std::vector<Nested> more{Nested{}};
        static void DescribeJson(Engine::Text::JsonRecord<Credentials>& r) {
            r.Member("email", &Credentials::email)
                .Member("password", &Credentials::password)
                .Member("more", &Credentials::more);
        }
    };
    // Saving cookies is on, so the received cookie passes through the client as well and must stay
    // out of the log.
    Task<std::string> login =
        Outcome(_client->SendAsync<SignModel>("login", HttpMethod::Post, Credentials{}, true));
    RunUntilDone(login);
    Task<std::string> odd = Outcome(_client->SendAsync<SignModel>("odd", HttpMethod::Get));
    RunUntilDone(odd);

    const std::string log = _log.Dump();
    EXPECT_THAT(
        log,
        ::testing::HasSubstr(
            R"(Request POST to login)"
            "\n"
            R"(Json: {"email":"kid@example.org","password":"***","more":[{"NewPassword":"***","Ajwt":"***"}]})"));
    // The answer is logged with the member names the server sent, such as "ajwt", and under the
    // name of the requested type.
    EXPECT_THAT(log, ::testing::HasSubstr(" | Method : POST\nRuntime::User::SignModel: "
                                          R"({"data":{"done":true,"ajwt":"***"},"error":null})"));
    EXPECT_THAT(log, ::testing::HasSubstr("<23 bytes, not JSON>"));
    // Covers the request body, the answer, the received and the stored cookie, and the text that
    // is not JSON. "BEGIN" opens a PEM block, so it would betray a logged certificate or key.
    for (const char* secret : {"body-password-1", "nested-password-2", "body-token-5", "answer-token-7",
                               "cookie-value-42", "stored-cookie-3", "plain-secret-9", "BEGIN"}) {
        EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(secret)));
    }

    _log.Clear();
    auto quiet = MakeClient(BaseUrl(), false);
    Task<std::string> unlogged = Outcome(quiet->SendAsync<SignModel>("login", HttpMethod::Get));
    RunUntilDone(unlogged);
    // The scripted login answer still has a null error, so no warning is due and the log must stay
    // empty.
    EXPECT_TRUE(_log.entries().empty()) << _log.Dump();

    SCOPED_TRACE("an error envelope is a warning with logging off too");
    // This error has no statusCode, which is why the expected message ends in "StatusCode: " with
    // nothing after it.
    _server->Answer("/v1/login", ScriptedAnswer{200, {}, R"({"error":{"code":500,"description":"busy"}})"});
    Task<std::string> refused = Outcome(quiet->SendAsync<SignModel>("login", HttpMethod::Get));
    RunUntilDone(refused);
    // Must hold before the first entry is read by index.
    ASSERT_EQ(_log.entries().size(), 1u) << _log.Dump();
    EXPECT_EQ(_log.entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(_log.entries()[0].message,
              "[NetworkServiceRequest] /v1/login answered with an error: Description: busy | Code: 500 | StatusCode: ");
}

// The refusal comes from the constructor, before any request is made.
TEST_F(NetworkServiceRequestTest, AnEmptyClientCertificateIsRefused) {
    EXPECT_THROW(NetworkServiceRequest(BaseUrl(), Engine::Net::ClientCertificate{}, CaFile(), true),
                 std::invalid_argument);
}

}  // namespace
}  // namespace Runtime::Network
