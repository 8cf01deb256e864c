/*
 * Runs pointer gestures end to end: a test injects touches or mouse input, steps the world and
 * compares the handler calls that the PointerLog components wrote to one shared list. The fixture
 * supplies the camera and the event system, MakeTarget adds the objects to hit, and Take hands
 * over the log and empties it. Injected input takes effect only in a later Step, so what is
 * injected between two steps is normally one frame's input. The order of the logged events is part
 * of what is checked.
 */
#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/IDrawOrder.h"
#include "engine/input/IPointerRaycaster.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestWorld.h"

namespace Engine::EventSystems {
namespace {

// Writes every pointer event of its object to a shared log as "event Name", and keeps the
// records it was given.
class PointerLog : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }

    struct Entry {
        std::string event;
        // Reads empty once the gesture's record is retired, so tests can check both that a record
        // is alive and that it is gone.
        Ref<PointerEventData> record;
        // Kept beside the Ref because the Ref turns empty at the end of a gesture, while the
        // address still tells whether two events carried the same record.
        const PointerEventData* identity;  // compared only, never dereferenced
        // Copied when the event arrives: one record serves the whole gesture and its position
        // moves on with the pointer.
        Vector2 position;
    };
    // Must be set before the first event, since Add uses it unchecked; MakeTarget points it at the
    // fixture's list.
    std::vector<Entry>* entries = nullptr;

private:
    void Add(const std::string& event, PointerEventData& e) {
        entries->push_back({event + " " + gameObject().name(), &e, &e, e.position()});
    }
};

// A draw order set by the test, standing in for a renderer.
class FakeDrawOrder : public Component, public IDrawOrder {
public:
    int sortingLayerValue() const override { return layer; }
    int sortingOrder() const override { return order; }
    int layer = 0, order = 0;
};

// A UI raycaster that reports one object wherever the pointer is left of `edge`.
class FakeUiRaycaster : public IPointerRaycaster {
public:
    // The comparison is strict and in screen pixels: with an edge of 960, a pointer at x 959 hits
    // the target and one at 960 does not. Without a target nothing is reported, and the pointer
    // falls through to the colliders.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override {
        if (target != nullptr && eventData.position().x < edge) results.push_back({target});
    }
    GameObject* target = nullptr;
    float edge = 0;
};

// A 1920x1080 screen over a camera of orthographic size 5 at the origin: 108 pixels per unit,
// world (0, 0) at pixel (960, 540).
class EventSystemFixture : public ::testing::Test {
protected:
    // The tag matters, because colliders are looked up through the main camera. At z -10 the
    // camera is nearer to objects with a lower z: one at z -1 is 9 units away, one at z 0 is 10.
    void SetUp() override {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // The factor is 1080 pixels over a visible height of 2 * 5 units. Pixel(3, 0), for example, is
    // (1284, 540).
    static Vector2 Pixel(float x, float y) { return {960 + x * 108, 540 + y * 108}; }

    // Without a collider the object can get events only through a UI raycaster or from a child
    // that is hit. The name is what appears in the log after the event.
    PointerLog* MakeTarget(const std::string& name, Vector3 position, Transform* parent = nullptr,
                           bool collider = true) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        if (collider) object->AddComponent<Physics2D::BoxCollider2D>();
        auto* log = object->AddComponent<PointerLog>();
        log->entries = &entries;
        return log;
    }

    // Clears the list as well, so each expectation covers just the events since the previous call.
    std::vector<std::string> Take() {
        std::vector<std::string> events;
        for (const auto& e : entries) events.push_back(e.event);
        entries.clear();
        return events;
    }

    Testing::TestWorld world;
    EventSystem* system = nullptr;
    std::vector<PointerLog::Entry> entries;
};

using Events = std::vector<std::string>;

