#include "services/network/NetworkRequests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "services/network/Detail/BackendTest.h"

namespace Runtime::Network {
namespace {

using Engine::LogLevel;
using Engine::Async::Task;
using Engine::Testing::ScriptedAnswer;

constexpr const char* kPassword = "Secret Pass-Word 1";
constexpr const char* kToken = "eyJ.stored-token.sig";

struct Pet {
    std::string Name;
    int Legs = 0;

    static void DescribeJson(Engine::Text::JsonRecord<Pet>& r) {
        r.Member("Name", &Pet::Name).Member("Legs", &Pet::Legs);
    }
};

// "ok" when the operation yielded its envelope, else what it failed with.
Task<std::string> Outcome(Task<> operation) {
    try {
        co_await operation;
        co_return "ok";
    } catch (const RequestException& failure) {
        co_return "RequestException " + std::to_string(failure.errorDescription().Code) + " " +
            failure.errorDescription().StatusCode + " at " + failure.path();
    }
}

class NetworkRequestsTest : public Testing::BackendTest {
protected:
    NetworkRequestsTest() { NetworkServiceRequest::SetCookiePrefs("before=0"); }

    // Answers `path` with an envelope holding `data` and sets the cookie "session=`cookie`".
    void AnswerData(const std::string& path, const std::string& data, const std::string& cookie) {
        _server->Answer(
            path, ScriptedAnswer{
                      200, {{"Set-Cookie", "session=" + cookie + "; Path=/"}}, R"({"data":)" + data + "}"});
    }

    std::string Run(Task<> operation) {
        Task<std::string> outcome = Outcome(std::move(operation));
        RunUntilDone(outcome);
        return outcome.GetResult();
    }

