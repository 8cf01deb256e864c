/*
 * Loads small JSON documents through a test world, then checks the live objects that result or the
 * text of the ContentError when a load is refused. The fixture registers reflected test types
 * under the names the documents use, and some tests register further types declared beside them.
 * Tests of good input follow ids and references from the text into components, and several then
 * copy the result with Instantiate and compare the copy with its source. Tests of bad input match
 * parts of the message, and some also count the scene's root objects before and after to show that
 * the refused load left nothing behind.
 */
#include "engine/data/ObjectLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/ContentError.h"
#include "engine/data/Instantiate.h"
#include "engine/json/JsonLimits.h"
#include "engine/data/Template.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

enum class Mood { Calm, Happy };

// A plain record, not a component. Walker holds a vector of these, so a problem inside one is
// reported with an indexed path such as _route[0].point.
struct Waypoint {
    Vector2 point;
    float wait = 0;
    static void Reflect(TypeBuilder<Waypoint>& t) { t.Field("point", &Waypoint::point).Field("wait", &Waypoint::wait); }
};

// The main subject of the tests, with one field for each kind of value they read: number, integer,
// enum, list of records, references, colour and bounds. The strings given to Field are the JSON
// keys, so renaming one breaks the documents and the expected messages below.
class Walker : public Behaviour {
public:
    static void Reflect(TypeBuilder<Walker>& t) {
        t.Field("_speed", &Walker::_speed)
            .Field("_steps", &Walker::_steps)
            .Field("_mood", &Walker::_mood)
            .Field("_route", &Walker::_route)
            .Field("_partner", &Walker::_partner)
            .Field("_home", &Walker::_home)
            .Field("_tint", &Walker::_tint)
            .Field("_area", &Walker::_area);
    }
    // Keeps the speed seen at this moment, which shows the order of the load. With "_speed": 3.5
    // in the document, 3.5 means the fields were read first, 1 would mean Awake ran on the
    // defaults, and -1 that it did not run.
    void Awake() override { speedAtAwake = _speed; }

    float _speed = 1;
    int _steps = 0;
    Mood _mood = Mood::Calm;
    std::vector<Waypoint> _route;
    Ref<Walker> _partner;
    Ref<Transform> _home;
    Color _tint = Color::white;
    Bounds _area;
    float speedAtAwake = -1;
};

// The virtual destructor lets an owning pointer to Shape delete a Circle correctly, and makes the
// type polymorphic, which the dynamic_casts below require.
struct Shape {
    virtual ~Shape() = default;
};
// The default radius of 1 differs from the radii in the documents (2, 3 and 4), so a record that
// was created but not filled in would be noticed.
struct Circle : Shape {
    float radius = 1;
    static void Reflect(TypeBuilder<Circle>& t) { t.Base<Shape>().Field("radius", &Circle::radius); }
};

// Polymorphic records held alone and shared.
class Stamp : public Behaviour {
public:
    static void Reflect(TypeBuilder<Stamp>& t) { t.Field("_own", &Stamp::_own).Field("_shared", &Stamp::_shared); }
    std::unique_ptr<Shape> _own;
    // Starts out non-null on purpose for the checks: an empty _shared after a load can then come
    // from the document's explicit null, not from the default.
    std::shared_ptr<Shape> _shared = std::make_shared<Circle>();
};

// A shape as a component, and a holder of shapes given either way.
class Square : public Behaviour, public Shape {
public:
    // Naming Shape as a base is what lets a Square component be the target of a RefOrRecord<Shape>
    // field. Shape is the second C++ base here, so a Shape pointer to a Square need not have the
    // same address as the component.
    static void Reflect(TypeBuilder<Square>& t) { t.Base<Shape>(); }
};
class Outline : public Behaviour {
public:
    static void Reflect(TypeBuilder<Outline>& t) {
        t.Field("_shape", &Outline::_shape).Field("_shapes", &Outline::_shapes);
    }
    // Takes either a reference string such as "#inner", which points at a component living
    // elsewhere, or a record with "$type", which the field holds itself. HoldsRecord() tells the
    // two apart.
    RefOrRecord<Shape> _shape;
    std::vector<RefOrRecord<Shape>> _shapes;
};

