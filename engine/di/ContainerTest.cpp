/*
 * Checks the container through its public calls: sharing of instances, order of start-up and
 * disposal, child scopes, keys, error messages and scopes that end themselves. Services whose
 * order matters append their names to one global list, which a test clears and later compares
 * whole, so an extra, missing or misplaced call fails. Tests that need frames or scene objects
 * create a TestWorld first and step it by hand; the others build without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/IDisposable.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerException.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::DI {
namespace {

std::vector<std::string> g_calls;

class IReader {
public:
    virtual ~IReader() = default;
    virtual std::string Read() = 0;
};
class IWriter {
public:
    virtual ~IWriter() = default;
    virtual void Write(std::string text) = 0;
};

// With two polymorphic bases, the IReader and IWriter parts lie at different addresses, so each
// exposure needs its own cast to reach the one object.
class Store : public IReader, public IWriter {
public:
    Store() { ++created; }
    std::string Read() override { return _text; }
    void Write(std::string text) override { _text = std::move(text); }
    static inline int created = 0;

private:
    std::string _text;
};

// Text written through one interface and read through the other proves a shared object. As<> also
// switches off the default exposure as the class itself, hence the null for Store.
TEST(Container, OneInstanceBehindTwoInterfaces) {
    Store::created = 0;
    ContainerBuilder builder;
    builder.Register<Store>().As<IReader>().As<IWriter>();
    auto container = builder.Build();
    container->Resolve<IWriter>().Write("shared");
    EXPECT_EQ(container->Resolve<IReader>().Read(), "shared");
    EXPECT_EQ(Store::created, 1);
    EXPECT_EQ(container->TryResolve<Store>(), nullptr) << "exposed only as its interfaces";
}

// A service that records its start-up steps and its disposal.
class Service : public IInitializable,
                public IStartable,
                public IAsyncStartable,
                public ITickable,
                public Async::IDisposable {
public:
    explicit Service(std::string name) : _name(std::move(name)) {}
    void Initialize() override { Record("Initialize"); }
    void Start() override { Record("Start"); }
    Async::Task<> StartAsync(Async::CancellationToken token) override { return Run(this, token); }
    void Tick() override { Record("Tick"); }
    void Dispose() override { Record("Dispose"); }

    bool failStartAsync = false;

private:
    // Three ways out: a throw before the wait when failStartAsync is set; a cancellation, which is
    // recorded and thrown on so that LogFailureAsync can tell it from a failure; or a wait that
    // runs its full time.
    static Async::Task<> Run(Service* self, Async::CancellationToken token) {
        self->Record("StartAsync");
        if (self->failStartAsync) throw std::runtime_error("no connection");
        try {
            co_await Async::Delay(100.f, token);
        } catch (const Async::OperationCanceledException&) {
            self->Record("StartAsync canceled");
            throw;
        }
    }
    void Record(const char* step) { g_calls.push_back(_name + "." + step); }

    std::string _name;
};

class Analytics : public Service {
public:
    Analytics() : Service("Analytics") {}
};
class WebView : public Service {
public:
    // Constructor arguments are resolved from the container.
    explicit WebView(Analytics& analytics) : Service("WebView"), analytics(&analytics) {
        failStartAsync = true;
    }
    Analytics* analytics;
};

TEST(Container, EntryPointStepsRunInRegistrationOrderAcrossServices) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    g_calls.clear();
    ContainerBuilder builder;
    // AsSelf is needed here: an entry point is not resolvable by default, and WebView's
    // constructor asks for Analytics.
    builder.RegisterEntryPoint<Analytics>().AsSelf();
    // An empty interface list exposes nothing, yet joins every step the class implements.
    builder.Register<WebView>().AsImplementedInterfaces<>();
    auto container = builder.Build();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Analytics.Initialize", "WebView.Initialize"}));

    g_calls.clear();
    // The steps go by phase, not by service: both Start calls, then both StartAsync calls, then
    // the ticks, all in one frame. WebView still ticks after its StartAsync has failed.
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Analytics.Start", "WebView.Start", "Analytics.StartAsync",
                                                 "WebView.StartAsync", "Analytics.Tick", "WebView.Tick"}));
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "[DI] Engine::DI::(anonymous namespace)::WebView.StartAsync failed: no connection"),
              1)
        << log.Dump();

    g_calls.clear();
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Analytics.Tick", "WebView.Tick"}));

    g_calls.clear();
    // WebView leaves no canceled entry, as its StartAsync ended by the throw in the first frame.
    // That of Analytics is still waiting, so cancelling the token resumes it before anything is
    // disposed.
    container->Dispose();
    // StartAsync's token ends with the scope; Analytics was created first, as WebView's dependency.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Analytics.StartAsync canceled", "WebView.Dispose",
                                                 "Analytics.Dispose"}));
    world.Step();
    EXPECT_EQ(g_calls.size(), 3u) << "no ticks after the scope ended";
    EXPECT_EQ(log.failureCount(), 1) << log.Dump();
}

// Disposal order follows creation order, which follows the dependencies.
class Disposable : public Async::IDisposable {
public:
    explicit Disposable(std::string name) : _name(std::move(name)) {}
    void Dispose() override { g_calls.push_back(_name); }

private:
    std::string _name;
};
struct First : Disposable {
    First() : Disposable("First") {}
};
struct Second : Disposable {
    explicit Second(First&) : Disposable("Second") {}
};
// Arguments are resolved left to right, so First is made, then Second, which is given that same
// First, then Third itself.
struct Third : Disposable {
    Third(First&, Second&) : Disposable("Third") {}
};
struct External : Disposable {
    External() : Disposable("External") {}
};

TEST(Container, DisposesWhatItCreatedInReverseOrderOfCreation) {
    g_calls.clear();
    External external;
    {
        ContainerBuilder builder;
        builder.Register<Third>();
        builder.Register<First>();
        builder.Register<Second>();
        builder.RegisterInstance(external);
        builder.Register<Disposable>([](Container&) { return std::make_unique<Disposable>("Factory"); });
        auto container = builder.Build();
        // Creates First, Second and Third in that order, although Third was registered first.
        // External was given, so it never joins the list of created instances, and Factory is made
        // last; the end of the block then disposes Factory, Third, Second, First.
        container->Resolve<Third>();
        container->Resolve<External>();
        container->Resolve<Disposable>();
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Factory", "Third", "Second", "First"}))
        << "an instance given from outside is not disposed";
}

TEST(Container, AChildScopeResolvesThroughItsParentAndEndsWithIt) {
    g_calls.clear();
    ContainerBuilder builder;
    builder.Register<Store>().As<IReader>().As<IWriter>();
    builder.Register<First>();
    auto parent = builder.Build();
    parent->Resolve<IWriter>().Write("from the parent");

    // Second is registered in the child but its First comes from the parent, so each scope ends up
    // owning one of the two.
    std::unique_ptr<Container> child = parent->CreateChild([](ContainerBuilder& b) { b.Register<Second>(); });
    EXPECT_EQ(child->Resolve<IReader>().Read(), "from the parent");
    EXPECT_EQ(&child->Resolve<First>(), &parent->Resolve<First>()) << "the parent's single instance";
    child->Resolve<Second>();
    EXPECT_EQ(parent->TryResolve<Second>(), nullptr) << "a child's registrations stay in the child";

    // Ends the child too, although the test still holds it; destroying it later finds it disposed
    // and does not dispose its instances again.
    parent->Dispose();
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Second", "First"})) << "the child's instances go first";
}

struct Config {
    std::string name;
};
// Both arguments have one type, and automatic construction asks without a key, so this needs a
// factory that names the keys.
struct TwoConfigs {
    TwoConfigs(const Config& sync, const Config& local) : text(sync.name + "+" + local.name) {}
    std::string text;
};

TEST(Container, KeyedRegistrationsBindTwoInstancesOfOneType) {
    Config sync{"sync"};
    Config local{"local"};
    ContainerBuilder builder;
    // Only the address is stored, so both configs must outlive the container's use of them. The
    // different keys keep the pair from counting as registered twice.
    builder.RegisterInstance(sync).Keyed("keychainConfigSync");
    builder.RegisterInstance(local).Keyed("keychainConfigLocal");
    builder.Register<TwoConfigs>([](Container& c) {
        return std::make_unique<TwoConfigs>(c.Resolve<Config>("keychainConfigSync"),
                                            c.Resolve<Config>("keychainConfigLocal"));
    });
    auto container = builder.Build();
    EXPECT_EQ(container->Resolve<TwoConfigs>().text, "sync+local");
    // Asking without a key matches unkeyed registrations only.
    EXPECT_EQ(container->TryResolve<Config>(), nullptr);
}

struct NeedsItself;
struct Loop {
    explicit Loop(NeedsItself&) {}
};
struct NeedsItself {
    explicit NeedsItself(Loop&) {}
};

// Each case runs a captureless lambda that must throw ContainerException. The text is searched for
// inside the message, which also carries a prefix; another exception type would pass the catch
// below and fail the test.
TEST(Container, MistakesAreReportedWithTheTypesInvolved) {
    struct Case {
        const char* name;
        void (*run)();
        const char* message;
    } cases[] = {
        {"nothing registered",
         [] {
             ContainerBuilder b;
             b.Build()->Resolve<IReader>();
         },
         "nothing is registered as Engine::DI::(anonymous namespace)::IReader"},
        {"registered twice",
         [] {
             ContainerBuilder b;
             b.Register<First>();
             b.Register<First>();
             b.Build();
         },
         "Engine::DI::(anonymous namespace)::First is registered twice"},
        {"circular dependency",
         [] {
             ContainerBuilder b;
             b.Register<Loop>();
             b.Register<NeedsItself>();
             // Loop starts and asks for NeedsItself, which asks for Loop while Loop is still
             // marked as being created, and that third call throws.
             b.Build()->Resolve<Loop>();
         },
         "circular dependency"},
        {"a factory that makes nothing",
         [] {
             ContainerBuilder b;
             b.Register<First>([](Container&) { return std::unique_ptr<First>(); });
             b.Build()->Resolve<First>();
         },
         "the factory of Engine::DI::(anonymous namespace)::First made nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "no exception";
        } catch (const ContainerException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Container, ADestroyedSceneObjectCannotBeResolved) {
    Testing::TestWorld world;
    GameObject* popup = GameObject::Create("popup");
    ContainerBuilder builder;
    builder.RegisterInstance(*popup);
    auto container = builder.Build();
    EXPECT_EQ(&container->Resolve<GameObject>(), popup);
    World::Current().Destroy(popup);
    world.Step();
    // The same resolve worked above, so the check for a living object must run on each call and
    // not only the first.
    EXPECT_THROW(container->Resolve<GameObject>(), ContainerException);
}

class Popup : public IReader, public Behaviour {
public:
    std::string Read() override { return "popup"; }
};

TEST(Container, AComponentGivenAsAComponentIsResolvedAsItsOwnClass) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("popup");
    Popup* popup = object->AddComponent<Popup>();
    Component& seenByTheScope = *popup;
    ContainerBuilder builder;
    // From a Component reference, typeid and dynamic_cast<void*> recover the class Popup and the
    // start of the whole object. IReader is the first base, so that start is not the address of
    // the Component part.
    builder.RegisterComponentAsItsClass(seenByTheScope);
    auto container = builder.Build();
    EXPECT_EQ(&container->Resolve<Popup>(), popup);
    EXPECT_EQ(container->Resolve<Popup>().Read(), "popup");
    EXPECT_EQ(container->TryResolve<Component>(), nullptr) << "only as its own class";
    World::Current().Destroy(object);
    world.Step();
    EXPECT_THROW(container->Resolve<Popup>(), ContainerException);
}

// A service whose Start or Tick ends the scope it lives in (a scene change, a sign-out).
using EndScope = void (*)(std::unique_ptr<Container>& scope);
// The container makes ScopeEnder without arguments, so the test hands it the scope, the way to end
// it and the step to do it in through these globals.
std::unique_ptr<Container>* g_endedScope = nullptr;
EndScope g_endScope = nullptr;
const char* g_endIn = "";

class ScopeEnder : public IStartable, public ITickable {
public:
    void Start() override { Step("Start"); }
    void Tick() override { Step("Tick"); }

private:
    void Step(const std::string& step) {
        // Recorded before the scope ends, because ending it frees this object; nothing after the
        // call below may use a member.
        g_calls.push_back("Ender." + step);
        if (step == g_endIn) g_endScope(*g_endedScope);
    }
};
class AfterEnder : public IStartable, public ITickable {
public:
    void Start() override { g_calls.push_back("After.Start"); }
    void Tick() override { g_calls.push_back("After.Tick"); }
};

TEST(Container, AStepThatEndsTheScopeIsTheLastStepItRuns) {
    struct Case {
        const char* name;
        const char* endIn;
        EndScope end;
        std::vector<std::string> calls;
    };
    const EndScope dispose = [](std::unique_ptr<Container>& scope) { scope->Dispose(); };
    const EndScope release = [](std::unique_ptr<Container>& scope) { scope.reset(); };
    // Ending in Tick still shows both Start calls, as all of them come before the first Tick;
    // After.Tick is then missing.
    const Case cases[] = {
        {"disposed in Start", "Start", dispose, {"Ender.Start"}},
        {"freed in Start", "Start", release, {"Ender.Start"}},
        {"disposed in Tick", "Tick", dispose, {"Ender.Start", "After.Start", "Ender.Tick"}},
        {"freed in Tick", "Tick", release, {"Ender.Start", "After.Start", "Ender.Tick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        Testing::LogCapture log;
        g_calls.clear();
        ContainerBuilder builder;
        builder.Register<ScopeEnder>().AsImplementedInterfaces<>();
        builder.Register<AfterEnder>().AsImplementedInterfaces<>();
        std::unique_ptr<Container> scope = builder.Build();
        g_endedScope = &scope;
        g_endScope = c.end;
        g_endIn = c.endIn;
        // The first frame reaches Start and Tick; the second shows that an ended scope is not
        // called again.
        world.StepFrames(2);
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(log.failureCount(), 0) << log.Dump();
    }
}

}  // namespace
}  // namespace Engine::DI
