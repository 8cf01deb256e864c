/*
 * Runs the placement service together with the real account service and a local backend, to check
 * which account data the page receives and what a token sent by the page does. The tests step the
 * world until a task or a stored value changes, then compare the snapshots sent since the last
 * read. Tokens met on the way are collected in a shared list, and the fixture's destructor
 * searches the log for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "tools/backend/Database.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"

namespace Runtime::Plaxi {
namespace {

using Engine::Text::JsonNode;

// The placement service over the account service on the local backend: what the page learns of
// the account, and the page's own sign-in token.
class PlaxiServiceAccountTest : public Testing::PlaxiServiceFixture {
protected:
    PlaxiServiceAccountTest() { Start(true); }
    // Runs after the test body while the base fixture, and with it the log, still exists. The
    // whole remaining log is searched, so lines written before a token was recorded are covered
    // too.
    ~PlaxiServiceAccountTest() override {
        for (const std::string& line : log.messages()) {
            for (const std::string& secret : _secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }

    template <class T>
    T Await(Engine::Async::Task<T> task) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. StepWhile
        // returns false if the task is still open when it gives up.
        EXPECT_TRUE(run->world.StepWhile([&] { return !task.IsCompleted(); })) << "the task did not end in time";
        return task.GetResult();
    }
    std::string StoredToken() const {
        const std::string text = Engine::PlayerPrefs::GetString("userService.ajwt", "");
        // The token is stored as JSON text, quotes included, so it is parsed before it is
        // compared. A missing entry gives an empty string.
        return text.empty() ? std::string() : JsonNode::parse(text).get<std::string>();
    }
    // The payloads of the snapshots sent until now.
    std::vector<JsonNode> SentData() {
        // One step first, so that messages still waiting are sent before they are collected.
        run->world.Step();
        std::vector<JsonNode> payloads;
        for (const JsonNode& message : TakeSnapshots()) payloads.push_back(message.at("payload"));
        return payloads;
    }

    std::vector<std::string> _secrets;
};

TEST_F(PlaxiServiceAccountTest, AfterTheSilentSignUpThePageGetsTheAccountItsTokenAndItsTests) {
    // Drops what was sent during startup, so the single snapshot expected below can only come from
    // the sign-up.
    TakeSent();
    Await(services->userAccount.InitAsync());
    const std::string token = StoredToken();
    ASSERT_FALSE(token.empty());
    _secrets.push_back(token);
    const std::vector<Backend::AccountRow> accounts = _backend->database().Accounts();
    ASSERT_EQ(accounts.size(), 1u);

    std::vector<JsonNode> sent = SentData();
    ASSERT_EQ(sent.size(), 1u) << "the account asks for one snapshot after its sign-up";
    EXPECT_EQ(sent[0].at("accountId"), accounts[0].id);
    EXPECT_EQ(sent[0].at("accountIdLoaded"), true);
    EXPECT_EQ(sent[0].at("AJWT"), token);
    EXPECT_EQ(sent[0].at("AJWTloaded"), true);
    EXPECT_EQ(sent[0].at("deviceId"), services->userAccount.GetDeviceId());

    Await(services->tests.StartAsync({}));
    sent = SentData();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("accountId"), accounts[0].id);
    // The dump also checks the order of the tests: 101 stands before 7 and 12 after 8, so they are
    // sorted neither as numbers nor as text.
    EXPECT_EQ(sent[0].at("abTest").dump(), R"({"1":"android_monetization_Molarist_test1_var1","101":"carousel_fast",)"
                                           R"("7":"plaxi_shared_var","8":"plaxi_shared_var","12":"plainvariant"})");
    EXPECT_EQ(sent[0].at("abTestLoaded"), true);
}

TEST_F(PlaxiServiceAccountTest, ATokenTheBackendIssuedSignsInAndAForgedOneChangesNothing) {
    Await(services->userAccount.InitAsync());
    const std::string ownToken = StoredToken();
    _secrets.push_back(ownToken);
    const int ownAccount = services->userAccount.GetUserId();
    TakeSent();

    // A forged token: the backend refuses it, the install keeps its account, the page hears nothing.
    const std::string forged = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOjF9.forged-signature";
    _secrets.push_back(forged);
    Page("applyAJWT", JsonNode{{"ajwt", forged}}.dump());
    // The log is not cleared, so the count covers the whole test. The ten extra frames leave time
    // for the reply to be handled; checking earlier could pass before the refusal had any chance
    // to change something.
    run->world.StepWhile([&] { return log.Count(Engine::LogLevel::Info, "[Backend] POST /v1/account/silentLogin") < 2; });
    run->world.StepFrames(10);
    EXPECT_TRUE(SentData().empty());
    EXPECT_EQ(StoredToken(), ownToken);
    EXPECT_EQ(services->userAccount.GetUserId(), ownAccount);

    // Another install's token, as the page hands it over after a log-in.
    auto signUp = services->requests->SilentSignAsync();
    // Signs up through the request layer and not through the account service, so the install keeps
    // its own token until the page hands this one over.
    const std::string issued = Await(signUp).Data->Ajwt;
    _secrets.push_back(issued);
    Page("applyAJWT", JsonNode{{"ajwt", issued}}.dump());
    // The stored token is the sign that the sign-in went through, so the snapshot is read only
    // after it has changed.
    ASSERT_TRUE(run->world.StepWhile([&] { return StoredToken() != issued; })) << log.Dump();
    const std::vector<JsonNode> sent = SentData();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("AJWT"), issued);
    EXPECT_EQ(sent[0].at("AJWTloaded"), true);
    // A different id shows that the install moved to the other account and did not merely replace
    // its token.
    EXPECT_NE(sent[0].at("accountId"), ownAccount);
    EXPECT_EQ(sent[0].at("accountId"), services->userAccount.GetUserId());
}

}  // namespace
}  // namespace Runtime::Plaxi
