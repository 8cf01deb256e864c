/*
 * Runs scopes as content loads them: a services scope that offers Account, a menu scope that
 * resolves through it, and a scene component filled from the auto-inject list. The fixture
 * registers the types first, because the JSON refers to them by their registered names. One test
 * follows the pair from wake-up to the end of the parent, the other loads the child alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/async/IDisposable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerException.h"
#include "engine/di/DITypes.h"
#include "engine/di/IInjectable.h"
#include "engine/di/LifetimeScope.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::DI {
namespace {

class Account : public Async::IDisposable {
public:
    void Dispose() override { disposed = true; }
    // Static, so it can still be read once the container has let go of the instance.
    static inline bool disposed = false;
};

class Menu {
public:
    // MenuScope registers no Account, so this argument has to come from the parent scope.
    explicit Menu(Account& account) : account(&account) {}
    Account* account;
};

class ServicesScope : public LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override { builder.Register<Account>(); }
};

class MenuScope : public LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override { builder.Register<Menu>(); }
};

// A scene component that takes its service from the container that injects it.
class Proxy : public Behaviour, public IInjectable {
public:
    static void Reflect(TypeBuilder<Proxy>&) {}
    void Inject(Container& container) override { account = &container.Resolve<Account>(); }
    Account* account = nullptr;
};

class LifetimeScopeTest : public ::testing::Test {
protected:
    LifetimeScopeTest() {
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterDITypes(registry);
        registry.Register<ServicesScope>("Test.ServicesScope",
                                         [](TypeBuilder<ServicesScope>& t) { t.Base<LifetimeScope>(); });
        registry.Register<MenuScope>("Test.MenuScope",
                                     [](TypeBuilder<MenuScope>& t) { t.Base<LifetimeScope>(); });
        registry.Register<Proxy>("Test.Proxy", [](TypeBuilder<Proxy>& t) { t.Base<IInjectable>(); });
    }

    Testing::TestWorld world;
    Testing::LogCapture log;
};

TEST_F(LifetimeScopeTest, BuildsOnWakeInjectsSceneObjectsAndResolvesThroughItsParentScope) {
    world.LoadObjects(R"({"objects": [
        {"id": "services", "name": "Services", "components": [
            {"type": "Test.ServicesScope", "_autoInjectGameObjects": ["#proxy"]}]},
        {"id": "proxy", "name": "Proxy", "components": [{"type": "Test.Proxy"}]}
    ]})");
    // The services object is the first root and the proxy the last, as in the JSON.
    auto* services = world.world().activeScene().GetRootGameObjects().front()->GetComponent<ServicesScope>();
    ASSERT_NE(services->container(), nullptr);
    Account& account = services->container()->Resolve<Account>();
    Proxy* proxy = world.world().activeScene().GetRootGameObjects().back()->GetComponent<Proxy>();
    // Equal addresses show that Inject and a direct Resolve got the same single instance.
    EXPECT_EQ(proxy->account, &account);

    world.LoadObjects(R"({"objects": [
        {"name": "Menu", "components": [{"type": "Test.MenuScope", "_parent": "Test.ServicesScope"}]}
    ]})");
    auto* menu = world.world().activeScene().GetRootGameObjects().back()->GetComponent<MenuScope>();
    ASSERT_NE(menu->container(), nullptr);
    EXPECT_EQ(menu->container()->Resolve<Menu>().account, &account);
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();

    // Cleared just before the parent goes, so that a true value can only come from this teardown.
    Account::disposed = false;
    World::Current().Destroy(&services->gameObject());
    world.Step();
    EXPECT_TRUE(Account::disposed);
    EXPECT_TRUE(menu->container()->IsDisposed()) << "the child scope ended with its parent";
    // The menu component is still alive and still holds its container, but a disposed container
    // throws instead of handing out a Menu that points at a disposed Account.
    EXPECT_THROW(menu->container()->Resolve<Menu>(), ContainerException);
}

TEST_F(LifetimeScopeTest, AMissingParentScopeFailsTheBuild) {
    // With no ServicesScope loaded, FindContainer returns null and Awake throws before it builds
    // anything. The load itself does not throw: the exception shows up as one log entry.
    world.LoadObjects(R"({"objects": [
        {"name": "Menu", "components": [{"type": "Test.MenuScope", "_parent": "Test.ServicesScope"}]}
    ]})");
    auto* menu = world.world().activeScene().GetRootGameObjects().back()->GetComponent<MenuScope>();
    EXPECT_EQ(menu->container(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Exception, "the parent scope \"Test.ServicesScope\" is not loaded"), 1)
        << log.Dump();
}

}  // namespace
}  // namespace Engine::DI