// Both boxes cover the touched pixel (970.8, 550.8). Front has no draw order and counts as (0, 0),
// so in the first case the two tie and the depth decides for Front. In the others Back wins
// although it lies deeper; the last one shows that layer 1 outranks an order of -5.
TEST_F(EventSystemFixture, ATapGoesToTheTopmostOfTwoOverlappingColliders) {
    PointerLog* back = MakeTarget("Back", {0, 0, 0});
    MakeTarget("Front", {0.3f, 0, -1});
    auto* order = back->gameObject().AddComponent<FakeDrawOrder>();
    struct Case {
        const char* name;
        int layer, order;
        std::string winner;
    } cases[] = {
        {"nearer the camera", 0, 0, "Front"},
        {"higher sorting order", 0, 3, "Back"},
        {"higher sorting layer", 1, -5, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order->layer = c.layer;
        order->order = c.order;
        InputInjector::BeginTouch(1, Pixel(0.1f, 0.1f));
        world.Step();
        InputInjector::EndTouch(1, Pixel(0.1f, 0.1f));
        world.Step();
        // The exit comes last because a lifted finger is no longer over anything; the next case
        // therefore starts with a new enter.
        EXPECT_EQ(Take(), (Events{"enter " + c.winner, "down " + c.winner, "up " + c.winner,
                                  "click " + c.winner, "exit " + c.winner}));
    }
}

TEST_F(EventSystemFixture, ADragBeginsPastTheThresholdAndKeepsOneRecord) {
    MakeTarget("Tool", {0, 0, 0});
    InputInjector::BeginTouch(1, Pixel(0, 0));
    world.Step();
    InputInjector::MoveTouch(1, Pixel(0, 0) + Vector2(5, 0));  // under the 10 pixel threshold
    world.Step();
    EXPECT_EQ(Take(), (Events{"enter Tool", "down Tool"}));
    // 30 pixels from the press position is past the threshold, so the begin and the first drag
    // arrive in the same frame.
    InputInjector::MoveTouch(1, Pixel(0, 0) + Vector2(30, 0));
    world.Step();
    world.Step();                              // stationary: no drag
    InputInjector::MoveTouch(1, Pixel(3, 0));  // off the collider: the drag goes on
    world.Step();
    InputInjector::EndTouch(1, Pixel(3.5f, 0));  // released elsewhere: no click
    world.Step();
    // Take has already removed the enter and the down, which leaves six entries. This has to be an
    // ASSERT, since the loop below uses the entry count to index two lists of six.
    ASSERT_EQ(entries.size(), 6u);
    // The exit precedes the drag of its frame, and no second exit follows the release because the
    // finger had already left Tool. Up and end still go to Tool, the object that was pressed.
    const Events expected{"begin Tool", "drag Tool", "exit Tool", "drag Tool", "up Tool", "end Tool"};
    const Vector2 positions[] = {Pixel(0, 0) + Vector2(30, 0),
                                 Pixel(0, 0) + Vector2(30, 0),
                                 Pixel(3, 0),
                                 Pixel(3, 0),
                                 Pixel(3.5f, 0),
                                 Pixel(3.5f, 0)};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].event, expected[i]);
        EXPECT_EQ(entries[i].position, positions[i]);
        EXPECT_EQ(entries[i].identity, entries[0].identity);
        EXPECT_FALSE(entries[i].record) << "the record is retired after the release";
    }
}

TEST_F(EventSystemFixture, ASecondFingerDuringADragIsASeparateRecord) {
    MakeTarget("Tool", {0, 0, 0});
    MakeTarget("Button", {3, 0, 0});
    InputInjector::BeginTouch(1, Pixel(0, 0));
    world.Step();
    // 0.2 units are 21.6 pixels, enough to begin the drag.
    InputInjector::MoveTouch(1, Pixel(0.2f, 0));
    world.Step();
    ASSERT_EQ(Take(), (Events{"enter Tool", "down Tool", "begin Tool", "drag Tool"}));

    InputInjector::BeginTouch(2, Pixel(3, 0));
    InputInjector::MoveTouch(1, Pixel(0.3f, 0));
    // The second finger was injected first, yet the drag is logged first: pointers are handled in
    // the order the fingers landed, not in the order of injection.
    world.Step();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].event, "drag Tool");
    EXPECT_EQ(entries[1].event, "enter Button");
    const PointerEventData* drag = entries[0].identity;
    const PointerEventData* tap = entries[1].identity;
    EXPECT_NE(drag, tap);
    // Stops the test here if a record is gone, as the next lines dereference both.
    ASSERT_TRUE(entries[0].record && entries[1].record);
    // The ids are the small finger numbers 0 and 1, not the sources 1 and 2 given to the injector.
    EXPECT_EQ(entries[0].record->pointerId(), 0);
    EXPECT_EQ(entries[1].record->pointerId(), 1);
    EXPECT_EQ(entries[0].record->pointerDrag(), entries[0].record->pointerPress());
    entries.clear();

    InputInjector::EndTouch(2, Pixel(3, 0));
    InputInjector::MoveTouch(1, Pixel(0.4f, 0));
    world.Step();
    EXPECT_EQ(Take(), (Events{"drag Tool", "up Button", "click Button", "exit Button"}));
    InputInjector::EndTouch(1, Pixel(0.4f, 0));
    world.Step();
    // A drag does not rule out a click: the finger lifts over the object it pressed, so the click
    // arrives between the up and the end.
    EXPECT_EQ(Take(), (Events{"up Tool", "click Tool", "end Tool", "exit Tool"}));
}

TEST_F(EventSystemFixture, ADisabledEventSystemDeliversNothing) {
    MakeTarget("Tool", {0, 0, 0});
    system->SetEnabled(false);
    // Disabling the component takes it out of the world's list at once, without a step.
    EXPECT_EQ(EventSystem::current(), nullptr);
    InputInjector::BeginTouch(1, Pixel(0, 0));
    world.Step();
    InputInjector::MoveTouch(1, Pixel(1, 0));
    world.Step();
    system->SetEnabled(true);  // the finger landed while it was off: ignored until it lifts
    InputInjector::MoveTouch(1, Pixel(0, 0));
    world.Step();
    InputInjector::EndTouch(1, Pixel(0, 0));
    world.Step();
    EXPECT_EQ(Take(), Events{});

    // Stopped during a gesture: the gesture is dropped without events.
    InputInjector::BeginTouch(2, Pixel(0, 0));
    world.Step();
    EXPECT_EQ(Take(), (Events{"enter Tool", "down Tool"}));
    // Deactivating the object stops the system just as disabling the component did above. The
    // finger lifts while nothing listens, so after the restart there is neither an up nor an exit
    // to deliver.
    system->gameObject().SetActive(false);
    InputInjector::EndTouch(2, Pixel(0, 0));
    world.Step();
    system->gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(Take(), Events{});
}