class ObjectLoaderTest : public ::testing::Test {
protected:
    // Runs before each test, so the same names are registered again and again; registration has to
    // accept the repeats. Types declared further down cannot be named here and are registered by
    // the tests that use them.
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<Waypoint>("Tests.Waypoint");
        registry.Register<Walker>("Tests.Walker");
        registry.Register<Circle>("Tests.Circle");
        registry.Register<Stamp>("Tests.Stamp");
        registry.Register<Square>("Tests.Square");
        registry.Register<Outline>("Tests.Outline");
        registry.RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Happy", Mood::Happy}});
    }
    // GoogleTest builds a new fixture object for each test, so each one gets its own TestWorld and
    // objects from one test are not carried in this member to the next.
    Testing::TestWorld _world;
};

// Active state has to reach every level: Grandchild is two levels below the root, and its Walker
// must be active as well as enabled. The sibling "Off" shows that an explicit false is still
// respected under an active parent.
TEST_F(ObjectLoaderTest, LoadedChildrenBecomeActiveWithTheirRoots) {
    const auto roots = _world.LoadObjects(R"({"objects": [{"name": "Root", "children": [
        {"name": "Child", "children": [{"name": "Grandchild", "components": [{"type": "Tests.Walker"}]}]},
        {"name": "Off", "active": false}]}]})");
    Transform& root = roots.front()->transform();
    GameObject& grandchild = root.Find("Child/Grandchild")->gameObject();
    EXPECT_TRUE(root.Find("Child")->gameObject().activeInHierarchy());
    EXPECT_TRUE(grandchild.activeInHierarchy());
    EXPECT_TRUE(grandchild.GetComponent<Walker>()->isActiveAndEnabled());
    EXPECT_FALSE(root.Find("Off")->gameObject().activeInHierarchy());
}

// Fields that hold secrets, as settings components and assets have them.
class Vault : public Behaviour {
public:
    // Nothing here marks a field as secret. _passPhrase and _label are both strings registered in
    // the same way, yet the test expects one to be hidden and the other shown, so the field's name
    // decides. Renaming a field can therefore change what its messages reveal.
    static void Reflect(TypeBuilder<Vault>& t) {
        t.Field("_passPhrase", &Vault::_passPhrase).Field("_salt", &Vault::_salt).Field("apiKey", &Vault::_apiKey)
         .Field("_label", &Vault::_label);
    }
    std::string _passPhrase, _apiKey, _label;
    std::vector<std::uint8_t> _salt;
};

// Each case gives a field a value of the wrong kind or range. For a secret field the message may
// tell the kind and size: "hunter2" becomes a string of 7 characters, and 999, too big for a byte,
// an integer of 3 characters. The _label case is the contrast, where the value is quoted in full.
TEST_F(ObjectLoaderTest, ProblemsWithSecretFieldsShowTheKindAndLengthButNeverTheValue) {
    TypeRegistry::Instance().Register<Vault>("Tests.Vault");
    struct Case {
        const char* fields;
        const char* reported;
    } cases[] = {
        {R"("_passPhrase": ["hunter2"])", "field _passPhrase: expected a string, found an array of 1 item"},
        {R"("_passPhrase": {"hunter2": 1})", "field _passPhrase: expected a string, found an object of 1 member"},
        {R"("_salt": [1, 2, 999])", "field _salt[2]: expected an integer in range, found an integer of 3 characters"},
        {R"("_salt": "hunter2")", "field _salt: expected an array, found a string of 7 characters"},
        {R"("apiKey": 1234)", "field apiKey: expected a string, found an integer of 4 characters"},
        {R"("_label": ["shown"])", "field _label: expected a string, found an array [\"shown\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            _world.LoadObjects(std::string(R"({"objects": [{"name": "A", "components": [{"type": "Tests.Vault", )") + c.fields + "}]}]}");
            ADD_FAILURE() << "the load should have been refused";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.reported), std::string::npos) << message;
            // The three searches run for every case, whichever value it used. They cover the whole
            // message, so a value repeated outside the expected phrase also fails the test.
            EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
            EXPECT_EQ(message.find("999"), std::string::npos) << message;
            EXPECT_EQ(message.find("1234"), std::string::npos) << message;
        }
    }
}

