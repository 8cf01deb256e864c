/*
 * Checks which components a broadcast reaches, which overload it picks and what happens when one
 * call destroys a later listener. Handlers append "object:what" to the shared g_heard, and each
 * test compares the whole list, so a wrong order, a missing call or an extra call fails it. SetUp
 * clears that list and builds the hierarchy drawn below before each test.
 */
#include "engine/data/BroadcastMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

enum class Mood { Calm, Happy };

// What every listener heard, in order: "object:what".
std::vector<std::string> g_heard;

class Listener : public Behaviour {
public:
    // The bare name &Listener::Reset is ambiguous, so each cast selects one overload by its
    // signature. Forget has a single form and needs no cast.
    static void Reflect(TypeBuilder<Listener>& t) {
        t.Method("Reset", static_cast<void (Listener::*)()>(&Listener::Reset))
            .Method("Reset", static_cast<void (Listener::*)(Mood)>(&Listener::Reset))
            .Method("Reset", static_cast<void (Listener::*)(Color)>(&Listener::Reset))
            .Method("Reset", static_cast<void (Listener::*)(int)>(&Listener::Reset))
            .Method("Reset", static_cast<void (Listener::*)(Transform*)>(&Listener::Reset))
            .Method("Forget", &Listener::Forget);
    }
    void Reset() { Hear("none"); }
    void Reset(Mood mood) { Hear(mood == Mood::Happy ? "Happy" : "Calm"); }
    void Reset(Color color) { Hear(color == Color::red ? "red" : "colour"); }
    void Reset(int number) { Hear(std::to_string(number)); }
    // Recording the name of the transform's object shows that the right pointer arrived after
    // travelling as an Object*.
    void Reset(Transform* transform) { Hear(transform != nullptr ? "transform " + transform->gameObject().name() : "no transform"); }
    // Destroys the component it was given on this listener's object and heard.
    void Forget() {
        Hear("forget");
        // A listener without a victim only records the call, so one test can arm a single listener
        // while the rest run the same method harmlessly.
        if (victim != nullptr) World::Current().Destroy(victim);
    }

    Component* victim = nullptr;

private:
    void Hear(const std::string& what) { g_heard.push_back(gameObject().name() + ":" + what); }
};

// Registered, with no method of that name.
class Silent : public Behaviour {
public:
    // Registering Other makes Silent a known type whose method list has no "Reset"; its ":silent"
    // entry would show up in g_heard if it were called by mistake.
    static void Reflect(TypeBuilder<Silent>& t) { t.Method("Other", &Silent::Other); }
    void Other() { g_heard.push_back(gameObject().name() + ":silent"); }
};

// Not registered at all.
class Unregistered : public Behaviour {};

// Root
// ├─ A        Silent, Listener, Unregistered
// ├─ Hidden   Listener (inactive)
// │  └─ Deep  Listener
// └─ B        Listener
//    └─ C     Listener
class BroadcastMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<Listener>("Tests.BroadcastListener");
        registry.Register<Silent>("Tests.BroadcastSilent");
        registry.RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Happy", Mood::Happy}});
        // g_heard is global and outlives the fixture, so entries of the previous test have to go.
        g_heard.clear();
        root = Make("Root", nullptr);
        a = Make("A", &root->transform(), false);
        // A now carries a component without the method, one with it and one the registry does not
        // know, yet must be heard exactly once per message.
        a->AddComponent<Unregistered>();
        GameObject* hidden = Make("Hidden", &root->transform());
        Make("Deep", &hidden->transform());
        // Only Hidden is switched off. Deep's own flag stays on, so its silence shows that an
        // inactive parent ends the walk for its whole subtree.
        hidden->SetActive(false);
        b = Make("B", &root->transform());
        Make("C", &b->transform());
    }

    // With `listens` false a Silent goes in front of the Listener; the Listener itself is added
    // either way.
    GameObject* Make(const std::string& name, Transform* parent, bool listens = true) {
        GameObject* object = GameObject::Create(name, parent);
        if (!listens) object->AddComponent<Silent>();
        object->AddComponent<Listener>();
        return object;
    }

    Testing::TestWorld world;
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(BroadcastMessageTest, ReachesTheActiveHierarchyThroughTheOverloadOfTheArgumentsType) {
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas that capture nothing, so the target and
        // the transform come in as parameters.
        void (*send)(GameObject& to, Transform& someTransform);
        std::vector<std::string> heard;
    };
    // In the GameObject case the argument type Object* matches the Transform* overload, but the
    // IsA test on the actual object refuses it. In the 0.5f case no registered overload has a
    // float parameter and the int one is not tried as a substitute. Both leave the list empty.
    const Case cases[] = {
        {"no argument, the sender's own object first",
         [](GameObject& to, Transform&) { BroadcastMessage(to, "Reset"); },
         {"Root:none", "A:none", "B:none", "C:none"}},
        {"an enum", [](GameObject& to, Transform&) { BroadcastMessage(to, "Reset", Mood::Happy); },
         {"Root:Happy", "A:Happy", "B:Happy", "C:Happy"}},
        {"a colour", [](GameObject& to, Transform&) { BroadcastMessage(to, "Reset", Color::red); },
         {"Root:red", "A:red", "B:red", "C:red"}},
        {"an int", [](GameObject& to, Transform&) { BroadcastMessage(to, "Reset", 7); },
         {"Root:7", "A:7", "B:7", "C:7"}},
        {"an object of the parameter's class",
         [](GameObject& to, Transform& someTransform) { BroadcastMessage(to, "Reset", &someTransform); },
         {"Root:transform C", "A:transform C", "B:transform C", "C:transform C"}},
        {"an object of another class takes no overload",
         [](GameObject& to, Transform& someTransform) { BroadcastMessage(to, "Reset", &someTransform.gameObject()); },
         {}},
        {"an argument type without an overload",
         [](GameObject& to, Transform&) { BroadcastMessage(to, "Reset", 0.5f); },
         {}},
        {"a method nobody has", [](GameObject& to, Transform&) { BroadcastMessage(to, "Missing"); }, {}},
    };
    // C is B's only child, which is why the transform case expects "transform C" from all four
    // listeners.
    Transform& someTransform = *b->transform().GetChild(0);  // C's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_heard.clear();
        c.send(*root, someTransform);
        EXPECT_EQ(g_heard, c.heard);
    }
}

TEST_F(BroadcastMessageTest, StartsAtTheObjectItIsSentTo) {
    // Root, the parent, and A, the sibling, stay out of the result: the walk goes down from B
    // only.
    BroadcastMessage(*b, "Reset", Mood::Calm);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B:Calm", "C:Calm"}));
}

TEST_F(BroadcastMessageTest, AComponentDestroyedByAnEarlierCallHearsNothing) {
    // Root and A come before B in the gathered list, so A's call destroys B's listener while its
    // handle is still waiting. C is heard all the same, since only the component was destroyed and
    // not the object B.
    a->GetComponent<Listener>()->victim = b->GetComponent<Listener>();
    BroadcastMessage(*root, "Forget");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Root:forget", "A:forget", "C:forget"}));
}

}  // namespace
}  // namespace Engine
