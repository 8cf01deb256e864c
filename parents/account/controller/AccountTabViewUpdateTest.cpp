/*
 * Tests how the account tab refreshes its id line, its email line and its guest and registered
 * views. The fixture puts fake services into a static slot, loads a services scene and a menu
 * scene into a test world, and opens the tab with a simulated tap. A test then changes the fields
 * of the fake account and fires its delegates by hand, so each refresh has one known trigger.
 * Language files have to be written before Load, and the checks read the text and active flags of
 * the loaded objects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/delegates/Delegate.h"
#include "engine/platform/Application.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/text/Localization.h"
#include "parents/account/controller/AccountTabController.h"
#include "parents/account/controller/Detail/AccountTabFixture.h"
#include "parents/account/view/AccountTabView.h"

namespace Monetization::Account::Controller {
namespace {

using Runtime::User::ProviderAuths;
using Runtime::User::UserModel;
using Engine::Async::CancellationToken;
using Engine::Async::Task;

// An account whose answers the test sets; it sends nothing.
class FakeUserAccountService final : public Runtime::User::IUserAccountService {
public:
    // The listeners go into the public delegates below, so a test raises an account event by
    // invoking the delegate; changing a field alone notifies nobody.
    void AddUserAuthorized(AccountEvent listener) override { userAuthorized.Add(std::move(listener)); }
    void RemoveUserAuthorized(const AccountEvent& listener) override { userAuthorized.Remove(listener); }
    void AddUserLogout(AccountEvent listener) override { userLogout.Add(std::move(listener)); }
    void RemoveUserLogout(const AccountEvent& listener) override { userLogout.Remove(listener); }
    bool IsSignedIn() const override { return signedIn; }
    Task<> InitAsync() override { return {}; }
    std::int32_t GetUserId() const override { return userId; }
    std::string GetEmail() const override { return email; }
    std::optional<std::vector<ProviderAuths>> GetProviderAuths() const override { return providers; }
    std::string GetDeviceId() override { return "device"; }
    // The comma expression sets the out flag first and then yields the result, so the caller sees
    // loaded as false together with an empty string.
    std::string GetAJWT(bool& loaded) override { return loaded = false, ""; }
    std::int32_t GetUserId(bool& loaded) const override { return loaded = true, userId; }
    Task<UserModel> LogInAsync(std::string, std::string, CancellationToken) override { return Fail(); }
    Task<UserModel> RegisterUserAsync(std::string, std::string, CancellationToken) override { return Fail(); }
    Task<UserModel> LogOut(CancellationToken) override { return Fail(); }
    Task<UserModel> DeleteAccount(CancellationToken) override { return Fail(); }
    Task<> UpdateUserData() override { return {}; }
    Task<> SignWithAJWT(std::string) override { return {}; }

    Engine::Delegate<> userAuthorized;
    Engine::Delegate<> userLogout;
    bool signedIn = false;
    std::int32_t userId = 4711;
    std::string email = "parent@example.org";
    // No value and an empty list are different states here, and the email line test covers both.
    std::optional<std::vector<ProviderAuths>> providers;

private:
    // This is a plain function and not a coroutine, so the exception leaves the call itself
    // instead of being kept in a task. A test that reaches one of these account actions by mistake
    // fails at that point.
    static Task<UserModel> Fail() { throw std::logic_error("not used here"); }
};

// The parents' area with its controller over a fake account, with languages of the test's own.
class AccountTabViewUpdateTest : public ::testing::Test {
protected:
    // The body runs after all members are constructed, so the addresses stored in the static slot
    // already point to complete objects.
    AccountTabViewUpdateTest() {
        Testing::RegisterTestTypes();
        // The game's content with a content folder of its own for the languages.
        const std::filesystem::path content = Engine::Assets::ContentRoot();
        // The root is replaced below, so the prefabs, scenes and sprites are linked into the
        // temporary folder to stay reachable. The localization folder is not linked, which leaves
        // only the languages a test writes itself.
        for (const char* folder : {"prefabs", "scenes", "sprites"}) {
            std::filesystem::create_directory_symlink(content / folder, _content / folder);
        }
        Engine::Application::SetDataFolders(_data / "data", _data / "cache");
        Engine::Assets::SetContentRoot(_content.path());
        Testing::AccountServicesScope::given = {&_user, &_account, &_checker};
    }
    ~AccountTabViewUpdateTest() override {
        // Members are destroyed in reverse order of declaration, so the fake services would go
        // before the world. Destroying the roots here and running one more frame lets the scene
        // objects go while the services they were given still exist.
        for (Engine::GameObject* root : _world.world().activeScene().GetRootGameObjects()) _world.world().Destroy(root);
        _world.Step();
        // The slot is static and outlives the fixture, so it must not keep pointers to this test's
        // members.
        Testing::AccountServicesScope::given = {};
        // The next fixture reads ContentRoot() again to build its links, so the root must not stay
        // on this test's temporary folder.
        Engine::Assets::SetContentRoot({});
        Engine::Application::SetDataFolders({}, {});
    }

    // Writes an English and a German file that hold the same single term. It must run before Load.
    void SetIdTerm(const std::string& translation, const std::string& other = "Konto {0}") {
        // dump() adds the quotes and escapes, so Account id: {0} becomes a valid JSON string
        // whatever characters it holds. The closing braces end the terms object and then the
        // file's root object.
        const std::string english = R"({"name": "English", "code": "en", "terms": {"Parents/AccountId": )" +
                                    Engine::Json(translation).dump() + "}}";
        const std::string german = R"({"name": "German", "code": "de", "terms": {"Parents/AccountId": )" +
                                   Engine::Json(other).dump() + "}}";
        ASSERT_TRUE(Engine::FileSystem::WriteAtomically(_content / "localization/A-English.json", english));
        ASSERT_TRUE(Engine::FileSystem::WriteAtomically(_content / "localization/B-German.json", german));
    }
    // The services come first because the menu scope names the services scope as its parent. The
    // frame in between lets the loaded objects start before the tap needs a working button.
    void Load() {
        _world.LoadObjects(Testing::ServicesDocument(), "services.json");
        _world.LoadObjects(Testing::kMenuDocument, "menu.json");
        _world.Step();
        _menu.Tap("MenuCanvas/ParentsArea/Board/AccountTabButton");
    }
    std::string IdLine() const { return _menu.TextOf(std::string(Testing::kTab) + "/UserId"); }
    Engine::GameObject& EmailLine() const { return _menu.Find(std::string(Testing::kRegistered) + "/Email"); }

    // Declared first, so it is constructed before the world and destroyed after it.
    Engine::SdlPlatform _platform;  // the picture loaders
    Engine::Testing::TempFolder _content;
    Engine::Testing::TempFolder _data;
    Engine::Testing::LogCapture _log;
    Engine::Testing::TestWorld _world;
    // Holds a reference to _world and therefore has to be declared after it.
    Testing::MenuDriver _menu{_world};
    FakeUserAccountService _user;
    Testing::FakeAccountService _account;
    Utils::InternetConnection::InternetChecker _checker{"http://127.0.0.1:9/"};
};

// Apple anywhere in the provider list hides the line, so GOOGLE together with APPLE hides it as
// well, while a missing or empty list leaves it visible.
TEST_F(AccountTabViewUpdateTest, TheEmailLineIsHiddenOnlyForAnAppleSignInAndFilledEither) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> providers;
        bool shown;
    } cases[] = {
        {"no list", std::nullopt, true},
        {"an empty list", std::vector<std::string>{}, true},
        {"APPLE", std::vector<std::string>{"APPLE"}, false},
        {"GOOGLE", std::vector<std::string>{"GOOGLE"}, true},
        {"both", std::vector<std::string>{"GOOGLE", "APPLE"}, false},
    };
    SetIdTerm("Account id: {0}");
    _user.signedIn = true;
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's list. Only a case with a list calls emplace(), which keeps
        // "no list" apart from "an empty list".
        _user.providers.reset();
        if (c.providers) {
            _user.providers.emplace();
            for (const std::string& provider : *c.providers) _user.providers->push_back(ProviderAuths{provider});
        }
        // The case name makes each address different, so text left over from the previous case
        // cannot satisfy the check.
        _user.email = std::string("parent+") + c.name + "@example.org";
        _user.userAuthorized.Invoke();
        EXPECT_TRUE(_menu.IsActive(Testing::kRegistered));
        EXPECT_FALSE(_menu.IsActive(Testing::kGuest));
        EXPECT_EQ(EmailLine().activeSelf(), c.shown);
        EXPECT_EQ(EmailLine().GetComponent<Engine::UI::Text>()->text(), _user.email) << "a hidden line gets its text too";
    }
}

// All cases share one language file and one loaded menu; only the term named by the view changes
// between them. The case {0}{0} giving 47114711 shows that adjacent placeholders are each
// replaced.
TEST_F(AccountTabViewUpdateTest, EveryPlaceholderOfTheTranslationTakesTheId) {
    struct Case {
        const char* translation;
        const char* shown;
    } cases[] = {
        {"Your account", "Your account"},
        {"Account id: {0}", "Account id: 4711"},
        {"{0} / {0}", "4711 / 4711"},
        {"{0}{0}", "47114711"},
    };
    std::string terms;
    // Builds the members of the terms object, starting "Case/0": "Your account", "Case/1":
    // "Account id: {0}". The comma goes before each entry but the first, since JSON allows none at
    // the end.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        terms += (i ? ", " : "") + Engine::Json("Case/" + std::to_string(i)).dump() + ": " + Engine::Json(cases[i].translation).dump();
    }
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(_content / "localization/English.json",
                                                    R"({"name": "English", "code": "en", "terms": {)" + terms + "}}"));
    Load();
    auto& view = *_menu.Find(Testing::kTab).GetComponent<View::AccountTabView>();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].translation);
        // Changing the field does not redraw the line; the log-out event that follows does.
        view.UserIdTranslation = "Case/" + std::to_string(i);
        _user.userLogout.Invoke();
        EXPECT_EQ(IdLine(), cases[i].shown);
    }
}

TEST_F(AccountTabViewUpdateTest, ALanguageChangeAndALogOutRefreshOnlyTheIdLine) {
    SetIdTerm("Account id: {0}", "Konto {0}");
    Load();
    ASSERT_EQ(IdLine(), "Account id: 4711");
    _user.signedIn = true;  // only a full refresh would show it

    ASSERT_TRUE(Engine::Text::Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(IdLine(), "Konto 4711");
    // The new id reaches the line only through the log-out event. The line then reads Konto 12, so
    // the id is fetched again and the chosen language is kept.
    _user.userId = 12;
    _user.userLogout.Invoke();
    EXPECT_EQ(IdLine(), "Konto 12");
    EXPECT_TRUE(_menu.IsActive(Testing::kGuest)) << "the views are left as they were";

    // The authorized event does the full refresh, so the signedIn value set earlier now switches
    // the tab to the registered view.
    _user.userAuthorized.Invoke();
    EXPECT_TRUE(_menu.IsActive(Testing::kRegistered));
}

TEST_F(AccountTabViewUpdateTest, AnUnknownTermKeepsTheLineAndWarnsAndEachOpeningRefreshesTheTab) {
    SetIdTerm("Account id: {0}");
    Load();
    ASSERT_EQ(IdLine(), "Account id: 4711");
    auto& view = *_menu.Find(Testing::kTab).GetComponent<View::AccountTabView>();
    view.UserIdTranslation = "Parents/Missing";
    // The id changes along with the term, so a line that still shows 4711 proves that nothing was
    // written.
    _user.userId = 5;
    _user.userLogout.Invoke();
    EXPECT_EQ(IdLine(), "Account id: 4711");
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[AccountTabController] no translation of the term \"Parents/Missing\""), 1);

    // No account event is fired from here on. Leaving the tab and opening it again is the only
    // trigger for the new id and the registered view.
    view.UserIdTranslation = "Parents/AccountId";
    _user.signedIn = true;
    _menu.Tap("MenuCanvas/ParentsArea/Board/MainTabButton");
    _menu.Tap("MenuCanvas/ParentsArea/Board/AccountTabButton");
    EXPECT_EQ(IdLine(), "Account id: 5");
    EXPECT_TRUE(_menu.IsActive(Testing::kRegistered));
}

}  // namespace
}  // namespace Monetization::Account::Controller