// A leash must reach its walker: the check looks at a component that the file reads later.
class Leash : public Behaviour {
public:
    static void Reflect(TypeBuilder<Leash>& t) {
        // The check compares with _steps of another component, so its answer is right only after
        // that component's fields are read too. FieldScope puts "field _length" into the problem's
        // text. An unset _walker passes, and the test for it must come before the dereference.
        t.Field("_walker", &Leash::_walker).Field("_length", &Leash::_length).Check([](const Leash& self, ReadContext& context) {
            FieldScope scope(context, "_length");
            if (self._walker && self._length < self._walker->_steps) context.Problem("shorter than the walker's steps");
        });
    }
    Ref<Walker> _walker;
    int _length = 0;
};
// A subclass adds a check of its own; the base's still runs.
class LongLeash : public Leash {
public:
    static void Reflect(TypeBuilder<LongLeash>& t) {
        // Base<Leash>() brings in the base's fields and its check. When both checks fail, the
        // base's problem is listed first, and both name the component as Tests.LongLeash, the type
        // in the document.
        t.Base<Leash>().Field("_spare", &LongLeash::_spare).Check([](const LongLeash& self, ReadContext& context) {
            FieldScope scope(context, "_spare");
            if (self._spare < 0) context.Problem("may not be negative");
        });
    }
    int _spare = 0;
};

