#include "services/account/TokenHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/core/FileSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/account/KeychainConfig.h"
#include "services/account/KeychainException.h"

namespace Monetization::Account::TokenHolders {
namespace {

using Engine::LogLevel;
using Engine::Testing::LogCapture;

// Texts that must never reach the log, whatever the case does with them.
constexpr const char* kTokenParts[] = {"eyJhbGciOi", "c2Vjb25k", "sigFirst", "sigSecond", "olderSig", "plantedSig"};
const std::string kFirstToken = "eyJhbGciOi.c2Vjb25k.sigFirst";
const std::string kSecondToken = "eyJhbGciOi.c2Vjb25k.sigSecond";

// Each run is a world of its own over one preferences file in a temporary folder.
class TokenHolderTest : public ::testing::Test {
protected:
    TokenHolderTest() { Engine::Application::SetDataFolders(_folder / "data", _folder / "cache"); }
    ~TokenHolderTest() override {
        Engine::FileSystem::SetWriteFaultForTesting(nullptr);
        Engine::Application::SetDataFolders({}, {});
    }

    std::filesystem::path PrefsFile() const { return _folder / "data" / Engine::PlayerPrefs::kFileName; }
    void Store(const std::map<std::string, std::string>& entries) {
        auto store = Engine::PlayerPrefsStore::AtFile(PrefsFile());
        for (const auto& [key, value] : entries) store->SetString(key, value);
        ASSERT_TRUE(store->Save());
    }
    std::optional<std::string> Stored(const std::string& key) const {
        auto store = Engine::PlayerPrefsStore::AtFile(PrefsFile());
        return store->HasKey(key) ? std::optional(store->GetString(key)) : std::nullopt;
    }

    // One run: builds the holder as the services scope does and hands it to `run`.
    void Run(const std::function<void(TokenHolder&, LogCapture&)>& run) {
        Engine::Testing::TestWorld world;
        LogCapture log;
        iOSKeychain::KeychainConfig sync;
        sync.Service = "tokens";
        sync.IsSync = true;
        iOSKeychain::KeychainConfig local;
        local.Service = "device";
        TokenHolder holder(sync, local);
        run(holder, log);
        for (const char* part : kTokenParts) EXPECT_FALSE(log.Contains(part)) << part << " logged:\n" << log.Dump();
    }

