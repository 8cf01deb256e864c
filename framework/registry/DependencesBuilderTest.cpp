/*
 * Exercises the builder directly, without the proxy component: direct bindings, callbacks that
 * wait for a binding, and the warnings and exceptions on the way. A resolve with a callback either
 * runs at once, when an instance is bound, or waits in a queue that a later dynamic bind serves.
 * Each test gets a fresh builder and log capture from the fixture, while the type registry is
 * shared by the whole program.
 */
#include "framework/registry/DependencesBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/registry/InjectCallbackException.h"

namespace Quen::SimpleIoC {
namespace {

class IService {
public:
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
class Service : public IService {
public:
    std::string Name() const override { return "service"; }
};
class Other {};
// A service that is a scene component.
class ServiceBehaviour : public Engine::Behaviour, public IService {
public:
    // Reads the name through the game object, so a call that returns "Second" also shows that the
    // callback was given a live component.
    std::string Name() const override { return gameObject().name(); }
};

class DependencesBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives Service a qualified name and declares IService as its base. The exception text
        // below shows this full name, while the warnings show only "Service".
        Engine::TypeRegistry::Instance().Register<Service>(
            "Tests.Registry.Service", [](Engine::TypeBuilder<Service>& t) { t.Base<IService>(); });
    }

    DependencesBuilder _builder;
    Engine::Testing::LogCapture _log;
};

TEST_F(DependencesBuilderTest, ADynamicResolveWaitsForTheBindingAndRunsOnce) {
    Service service, second;
    std::vector<IService*> received;
    _builder.ResolveDynamicDependence<Service>([&](Service* s) { received.push_back(s); });
    EXPECT_TRUE(received.empty());
    _builder.BindDynamicDependence(&service);
    // A second bind while the first holds is refused with a warning: the callback has already run
    // and is not called again.
    _builder.BindDynamicDependence(&second);
    EXPECT_EQ(received, (std::vector<IService*>{&service}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning,
                         "[IOC] Already binded dynamic dependence for Service (Current: Service)"),
              1);
    // Still receives the first object, which shows that the refused bind did not replace it.
    _builder.ResolveDynamicDependence<Service>([&](Service* s) { received.push_back(s); });
    EXPECT_EQ(received, (std::vector<IService*>{&service, &service})) << "bound: called at once";
}

TEST_F(DependencesBuilderTest, ACallbackWaitingForAnInterfaceHearsAnImplementationBound) {
    Service service;
    IService* received = nullptr;
    // Waits under the interface type, while the bind below is made under the concrete type
    // Service.
    _builder.ResolveDynamicDependence<IService>([&](IService* s) { received = s; });
    _builder.BindDynamicDependence(&service);
    ASSERT_EQ(received, static_cast<IService*>(&service));
    EXPECT_EQ(received->Name(), "service");
}

TEST_F(DependencesBuilderTest, AFailingCallbackRaisesAndLeavesTheQueueInPlace) {
    Service service;
    std::vector<std::string> calls;
    // The second argument names the receiver; the name of the failing one ends up in the exception
    // text.
    _builder.ResolveDynamicDependence<Service>([&](Service*) { calls.push_back("first"); }, "First");
    _builder.ResolveDynamicDependence<Service>(
        [&](Service*) -> void {
            calls.push_back("failing");
            throw std::runtime_error("boom");
        },
        "Failing");
    _builder.ResolveDynamicDependence<Service>([&](Service*) { calls.push_back("third"); }, "Third");
    try {
        _builder.BindDynamicDependence(&service);
        ADD_FAILURE() << "expected InjectCallbackException";
    } catch (const Exceptions::InjectCallbackException& error) {
        // The message joins the registered name of the dependence with the receiver name
        // "Failing"; the original exception travels along in inner().
        EXPECT_STREQ(error.what(), "Exception then invoking Tests.Registry.Service to Failing");
        EXPECT_THROW(std::rethrow_exception(error.inner()), std::runtime_error);
    }
    // The failure ends the run, so "third" is never reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "failing"}));
    // Clears the binding first, so that the next bind counts as a new one and serves the queue
    // instead of stopping at the warning for a type already bound.
    _builder.UnbindDependence(typeid(Service));
    EXPECT_THROW(_builder.BindDynamicDependence(&service), Exceptions::InjectCallbackException);
    // "first" appears again although it succeeded the first time: a failed run removes nothing
    // from the queue, so callbacks ahead of the failing one must bear being called again.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "failing", "first", "failing"})) << "still queued";
}

TEST_F(DependencesBuilderTest, MissingBindingsWarn) {
    Service service;
    EXPECT_EQ(_builder.ResolveDependence<Other>(), nullptr);
    _builder.UnbindDependence(typeid(Other));
    _builder.BindDependence<IService>(&service);
    // Binding the very same object again is not silently accepted; it warns like any other second
    // bind.
    _builder.BindDependence<IService>(&service);
    EXPECT_EQ(_builder.ResolveDependence<IService>(), &service);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[IOC] Not find dependence by type Other"), 1);
    EXPECT_EQ(
        _log.Count(Engine::LogLevel::Warning, "[IOC] UnbindDependence fail: non find dependence for Other"),
        1);
    // The first name is the type bound under, the second the class of the object, so the two
    // differ when binding under an interface.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning,
                         "[IOC] Already binded dependence for IService (Current: Service)"),
              1);
}

TEST_F(DependencesBuilderTest, ADestroyedComponentIsNoLongerBound) {
    Engine::Testing::TestWorld world;
    auto make = [](const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<ServiceBehaviour>();
    };
    ServiceBehaviour* first = make("First");
    // The component is bound through its IService base, yet the builder must still notice when the
    // component behind that pointer is destroyed.
    _builder.BindDependence<IService>(first, std::vector<std::string>{"scenes/Clinic.scene.json"});
    _builder.AutoUnbindDependences("scenes/Clinic.scene.json");  // a binding listing the scene stays
    ASSERT_EQ(_builder.ResolveDependence<IService>(), first);
    Engine::World::Current().Destroy(&first->gameObject());
    world.Step();

    // Drops the messages so far, so that the counts below cover only what happens after the
    // destruction.
    _log.Clear();
    EXPECT_EQ(_builder.ResolveDependence<IService>(), nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[IOC] Not find dependence by type IService"), 1);
    std::vector<std::string> heard;
    _builder.ResolveDynamicDependence<IService>([&](IService* s) { heard.push_back(s->Name()); });
    EXPECT_TRUE(heard.empty()) << "waits for a live instance";
    ServiceBehaviour* second = make("Second");
    // No unbind is needed before this: the destroyed component no longer holds the place, so the
    // bind is accepted and the waiting callback runs.
    _builder.BindDynamicDependence<IService>(second);
    EXPECT_EQ(heard, std::vector<std::string>{"Second"});
    EXPECT_EQ(_builder.ResolveDependence<IService>(), second);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[IOC] Already binded"), 0) << _log.Dump();
}

}  // namespace
}  // namespace Quen::SimpleIoC