TEST_F(ObjectLoaderTest, ContentChecksRunOnceTheWholeFileIsReadAndRefuseIt) {
    TypeRegistry::Instance().Register<Leash>("Tests.Leash");
    TypeRegistry::Instance().Register<LongLeash>("Tests.LongLeash");
    // Owner stands before the dog in the document, so the leash is read while the walker's _steps
    // of 5 is still to come. A check run straight after reading the leash would compare with the
    // default 0 and let a length of 4 through.
    const auto load = [&](const std::string& leash) {
        return _world.LoadObjects(R"({"objects": [{"name": "Owner", "components": [)" + leash +
                                  R"(]}, {"id": "dog", "name": "Dog", "components": [{"type": "Tests.Walker", "_steps": 5}]}]})");
    };
    // The boundary case: a length of 5 for 5 steps is not shorter, so the load succeeds. Its
    // objects stay in the world, which is why the root count below is taken afresh for each case.
    EXPECT_NO_THROW(load(R"({"type": "Tests.LongLeash", "_walker": "#dog", "_length": 5})"));
    struct Case {
        const char* leash;
        std::vector<std::string> reported;
    } cases[] = {
        {R"({"type": "Tests.Leash", "_walker": "#dog", "_length": 4})",
         {"object 'Owner', component Tests.Leash, field _length: shorter than the walker's steps"}},
        {R"({"type": "Tests.LongLeash", "_walker": "#dog", "_length": 4, "_spare": -1})",
         {"component Tests.LongLeash, field _length: shorter", "component Tests.LongLeash, field _spare: may not be negative"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leash);
        const std::size_t before = World::Current().activeScene().GetRootGameObjects().size();
        try {
            load(c.leash);
            ADD_FAILURE() << "the load should have been refused";
        } catch (const ContentError& error) {
            // The sizes must match before the loop, which uses the same index for both lists. It
            // also means that one problem too many fails the case, and the order of the problems
            // matters.
            ASSERT_EQ(error.problems().size(), c.reported.size()) << error.what();
            for (std::size_t i = 0; i < c.reported.size(); ++i) {
                EXPECT_NE(error.problems()[i].find(c.reported[i]), std::string::npos) << error.problems()[i];
            }
        }
        EXPECT_EQ(World::Current().activeScene().GetRootGameObjects().size(), before) << "a refused load leaves nothing";
    }
}

// "level" objects, each the only child of the one before, the last named "Bottom".
std::string Chain(int levels) {
    // Chain(3) opens two "Level" objects, puts "Bottom" inside the second and closes both, giving
    // three levels. The closing loop must run exactly as often as the opening one or the JSON is
    // malformed. With levels of 1 or less the result is just "Bottom".
    std::string text;
    for (int i = 1; i < levels; ++i) text += R"({"name": "Level", "children": [)";
    text += R"({"name": "Bottom"})";
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

TEST_F(ObjectLoaderTest, ChildrenNestUpToTheLimitInDocumentOrderAndNoDeeper) {
    // Root is level 1 and the chain adds kMaxDepth - 1 more, so the document sits exactly at the
    // limit. "Second" follows the deep chain as Root's other child, to show that a long descent
    // into the first child does not disturb the order.
    const auto roots = _world.LoadObjects(R"({"objects": [{"name": "Root", "children": [)" +
                                          Chain(JsonLimits::kMaxDepth - 1) + R"(, {"name": "Second"}]}]})");
    const Transform* level = &roots.front()->transform();
    EXPECT_EQ(level->GetChild(1)->gameObject().name(), "Second");
    // Starts at 1 to count Root itself; each step down the first child adds one, so the count ends
    // at kMaxDepth when Bottom, which has no children, is reached.
    int depth = 1;
    for (; level->childCount() > 0; ++depth) level = level->GetChild(0);
    EXPECT_EQ(depth, static_cast<int>(JsonLimits::kMaxDepth));
    EXPECT_EQ(level->gameObject().name(), "Bottom");
    EXPECT_TRUE(level->gameObject().activeInHierarchy());

    // One level over the limit checks the exact edge. The much deeper document must end in the
    // same reported problem, so the depth has to be refused in an orderly way however far the
    // input goes beyond it.
    for (const int levels : {static_cast<int>(JsonLimits::kMaxDepth) + 1, 25'000}) {
        SCOPED_TRACE(levels);
        const std::size_t before = World::Current().activeScene().GetRootGameObjects().size();
        try {
            _world.LoadObjects(R"({"objects": [)" + Chain(levels) + "]}", "tower.scene.json");
            ADD_FAILURE() << "the load should have been refused";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("tower.scene.json: object 'Level', \"children\" nest deeper than 256 levels"),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(World::Current().activeScene().GetRootGameObjects().size(), before) << "a refused load leaves nothing";
    }
}

// Covers the reference forms together: "#b/Tests.Walker" names an object and a component type,
// "#alice" a component's own id, and "#home" an object whose Transform is wanted. Alice refers to
// Bob, who comes later in the document, and Bob refers back, so neither reading order could
// resolve both without creating the objects first.
TEST_F(ObjectLoaderTest, ReadsObjectsComponentsAndReferencesBeforeAwake) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "a", "name": "Alice", "tag": "Player", "layer": "UI",
         "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
         "components": [{"type": "Tests.Walker", "id": "alice", "_speed": 3.5, "_steps": 4, "_mood": "Happy",
                         "_route": [{"point": [1, 1], "wait": 0.5}], "_partner": "#b/Tests.Walker",
                         "_home": "#home", "_tint": "#FF000080"}],
         "children": [{"id": "home", "name": "Home", "active": false}]},
        {"id": "b", "name": "Bob", "components": [{"type": "Tests.Walker", "enabled": false, "_partner": "#alice"}]}
    ]})");
    ASSERT_EQ(roots.size(), 2u);
    GameObject& alice = *roots[0];
    auto* walker = alice.GetComponent<Walker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->speedAtAwake, 3.5f) << "fields are read before Awake";
    EXPECT_EQ(walker->_steps, 4);
    EXPECT_EQ(walker->_mood, Mood::Happy);
    ASSERT_EQ(walker->_route.size(), 1u);
    EXPECT_EQ(walker->_route[0].wait, 0.5f);
    EXPECT_EQ(walker->_partner.Get(), roots[1]->GetComponent<Walker>());
    EXPECT_EQ(roots[1]->GetComponent<Walker>()->_partner.Get(), walker);
    EXPECT_EQ(walker->_home.Get(), alice.transform().GetChild(0));
    EXPECT_FALSE(walker->_home->gameObject().activeSelf());
    // The last two hex digits are the alpha: 80 is 128, hence 128/255 and not exactly one half.
    EXPECT_EQ(walker->_tint, Color(1, 0, 0, 128.f / 255.f));
    EXPECT_EQ(alice.tag(), "Player");
    EXPECT_EQ(alice.layer(), 5);
    // Short forms are filled out: two position numbers leave z at 0, a single rotation number
    // turns about z, and a single scale number applies to all three axes.
    EXPECT_EQ(alice.transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_NEAR(alice.transform().localEulerAngles().z, 90.f, 1e-3f);
    EXPECT_EQ(alice.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(roots[1]->GetComponent<Walker>()->enabled());
}

// Each document has one mistake, and the expected text is a part of the message, so some rows
// check the full prefix and others just the field path. The range rows use numbers that a double
// can hold but a float, which ends near 3.4e38, cannot. Where the name itself is bad, the message
// falls back to 'GameObject' and the id.
TEST_F(ObjectLoaderTest, ReportsEveryProblemWithFileObjectComponentAndField) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    } cases[] = {
        {"unknown component type", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Runner"}]}]})",
         "scene.json: object 'A', unknown component type \"Tests.Runner\""},
        {"unknown field", R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "Tests.Walker", "_sped": 1}]}]})",
         "scene.json: object 'A' (id a), component Tests.Walker, unknown field \"_sped\" for Tests.Walker"},
        {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker", "_partner": "#nobody"}]}]})",
         "scene.json: object 'A', component Tests.Walker, field _partner: dangling reference '#nobody'"},
        {"wrong value kind", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker", "_steps": "four"}]}]})",
         "scene.json: object 'A', component Tests.Walker, field _steps: expected an integer, found a string \"four\""},
        {"wrong kind in a nested record",
         R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker", "_route": [{"point": [1]}]}]}]})",
         "field _route[0].point: expected an array of 2 numbers"},
        {"wrong kind in the second part of a bounds",
         R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker",
                                                       "_area": {"center": [0, 0, 0], "size": [1]}}]}]})",
         "field _area.size: expected an array of 3 numbers"},
        {"a float beyond a float's range", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker", "_speed": 1e308}]}]})",
         "field _speed: expected a number in range, found a number 1e+308"},
        {"a vector part beyond it", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker", "_route": [{"point": [1, -4e38]}]}]}]})",
         "field _route[0].point[1]: expected a number in range, found a number -4e+38"},
        {"a rotation beyond it", R"({"objects": [{"name": "A", "transform": {"rotation": 1e300}}]})",
         "field transform.rotation: expected a number in range"},
        {"a scale beyond it", R"({"objects": [{"name": "A", "transform": {"scale": [1, 1e39]}}]})",
         "field transform.scale[1]: expected a number in range"},
        {"a uniform scale beyond it", R"({"objects": [{"name": "A", "transform": {"scale": 1e39}}]})",
         "field transform.scale: expected a number in range"},
        {"unknown enum name", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker", "_mood": "Sad"}]}]})",
         "field _mood: unknown value \"Sad\""},
        {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "object 'A', unknown object key \"colour\""},
        {"name that is not a string", R"({"objects": [{"id": "a", "name": 5}]})",
         "object 'GameObject' (id a), field name: expected a string, found an integer 5"},
        {"asset path outside the content", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Walker", "_partner": "../x.asset.json"}]}]})",
         "'../x.asset.json' is not a content path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = World::Current().activeScene().GetRootGameObjects().size();
        try {
            _world.LoadObjects(c.json, "scene.json");
            ADD_FAILURE() << "the load should have been refused";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
        EXPECT_EQ(World::Current().activeScene().GetRootGameObjects().size(), before) << "a refused load leaves nothing";
    }
}

