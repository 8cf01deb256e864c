/*
 * Loads a small scene from JSON and checks that a gesture's record travels from a begin-drag
 * handler, through an event wired in content, to another object. The types have to be registered
 * before the scene is loaded, as the JSON names them. After that, injected touches drive the drag
 * as in a running game.
 */
#include "engine/input/InputTypes.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Event.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/TestWorld.h"

namespace Engine::EventSystems {
namespace {

// A begin-drag relay as content wires one: its event hands the gesture's record on.
class RecordRelay : public Behaviour, public IBeginDragHandler, public IDragHandler {
public:
    static void Reflect(TypeBuilder<RecordRelay>& t) { t.Field("_recordEvent", &RecordRelay::_recordEvent); }
    // Passes the record itself, not a copy, so the receiver can follow the gesture while it lasts.
    void OnBeginDrag(PointerEventData& eventData) override { _recordEvent.Invoke(&eventData); }
    void OnDrag(PointerEventData&) override {}

private:
    Event<PointerEventData*> _recordEvent;
};

// Holds the record of the gesture that owns a drag.
class RecordHolder : public Behaviour {
public:
    static void Reflect(TypeBuilder<RecordHolder>& t) {
        t.Method("SetPointerEventData", &RecordHolder::SetPointerEventData);
    }
    void SetPointerEventData(PointerEventData* record) { held = record; }
    // A Ref rather than a plain pointer, so that it reads empty once the gesture is over instead
    // of dangling.
    Ref<PointerEventData> held;
};

TEST(InputTypes, ContentWiresTheGestureRecordFromARelayToAHolder) {
    Testing::TestWorld world;
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterCameraTypes(registry);
    RegisterInputTypes(registry);
    Physics2D::RegisterPhysicsTypes(registry);
    registry.Register<RecordRelay>("Tests.RecordRelay");
    registry.Register<RecordHolder>("Tests.RecordHolder");
    // The relay's target is an object further down the list, so the order of objects does not
    // limit the wiring. "dynamic" makes the call pass on the event's own argument, the record. The
    // threshold of 20 replaces the default of 10.
    const auto roots = world.LoadObjects(R"({"objects": [
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Engine.Camera"}]},
        {"id": "events", "name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem", "_dragThreshold": 20}]},
        {"id": "tool", "name": "Tool", "components": [
            {"type": "Engine.Physics2D.CircleCollider2D", "_radius": 1},
            {"type": "Tests.RecordRelay", "_recordEvent": [{"target": "#holder/Tests.RecordHolder",
                                                            "method": "SetPointerEventData", "dynamic": true}]}]},
        {"id": "holder", "name": "Holder", "components": [{"type": "Tests.RecordHolder"}]}
    ]})");
    ASSERT_EQ(roots.size(), 4u);
    ASSERT_NE(EventSystem::current(), nullptr);
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold(), 20);
    // The roots come in the order of the file, so index 3 is the holder; the size check above
    // guards this access.
    auto* holder = roots[3]->GetComponent<RecordHolder>();

    // The centre of the screen, which is the world origin, where Tool lies by default.
    InputInjector::BeginTouch(1, {960, 540});
    world.Step();
    InputInjector::MoveTouch(1, {975, 540});  // under the 20 pixel threshold
    world.Step();
    EXPECT_FALSE(holder->held);
    // 30 pixels from the press position, past the threshold of 20: the drag begins and the relay
    // fires.
    InputInjector::MoveTouch(1, {990, 540});
    world.Step();
    ASSERT_TRUE(holder->held);
    EXPECT_EQ(holder->held->pointerId(), 0);
    // Still the point where the finger landed, not the one where the drag began.
    EXPECT_EQ(holder->held->pressPosition(), Vector2(960, 540));
    InputInjector::EndTouch(1, {990, 540});
    world.Step();
    EXPECT_FALSE(holder->held) << "a finished gesture's record reads empty";
}

}  // namespace
}  // namespace Engine::EventSystems
