/*
 * Runs game objects through activation, destruction, reparenting and scene unloading in a test
 * world, then compares what happened with exact expectations. Most of the test behaviours append a
 * line per callback to the one list behind Calls(); it is static and outlives every world, so a
 * test that reads it clears it first. Destroy is only a request until the frame ends, which is why
 * tests step the world before they look at weak handles or at the final callbacks. Log output is
 * checked through a LogCapture created just before the step that should produce it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Returned by reference so that behaviours, capture-free lambdas and tests all push to, clear and
// read the same list.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every callback as "Name.Callback".
class Recorder : public Behaviour {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        // The request leaves this object working until the end of the frame, so returning through
        // its own member function afterwards is fine.
        if (destroySelfInUpdate) World::Current().Destroy(&gameObject());
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    bool destroySelfInUpdate = false;

private:
    // The name is read at the time of the call: object "A" in Awake gives "A.Awake".
    void Record(const char* callback) { Calls().push_back(gameObject().name() + "." + callback); }
};

using Script = void (*)(Testing::TestWorld&);

// One row of the table. The script is a plain function pointer, so its lambda can capture nothing
// and reaches the world through its argument. The expected list leaves out the "(end)" marker,
// which the loop adds.
struct LifecycleCase {
    const char* name;
    Script script;
    std::vector<std::string> expected;
};

TEST(Lifecycle, CallbackOrderTable) {
    const LifecycleCase cases[] = {
        {"created active",
         [](Testing::TestWorld& w) {
             GameObject::Create("A")->AddComponent<Recorder>();
             // With two frames, Update and LateUpdate appear twice while Start appears once.
             w.StepFrames(2);
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}},
        {"created inactive, activated later",
         [](Testing::TestWorld& w) {
             GameObject* a = GameObject::Create("A");
             a->SetActive(false);
             a->AddComponent<Recorder>();
             w.Step();
             // The marker splits the list: nothing stands before it, so neither adding the
             // component nor a whole frame reached the inactive object.
             Calls().push_back("--");
             a->SetActive(true);
             w.Step();
         },
         {"--", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"deactivated and reactivated: Start runs once",
         [](Testing::TestWorld& w) {
             GameObject* a = GameObject::Create("A");
             a->AddComponent<Recorder>();
             w.Step();
             a->SetActive(false);
             // This frame runs while the object is inactive and must add no Update. The frame
             // after reactivation adds Update again, but no second Start.
             w.Step();
             a->SetActive(true);
             w.Step();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnEnable", "A.Update",
          "A.LateUpdate"}},
        {"disabled before its first frame: no Start until enabled",
         [](Testing::TestWorld& w) {
             auto* r = GameObject::Create("A")->AddComponent<Recorder>();
             // Switches off the component, not its object. OnEnable has already run inside
             // AddComponent, so an OnDisable follows, and Start waits for the first frame in which
             // the component is enabled.
             r->SetEnabled(false);
             w.Step();
             r->SetEnabled(true);
             w.Step();
         },
         {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"destroyed while active: callbacks at the end of the frame",
         [](Testing::TestWorld& w) {
             GameObject* a = GameObject::Create("A");
             a->AddComponent<Recorder>();
             w.Step();
             World::Current().Destroy(a);
             World::Current().Destroy(a);  // twice is harmless
             // Everything expected after this marker comes from the Step, which shows that Destroy
             // itself runs no callback. The last frame also has no Update, because a requested
             // destroy ends the per-frame callbacks.
             Calls().push_back("--");
             w.Step();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "--", "A.OnDisable", "A.OnDestroy"}},
        {"destroyed during its own Update: no LateUpdate, then gone",
         [](Testing::TestWorld& w) {
             // LateUpdate is missing from the very frame that requested the destroy, and the
             // second frame adds nothing.
             GameObject::Create("A")->AddComponent<Recorder>()->destroySelfInUpdate = true;
             w.StepFrames(2);
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"}},
        {"never activated, destroyed: no callbacks",
         [](Testing::TestWorld& w) {
             GameObject* a = GameObject::Create("A");
             a->SetActive(false);
             a->AddComponent<Recorder>();
             // The component never had its Awake, so the destroy owes it neither OnDisable nor
             // OnDestroy.
             World::Current().Destroy(a);
             w.Step();
         },
         {}},
        {"parent deactivation reaches children, parents first",
         [](Testing::TestWorld& w) {
             GameObject* parent = GameObject::Create("P");
             parent->AddComponent<Recorder>();
             GameObject::Create("C", &parent->transform())->AddComponent<Recorder>();
             // Drops the Awake and OnEnable lines that the two AddComponent calls have already
             // written, leaving only what the deactivation causes.
             Calls().clear();
             parent->SetActive(false);
             w.Step();
         },
         {"P.OnDisable", "C.OnDisable"}},
        {"child of an inactive parent wakes with it",
         [](Testing::TestWorld& w) {
             GameObject* parent = GameObject::Create("P");
             parent->SetActive(false);
             // The child is not deactivated itself; the inactive parent alone holds back its
             // Awake.
             GameObject::Create("C", &parent->transform())->AddComponent<Recorder>();
             w.Step();
             Calls().push_back("--");
             // P is the only root this case creates, since C hangs below it. No Step follows, so
             // Awake and OnEnable must run inside SetActive, and Start is not expected.
             World::Current().activeScene().GetRootGameObjects().front()->SetActive(true);
         },
         {"--", "C.Awake", "C.OnEnable"}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        {
            Testing::TestWorld world;
            c.script(world);
            // Must be pushed while the world still exists: its destructor runs at the closing
            // brace below and may append more callbacks behind the marker.
            Calls().push_back("(end)");
        }
        std::vector<std::string> expected = c.expected;
        // The actual list is cut just behind the first "(end)", so the marker belongs in both
        // lists. A case without callbacks compares {"(end)"} with {"(end)"}.
        expected.push_back("(end)");
        // The world's teardown destroys what is left; those calls are not part of the case.
        std::vector<std::string> actual(Calls().begin(),
                                        Calls().begin() + (std::find(Calls().begin(), Calls().end(), "(end)") - Calls().begin()) + 1);
        EXPECT_EQ(actual, expected);
    }
}

// Sets its execution order in the constructor, so the order is already known when the object
// wakes.
class Ordered : public Behaviour {
public:
    explicit Ordered(int order = 0) { SetExecutionOrder(order); }
    void Awake() override { Calls().push_back(gameObject().name() + ".Awake"); }
    void Update() override { Calls().push_back(gameObject().name() + ".Update"); }
};

// The lower number runs first: -100 comes before the default 0 of Ordered.
class Early : public Ordered {
public:
    Early() : Ordered(-100) {}
};

TEST(Lifecycle, ExecutionOrderWinsOverCreationOrderWhenATreeWakes) {
    Testing::TestWorld world;
    Calls().clear();
    GameObject* root = GameObject::Create("Root");
    // Keeps both children asleep until the whole tree wakes at once. With an active root each
    // would wake in its own AddComponent, "Late" first, and there would be no order to compare.
    root->SetActive(false);
    GameObject::Create("Late", &root->transform())->AddComponent<Ordered>();
    GameObject::Create("First", &root->transform())->AddComponent<Early>();
    root->SetActive(true);
    world.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First.Awake", "Late.Awake", "First.Update", "Late.Update"}));
}

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// A disable callback is used up by the disable that runs it. "callback 1" belongs to the
// SetEnabled(false) and must not return when the destroy disables the component again; "callback
// 2", added after re-enabling, runs then, between OnDisable and OnDestroy.
TEST(Lifecycle, DisableCallbacksRunOnceAfterOnDisable) {
    Testing::TestWorld world;
    Calls().clear();
    GameObject* a = GameObject::Create("A");
    auto* recorder = a->AddComponent<Recorder>();
    recorder->AddDisableCallback([] { Calls().push_back("callback 1"); });
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    recorder->AddDisableCallback([] { Calls().push_back("callback 2"); });
    World::Current().Destroy(a);
    world.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "callback 1", "A.OnEnable",
                                                 "A.OnDisable", "callback 2", "A.OnDestroy"}));
}

TEST(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Testing::TestWorld world;
    Calls().clear();
    GameObject::Create("T")->AddComponent<Thrower>();
    // Created after the throwing object, so a frame loop in creation order that stopped at the
    // exception would never reach B.
    GameObject::Create("B")->AddComponent<Recorder>();
    Testing::LogCapture log;
    world.Step();
    // One step means one throwing Update, hence exactly one entry.
    EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 1);
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "B.Update"), Calls().end());
}

// Unloads its own scene from inside the chosen callback, then goes on using itself.
class SceneUnloader : public Behaviour {
public:
    enum class In { Awake, OnEnable, OnDisable, OnApplicationPause };
    // Static because Awake and OnEnable run inside AddComponent, before the test holds a component
    // on which it could set a member.
    static inline In when = In::Awake;

    void Awake() override { UnloadIf(In::Awake); }
    void OnEnable() override { UnloadIf(In::OnEnable); }
    void OnDisable() override { UnloadIf(In::OnDisable); }
    void OnApplicationPause(bool) override { UnloadIf(In::OnApplicationPause); }

private:
    void UnloadIf(In callback) {
        if (callback != when || _unloaded) return;
        // Set before the unload, so that the same callback, if the unload triggers it again,
        // returns early. The test counts exactly one line.
        _unloaded = true;
        World::Current().UnloadScene(gameObject().scene());
        // Reads the name and the destroyed flag from this object after its scene is gone. The
        // expected "yes" means UnloadScene carries out the destroy at once instead of waiting for
        // the end of the frame.
        Calls().push_back(gameObject().name() + " still readable, destroyed " +
                          (IsDestroyed() ? "yes" : "no"));
    }
    bool _unloaded = false;
};

TEST(Lifecycle, ACallbackThatUnloadsItsOwnSceneKeepsItsMemoryUntilItReturns) {
    using Trigger = void (*)(Testing::TestWorld&, GameObject&);
    struct Case {
        const char* name;
        SceneUnloader::In when;
        Trigger trigger;  // runs while the object is still there
    } cases[] = {
        {"Awake", SceneUnloader::In::Awake, nullptr},
        {"OnEnable", SceneUnloader::In::OnEnable, nullptr},
        {"OnDisable", SceneUnloader::In::OnDisable,
         [](Testing::TestWorld&, GameObject& o) { o.SetActive(false); }},
        {"OnApplicationPause", SceneUnloader::In::OnApplicationPause,
         [](Testing::TestWorld& w, GameObject&) { w.world().BroadcastApplicationPause(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        Calls().clear();
        SceneUnloader::when = c.when;
        GameObject* object = GameObject::Create("U");
        // Taken before the component is added, because in the Awake and OnEnable cases
        // AddComponent already unloads the scene and destroys the object.
        const Ref<GameObject> handle = object;
        object->AddComponent<SceneUnloader>();
        // The cases without a trigger have done their work by now and their object is destroyed,
        // so it is dereferenced only for a case that has one.
        if (c.trigger != nullptr) c.trigger(world, *object);
        world.Step();
        EXPECT_FALSE(handle);
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "U still readable, destroyed yes"), 1);
    }
}

// Moves objects into and out of its own tree while that tree is being destroyed.
class Rehomer : public Behaviour {
public:
    void OnDisable() override { Rehome(); }
    void OnDestroy() override { Rehome(); }

    Ref<GameObject> outside;
    Ref<GameObject> child;

private:
    void Rehome() {
        // Both handles are tested on each call, since this runs in OnDisable and again in
        // OnDestroy, and an object may have gone in between.
        if (outside) outside->transform().SetParent(&transform());
        if (child) child->transform().SetParent(nullptr);
    }
};

TEST(Lifecycle, ATreeBeingDestroyedTakesInNoObjectAndLetsNoneOut) {
    Testing::TestWorld world;
    GameObject* dying = GameObject::Create("Dying");
    GameObject* child = GameObject::Create("Child", &dying->transform());
    GameObject* outside = GameObject::Create("Outside");
    auto* rehomer = dying->AddComponent<Rehomer>();
    rehomer->outside = outside;
    rehomer->child = child;
    const Ref<GameObject> childHandle = child;
    Testing::LogCapture log;
    World::Current().Destroy(dying);
    world.Step();
    EXPECT_FALSE(childHandle) << "a child is destroyed with its tree";
    EXPECT_EQ(outside->transform().parent(), nullptr)
        << "an outside object is not pulled into the dying tree";
    const auto& roots = World::Current().activeScene().GetRootGameObjects();
    // Comparing the whole root list shows three things at once: Dying is gone, Child did not
    // escape to the root, and Outside stayed where it was.
    EXPECT_EQ(roots, std::vector<GameObject*>{outside});
    // Only a lower bound: the refusal must be logged, but the number of refused moves is left
    // open.
    EXPECT_GE(log.Count(LogLevel::Error, "being destroyed"), 1);
}

// Adds components to its own object from its destroy callbacks.
class LateAdder : public Behaviour {
public:
    // The result is stored even when it is null, so the test can count the refused attempts.
    void OnDisable() override { added.push_back(gameObject().AddComponent<Recorder>()); }
    void OnDestroy() override { added.push_back(gameObject().AddComponent<Recorder>()); }

    std::vector<Recorder*> added;
};

TEST(Lifecycle, AnObjectBeingDestroyedTakesNoNewComponent) {
    Testing::TestWorld world;
    Calls().clear();
    GameObject* object = GameObject::Create("A");
    // Enough components that one more would make the list grow.
    for (int i = 0; i < 6; ++i) object->AddComponent<Behaviour>();
    auto* adder = object->AddComponent<LateAdder>();
    // The pin keeps the adder's memory past its destroy, so that its list can still be read after
    // the step.
    adder->Pin();
    Testing::LogCapture log;
    World::Current().Destroy(object);
    world.Step();
    // One null from OnDisable and one from OnDestroy, matching the two logged errors below.
    EXPECT_EQ(adder->added, (std::vector<Recorder*>{nullptr, nullptr}));
    // The other components on this object write nothing to the list, so any line here would come
    // from a Recorder.
    EXPECT_TRUE(Calls().empty()) << "no lifecycle for a component that could not be added";
    EXPECT_EQ(log.Count(LogLevel::Error, "being destroyed"), 2);
    // Comes last, as the pin is what keeps the adder readable in the checks above.
    adder->Unpin();
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(Lifecycle, APendingDestroyFollowsTheHierarchyAtTheEndOfTheFrame) {
    Testing::TestWorld world;
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject* rescued = GameObject::Create("Rescued", &doomed->transform());
    GameObject* named = GameObject::Create("Named", &doomed->transform());
    GameObject* joiner = GameObject::Create("Joiner");
    const Ref<GameObject> rescuedRef = rescued, namedRef = named, joinerRef = joiner;
    // Named gets a request of its own before its parent does. That is what separates it from
    // Rescued, which is marked only as part of the Doomed tree.
    World::Current().Destroy(named);
    World::Current().Destroy(doomed);
    rescued->transform().SetParent(nullptr);
    named->transform().SetParent(nullptr);
    joiner->transform().SetParent(&doomed->transform());
    // Checked before the step: the mark changes with SetParent itself. Rescued loses it on leaving
    // the tree, Joiner gains it on entering, and Named keeps its own.
    EXPECT_FALSE(rescued->IsDestroyRequested());
    EXPECT_TRUE(named->IsDestroyRequested()) << "it was named by a Destroy call of its own";
    EXPECT_TRUE(joiner->IsDestroyRequested());
    world.Step();
    EXPECT_TRUE(rescuedRef) << "moved out before the frame ended, it lives on";
    EXPECT_FALSE(namedRef);
    EXPECT_FALSE(joinerRef) << "moved in, it goes with the tree";
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Unrelated to Behaviour, so a component can be found through it only by its dynamic type.
class IGreeter {
public:
    virtual ~IGreeter() = default;
};
// Has two base classes, so its IGreeter pointer need not hold the same address as its component
// pointer. The cached list therefore hands out both, and the test checks that they belong
// together.
class Greeter : public Behaviour, public IGreeter {};

// The object's cached lists follow its components: found through an interface, gathered again
// after a component is added and after a destroy is carried out, and the structure count moves
// with every change of what lives where.
TEST(GameObject, CachedComponentListsFollowAddsAndDestroys) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("Host");
    auto* first = object->AddComponent<Greeter>();
    // Asks the object anew on every call, so each use below sees the list as it is at that moment.
    auto items = [&] {
        std::vector<IGreeter*> found;
        for (const auto [component, greeter] : object->CachedComponents<IGreeter>()) {
            EXPECT_EQ(dynamic_cast<IGreeter*>(component), greeter);
            found.push_back(greeter);
        }
        return found;
    };
    EXPECT_EQ(items(), std::vector<IGreeter*>{first});
    EXPECT_EQ(items(), std::vector<IGreeter*>{first}) << "asked again: the same list";

    // Later checks ask only whether the count has moved, not by how much.
    std::uint64_t structure = GameObject::structureChangeCount();
    auto* second = object->AddComponent<Greeter>();
    EXPECT_EQ(items(), (std::vector<IGreeter*>{first, second}));
    EXPECT_NE(GameObject::structureChangeCount(), structure);

    structure = GameObject::structureChangeCount();
    world.Step();
    EXPECT_EQ(GameObject::structureChangeCount(), structure) << "a frame that changes nothing";
    // Enabling state counts as a structure change although the list keeps the same members.
    first->SetEnabled(false);
    EXPECT_NE(GameObject::structureChangeCount(), structure);
    EXPECT_EQ(items().size(), 2u) << "disabled components stay listed";

    // Destroys a single component, not its object; the list is read again only after the step has
    // carried that out.
    World::Current().Destroy(first);
    world.Step();
    EXPECT_EQ(items(), std::vector<IGreeter*>{second});
}

}  // namespace
}  // namespace Engine
