/*
 * Checks the order, equality and mid-dispatch behaviour of Delegate through a table of small
 * scripts. Each script drives a fresh delegate with two probes that append to one shared journal,
 * and the whole journal is then compared with the expected lines, so a missing, extra or misplaced
 * call fails the case.
 */
#include "engine/delegates/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Listeners that write "name:value" into a shared journal and can act on the delegate.
struct Probe {
    std::string name;
    std::vector<std::string>* journal;
    Delegate<int>* owner = nullptr;
    std::function<void(Probe&)> action;

    void OnValue(int value) {
        // Written before the action runs, so a listener that throws or removes itself still leaves
        // its line.
        journal->push_back(name + ":" + std::to_string(value));
        if (action) action(*this);
    }
    // The '*' tells this call apart from OnValue in the journal.
    void OnOther(int value) { journal->push_back(name + "*" + std::to_string(value)); }
};

struct DelegateCase {
    const char* name;
    std::function<void(Delegate<int>&, Probe&, Probe&)> script;  // a, b
    std::vector<std::string> expected;
};

TEST(Delegate, ListenerSemanticsTable) {
    const DelegateCase cases[] = {
        {"listeners run in the order they were added",
         [](Delegate<int>& d, Probe& a, Probe& b) {
             // b goes first so that the expected order can only come from the order of adding.
             d.Add(&b, &Probe::OnValue);
             d.Add(&a, &Probe::OnValue);
             d.Invoke(1);
         },
         {"b:1", "a:1"}},
        {"a duplicate runs twice; one removal leaves one",
         [](Delegate<int>& d, Probe& a, Probe&) {
             d.Add(&a, &Probe::OnValue);
             d.Add(&a, &Probe::OnValue);
             d.Invoke(1);
             d.Remove(&a, &Probe::OnValue);
             d.Invoke(2);
         },
         {"a:1", "a:1", "a:2"}},
        {"removal takes the last equal registration",
         [](Delegate<int>& d, Probe& a, Probe& b) {
             d.Add(&a, &Probe::OnValue);
             d.Add(&b, &Probe::OnValue);
             d.Add(&a, &Probe::OnValue);
             // The list is a, b, a. The reverse search stops at index 2 (distance 3 to rend, minus
             // 1), leaving a, b; dropping the first a would give b:1, a:1 instead.
             d.Remove(&a, &Probe::OnValue);
             d.Invoke(1);
         },
         {"a:1", "b:1"}},
        {"same receiver, other operation is another listener",
         [](Delegate<int>& d, Probe& a, Probe&) {
             d.Add(&a, &Probe::OnValue);
             d.Add(&a, &Probe::OnOther);
             d.Remove(&a, &Probe::OnOther);
             d.Invoke(1);
         },
         {"a:1"}},
        {"removing what is not there changes nothing",
         [](Delegate<int>& d, Probe& a, Probe& b) {
             d.Add(&a, &Probe::OnValue);
             d.Remove(&b, &Probe::OnValue);
             d.Invoke(1);
         },
         {"a:1"}},
        {"removing the only listener leaves nothing to call",
         [](Delegate<int>& d, Probe& a, Probe&) {
             d.Add(&a, &Probe::OnValue);
             // An emptied list is stored as null, which is what empty() tests and what makes
             // Invoke return early.
             d.Remove(&a, &Probe::OnValue);
             d.Invoke(1);
             EXPECT_TRUE(d.empty());
         },
         {}},
        {"a listener removing itself still runs in this dispatch, not the next",
         [](Delegate<int>& d, Probe& a, Probe& b) {
             // The removal installs a new list holding only b, while the running dispatch keeps
             // walking its snapshot of a and b.
             a.action = [&d](Probe& self) { d.Remove(&self, &Probe::OnValue); };
             d.Add(&a, &Probe::OnValue);
             d.Add(&b, &Probe::OnValue);
             d.Invoke(1);
             d.Invoke(2);
         },
         {"a:1", "b:1", "b:2"}},
        {"a listener added during a dispatch first runs in the next one",
         [](Delegate<int>& d, Probe& a, Probe& b) {
             a.action = [&d, &b](Probe&) { d.Add(&b, &Probe::OnValue); };
             d.Add(&a, &Probe::OnValue);
             d.Invoke(1);
             // Stops the second dispatch from adding b once more.
             a.action = nullptr;
             d.Invoke(2);
         },
         {"a:1", "a:2", "b:2"}},
        {"a throwing listener stops the dispatch and reaches the caller",
         [](Delegate<int>& d, Probe& a, Probe& b) {
             // Lives only inside this script, while the delegate outlives it; the Remove below
             // takes its listener out first.
             Probe thrower{"t", a.journal};
             thrower.action = [](Probe&) { throw std::runtime_error("listener failed"); };
             d.Add(&a, &Probe::OnValue);
             d.Add(&thrower, &Probe::OnValue);
             d.Add(&b, &Probe::OnValue);
             // The exception leaves the loop before b is reached, so there is no b:1, but the list
             // itself is unchanged.
             EXPECT_THROW(d.Invoke(1), std::runtime_error);
             // Without this, Invoke(2) would throw again, this time out of the script.
             d.Remove(&thrower, &Probe::OnValue);
             d.Invoke(2);
         },
         {"a:1", "t:1", "a:2", "b:2"}},
        {"lambda listeners are equal only to themselves",
         [](Delegate<int>& d, Probe& a, Probe&) {
             auto lambda = Listener<int>::Of([&a](int v) { a.journal->push_back("lambda:" + std::to_string(v)); });
             d.Add(lambda);
             // A separately made listener matches nothing, so the first one still runs.
             d.Remove(Listener<int>::Of([](int) {}));
             d.Invoke(1);
             // The delegate holds a copy, and the copy compares equal to the original kept here.
             d.Remove(lambda);
             d.Invoke(2);
         },
         {"lambda:1"}},
    };
    for (const DelegateCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        Delegate<int> delegate;
        // The probes are declared outside the script because listeners and actions hold their
        // addresses during dispatches.
        Probe a{"a", &journal}, b{"b", &journal};
        c.script(delegate, a, b);
        EXPECT_EQ(journal, c.expected);
    }
}

}  // namespace
}  // namespace Engine