TEST_F(EventSystemFixture, TheUiIsAskedBeforeTheColliders) {
    MakeTarget("Sprite", {0, 0, -5});
    // With no collider, Button can be hit only through the raycaster. Sprite lies nearer the
    // camera and covers both touch positions, so Button's win on the left comes from the UI being
    // asked first.
    PointerLog* button = MakeTarget("Button", {0, 0, 0}, nullptr, false);
    FakeUiRaycaster ui;
    ui.target = &button->gameObject();
    ui.edge = 960;
    EventSystem::AddRaycaster(ui);
    // The touches land at x 938.4 and 981.6, one on each side of the edge at 960.
    for (float x : {-0.2f, 0.2f}) {
        InputInjector::BeginTouch(1, Pixel(x, 0));
        world.Step();
        InputInjector::EndTouch(1, Pixel(x, 0));
        world.Step();
    }
    // The raycaster is a local and the world outlives the test body, so it has to be taken out
    // before the body ends.
    EventSystem::RemoveRaycaster(ui);
    EXPECT_EQ(Take(), (Events{"enter Button", "down Button", "up Button", "click Button", "exit Button",  //
                              "enter Sprite", "down Sprite", "up Sprite", "click Sprite", "exit Sprite"}));
}

TEST_F(EventSystemFixture, TheMouseHoversAndItsNextPressIsANewRecord) {
    PointerLog* parent = MakeTarget("Panel", {0, 0, 0}, nullptr, false);
    MakeTarget("Left", {-1, 0, 0}, &parent->transform());
    MakeTarget("Right", {1, 0, 0}, &parent->transform());
    InputInjector::MoveMouse(Pixel(-1, 0));
    world.Step();
    InputInjector::MoveMouse(Pixel(1, 0));
    world.Step();
    // Entering goes from the object hit up through its ancestors. On the way from Left to Right
    // the pointer stays within Panel, their common parent, so Panel gets neither an exit nor a
    // second enter.
    EXPECT_EQ(Take(), (Events{"enter Left", "enter Panel", "exit Left", "enter Right"}));

    // A press and a release of one button cannot share a frame, so these two clicks spread over
    // the four frames stepped below.
    for (int i = 0; i < 2; ++i) {
        InputInjector::PressMouseButton(0, Pixel(1, 0));
        InputInjector::ReleaseMouseButton(0, Pixel(1, 0));
    }
    world.StepFrames(4);
    // Two rounds of down, up and click. The mouse keeps hovering over Right throughout, so no
    // enter or exit is mixed in, and index 3 is the down of the second press.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[2].event, "click Right");
    EXPECT_EQ(entries[0].identity, entries[2].identity);
    EXPECT_NE(entries[2].identity, entries[3].identity);  // the second press is a new gesture
    entries.clear();
    InputInjector::MoveMouse(Pixel(5, 0));
    world.Step();
    // Now no ancestor is shared with a new target, so the exits run from the inner object outwards
    // to Panel.
    EXPECT_EQ(Take(), (Events{"exit Right", "exit Panel"}));
}

// The drag is under way after 54 pixels, and the closing exit shows that the finger was still over
// Tool. It is thus the cancel alone that withholds the click, while up and end are delivered so
// that a handler can finish its drag.
TEST_F(EventSystemFixture, ACanceledTouchEndsItsDragWithoutAClick) {
    MakeTarget("Tool", {0, 0, 0});
    InputInjector::BeginTouch(1, Pixel(0, 0));
    world.Step();
    InputInjector::MoveTouch(1, Pixel(0.5f, 0));
    world.Step();
    InputInjector::CancelTouch(1, Pixel(0.5f, 0));
    world.Step();
    EXPECT_EQ(Take(), (Events{"enter Tool", "down Tool", "begin Tool", "drag Tool", "up Tool", "end Tool",
                              "exit Tool"}));
}

// The child carries the collider but no handler, the parent the handlers but no collider. The
// whole gesture goes to the parent, including the click, so press and release are matched by the
// object that handles them.
TEST_F(EventSystemFixture, AHitWithoutHandlersGoesToTheNearestAncestorThatHasThem) {
    PointerLog* parent = MakeTarget("Parent", {5, 0, 0}, nullptr, false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Physics2D::BoxCollider2D>();
    InputInjector::BeginTouch(1, Pixel(5, 0));
    world.Step();
    InputInjector::EndTouch(1, Pixel(5, 0));
    world.Step();
    EXPECT_EQ(Take(), (Events{"enter Parent", "down Parent", "up Parent", "click Parent", "exit Parent"}));
}

}  // namespace
}  // namespace Engine::EventSystems
