/*
 * Tests the signal bus from registration through fetching, listening and dispatching to lookup by
 * name. Channels and signals fetched through the bus live on from test to test, so whatever a test
 * adds to a signal it must also remove, or a later dispatch would call into dead locals. Listeners
 * write to one shared journal, and most cases are judged by comparing its whole content, order
 * included. Two tests go round the journal: one builds hubs of its own, the other collects
 * arguments locally.
 */
#include "framework/signals/Bus.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/SignalTypes.h"

namespace Quen::SimpleIoC::Modules::Signals {
namespace {

// Its signals carry none, one and two arguments.
struct TestChannel : BaseChannel {
    struct Ping : ASignal<> {};
    struct Number : ASignal<int> {};
    struct Pair : ASignal<int, std::string> {};
};
// Has no signals of its own; it serves to fetch signals nested in another channel.
struct OtherChannel : BaseChannel {};
// Never registered.
struct UnregisteredChannel : BaseChannel {
    struct Quiet : ASignal<> {};
};
// Fetched by one test only, so that its first fetch happens there.
struct LateChannel : BaseChannel {
    struct Late : ASignal<> {};
};

// Reached through a function because the scripts and local listener classes below cannot capture a
// local variable.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A listener is identified by the address of its recorder, so the same object must be named when
// removing, and it must outlive its registration.
struct Recorder {
    std::string name;
    void Heard() { Journal().push_back(name); }
    void HeardNumber(int n) { Journal().push_back(name + " " + std::to_string(n)); }
};

TestChannel::Ping& Ping() {
    return Bus::GetChannel<TestChannel>().GetSignal<TestChannel::Ping>();
}

class BusTest : public ::testing::Test {
protected:
    // Runs before each test, so the same registrations are repeated on a registry that the whole
    // program shares.
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterChannel<TestChannel>(registry, "Tests.Signals.TestChannel");
        RegisterSignal<TestChannel::Ping>(registry, "Tests.Signals.TestChannel+Ping");
        RegisterSignal<TestChannel::Number>(registry, "Tests.Signals.TestChannel+Number");
        RegisterSignal<TestChannel::Pair>(registry, "Tests.Signals.TestChannel+Pair");
        RegisterChannel<OtherChannel>(registry, "Tests.Signals.OtherChannel");
        RegisterChannel<LateChannel>(registry, "Tests.Signals.LateChannel");
        RegisterSignal<LateChannel::Late>(registry, "Tests.Signals.LateChannel+Late");
        Journal().clear();
    }
};

// One row of the table: the script is a plain function pointer, so its lambda can capture nothing,
// and expected is the full journal it must leave.
struct EdgeCase {
    const char* name;
    void (*script)();
    std::vector<std::string> expected;
};

TEST_F(BusTest, EdgeCases) {
    const EdgeCase cases[] = {
        {"one instance of a signal, whatever channel it is fetched through",
         [] {
             Recorder a{"a"};
             OtherChannel& other = Bus::GetChannel<OtherChannel>();
             EXPECT_EQ(&Bus::GetChannel<TestChannel>().GetSignal<TestChannel::Ping>(),
                       &other.GetSignal<TestChannel::Ping>());
             OtherChannel ownChannel;  // made outside the bus, as the bridges do
             EXPECT_EQ(&ownChannel.GetSignal<TestChannel::Ping>(), &Ping());
             // Added through one channel, dispatched through a second and removed through a third;
             // the single "a" shows that all three reach the same listener list.
             other.GetSignal<TestChannel::Ping>().AddListener(&a, &Recorder::Heard);
             Ping().Dispatch();
             ownChannel.GetSignal<TestChannel::Ping>().RemoveListener(&a, &Recorder::Heard);
             Ping().Dispatch();
         },
         {"a"}},
        {"one instance of a channel",
         [] { EXPECT_EQ(&Bus::GetChannel<TestChannel>(), &Bus::GetChannel<TestChannel>()); },
         {}},
        {"a duplicate runs twice until one removal",
         [] {
             Recorder a{"a"};
             Ping().AddListener(&a, &Recorder::Heard);
             Ping().AddListener(&a, &Recorder::Heard);
             Ping().Dispatch();
             // Takes away one of the two registrations, so the three dispatches give two, one and
             // no entries.
             Ping().RemoveListener(&a, &Recorder::Heard);
             Ping().Dispatch();
             Ping().RemoveListener(&a, &Recorder::Heard);
             Ping().Dispatch();
         },
         {"a", "a", "a"}},
        {"removal takes the last equal registration",
         [] {
             Recorder a{"a"}, b{"b"};
             Ping().AddListener(&a, &Recorder::Heard);
             Ping().AddListener(&b, &Recorder::Heard);
             Ping().AddListener(&a, &Recorder::Heard);
             // The order is a, b, a here. Removing the last a leaves a, b; removing the first
             // would leave b, a and fail the comparison.
             Ping().RemoveListener(&a, &Recorder::Heard);
             Ping().Dispatch();
             Ping().RemoveListener(&a, &Recorder::Heard);
             Ping().RemoveListener(&b, &Recorder::Heard);
             Ping().RemoveListener(&b, &Recorder::Heard);  // not registered: nothing
         },
         {"a", "b"}},
        {"a listener that removes itself still runs in that dispatch",
         [] {
             struct SelfRemover {
                 void Heard() {
                     Journal().push_back("self");
                     // Removes the listener while its own dispatch is running. That dispatch must
                     // still go on to "after", and the next one calls "after" alone.
                     Ping().RemoveListener(this, &SelfRemover::Heard);
                 }
             } self;
             Recorder after{"after"};
             Ping().AddListener(&self, &SelfRemover::Heard);
             Ping().AddListener(&after, &Recorder::Heard);
             Ping().Dispatch();
             Ping().Dispatch();
             Ping().RemoveListener(&after, &Recorder::Heard);
         },
         {"self", "after", "after"}},
        {"a listener added during a dispatch runs from the next one",
         [] {
             // Static because a member function of the local class below may not use an automatic
             // variable of the enclosing lambda.
             static Recorder late{"late"};
             struct Adder {
                 void Heard() {
                     Journal().push_back("adder");
                     Ping().AddListener(&late, &Recorder::Heard);
                 }
             } adder;
             Ping().AddListener(&adder, &Adder::Heard);
             Ping().Dispatch();
             // Adder must go before the second dispatch, or it would run again and add "late" a
             // second time. The first dispatch gives only "adder", the second only "late".
             Ping().RemoveListener(&adder, &Adder::Heard);
             Ping().Dispatch();
             Ping().RemoveListener(&late, &Recorder::Heard);
         },
         {"adder", "late"}},
        {"a throwing listener ends the dispatch and reaches the caller",
         [] {
             Recorder before{"before"}, after{"after"};
             struct Thrower {
                 void Heard(int) { throw std::runtime_error("listener failed"); }
             } thrower;
             auto& number = Bus::GetChannel<TestChannel>().GetSignal<TestChannel::Number>();
             number.AddListener(&before, &Recorder::HeardNumber);
             number.AddListener(&thrower, &Thrower::Heard);
             number.AddListener(&after, &Recorder::HeardNumber);
             // "before" has already heard 1 when the exception comes; "after" never hears it.
             EXPECT_THROW(number.Dispatch(1), std::runtime_error);
             number.RemoveListener(&thrower, &Thrower::Heard);
             // The failed dispatch left the registrations as they were: with the thrower gone,
             // both others hear 2.
             number.Dispatch(2);
             number.RemoveListener(&before, &Recorder::HeardNumber);
             number.RemoveListener(&after, &Recorder::HeardNumber);
         },
         {"before 1", "before 2", "after 2"}},
        {"hash lookups find only signals fetched by class",
         [] {
             SignalsHub& hub = BaseChannel::signals();
             Recorder a{"a"};
             // SetUp has registered the class, but registration alone creates no signal, so the
             // name finds nothing yet.
             EXPECT_EQ(hub.GetSignalByHash("Tests.Signals.LateChannel+Late"), nullptr);
             // The listener is dropped rather than kept for later, as the silent first dispatch
             // below shows.
             hub.AddListenerToHash("Tests.Signals.LateChannel+Late",
                                   Engine::Listener<>::Of(&a, &Recorder::Heard));
             // The first fetch by class puts the signal into the table, and from here on its name
             // finds it.
             auto& late = Bus::GetChannel<LateChannel>().GetSignal<LateChannel::Late>();
             late.Dispatch();  // the listener above went nowhere
             EXPECT_EQ(hub.GetSignalByHash("Tests.Signals.LateChannel+Late"), &late);
             EXPECT_EQ(Bus::channels().GetChannelByHash("Tests.Signals.LateChannel"),
                       &Bus::GetChannel<LateChannel>());
             EXPECT_EQ(hub.GetSignalByHash("tests.signals.latechannel+late"), nullptr) << "exact comparison";
             // The same call as before, now with a signal to find, so this registration takes hold
             // and gives the only "a".
             Bus::GetChannel<LateChannel>().AddListenerToHash("Tests.Signals.LateChannel+Late",
                                                              Engine::Listener<>::Of(&a, &Recorder::Heard));
             late.Dispatch();
             hub.RemoveListenerFromHash("Tests.Signals.LateChannel+Late",
                                        Engine::Listener<>::Of(&a, &Recorder::Heard));
             // Silent again, since the removal by name has undone the registration by name.
             late.Dispatch();
         },
         {"a"}},
        {"hash listeners go only to signals without arguments",
         [] {
             Recorder a{"a"};
             auto& number = Bus::GetChannel<TestChannel>().GetSignal<TestChannel::Number>();
             // The name is found, but the signal carries an int and the listener takes nothing, so
             // it is not added. That is why no removal follows.
             BaseChannel::signals().AddListenerToHash(number.Hash(),
                                                      Engine::Listener<>::Of(&a, &Recorder::Heard));
             number.Dispatch(3);
         },
         {}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one journal, so each starts by emptying it.
        Journal().clear();
        c.script();
        EXPECT_EQ(Journal(), c.expected);
    }
}

TEST_F(BusTest, HashIsTheRegisteredQualifiedNameOnEveryRead) {
    TestChannel& channel = Bus::GetChannel<TestChannel>();
    EXPECT_EQ(channel.Hash(), "Tests.Signals.TestChannel");
    const std::string& first = Ping().Hash();
    EXPECT_EQ(first, "Tests.Signals.TestChannel+Ping");
    // Compares addresses: the second read returns the very string that the first one cached.
    EXPECT_EQ(&Ping().Hash(), &first);
    EXPECT_EQ(Ping().Hash(), first);
}

TEST_F(BusTest, AClassUsedWithoutRegistrationIsReportedOnce) {
    // Reachable by class only: without a name no bridge can find it.
    Engine::Testing::LogCapture log;
    // Fetches both classes twice, which must still give one report for the channel and one for the
    // signal: two in all, not four.
    for (int use = 0; use < 2; ++use) {
        auto& channel = Bus::GetChannel<UnregisteredChannel>();
        auto& quiet = channel.GetSignal<UnregisteredChannel::Quiet>();
        EXPECT_EQ(channel.Hash(), "");
        EXPECT_EQ(quiet.Hash(), "");
        Ping();  // registered: not reported
    }
    EXPECT_EQ(log.failureCount(), 2) << log.Dump();
    // Without a registered name the message falls back on the full C++ name, here with its
    // namespaces and the anonymous one.
    EXPECT_TRUE(log.Contains("[Signals] Channel class Quen::SimpleIoC::Modules::Signals::(anonymous namespace)::"
                             "UnregisteredChannel is not registered: register it with RegisterChannel"))
        << log.Dump();
    EXPECT_TRUE(log.Contains("[Signals] Signal class Quen::SimpleIoC::Modules::Signals::(anonymous namespace)::"
                             "UnregisteredChannel::Quiet is not registered: register it with RegisterSignal"))
        << log.Dump();
}

TEST_F(BusTest, BindingAClassTwiceLogsAndKeepsTheFirstInstance) {
    Engine::Testing::LogCapture log;
    // Fetching first makes sure the table already holds the channel, so the Bind below is surely a
    // second one.
    TestChannel& channel = Bus::GetChannel<TestChannel>();
    EXPECT_EQ(&Bus::channels().Bind<TestChannel>(), &channel);
    EXPECT_EQ(&BaseChannel::signals().Bind<TestChannel::Ping>(), &Ping());
    EXPECT_EQ(
        log.Count(Engine::LogLevel::Error, "Channel already registered for type Tests.Signals.TestChannel"),
        1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        "Signal already registered for type Tests.Signals.TestChannel+Ping"),
              1);
}

// Guards against instances being remembered by the address of their hub: a new hub at an old
// address must not be handed objects that ended with the old hub.
TEST_F(BusTest, AHubMadeWhereAnEndedOneLivedKeepsItsOwnInstances) {
    std::optional<ChannelsHub> channels;
    std::optional<SignalsHub> signals;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // An optional keeps its value inside itself, so both hubs come to stand at the same
        // address in each round.
        channels.emplace();  // the second round reuses the storage of the first
        signals.emplace();
        TestChannel& channel = channels->Get<TestChannel>();
        TestChannel::Ping& ping = signals->Get<TestChannel::Ping>();
        // The lookup by name goes to the hub itself, so equal addresses show that Get returned an
        // instance belonging to this hub and not to the one before.
        EXPECT_EQ(channels->GetChannelByHash("Tests.Signals.TestChannel"), &channel);
        EXPECT_EQ(signals->GetSignalByHash("Tests.Signals.TestChannel+Ping"), &ping);
        channels.reset();
        signals.reset();
    }
}

TEST_F(BusTest, ArgumentsReachListenersInOrder) {
    struct Collector {
        std::vector<std::string> heard;
        void Heard(int n, std::string s) { heard.push_back(std::to_string(n) + s); }
    } collector;
    auto& pair = Bus::GetChannel<TestChannel>().GetSignal<TestChannel::Pair>();
    // Kept in a variable so that the same listener can be given to RemoveListener later.
    const auto reversed = Engine::Listener<int, std::string>::Of(
        [&](int n, std::string s) { collector.heard.push_back(s + std::to_string(n)); });
    pair.AddListener(&collector, &Collector::Heard);
    pair.AddListener(reversed);
    // Gives "7x" from the first listener and "x7" from the second, which checks the order of the
    // arguments and of the calls at once.
    pair.Dispatch(7, "x");
    pair.RemoveListener(&collector, &Collector::Heard);
    pair.RemoveListener(reversed);  // the signal outlives this test: leave nothing bound to its locals
    EXPECT_EQ(collector.heard, (std::vector<std::string>{"7x", "x7"}));
}

}  // namespace
}  // namespace Quen::SimpleIoC::Modules::Signals
