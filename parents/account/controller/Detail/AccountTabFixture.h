/*
 * Supplies what a test needs to run the account tab without a real account: fake services, a scope
 * that registers them, two scene documents and a driver that finds and taps objects. The test
 * fills AccountServicesScope::given, calls RegisterTestTypes, then loads the services document and
 * after it the menu document. The scopes are created from scene data, so the static slot is how
 * the fixture's objects reach them. Type names and object paths in the strings must match the
 * registered names and the prefab's hierarchy.
 */
#pragma once

// Shared by the account tab's tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/ContentFile.h"
#include "engine/data/Json.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/playthrough/Detail/SceneQuery.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "parents/account/controller/AccountControllerTypes.h"
#include "parents/popups/ConnectionErrorPopup.h"
#include "parents/popups/PopupsTypes.h"
#include "services/account/IAccountService.h"
#include "services/account/IUserAccountService.h"
#include "utils/net/InternetChecker.h"

namespace Monetization::Account::Controller::Testing {

// What the test's services scope hands on: the fixture's services.
struct GivenServices {
    // These pointers do not own anything; the fixture keeps the objects alive for as long as the
    // scope's world uses them.
    Runtime::User::IUserAccountService* userAccountService = nullptr;
    IAccountService* accountService = nullptr;
    Utils::InternetConnection::InternetChecker* internetChecker = nullptr;
};

// Account actions that succeed at once and send nothing.
class FakeAccountService final : public IAccountService {
public:
    using UserModel = Runtime::User::UserModel;
    // As a coroutine it delivers a default-constructed UserModel through the task, and the email,
    // password and token are ignored.
    Engine::Async::Task<UserModel> LogInAsync(std::string, std::string, Engine::Async::CancellationToken) override {
        co_return UserModel{};
    }
    Engine::Async::Task<UserModel> SignUpAsync(std::string, std::string, Engine::Async::CancellationToken) override {
        co_return UserModel{};
    }
    Engine::Async::Task<UserModel> LogOutAsync(Engine::Async::CancellationToken) override { co_return UserModel{}; }
    Engine::Async::Task<UserModel> DeleteAccountAsync(Engine::Async::CancellationToken) override { co_return UserModel{}; }
};

// A services scope registering what the account tab takes from its parent scope.
class AccountServicesScope final : public Engine::DI::LifetimeScope {
public:
    static void Reflect(Engine::TypeBuilder<AccountServicesScope>& t) {
        t.Base<Engine::DI::LifetimeScope>().Field("_errorPopup", &AccountServicesScope::_errorPopup);
    }
    // Shared by all instances of the scope and read in Configure, so it has to be filled before
    // the services document is loaded and cleared when the test ends.
    static inline GivenServices given;

protected:
    void Configure(Engine::DI::ContainerBuilder& builder) override {
        // The pointers are dereferenced without a check, so the three given services and the popup
        // reference must be set by the time the container is built.
        builder.RegisterInstance(*given.userAccountService);
        builder.RegisterInstance(*given.accountService);
        builder.RegisterInstance(*given.internetChecker);
        builder.RegisterInstance(*_errorPopup);
    }

private:
    Engine::Ref<Molarix::UI::ConnectionErrorPopup> _errorPopup;
};

// Must run before a document is loaded, because the loader finds component types by their
// registered names. The registry is a single shared instance and each fixture calls this again.
inline void RegisterTestTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    Engine::UI::RegisterUITypes(registry);
    Engine::EventSystems::RegisterInputTypes(registry);
    Molarix::UI::RegisterPopupsTypes(registry);
    RegisterAccountControllerTypes(registry);
    // ServicesDocument and the "_parent" entry in kMenuDocument use this exact name, so a rename
    // has to change all three.
    registry.Register<AccountServicesScope>("Tests.AccountServicesScope");
}