    const ServiceAddress _address{"Backend", Url(), "v1", "store-7"};
    NetworkRequests _requests{_address, MakeClient(_address.BaseUrl())};
};

// Logging is on: the log of the whole table holds no password, token or cookie.
TEST_F(NetworkRequestsTest, EachOperationsMethodPathBodyAndCookie) {
    const User::DeviceData device{"Pixel 7-0b6e", "Pixel 7", Engine::RuntimePlatform::Android};
    struct Case {
        const char* name;
        std::function<Task<>()> call;
        const char* method;
        std::string target;
        std::string path;  // as the server decodes it, when it differs from the target
        const char* data;
        std::string body;
        bool cookieKept;
    } cases[] = {
        {"WhoAmIAsync", [&] { return Task<>(_requests.WhoAmIAsync()); }, "GET", "/v1/user/whoami", "", "{}",
         "", false},
        {"SilentSignAsync", [&] { return Task<>(_requests.SilentSignAsync()); }, "POST",
         "/v1/account/silentSignup", "", R"({"ajwt":"token-of-sign-up"})", R"({"storeKey":"store-7"})",
         false},
        {"SilentLoginAsync", [&] { return Task<>(_requests.SilentLoginAsync(kToken)); }, "POST",
         "/v1/account/silentLogin", "", R"({"done":true})",
         std::string(R"({"AJWT":")") + kToken + R"(","storeKey":"store-7"})", true},
        {"GetCustomDataAsync", [&] { return Task<>(_requests.GetCustomDataAsync<Pet>("pets")); }, "POST",
         "/v1/store/getData/byStoreKey", "", R"({"Json":{"Name":"Rex"}})",
         R"({"key":"pets","storeKey":"default"})", false},
        {"GetEvents", [&] { return Task<>(_requests.GetEvents()); }, "GET", "/v1/events", "", "[]", "",
         false},
        {"GetAbTests", [&] { return Task<>(_requests.GetAbTests()); }, "GET", "/v1/abtest", "", "[]", "",
         false},
        {"GetAbTestVariant", [&] { return Task<>(_requests.GetAbTestVariant(7)); }, "GET", "/v1/abtest/7", "",
         "{}", "", false},
        {"LogInWithEmailAsync: the e-mail lower-cased, the password untouched",
         [&] { return Task<>(_requests.LogInWithEmailAsync("Kid.Parent@Example.ORG", kPassword)); }, "POST",
         "/v1/account/login", "", R"({"ajwt":"token-of-log-in"})",
         std::string(R"({"storeKey":"store-7","email":"kid.parent@example.org","password":")") + kPassword +
             R"("})",
         true},
        {"RegisterWithCredentials",
         [&] { return Task<>(_requests.RegisterWithCredentials("New@Example.org", kPassword)); }, "POST",
         "/v1/account/updateAccountEmailAuth", "", R"({"done":true})",
         std::string(R"({"email":"new@example.org","newPassword":")") + kPassword + R"("})", true},
        {"LogOutAsync", [&] { return Task<>(_requests.LogOutAsync()); }, "GET", "/v1/account/logout", "",
         "{}", "", true},
        {"DeleteAccountAsync", [&] { return Task<>(_requests.DeleteAccountAsync()); }, "DELETE",
         "/v1/account", "", "{}", "", true},
        {"GetAllDevices", [&] { return Task<>(_requests.GetAllDevices()); }, "GET", "/v1/account/devices", "",
         R"([{"deviceId":"a","deviceName":"b","deviceOS":11}])", "", false},
        {"AddDevice", [&] { return Task<>(_requests.AddDevice(device)); }, "POST", "/v1/account/devices", "",
         R"("added")", R"({"deviceId":"Pixel 7-0b6e","deviceName":"Pixel 7","deviceOS":11})", false},
        {"DeleteDevice: a blank and a slash stay in one segment",
         [&] { return Task<>(_requests.DeleteDevice("Pixel 7/../x")); }, "DELETE",
         "/v1/account/devices/Pixel%207%2F..%2Fx", "/v1/account/devices/Pixel 7/../x", R"("removed")", "",
         false},
        {"LogoutToGuestAfterAccountRemoval",
         [&] { return Task<>(_requests.LogoutToGuestAfterAccountRemoval()); }, "GET",
         "/v1/user/guestAfterAccountRemoval", "", R"({"ID":3})", "", true},
    };
    std::vector<std::string> secrets = {kPassword, kToken, "token-of-sign-up", "token-of-log-in", "before=0"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.path.empty() ? c.target : c.path;
        const std::string cookie = "cookie-" + std::to_string(secrets.size());
        secrets.push_back(cookie);
        AnswerData(path, c.data, cookie);
        const std::string cookieBefore = NetworkServiceRequest::CookiePrefs();
        EXPECT_EQ(Run(c.call()), "ok");

        const auto entry = _server->journal().back();
        EXPECT_EQ(entry.method, c.method);
        EXPECT_EQ(entry.target, c.target);
        EXPECT_EQ(entry.body, c.body);
        EXPECT_EQ(entry.Header("Cookie"), cookieBefore) << "every request sends the stored cookie";
        EXPECT_EQ(NetworkServiceRequest::CookiePrefs(), c.cookieKept ? "session=" + cookie : cookieBefore);
    }
    EXPECT_EQ(_server->journal().size(), std::size(cases));
    EXPECT_EQ(_log.Count(LogLevel::Info, "Request POST to account/login\nJson: "), 1) << _log.Dump();
    for (const std::string& secret : secrets)
        EXPECT_FALSE(_log.Contains(secret)) << secret << "\n" << _log.Dump();
}

TEST_F(NetworkRequestsTest, AnswersWithoutDataFail) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        std::string outcome;
        std::string message;
    } cases[] = {
        {"an error record, with data or without",
         {200,
          {},
          R"({"data":{},"error":{"Code":1404,"Description":"Account removed","StatusCode":"Gone"}})"},
         "RequestException 1404 Gone at /v1/user/whoami",
         "Description: Account removed | Code: 1404 | StatusCode: Gone\n"},
        {"no data member",
         {200, {}, R"({"description":"nothing"})"},
         "RequestException 200 MalformedAnswer at /v1/user/whoami",
         "Description: The answer holds no data | Code: 200 | StatusCode: MalformedAnswer\n"},
        {"a data member of another shape",
         {200, {}, R"({"data":[1,2]})"},
         "RequestException 200 MalformedAnswer at /v1/user/whoami",
         "Description: The answer holds no data | Code: 200 | StatusCode: MalformedAnswer\n"},
        {"an empty answer",
         {204, {}, ""},
         "RequestException 204 MalformedAnswer at /v1/user/whoami",
         "Description: The answer holds no JSON envelope | Code: 204 | StatusCode: MalformedAnswer\n"},
        {"a first line that is not JSON",
         {200, {}, "Service Unavailable"},
         "RequestException 200 MalformedAnswer at /v1/user/whoami",
         "Description: The answer holds no JSON envelope | Code: 200 | StatusCode: MalformedAnswer\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _server->Answer("/v1/user/whoami", c.answer);
        Task<Response<User::UserModel>> whoAmI = _requests.WhoAmIAsync();
        EXPECT_EQ(Run(whoAmI), c.outcome);
        try {
            whoAmI.GetResult();
        } catch (const RequestException& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message);
        }
    }
}

TEST_F(NetworkRequestsTest, AnIdThatWouldNameAnotherResourceIsRefusedUnsent) {
    for (const char* id : {"", ".", ".."}) {
        SCOPED_TRACE(id);
        Task<Response<std::string>> removal = _requests.DeleteDevice(id);
        ASSERT_TRUE(removal.IsFaulted());
        EXPECT_THROW(removal.GetResult(), std::invalid_argument);
    }
    _world.Step();
    EXPECT_TRUE(_server->journal().empty());
}

}  // namespace
}  // namespace Runtime::Network