    Engine::Testing::TempFolder _folder;
};

TEST_F(TokenHolderTest, KeepsTheTokensAndTheCurrentIdInTheKeychain) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> stored;
        std::function<void(TokenHolder&, LogCapture&)> run;
        std::function<void()> after;
        bool writesNothing = false;
    } cases[] = {
        {"a fresh install", {},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_TRUE(holder.Tokens().empty());
             EXPECT_EQ(holder.CurrentID(), 0);
             EXPECT_EQ(holder.GetToken(), "");
             EXPECT_EQ(log.Count(LogLevel::Info, "[TokenHolder] Device without account id"), 1);
             EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
         },
         nullptr, true},
        {"saving twice for one id keeps the second token", {},
         [](TokenHolder& holder, LogCapture& log) {
             holder.SaveToken(42, kFirstToken);
             holder.SaveToken(42, kSecondToken);
             EXPECT_EQ(holder.Tokens(), (std::map<std::int64_t, std::string>{{42, kSecondToken}}));
             EXPECT_EQ(holder.CurrentID(), 0) << "saving does not make the account current";
             EXPECT_EQ(log.Count(LogLevel::Info, "[TokenHolder] Stored a new shared token for account id 42"), 2);
         },
         [this] { EXPECT_EQ(Stored("token_second"), R"({"42":")" + kSecondToken + R"("})"); }},
        {"deleting an absent id rewrites the map unchanged", {{"token_second", R"({"7":")" + kFirstToken + R"("})"}},
         [](TokenHolder& holder, LogCapture&) {
             holder.DeleteToken(8);
             EXPECT_EQ(holder.Tokens().size(), 1u);
             holder.SaveToken(-7, kSecondToken);  // only -1 is refused
             holder.DeleteToken(-7);
         },
         [this] { EXPECT_EQ(Stored("token_second"), R"({"7":")" + kFirstToken + R"("})"); }},
        {"id -1 is refused for save and delete", {{"token_second", R"({"7":")" + kFirstToken + R"("})"}},
         [](TokenHolder& holder, LogCapture& log) {
             holder.SaveToken(-1, kSecondToken);
             holder.DeleteToken(-1);
             EXPECT_EQ(log.Count(LogLevel::Error, "Wrong user id for token"), 2);
             EXPECT_EQ(holder.Tokens().size(), 1u);
         },
         nullptr, true},
        {"a token map that is not a map", {{"token_second", R"(")" + kFirstToken + R"(")"}, {"token_id", "7"}},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_TRUE(holder.Tokens().empty());
             EXPECT_EQ(holder.CurrentID(), 0) << "the current id is not read after a damaged map";
             EXPECT_EQ(log.Count(LogLevel::Warning, "[TokenHolder] Cannot read \"token_second\": not a map"), 1)
                 << log.Dump();
         },
         nullptr},
        {"a token map cut short", {{"token_second", R"({"7":")" + kFirstToken}, {"token_id", "7"}},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_TRUE(holder.Tokens().empty());
             EXPECT_EQ(holder.CurrentID(), 0);
             EXPECT_EQ(log.Count(LogLevel::Warning, "not valid JSON at byte"), 1) << log.Dump();
         },
         nullptr},
        {"a map whose second token is a number", {{"token_second", R"({"7":")" + kFirstToken + R"(","8":5})"}},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_TRUE(holder.Tokens().empty()) << "a map is taken whole or not at all";
             EXPECT_EQ(log.Count(LogLevel::Warning, "member 2 is not a token"), 1) << log.Dump();
         },
         nullptr},
        {"a current id that is not a number", {{"token_second", R"({"7":")" + kFirstToken + R"("})"}, {"token_id", "seven"}},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_EQ(holder.Tokens().size(), 1u);
             EXPECT_EQ(holder.CurrentID(), 0);
             EXPECT_EQ(log.Count(LogLevel::Warning, "[TokenHolder] Cannot read \"token_id\""), 1) << log.Dump();
         },
         nullptr},
        {"the first token of the older map", {{"token", R"({"9":"eyJhbGciOi.c2Vjb25k.olderSig","3":")" + kFirstToken + R"("})"}},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_EQ(holder.GetTokenFirst(), "eyJhbGciOi.c2Vjb25k.olderSig") << "first as written, not by id";
             EXPECT_TRUE(holder.Tokens().empty()) << "the older map is not the token map";
             EXPECT_EQ(log.Count(LogLevel::Info, "[TokenHolder] Reading the older token entry"), 1);
         },
         nullptr},
        {"an empty older map", {{"token", ""}},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_EQ(holder.GetTokenFirst(), "");
             EXPECT_EQ(log.Count(LogLevel::Warning, "[TokenHolder] Cannot read \"token\": no JSON content"), 1);
         },
         nullptr},
        {"an older map without tokens", {{"token", "{}"}},
         [](TokenHolder& holder, LogCapture& log) {
             EXPECT_EQ(holder.GetTokenFirst(), "");
             EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(PrefsFile());
        if (!c.stored.empty()) Store(c.stored);
        const auto before = Engine::FileSystem::ReadBytes(PrefsFile());
        Run(c.run);
        if (c.after) c.after();
        if (c.writesNothing) {
            EXPECT_EQ(Engine::FileSystem::ReadBytes(PrefsFile()), before);
        }
    }
}

TEST_F(TokenHolderTest, ASecondRunReadsWhatTheFirstWrote) {
    Run([](TokenHolder& holder, LogCapture&) {
        holder.SaveToken(42, kFirstToken);
        holder.SaveToken(-3, kSecondToken);
        holder.SetCurrentID(42);
    });
    EXPECT_EQ(Stored("token_id"), "42");
    Run([](TokenHolder& holder, LogCapture& log) {
        EXPECT_EQ(holder.Tokens(), (std::map<std::int64_t, std::string>{{-3, kSecondToken}, {42, kFirstToken}}));
        EXPECT_EQ(holder.CurrentID(), 42);
        EXPECT_TRUE(log.Contains("[TokenHolder] Account ids with a stored token:\n-3\n42")) << log.Dump();
        EXPECT_EQ(holder.GetToken(), kFirstToken);
        EXPECT_EQ(log.Count(LogLevel::Info, "[TokenHolder] Current device account id: 42"), 1);
        holder.SetCurrentID(0);  // as a log-out does
        EXPECT_EQ(holder.GetToken(), "");
    });
    EXPECT_EQ(Stored("token_id"), "0");
}

TEST_F(TokenHolderTest, AFailedKeychainWriteReachesTheCaller) {
    Run([](TokenHolder& holder, LogCapture& log) {
        Engine::FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
        EXPECT_THROW(holder.SaveToken(42, kFirstToken), iOSKeychain::KeychainException);
        EXPECT_THROW(holder.SetCurrentID(42), iOSKeychain::KeychainException);
        EXPECT_THROW(holder.DeleteToken(42), iOSKeychain::KeychainException);
        EXPECT_EQ(log.Count(LogLevel::Info, "Stored a new shared token"), 0) << "no success is logged";
        Engine::FileSystem::SetWriteFaultForTesting(nullptr);

        EXPECT_THROW(holder.SaveToken(7, "not\xffUTF-8"), iOSKeychain::KeychainException);
        EXPECT_EQ(holder.Tokens().count(7), 0u) << "a token that cannot be stored is not held";
        holder.SaveToken(8, kFirstToken);
        EXPECT_EQ(holder.Tokens().size(), 1u);
    });
}

}  // namespace
}  // namespace Monetization::Account::TokenHolders
