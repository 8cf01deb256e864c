/*
 * Runs a LocalBackend and talks to it with the game's own HTTP client, checking what a caller
 * sees: answers, stored records, the log and how faults turn into errors. Calls of the game's
 * request classes go through Outcome, which makes one line of text from a typed answer or a
 * RequestException, so that tables of cases can compare strings. Raw requests go through Send,
 * whose text for an answer begins with the HTTP status. The cases of a table share one backend and
 * run in order, so later ones build on the state that earlier ones left.
 */
#include "tools/backend/LocalBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/FileSystem.h"
#include "engine/core/Time.h"
#include "engine/crypto/PercentEncoding.h"
#include "engine/json/JsonSerializer.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/testing/TestCertificates.h"
#include "services/network/RequestException.h"
#include "tools/backend/AbTestAssignment.h"
#include "tools/backend/Database.h"
#include "tools/backend/Detail/BackendFixture.h"
#include "utils/net/InternetChecker.h"

namespace Backend {
namespace {

using Engine::Async::Task;
using Runtime::Network::AbTestModel;
using Runtime::Network::RequestException;
using Runtime::Network::Response;
using Runtime::User::DeviceData;
using Runtime::User::UserModel;

constexpr const char* kPassword = "Sunny Meadow 7!";

// Holds the JSON stored under the custom-data key "mixPanelUsageType". The fields are written in
// the order of the Member calls, and the expected text in the first test depends on that order.
struct MixPanelUsage {
    bool InfoIsLoaded = false, BothPanels = false, AppPanelOnly = false, CommonMoreAppsOnly = false;
    static void DescribeJson(Engine::Text::JsonRecord<MixPanelUsage>& r) {
        r.Member("InfoIsLoaded", &MixPanelUsage::InfoIsLoaded)
            .Member("BothPanels", &MixPanelUsage::BothPanels)
            .Member("AppPanelOnly", &MixPanelUsage::AppPanelOnly)
            .Member("CommonMoreAppsOnly", &MixPanelUsage::CommonMoreAppsOnly);
    }
};

// What the call yielded, described by `describe`, or the failure it ended with.
template <class T>
Task<std::string> Outcome(Task<Response<T>> call, std::function<std::string(const T&)> describe) {
    // describe is taken by value, so it lives in the coroutine frame and a lambda made just for
    // the call outlasts a suspension; what that lambda captures by reference must still outlive
    // the task. Only RequestException becomes text. Other exceptions pass on through the task, so
    // they cannot be mistaken for an expected outcome.
    try {
        const Response<T> response = co_await std::move(call);
        co_return describe(*response.Data);
    } catch (const RequestException& failure) {
        co_return "RequestException " + std::to_string(failure.errorDescription().Code) + " " +
            failure.errorDescription().StatusCode;
    }
}

std::string Describe(const UserModel& user) {
    const auto& account = *user.TovikAuthAccount;
    std::string text = "account " + std::to_string(account.ID) + " " + account.Email + ", e-mail sign-ins " +
        std::to_string(account.EmailAuths.size()) + ", providers " + std::to_string(account.ProviderAuths.size()) +
        ", store " + user.Store->Key + ", user " + std::to_string(user.User->ID);
    // This part comes last, so a pattern ending in "deleted" matches only an account that carries
    // a deletion time.
    if (!account.DeletedAt.is_null()) text += ", deleted";
    return text;
}

std::string DescribeDevices(const std::vector<DeviceData>& devices) {
    std::string text = "[";
    // The text starts as "[", so a size above 1 means another device came before: no devices give
    // "[]", two give "[a, b]".
    for (const DeviceData& device : devices) text += (text.size() > 1 ? ", " : "") + device.ToString();
    return text + "]";
}

class LocalBackendTest : public Testing::BackendFixture {
protected:
    std::string Cookie() const { return Runtime::Network::NetworkServiceRequest::CookiePrefs(); }
    std::string Domain() const { return _backend->folder().settings().guestEmailDomain; }
    // A member initialiser runs after the base class is built, so Requests() can use what the
    // fixture's constructor has set up.
    std::unique_ptr<Runtime::Network::NetworkRequests> _requests = Requests();
};

// Every endpoint through the game's own requests over mutual TLS, in the order a player's
// install meets them: a guest, its devices, custom data, analytics switches, A/B tests, e-mail
// credentials, log-out and log-in, a second account, the deletion and the 1404 after it.
TEST_F(LocalBackendTest, EveryEndpointThroughTheGamesRequests) {
    auto& r = *_requests;
    // Declared ahead of the table because its lambdas read and write these by reference while the
    // cases run.
    std::string token, secondToken, tokenOfLogIn;
    std::vector<std::string> cookies;
    // Makes a describer that also stores the token of a sign-in in the given variable. It runs
    // only when the call succeeds, so a refused log-in leaves the earlier token in place; the
    // search of the log for secrets at the end needs that.
    const auto keep = [](std::string& into) {
        return std::function<std::string(const Runtime::User::SignModel&)>([&into](const Runtime::User::SignModel& sign) {
            into = sign.Ajwt;
            return std::string(sign.Done ? "done" : "not done") + (sign.Ajwt.empty() ? "" : " with a token");
        });
    };
    const std::function<std::string(const Runtime::Network::BaseModel&)> done = [](const Runtime::Network::BaseModel& m) {
        return std::string(m.Done ? "done" : "not done");
    };
    const std::function<std::string(const UserModel&)> user = Describe;
    const std::function<std::string(const std::vector<DeviceData>&)> devices = DescribeDevices;
    const std::function<std::string(const std::string&)> text = [](const std::string& t) { return t; };
    const DeviceData pixel{"Pixel 7-0b6e5a1c", "Pixel 7", Engine::RuntimePlatform::Android};
    // The slash, the blank and the percent sign in this id have a meaning in a URL, so deleting
    // the device works only if client and backend escape and unescape it alike.
    const DeviceData tablet{"Tab A/1 b%", "Tab A", Engine::RuntimePlatform::Android};
    const std::string guest1 = "account 1 guest-";

    // call is a function and not a started task: token is still empty while the table is built,
    // and the lambda reads it when its turn comes. The expected texts are computed at once, so
    // they use only what is known before the first request, such as Domain() and the result of
    // AssignVariant.
    struct Case {
        const char* name;
        std::function<Task<std::string>()> call;
        std::string expected;  // a "*" stands for any text
    } cases[] = {
        {"sign-up", [&] { return Outcome<Runtime::User::SignModel>(r.SilentSignAsync(), keep(token)); }, "done with a token"},
        {"who-am-I without a session", [&] { return Outcome<UserModel>(r.WhoAmIAsync(), user); }, "RequestException 401 ProtocolError"},
        {"a forged token", [&] { return Outcome<Runtime::Network::BaseModel>(r.SilentLoginAsync(token + "x"), done); },
         "RequestException 1403 InvalidToken"},
        {"silent sign-in", [&] { return Outcome<Runtime::Network::BaseModel>(r.SilentLoginAsync(token), done); }, "done"},
        {"who-am-I: a guest at the guest domain",
         [&] { return Outcome<UserModel>(r.WhoAmIAsync(), user); },
         guest1 + "*@" + Domain() + ", e-mail sign-ins 0, providers 0, store curova-kids-clinic, user 1"},
        {"no devices yet", [&] { return Outcome<std::vector<DeviceData>>(r.GetAllDevices(), devices); }, "[]"},
        {"add a device", [&] { return Outcome<std::string>(r.AddDevice(pixel), text); }, "Device added"},
        {"the same id again", [&] { return Outcome<std::string>(r.AddDevice(pixel), text); }, "Device already listed"},
        {"an id with a slash, a blank and a percent", [&] { return Outcome<std::string>(r.AddDevice(tablet), text); }, "Device added"},
        {"both listed, in order",
         [&] { return Outcome<std::vector<DeviceData>>(r.GetAllDevices(), devices); },
         "[" + pixel.ToString() + ", " + tablet.ToString() + "]"},
        {"remove one by its percent-encoded id", [&] { return Outcome<std::string>(r.DeleteDevice(tablet.DeviceID), text); }, "Device removed"},
        {"remove one not listed", [&] { return Outcome<std::string>(r.DeleteDevice("never-added"), text); }, "Device removed"},
        {"one left", [&] { return Outcome<std::vector<DeviceData>>(r.GetAllDevices(), devices); }, "[" + pixel.ToString() + "]"},
        {"custom data: the app panel only",
         [&] {
             return Outcome<Runtime::Network::CustomDataResponse<MixPanelUsage>>(
                 r.GetCustomDataAsync<MixPanelUsage>("mixPanelUsageType"), [](const auto& data) {
                     // Writing Json out again shows all four switches, so one that is wrongly on
                     // is noticed as well as the one expected.
                     return data.Key + " " + Engine::Text::JsonSerializer::Serialize(data.Json);
                 });
         },
         R"(mixPanelUsageType {"InfoIsLoaded":false,"BothPanels":false,"AppPanelOnly":true,"CommonMoreAppsOnly":false})"},
        {"custom data: an unknown key",
         [&] {
             return Outcome<Runtime::Network::CustomDataResponse<MixPanelUsage>>(
                 r.GetCustomDataAsync<MixPanelUsage>("AdsInTests"), [](const auto&) { return std::string("data"); });
         },
         "RequestException 1441 UnknownDataKey"},
        {"events",
         [&] {
             return Outcome<std::vector<AbTestModel::Event>>(r.GetEvents(), [](const auto& events) {
                 std::string names;
                 // The count covers the whole list, while names are collected only from two
                 // events, and only if they are enabled. Each name brings its own blank, which is
                 // why the expected text "22 events, session_start ab_test " ends in one.
                 for (const auto& e : events) {
                     if (e.Enabled && (e.Name == "session_start" || e.Name == "ab_test")) names += e.Name + " ";
                 }
                 return std::to_string(events.size()) + " events, " + names;
             });
         },
         "22 events, session_start ab_test "},
        {"A/B tests",
         [&] {
             return Outcome<std::vector<AbTestModel::AbTest>>(r.GetAbTests(), [](const auto& tests) {
                 std::string text;
                 for (const auto& t : tests) text += std::to_string(t.Id) + " " + t.Name + " " + std::to_string(t.Variants.size()) + "; ";
                 return text;
             });
         },
         "101 menu_carousel_speed 2; 102 hint_delay 3; "},
        {"this user's variant",
         [&] {
             return Outcome<AbTestModel::AbTestWithVariant>(r.GetAbTestVariant(102), [](const auto& t) {
                 // at() throws when the chosen variant is not among the test's variants, and
                 // Outcome does not catch that, so such an answer fails the test. The expected
                 // name is picked with AssignVariant(102, 1, 3): test 102, user 1, three variants.
                 return std::string(t.Enabled ? "enabled " : "disabled ") + t.Variants.at(t.Variant).Data;
             });
         },
         std::string("enabled ") + std::array{"hint_short", "hint_medium", "hint_long"}[AssignVariant(102, 1, 3)]},
        {"an unknown test",
         [&] { return Outcome<AbTestModel::AbTestWithVariant>(r.GetAbTestVariant(7), [](const auto&) { return std::string("data"); }); },
         "RequestException 1451 UnknownAbTest"},
        {"register e-mail credentials (mixed case)",
         [&] { return Outcome<Runtime::Network::BaseModel>(r.RegisterWithCredentials("Parent@Example.ORG", kPassword), done); },
         "done"},
        {"who-am-I: signed in with the e-mail",
         [&] { return Outcome<UserModel>(r.WhoAmIAsync(), user); },
         "account 1 parent@example.org, e-mail sign-ins 1, providers 0, store curova-kids-clinic, user 1"},
        {"log out", [&] { return Outcome<UserModel>(r.LogOutAsync(), user); }, "account 1 parent@example.org*"},
        {"the session ended", [&] { return Outcome<UserModel>(r.WhoAmIAsync(), user); }, "RequestException 401 ProtocolError"},
        {"log in with a wrong password",
         [&] { return Outcome<Runtime::User::SignModel>(r.LogInWithEmailAsync("parent@example.org", "sunny meadow 7!"), keep(tokenOfLogIn)); },
         "RequestException 1401 WrongCredentials"},
        {"log in", [&] { return Outcome<Runtime::User::SignModel>(r.LogInWithEmailAsync("PARENT@example.org", kPassword), keep(tokenOfLogIn)); },
         "done with a token"},
        {"signed in again", [&] { return Outcome<UserModel>(r.WhoAmIAsync(), user); }, "account 1 parent@example.org*"},
        {"a second guest", [&] { return Outcome<Runtime::User::SignModel>(r.SilentSignAsync(), keep(secondToken)); }, "done with a token"},
        {"its sign-in", [&] { return Outcome<Runtime::Network::BaseModel>(r.SilentLoginAsync(secondToken), done); }, "done"},
        {"another account's e-mail is refused",
         [&] { return Outcome<Runtime::Network::BaseModel>(r.RegisterWithCredentials("parent@example.org", "other"), done); },
         "RequestException 1409 EmailTaken"},
        {"back to the first account", [&] { return Outcome<Runtime::User::SignModel>(r.LogInWithEmailAsync("parent@example.org", kPassword), keep(tokenOfLogIn)); },
         "done with a token"},
        {"delete the account", [&] { return Outcome<UserModel>(r.DeleteAccountAsync(), user); }, "account 1 parent@example.org*deleted"},
        {"its sessions ended", [&] { return Outcome<UserModel>(r.WhoAmIAsync(), user); }, "RequestException 401 ProtocolError"},
        {"its token gets 1404", [&] { return Outcome<Runtime::Network::BaseModel>(r.SilentLoginAsync(token), done); },
         "RequestException 1404 AccountRemoved"},
        {"so does the token of its log-in", [&] { return Outcome<Runtime::Network::BaseModel>(r.SilentLoginAsync(tokenOfLogIn), done); },
         "RequestException 1404 AccountRemoved"},
        {"its e-mail no longer logs in",
         [&] { return Outcome<Runtime::User::SignModel>(r.LogInWithEmailAsync("parent@example.org", kPassword), keep(tokenOfLogIn)); },
         "RequestException 1401 WrongCredentials"},
        {"guest after removal: an empty user",
         [&] {
             return Outcome<Runtime::User::User>(r.LogoutToGuestAfterAccountRemoval(), [](const Runtime::User::User& u) {
                 return "user " + std::to_string(u.ID);
             });
         },
         "user 0"},
        {"the second guest still signs in", [&] { return Outcome<Runtime::Network::BaseModel>(r.SilentLoginAsync(secondToken), done); }, "done"},
        {"a foreign store key",
         [&] {
             // A separate client carries the other store key, so _requests keeps its own. The call
             // is expected to fail, which leaves the second guest's token in secondToken for the
             // search of the log.
             auto foreign = Requests("another-store");
             return Outcome<Runtime::User::SignModel>(foreign->SilentSignAsync(), keep(secondToken));
         },
         "RequestException 1410 UnknownStoreKey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string outcome = Run(c.call());
        // A pattern is split at its first '*': one that ends in "*deleted" asks for the text
        // before the star as the start and for "deleted" as the end. With the star last, EndsWith
        // gets an empty text and accepts any ending.
        if (c.expected.find('*') != std::string::npos) {
            const std::size_t star = c.expected.find('*');
            EXPECT_THAT(outcome, ::testing::StartsWith(c.expected.substr(0, star)));
            EXPECT_THAT(outcome, ::testing::EndsWith(c.expected.substr(star + 1)));
        } else {
            EXPECT_EQ(outcome, c.expected);
        }
        // Taken after each step, because sign-ins and log-outs change the cookie, and a session
        // that has ended since must not appear in the log either.
        cookies.push_back(Cookie());
    }

    const auto& keys = _backend->folder().certificates();
    // keys refers into the backend, so its strings are copied here, before reset() destroys it.
    std::vector<std::string> secrets = {kPassword, token, secondToken, tokenOfLogIn, keys.caKeyPem, keys.serverKeyPem,
                                        keys.clientKeyPem, _backend->folder().controlSecret()};
    // The destructor joins the server threads, so no line is still to come when the log is dumped.
    _backend.reset();  // every request logged
    const std::string log = _log.Dump();
    // Shows that requests were logged at all; with an empty log the searches for secrets would
    // pass without proving anything.
    EXPECT_THAT(log, ::testing::HasSubstr("[Backend] POST /v1/account/login 200"));
    for (const std::string& cookie : cookies) {
        // A cookie of just "session=" has 8 characters and no value, so it is skipped;
        // "session=abc" has 11 and adds "abc".
        if (cookie.size() > std::string("session=").size()) secrets.push_back(cookie.substr(cookie.find('=') + 1));
    }
    for (const std::string& secret : secrets) {
        // Every text contains the empty string, so an empty secret would fail the search
        // misleadingly; it is reported here as a token that was never kept.
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(secret)));
    }
}

TEST_F(LocalBackendTest, TheApiTakesOnlyItsOwnClientsAndTheIngestAnyone) {
    // A second authority that the backend does not know. It is used in both directions: its client
    // certificate is shown to the API, and its CA file goes to a client that then cannot trust the
    // backend.
    const Engine::Testing::TestCertificates other = Engine::Testing::TestCertificates::Generate("Another CA");
    other.WriteCaFile(_folder / "other-ca.pem");
    // This request trusts the right authority, so the client certificate is the one thing that
    // varies between the calls.
    const auto eventsWith = [&](std::optional<Engine::Net::ClientCertificate> certificate) {
        auto request = Engine::Net::WebRequest::Get(_backend->ApiUrl() + "/v1/events");
        request->SetCaFile(_backend->folder().AuthorityFile());
        if (certificate) request->SetClientCertificate(*certificate);
        return Send(std::move(request));
    };
    EXPECT_THAT(eventsWith(ClientCertificate()), ::testing::StartsWith("200 {\"data\":[{\"name\":"));
    // With TLS 1.3 the server refuses a certificate after the client's handshake: the refusal
    // arrives as an alert or as a broken send or receive.
    const auto refused = ::testing::AnyOf("SecureChannelFailure", "SendFailure", "ReceiveFailure");
    EXPECT_THAT(eventsWith(std::nullopt), refused) << "no client certificate";
    EXPECT_THAT(eventsWith(Engine::Net::ClientCertificate::FromPem(other.clientCertificatePem, other.clientKeyPem)), refused)
        << "a certificate of another authority";

    // The reverse direction: this client shows a good certificate but trusts only the other
    // authority, so the client itself breaks off. The game's client reports that as code 400 with
    // the status TrustFailure.
    auto trustingAnother = std::make_unique<Runtime::Network::NetworkRequests>(Address(), Client(ClientCertificate(), _folder / "other-ca.pem"));
    EXPECT_EQ(Run(Outcome<std::vector<AbTestModel::Event>>(trustingAnother->GetEvents(), [](const auto&) { return std::string("events"); })),
              "RequestException 400 TrustFailure");

    auto ingest = Engine::Net::WebRequest::Post(_backend->IngestUrl(),
                                                R"([{"event":"session_start","properties":{"token":"t","distinct_id":"d","idx":1}}])",
                                                "application/json; charset=utf-8");
    ingest->SetCaFile(_backend->folder().AuthorityFile());
    EXPECT_EQ(Send(std::move(ingest)), "200 1") << "no client certificate needed";
    // The record comes back with its keys in the order sent; a JSON object that sorts its keys
    // would put "distinct_id" before "token".
    EXPECT_EQ(_backend->database().EventRecords(),
              std::vector<std::string>{R"({"event":"session_start","properties":{"token":"t","distinct_id":"d","idx":1}})"});
}

TEST_F(LocalBackendTest, ThePlacementPageItsFormAndItsAuthCheck) {
    const auto get = [&](const std::string& url) { return Send(Engine::Net::WebRequest::Get(url)); };
    EXPECT_THAT(get(_backend->PageUrl()), ::testing::StartsWith("200 <!doctype html>"));
    EXPECT_THAT(get(_backend->PageUrl() + "page.js"), ::testing::HasSubstr("window.eventFn"));
    EXPECT_THAT(get(_backend->PageUrl() + "form.html"), ::testing::HasSubstr("<form method=\"post\" action=\"/form\">"));
    // Paths that climb out of the page folder, plain or escaped, get the same 404 as a file the
    // page does not serve. A percent sign without two hex digits is told apart with 400.
    struct Case { const char* path; const char* answer; } refused[] = {
        {"../seed.json", "404 no such page\n"},
        {"README.md", "404 no such page\n"},
        {"%2E%2E/backend.db", "404 no such page\n"},
        {"auth/%zz", "400 a broken percent escape\n"},
    };
    for (const Case& c : refused) EXPECT_EQ(get(_backend->PageUrl() + c.path), c.answer) << c.path;

    // The auth check of a sub view's request answers 200 once its form was sent, and only its own.
    const std::string request = "sv 1/\u00e9";
    const std::string check = _backend->NotepadUrl() + Engine::Crypto::PercentEncoding::Escape(request);
    EXPECT_EQ(get(check), "404 not signed in yet\n");
    const auto sendForm = [&](const std::string& body) {
        return Send(Engine::Net::WebRequest::Post(_backend->PageUrl() + "form", body, "application/x-www-form-urlencoded"));
    };
    EXPECT_THAT(sendForm("name=Ann"), ::testing::StartsWith("400"));
    // In a form body '+' stands for a blank, so the name sent here is "Ann B". The form of the
    // line before lacks "req" and so names no request to sign in.
    EXPECT_THAT(sendForm("req=" + Engine::Crypto::PercentEncoding::Escape(request) + "&name=Ann+B"), ::testing::StartsWith("200 <!doctype html>"));
    EXPECT_EQ(get(check), "200 OK\n");
    EXPECT_EQ(get(_backend->NotepadUrl() + "sv-2"), "404 not signed in yet\n");

    // The game's config must hold the addresses with the ports actually bound, since a port may be
    // picked only at the start.
    const auto config = nlohmann::json::parse(*Engine::FileSystem::ReadText(_backend->folder().GameConfigFile()));
    EXPECT_EQ(config["plaxiAddress"], _backend->PageUrl());
    EXPECT_EQ(config["notepadAddress"], _backend->NotepadUrl());
}

TEST_F(LocalBackendTest, TheIngestStoresWholeValidBatchesOnly) {
    const auto post = [&](const std::string& body, const std::string& type = "application/json; charset=utf-8") {
        auto request = Engine::Net::WebRequest::Post(_backend->IngestUrl(), body, type);
        request->SetCaFile(_backend->folder().AuthorityFile());
        return Send(std::move(request));
    };
    const std::string record = R"({"event":"ab_test","properties":{"token":"t","distinct_id":"d","test_name":"x"}})";
    // stored is the running total, not what the case adds: the first case brings it to 2 and each
    // later one must leave it there. The spoiled batch begins with a good record, so a total of 3
    // would show that records are stored before the whole batch is checked.
    struct Case {
        const char* name;
        std::string body, type;
        std::string answer;
        std::size_t stored;  // records stored after it
    } cases[] = {
        {"two records", "[" + record + "," + record + "]", "application/json; charset=utf-8", "200 1", 2},
        {"an empty batch", "[]", "application/json", "200 1", 2},
        {"one bad record spoils the batch", "[" + record + R"(,{"event":"x","properties":{"token":1,"distinct_id":"d"}}])",
         "application/json", "400 *", 2},
        {"no properties", R"([{"event":"x"}])", "application/json", "400 *", 2},
        {"not an array", record, "application/json", "400 *", 2},
        {"not JSON", "event=x", "application/json", "400 *", 2},
        {"nested too deep", std::string(40, '[') + std::string(40, ']'), "application/json", "400 *", 2},
        {"another type", "[" + record + "]", "text/plain", "415 *", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string answer = post(c.body, c.type);
        // "400 *" is cut to its first four characters, "400 ", so the status is checked and the
        // wording of the message is left free.
        if (c.answer.ends_with("*")) EXPECT_THAT(answer, ::testing::StartsWith(c.answer.substr(0, 4)));
        else EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(_backend->database().EventRecords().size(), c.stored);
    }
    // The name "x" occurs only in refused batches, so it must have no count at all.
    EXPECT_EQ(_backend->database().EventCounts(), (std::vector<std::pair<std::string, int>>{{"ab_test", 2}}));
}

TEST_F(LocalBackendTest, AUserKeepsItsVariantAcrossCallsAndRestarts) {
    std::string token;
    Run(Outcome<Runtime::User::SignModel>(_requests->SilentSignAsync(), [&](const auto& sign) { return token = sign.Ajwt; }));
    ASSERT_EQ(Run(Outcome<Runtime::Network::BaseModel>(_requests->SilentLoginAsync(token), [](const auto&) { return std::string("in"); })), "in");
    const auto variant = [&](int test) {
        return Run(Outcome<AbTestModel::AbTestWithVariant>(_requests->GetAbTestVariant(test), [](const auto& t) {
            return t.Variants.at(t.Variant).Data;
        }));
    };
    const std::string first101 = variant(101), first102 = variant(102);
    EXPECT_EQ(variant(101), first101);
    EXPECT_EQ(variant(101), first101);
    EXPECT_EQ(variant(102), first102);

    // No sign-in follows the restart, so an answer to variant(101) also shows that the session was
    // kept. The client is made anew because the restarted backend may listen on other ports.
    Restart();
    _requests = Requests();
    EXPECT_EQ(variant(101), first101) << "the session and the variant survive a restart";
    EXPECT_EQ(variant(102), first102);
    // Seven calls were made, four for test 101 and three for 102; two entries show that a variant
    // is stored once per test and not once per call.
    EXPECT_EQ(_backend->database().Assignments().size(), 2u);
}

TEST_F(LocalBackendTest, EachFaultReachesTheClientAsTheClientMapsIt) {
    using namespace std::chrono_literals;
    const auto events = [&] {
        return Outcome<std::vector<AbTestModel::Event>>(_requests->GetEvents(), [](const auto& list) {
            return std::to_string(list.size()) + " events";
        });
    };
    struct Case {
        const char* name;
        // Braces give the kind, the value and the number of requests to hit, here 1. The value is
        // milliseconds for Delay, the HTTP status for Status and the envelope's code for
        // ErrorEnvelope; Answer does not read it for the other kinds.
        Fault fault;
        float secondsToStep;
        // Code 400 with ReceiveFailure means the transfer broke off; 200 with MalformedAnswer
        // means HTTP went well but the body could not be read. DropMidBody and CutShort both send
        // half a body and differ in just this.
        std::string outcome;
    } cases[] = {
        {"a delay past the time-out", {FaultKind::Delay, 11000, 1}, 10.5f, "RequestException 408 Timeout"},
        {"an HTTP status", {FaultKind::Status, 503, 1}, 0, "RequestException 503 ProtocolError"},
        {"dropped after the headers", {FaultKind::DropAfterHeaders, 0, 1}, 0, "RequestException 400 ReceiveFailure"},
        {"dropped mid-body", {FaultKind::DropMidBody, 0, 1}, 0, "RequestException 400 ReceiveFailure"},
        {"not JSON", {FaultKind::NotJson, 0, 1}, 0, "RequestException 200 MalformedAnswer"},
        {"cut short", {FaultKind::CutShort, 0, 1}, 0, "RequestException 200 MalformedAnswer"},
        {"two lines: the first is read", {FaultKind::TwoLines, 0, 1}, 0, "22 events"},
        {"another shape", {FaultKind::OtherShape, 0, 1}, 0, "RequestException 200 MalformedAnswer"},
        {"an error envelope", {FaultKind::ErrorEnvelope, 1404, 1}, 0, "RequestException 1404 Fault"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _backend->faults().Set(Listener::Api, "/v1/events", c.fault);
        Task<std::string> outcome = events();
        if (c.secondsToStep > 0) {
            // Steps the world by 0.25 at a time until the engine's clock has moved on by 10.5 s,
            // less than the 11 s for which the backend holds the answer back. The backend waits in
            // real time, and stopping it ends that wait early.
            const double end = Engine::Time::timeAsDouble() + c.secondsToStep;
            while (Engine::Time::timeAsDouble() < end) {
                _world.Step(0.25f);
                Engine::Net::WebRequestEngine::Current().WaitForActivity(1);
            }
        }
        EXPECT_EQ(Run(outcome), c.outcome);
        EXPECT_EQ(Run(events()), "22 events") << "a fault for one request is gone after it";
    }

    SCOPED_TRACE("the probe answering 503 until cleared, set through the control endpoint");
    Utils::InternetConnection::InternetChecker checker(_backend->ProbeUrl());
    const auto connected = [&] { return Run(checker.CheckConnectionAsync()); };
    const auto control = [&](std::unique_ptr<Engine::Net::WebRequest> request, bool withSecret) {
        if (withSecret) request->SetRequestHeader("Authorization", "Bearer " + _backend->folder().controlSecret());
        return Send(std::move(request));
    };
    // No number of requests is given, so the fault stays until it is cleared: three checks in a
    // row fail, where a fault for one request would spoil just one.
    const std::string probeFault = R"({"listener":"probe","path":"/","kind":"status","value":503})";
    EXPECT_THAT(control(Engine::Net::WebRequest::Post(_backend->ControlUrl() + "/faults", probeFault, "application/json"), false),
                ::testing::StartsWith("401 "));
    EXPECT_TRUE(connected());
    EXPECT_EQ(control(Engine::Net::WebRequest::Post(_backend->ControlUrl() + "/faults", probeFault, "application/json"), true), "200 set\n");
    // An unknown kind gets 400 and leaves the fault set before in force, as the failing checks
    // after it show.
    EXPECT_THAT(control(Engine::Net::WebRequest::Post(_backend->ControlUrl() + "/faults", R"({"listener":"probe","path":"/","kind":"melt"})", "application/json"), true),
                ::testing::StartsWith("400 "));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(connected());
    EXPECT_EQ(control(Engine::Net::WebRequest::Delete(_backend->ControlUrl() + "/faults"), true), "200 cleared\n");
    EXPECT_TRUE(connected());
}

}  // namespace
}  // namespace Backend
