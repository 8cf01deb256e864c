#include "framework/registry/DependencesBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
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

class DependencesBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    _builder.BindDynamicDependence(&second);
    EXPECT_EQ(received, (std::vector<IService*>{&service}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning,
                         "[IOC] Already binded dynamic dependence for Service (Current: Service)"),
              1);
    _builder.ResolveDynamicDependence<Service>([&](Service* s) { received.push_back(s); });
    EXPECT_EQ(received, (std::vector<IService*>{&service, &service})) << "bound: called at once";
}

TEST_F(DependencesBuilderTest, ACallbackWaitingForAnInterfaceHearsAnImplementationBound) {
    Service service;
    IService* received = nullptr;
    _builder.ResolveDynamicDependence<IService>([&](IService* s) { received = s; });
    _builder.BindDynamicDependence(&service);
    ASSERT_EQ(received, static_cast<IService*>(&service));
    EXPECT_EQ(received->Name(), "service");
}

TEST_F(DependencesBuilderTest, AFailingCallbackRaisesAndLeavesTheQueueInPlace) {
    Service service;
    std::vector<std::string> calls;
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
        EXPECT_STREQ(error.what(), "Exception then invoking Tests.Registry.Service to Failing");
        EXPECT_THROW(std::rethrow_exception(error.inner()), std::runtime_error);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "failing"}));
    _builder.UnbindDependence(typeid(Service));
    EXPECT_THROW(_builder.BindDynamicDependence(&service), Exceptions::InjectCallbackException);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "failing", "first", "failing"})) << "still queued";
}

TEST_F(DependencesBuilderTest, MissingBindingsWarn) {
    Service service;
    EXPECT_EQ(_builder.ResolveDependence<Other>(), nullptr);
    _builder.UnbindDependence(typeid(Other));
    _builder.BindDependence<IService>(&service);
    _builder.BindDependence<IService>(&service);
    EXPECT_EQ(_builder.ResolveDependence<IService>(), &service);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[IOC] Not find dependence by type Other"), 1);
    EXPECT_EQ(
        _log.Count(Engine::LogLevel::Warning, "[IOC] UnbindDependence fail: non find dependence for Other"),
        1);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning,
                         "[IOC] Already binded dependence for IService (Current: Service)"),
              1);
}

}  // namespace
}  // namespace Quen::SimpleIoC