class Pointer : public Behaviour {
public:
    static void Reflect(TypeBuilder<Pointer>& t) {
        t.Field("_object", &Pointer::_object)
            .Field("_gameObject", &Pointer::_gameObject)
            .Field("_component", &Pointer::_component)
            .Field("_walker", &Pointer::_walker);
    }
    Ref<Object> _object;
    Ref<GameObject> _gameObject;
    Ref<Component> _component;
    Ref<Walker> _walker;
};

// The same "#a" is given to four fields, and the field's declared type picks the target: the
// object for Object and GameObject, the first component (the transform) for Component, and the
// matching component for Walker.
TEST_F(ObjectLoaderTest, AnObjectIdIsTheObjectForObjectFieldsAndItsComponentForComponentFields) {
    TypeRegistry::Instance().Register<Pointer>("Tests.Pointer");
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "Tests.Walker"},
            {"type": "Tests.Pointer", "_object": "#a", "_gameObject": "#a", "_component": "#a",
             "_walker": "#a"}]}
    ]})");
    GameObject& a = *roots[0];
    const auto* pointer = a.GetComponent<Pointer>();
    EXPECT_EQ(pointer->_object.Get(), &a);
    EXPECT_EQ(pointer->_gameObject.Get(), &a);
    EXPECT_EQ(pointer->_component.Get(), &a.transform()) << "the object's first component";
    EXPECT_EQ(pointer->_walker.Get(), a.GetComponent<Walker>());
}