// The first scene's part: the event system, the services scope and the game's connection-error
// popup (taken from the first scene's content).
inline std::string ServicesDocument() {
    std::string error;
    const std::optional<Engine::Json> boot = Engine::ContentFile::ReadJson("scenes/Boot.scene.json", error);
    if (!boot) throw std::runtime_error(error);
    Engine::Json popup;
    // Searches exactly three levels: a root, its children and their children. An object without
    // "children" yields an empty array and is passed over, and if several records match, the last
    // one is kept.
    for (const Engine::Json& root : (*boot)["objects"]) {
        for (const Engine::Json& child : root.value("children", Engine::Json::array())) {
            for (const Engine::Json& record : child.value("children", Engine::Json::array())) {
                if (record.value("name", "") == "ConnectionErrorPopup") popup = record;
            }
        }
    }
    // A default-constructed Json is null, so null here means that no record matched. Throwing now
    // gives a clearer error than a reference that fails to resolve later.
    if (popup.is_null()) throw std::runtime_error("the first scene has no connection-error popup");
    // None of the objects written here has the id connectionError, so the scope's reference has to
    // resolve inside the popup record that is added below.
    Engine::Json document = Engine::Json::parse(R"({"objects": [
        {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
        {"name": "ServicesCanvas", "layer": "UI", "rect": {}, "components": [{"type": "Engine.UI.Canvas", "sortingOrder": 200},
          {"type": "Engine.UI.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
          {"type": "Engine.UI.GraphicRaycaster"}], "children": []},
        {"name": "Services", "components": [{"type": "Tests.AccountServicesScope",
          "_errorPopup": "#connectionError/Molarix.UI.ConnectionErrorPopup"}]}]})");
    // Index 1 is ServicesCanvas, so the order of the objects in the text above matters. The popup
    // becomes its child, which gives the path used by kErrorPanel.
    document["objects"][1]["children"].push_back(popup);
    return document.dump();
}

// The menu's part: the parents' area prefab on a canvas, and the menu scope.
inline constexpr const char* kMenuDocument = R"({"objects": [
    {"name": "MenuCanvas", "layer": "UI", "rect": {}, "components": [{"type": "Engine.UI.Canvas", "sortingOrder": 10},
      {"type": "Engine.UI.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
      {"type": "Engine.UI.GraphicRaycaster"}],
     "children": [{"id": "parents", "prefab": "prefabs/AccountTab.prefab.json"}]},
    {"name": "MenuScope", "components": [{"type": "Curova.Menu.MenuLifetimeScope", "_parent": "Tests.AccountServicesScope",
      "_accountTabView": "#parents.accountTab/Monetization.Account.View.AccountTabView"}]}]})";

// Paths of the parents' area.
inline constexpr const char* kTab = "MenuCanvas/ParentsArea/Board/AccountTab";
// Guest and Registered are siblings under the tab, so each can be shown or hidden without the
// other.
inline constexpr const char* kGuest = "MenuCanvas/ParentsArea/Board/AccountTab/Guest";
inline constexpr const char* kRegistered = "MenuCanvas/ParentsArea/Board/AccountTab/Registered";
inline constexpr const char* kErrorPanel = "ServicesCanvas/ConnectionErrorPopup/Fade/Panel";

// Finds objects by path and taps them through the event system.
class MenuDriver {
public:
    // Keeps a reference only, so the world must outlive the driver.
    explicit MenuDriver(Engine::Testing::TestWorld& world) : _world(world) {}

    // The object at "Root/Child/...", found among the active scene's roots.
    Engine::GameObject& Find(const std::string& path) const {
        // For "MenuCanvas/ParentsArea/Board" the root name is MenuCanvas and the rest is
        // ParentsArea/Board. Without a slash, substr takes the whole path as the root name and the
        // root itself is returned.
        const std::size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        for (Engine::GameObject* root : _world.world().activeScene().GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            if (slash == std::string::npos) return *root;
            // If the rest of the path is not under this root, the search goes on, so a second root
            // with the same name still gets its turn.
            if (Engine::Transform* found = root->transform().Find(path.substr(slash + 1))) return found->gameObject();
        }
        throw std::runtime_error("no object " + path);
    }
    // True only if the object and all its parents are active. A wrong path throws instead of
    // counting as inactive.
    bool IsActive(const std::string& path) const { return Find(path).activeInHierarchy(); }
    // The component is used without a null check, so the path must lead to an object that has a
    // Text.
    std::string TextOf(const std::string& path) const { return Find(path).GetComponent<Engine::UI::Text>()->text(); }
    bool IsInteractable(const std::string& path) const {
        return Find(path).GetComponent<Engine::UI::Button>()->interactable();
    }

    // A finger down and up on the middle of the object, a frame each.
    void Tap(const std::string& path) {
        std::string error;
        const std::optional<Engine::Vector2> point = Engine::Playthroughs::Detail::ScreenPointOf(Find(path), error);
        // ASSERT_TRUE returns from Tap only. The failure is recorded, but the calling test goes on
        // with its next statement.
        ASSERT_TRUE(point.has_value()) << path << ": " << error;
        // The touch id 1 ties the two halves of the tap together. The point is computed once, so
        // the finger lifts where it went down even if the object moves during the frame between.
        Engine::InputInjector::BeginTouch(1, *point);
        _world.Step();
        Engine::InputInjector::EndTouch(1, *point);
        _world.Step();
    }

private:
    Engine::Testing::TestWorld& _world;
};

}  // namespace Monetization::Account::Controller::Testing
