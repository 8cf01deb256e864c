/*
 * Calls Handle directly with hand-built requests, using a database in a temporary folder, the real
 * seed, a fixed clock and a fixed token key. One test runs a table of requests against a single
 * service and checks status, envelope and the absence of cookies; the other signs up, logs in and
 * then sends malformed device bodies under a valid session. Both end by checking that the refused
 * requests stored nothing.
 */
#include "tools/backend/ApiService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TempFolder.h"

namespace Backend {
namespace {

// The refusals that the game's own requests never provoke: bodies of another shape, paths and
// methods the backend does not serve, sessions it does not know.
TEST(ApiService, RefusesWhatIsNotAnEndpointsRequest) {
    // Declared before the database so that it is destroyed after it, as the database's file lies
    // in this folder.
    Engine::Testing::TempFolder folder;
    Database database(folder / "backend.db");
    const Seed seed = Seed::Load(CUROVA_BACKEND_SEED);
    BackendSettings settings;
    ApiService api(database, seed, settings, Jwt(std::vector<std::uint8_t>(32, 1)), [] { return std::int64_t{1'800'000'000}; });
    const std::string store = settings.storeKey;
    const std::string cookie = "session=unknown";
    // Some rows fix the order of checks. The device post with an unknown session has a sound body
    // and gets 401, while the broken escape "a%2" gets 400 despite its unknown cookie, because
    // Handle decodes the path before a handler looks at the session.
    struct Case {
        const char* name;
        ApiRequest request;
        int status;
        std::string envelope;  // the start of the answer's line
    } cases[] = {
        {"sign-up without a store key", {"POST", "/v1/account/silentSignup", "", "{}"}, 400, R"({"data":null,"error":{"code":400,)"},
        {"a store key that is a number", {"POST", "/v1/account/silentSignup", "", R"({"storeKey":7})"}, 400, ""},
        {"a body that is not JSON", {"POST", "/v1/account/silentLogin", "", "AJWT=x"}, 400, ""},
        {"a null password", {"POST", "/v1/account/login", "", R"({"storeKey":")" + store + R"(","email":"a@b.c","password":null})"}, 400, ""},
        {"a body nested too deep", {"POST", "/v1/account/silentSignup", "", std::string(40, '[') + std::string(40, ']')}, 400, ""},
        {"an unknown path", {"GET", "/v1/account/everything", "", ""}, 404, R"({"data":null,"error":{"code":404,"description":"No such endpoint","statusCode":"NotFound"})"},
        {"another version", {"GET", "/v2/events", "", ""}, 404, ""},
        {"a known path, another method", {"POST", "/v1/events", "", "{}"}, 405, ""},
        {"who-am-I without a cookie", {"GET", "/v1/user/whoami", "", ""}, 401, R"({"data":null,"error":{"code":401,)"},
        {"who-am-I with an unknown session", {"GET", "/v1/user/whoami", cookie, ""}, 401, ""},
        {"devices of an unknown session", {"POST", "/v1/account/devices", cookie, R"({"deviceId":"a","deviceName":"b","deviceOS":11})"}, 401, ""},
        {"a broken escape in a device id", {"DELETE", "/v1/account/devices/a%2", cookie, ""}, 400, ""},
        {"an A/B test without a session", {"GET", "/v1/abtest/101", "", ""}, 401, ""},
        {"events need no session", {"GET", "/v1/events?x=1", "", ""}, 200, R"({"data":[{"name":"launch_first_time","enabled":true},)"},
    };
    // The rows share one service and database, so none may create an account, or the check after
    // the loop fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ApiAnswer answer = api.Handle(c.request);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_THAT(answer.body, ::testing::StartsWith(c.envelope));
        // Together with the count below, this says that the one line break is the last character.
        EXPECT_TRUE(answer.body.ends_with("}\n")) << "one line of JSON";
        EXPECT_EQ(std::count(answer.body.begin(), answer.body.end(), '\n'), 1);
        EXPECT_FALSE(answer.setCookie);
    }
    // The refused sign-ups must have stopped before CreateAccount.
    EXPECT_TRUE(database.Accounts().empty());
}

TEST(ApiService, ADeviceBodyOfAnotherShapeIsRefused) {
    Engine::Testing::TempFolder folder;
    Database database(folder / "backend.db");
    const Seed seed = Seed::Load(CUROVA_BACKEND_SEED);
    BackendSettings settings;
    settings.passwordIterations = 1000;
    ApiService api(database, seed, settings, Jwt(std::vector<std::uint8_t>(32, 1)), [] { return std::int64_t{1'800'000'000}; });
    // Sign-up yields a token and the silent login turns it into a cookie. With a valid session,
    // the 400s below can come from the body check and not from a missing login.
    const ApiAnswer signup = api.Handle({"POST", "/v1/account/silentSignup", "", R"({"storeKey":")" + settings.storeKey + "\"}"});
    const std::string token = nlohmann::json::parse(signup.body)["data"]["ajwt"];
    const ApiAnswer login = api.Handle({"POST", "/v1/account/silentLogin", "", R"({"AJWT":")" + token + R"(","storeKey":")" + settings.storeKey + "\"}"});
    ASSERT_TRUE(login.setCookie);
    // 32 characters are 24 random bytes in Base64, without padding and with "-" and "_" for "+"
    // and "/".
    EXPECT_THAT(*login.setCookie, ::testing::MatchesRegex("session=[A-Za-z0-9_-]{32}; Path=/; Secure; HttpOnly"));
    // Cutting at the first semicolon drops the attributes and leaves "session=VALUE", the form a
    // Cookie header has.
    const std::string cookie = login.setCookie->substr(0, login.setCookie->find(';'));
    // Each body breaks one rule: no id, an empty id, a system given as text, no name, and an array
    // in place of an object.
    for (const char* body : {R"({"deviceName":"b","deviceOS":11})", R"({"deviceId":"","deviceName":"b","deviceOS":11})",
                             R"({"deviceId":"a","deviceName":"b","deviceOS":"Android"})", R"({"deviceId":"a","deviceOS":11})", "[]"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(api.Handle({"POST", "/v1/account/devices", cookie, body}).status, 400);
    }
    EXPECT_TRUE(database.AllDevices().empty());
}

}  // namespace
}  // namespace Backend