TEST_F(ObjectLoaderTest, PolymorphicRecordsReadTheirTypeWhetherOwnedAloneOrShared) {
    const auto roots = _world.LoadObjects(R"({"objects": [{"name": "A", "components": [{"type": "Tests.Stamp",
        "_own": {"$type": "Tests.Circle", "radius": 2}, "_shared": {"$type": "Tests.Circle", "radius": 3}}]},
        {"name": "B", "components": [{"type": "Tests.Stamp", "_shared": null}]}]})");
    const auto& stamp = *roots[0]->GetComponent<Stamp>();
    // Must hold before the static_casts below, which do not check the type themselves.
    ASSERT_TRUE(dynamic_cast<Circle*>(stamp._own.get()) && dynamic_cast<Circle*>(stamp._shared.get()));
    EXPECT_EQ(static_cast<Circle&>(*stamp._own).radius, 2);
    EXPECT_EQ(static_cast<Circle&>(*stamp._shared).radius, 3);
    EXPECT_EQ(roots[1]->GetComponent<Stamp>()->_shared, nullptr);

    const auto* copy = Instantiate(*roots[0])->GetComponent<Stamp>();
    ASSERT_TRUE(copy->_own && copy->_shared);
    // Compares addresses, not contents. Were the record shared between original and copy, a change
    // made through one would show in the other.
    EXPECT_NE(copy->_shared, stamp._shared) << "a copy reads a record of its own";
    EXPECT_EQ(static_cast<Circle&>(*copy->_shared).radius, 3);

    try {
        // Tests.Walker is registered, but it is not a Shape, so it must be refused for this field
        // even though the name is known.
        _world.LoadObjects(R"({"objects": [{"name": "C", "components": [{"type": "Tests.Stamp",
            "_shared": {"$type": "Tests.Walker"}}]}]})");
        ADD_FAILURE() << "a type outside the field's kind must be refused";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("field _shared: \"Tests.Walker\" is not a registered type"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(ObjectLoaderTest, AReferenceOrRecordFieldTakesEitherFormAndCopiesKeepThem) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "outside", "name": "Outside", "components": [{"type": "Tests.Square"}]},
        {"id": "holder", "name": "Holder", "components": [{"type": "Tests.Outline", "_shape": "#inner",
            "_shapes": [{"$type": "Tests.Circle", "radius": 4}, "#outside/Tests.Square", null]}],
         "children": [{"id": "inner", "name": "Inner", "components": [{"type": "Tests.Square"}]}]}]})");
    const auto& outline = *roots[1]->GetComponent<Outline>();
    auto* inner = roots[1]->transform().GetChild(0)->gameObject().GetComponent<Square>();
    EXPECT_FALSE(outline._shape.HoldsRecord());
    // The cast turns the component pointer into a pointer to its Shape part, which is what the
    // field holds.
    EXPECT_EQ(outline._shape.Get(), static_cast<Shape*>(inner));
    ASSERT_EQ(outline._shapes.size(), 3u);
    ASSERT_TRUE(outline._shapes[0].HoldsRecord());
    EXPECT_EQ(static_cast<Circle*>(outline._shapes[0].Get())->radius, 4);
    EXPECT_EQ(outline._shapes[1].Get(), static_cast<Shape*>(roots[0]->GetComponent<Square>()));
    EXPECT_FALSE(outline._shapes[2]);

    const auto* copy = Instantiate(*roots[1])->GetComponent<Outline>();
    EXPECT_EQ(copy->_shape.Get(),
              static_cast<Shape*>(copy->transform().GetChild(0)->gameObject().GetComponent<Square>()))
        << "a reference inside the copy points into the copy";
    EXPECT_EQ(copy->_shapes[1], outline._shapes[1]) << "a reference outside it is kept";
    ASSERT_TRUE(copy->_shapes[0].HoldsRecord());
    EXPECT_FALSE(copy->_shapes[0] == outline._shapes[0]) << "a copy reads a record of its own";
    EXPECT_EQ(static_cast<Circle*>(copy->_shapes[0].Get())->radius, 4);

    // Must follow the comparisons above, since inner may not be used once it is destroyed. The
    // original outline is the one that refers to it; the copy has its own inner Square.
    World::Current().Destroy(inner);
    _world.Step();
    EXPECT_TRUE(outline._shape == nullptr) << "a destroyed target reads as none";

    struct Case {
        const char* value;
        const char* problem;
    } cases[] = {
        {"3", "field _shape: expected a reference string, a record with \"$type\" or null, found an integer"},
        {R"({"radius": 1})", "field _shape: \"$type\" is missing"},
        {R"("#nobody")", "field _shape: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        try {
            // The value is pasted in as raw JSON, so a reference row needs its own quotes inside
            // the raw string.
            _world.LoadObjects(
                std::string(
                    R"({"objects": [{"name": "C", "components": [{"type": "Tests.Outline", "_shape": )") +
                c.value + "}]}]}");
            ADD_FAILURE() << "must be refused";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

// Bar stretches across its parent, so its width is 800 * (1 - 0) + 0 = 800 and its height 600 * (1
// - 1) + 80 = 80. The pivot (0.5, 1) puts the rect's corner at (-400, -80), and the pivot itself
// sits at the canvas's top centre, 300 above the middle. These numbers need the canvas's size
// first.
TEST_F(ObjectLoaderTest, RectTransformsAreLaidOutParentFirst) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"name": "Canvas", "rect": {"sizeDelta": [800, 600]}, "children": [
            {"name": "Bar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]}}]}
    ]})");
    auto& bar = static_cast<RectTransform&>(*roots[0]->transform().GetChild(0));
    EXPECT_EQ(bar.rect(), Rect(-400, -80, 800, 80));
    EXPECT_EQ(Vector2(bar.localPosition()), Vector2(0, 300));
}

