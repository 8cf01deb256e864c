/*
 * Binds three objects to the proxy component with different scene lists, then raises the engine's
 * scene-unloaded event by hand and checks which ones still resolve. The event carries the bare
 * scene name "Dog", while the bindings list paths such as "scenes/Dog.scene.json", so the two
 * spellings have to match up. Last, it destroys the component and raises the event again.
 */
#include "framework/registry/DependencesBuilderProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Quen::SimpleIoC {
namespace {

class IService {
public:
    virtual ~IService() = default;
};
class Service : public IService {};
class Other {};

TEST(DependencesBuilderProxy, ASceneUnloadKeepsOnlyBindingsListingThatScene) {
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    auto* proxy = Engine::GameObject::Create("Registry")->AddComponent<DependencesBuilderProxy>();
    ASSERT_EQ(DependencesBuilderProxy::Instance(), proxy);
    Service service;
    Other other;
    int value = 0;
    proxy->BindDependenceRealization<IService>(&service, std::vector<std::string>{"scenes/Dog.scene.json"});
    proxy->BindDependenceRealization<Other>(&other, std::vector<std::string>{"scenes/Menu.scene.json"});
    // Bound without a scene list, so the unload drops it just as it drops the binding that lists
    // another scene.
    proxy->OnDynamicDependenceCreated<int>(&value);
    Engine::SceneManager::sceneUnloaded().Invoke("Dog");
    EXPECT_EQ(proxy->ResolveDependence<IService>(), &service);
    EXPECT_EQ(proxy->ResolveDependence<Other>(), nullptr);
    EXPECT_EQ(proxy->ResolveDependence<int>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "OnSceneUnloaded Dog"), 1);
    Engine::World::Current().Destroy(&proxy->gameObject());
    world.Step();
    EXPECT_EQ(DependencesBuilderProxy::Instance(), nullptr);
    Engine::SceneManager::sceneUnloaded().Invoke("Menu");  // the destroyed proxy no longer listens
    // Counts the messages for every scene together: the one from "Dog" and none for "Menu".
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "OnSceneUnloaded"), 1);
}

}  // namespace
}  // namespace Quen::SimpleIoC