TEST_F(ObjectLoaderTest, InstantiateRemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "outside", "name": "Outside"},
        {"id": "tool", "name": "Tool", "transform": {"position": [5, 0]},
         "components": [{"type": "Tests.Walker", "_partner": "#inner/Tests.Walker", "_home": "#outside"}],
         "children": [{"id": "inner", "name": "Inner", "components": [{"type": "Tests.Walker", "_partner": "#tool/Tests.Walker"}]}]}
    ]})");
    GameObject& original = *roots[1];
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* copyWalker = copy->GetComponent<Walker>();
    auto* copyInner = copy->transform().GetChild(0)->gameObject().GetComponent<Walker>();
    EXPECT_EQ(copyWalker->_partner.Get(), copyInner) << "points into the copy";
    EXPECT_EQ(copyInner->_partner.Get(), copyWalker);
    EXPECT_EQ(copyWalker->_home.Get(), &roots[0]->transform()) << "outside references are kept";
    EXPECT_EQ(copy->transform().position(), Vector3(5, 0, 0));
    EXPECT_NE(copyWalker, original.GetComponent<Walker>());

    // Given a component, Instantiate copies the whole object and returns the copy's matching
    // component, here placed under the given parent.
    Walker* fromComponent = Instantiate(*original.GetComponent<Walker>(), &roots[0]->transform());
    ASSERT_NE(fromComponent, nullptr);
    EXPECT_EQ(fromComponent->transform().parent(), &roots[0]->transform());
}

// Badge hangs from its parent's top right corner. Under the 800 by 600 Canvas it lies at (400 -
// 50, 300 - 40) = (350, 260) from the centre, and under the 400 by 400 Panel at (150, 160).
// Keeping the anchored position thus moves the copy, while an explicit position, or no parent at
// all, is judged by world position.
TEST_F(ObjectLoaderTest, CopiesOfRectTransformsGoWhereTheyAreAsked) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"name": "Canvas", "rect": {"sizeDelta": [800, 600]}, "children": [
            {"name": "Badge", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-50, -40]}}]},
        {"name": "Panel", "rect": {"sizeDelta": [400, 400]}}
    ]})");
    const GameObject& badge = roots[0]->transform().GetChild(0)->gameObject();
    GameObject* underPanel = Instantiate(badge, &roots[1]->transform());
    ASSERT_NE(underPanel, nullptr);
    EXPECT_EQ(static_cast<RectTransform&>(underPanel->transform()).anchoredPosition(), Vector2(-50, -40))
        << "a copy under a parent keeps its anchored position";
    GameObject* placed = Instantiate(badge, Vector3(10, 20, 0), Quaternion::identity, &roots[1]->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), Vector3(10, 20, 0));
    GameObject* loose = Instantiate(badge);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().position(), badge.transform().position());
}

TEST_F(ObjectLoaderTest, APrefabFromAFileIsCopiedWhole) {
    const Prefab prefab("tool.prefab.json", Json::parse(R"({"objects": [{"id": "r", "name": "Tool",
        "components": [{"type": "Tests.Walker", "_home": "#r"}]}]})"), false);
    // The const_cast is needed because Ref<Object> takes a pointer to non-const. The prefab is a
    // local of this test and is declared before the template, so it outlives the template that
    // refers to it.
    Template<Walker> tool{Ref<Object>(const_cast<Prefab*>(&prefab))};
    Walker* first = tool.Instantiate();
    Walker* second = tool.Instantiate();
    ASSERT_TRUE(first && second);
    // "#r" must resolve anew for each copy: the second tool's home is its own transform, not that
    // of the first tool or of the prefab.
    EXPECT_EQ(first->_home.Get(), &first->transform());
    EXPECT_EQ(second->_home.Get(), &second->transform());
}

}  // namespace
}  // namespace Engine
