/*
 * Checks when trigger and collision callbacks arrive, in what order and on which side, by stepping
 * a small world and comparing logs. MakeBox() builds a box with a ContactLog, which turns
 * callbacks into strings such as "enter Tool". Take() empties a log, so each comparison covers
 * only what happened since the previous one. Most steps last one fixed step, which makes the
 * number of stay events predictable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Physics2D {
namespace {

constexpr float kStep = 0.02f;  // one fixed step per frame

// Records every trigger and collision callback of its object as "kind other".
class ContactLog : public Behaviour, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Add("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { AddCollision("collision enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { AddCollision("collision stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { AddCollision("collision exit", c); }

    std::vector<std::string> events;
    // Copies of the collisions in order of arrival. Take() does not empty this list, so it spans
    // the whole test.
    std::vector<Collision2D> collisions;

private:
    void Add(const std::string& kind, Collider2D& other) {
        events.push_back(kind + " " + other.gameObject().name());
    }
    void AddCollision(const std::string& kind, const Collision2D& c) {
        events.push_back(kind + " " + c.gameObject()->name());
        collisions.push_back(c);
    }
};

struct Body {
    GameObject* object;
    ContactLog* log;
};

// Without a type the object gets no Rigidbody2D at all and its collider is static. The box keeps
// its default size of 1 by 1, so two unscaled boxes at the same height overlap when their centres
// are less than 1 apart in x.
Body MakeBox(const std::string& name, Vector2 position, bool trigger,
             std::optional<RigidbodyType2D> type = {}) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    if (type) object->AddComponent<Rigidbody2D>()->SetBodyType(*type);
    object->AddComponent<BoxCollider2D>()->SetIsTrigger(trigger);
    return {object, object->AddComponent<ContactLog>()};
}

std::vector<std::string> Take(ContactLog& log) {
    std::vector<std::string> events = std::move(log.events);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before new events
    // are added.
    log.events.clear();
    return events;
}

using Events = std::vector<std::string>;

TEST(Triggers, KinematicBodyMovedByItsTransformThroughAStaticTrigger) {
    Testing::TestWorld world;
    Body gate = MakeBox("Gate", {0, 0}, true);
    Body tool = MakeBox("Tool", {-3, 0}, false, RigidbodyType2D::Kinematic);

    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{});

    // The tool now covers x from -1 to 0 and the gate from -0.5 to 0.5. Both sides must hear of
    // the overlap, although only the tool has a body.
    tool.object->transform().SetPosition({-0.5f, 0, 0});  // overlaps from the next fixed step on
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{"enter Tool"});
    EXPECT_EQ(Take(*tool.log), Events{"enter Gate"});

    world.StepFrames(3, kStep);
    EXPECT_EQ(Take(*gate.log), (Events{"stay Tool", "stay Tool", "stay Tool"}));
    EXPECT_EQ(Take(*tool.log), (Events{"stay Gate", "stay Gate", "stay Gate"}));

    // Frames shorter than the fixed step: a stay only in frames that run a step.
    world.StepFrames(4, kStep / 2);
    // Four frames of half a fixed step make two fixed steps, hence two stays.
    EXPECT_EQ(Take(*gate.log).size(), 2u);
    // Drops the tool's stays so that the next comparison sees only its exit.
    Take(*tool.log);

    tool.object->transform().SetPosition({3, 0, 0});
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{"exit Tool"});
    EXPECT_EQ(Take(*tool.log), Events{"exit Gate"});
    world.StepFrames(2, kStep);
    EXPECT_EQ(Take(*gate.log), Events{});
}

// Both neighbours overlap the gate by half a unit, yet neither pair counts: the wall has no body
// and the post has a static one.
TEST(Triggers, NeedABodyThatIsNotStaticOnOneSide) {
    Testing::TestWorld world;
    Body gate = MakeBox("Gate", {0, 0}, true);
    MakeBox("Wall", {0.5f, 0}, false);
    MakeBox("Post", {-0.5f, 0}, false, RigidbodyType2D::Static);
    world.StepFrames(2, kStep);
    EXPECT_EQ(Take(*gate.log), Events{});
}

TEST(Triggers, DisablingOrDestroyingAColliderEndsItsOverlapsAtOnce) {
    Testing::TestWorld world;
    Body gate = MakeBox("Gate", {0, 0}, true);
    Body first = MakeBox("First", {0.2f, 0}, false, RigidbodyType2D::Kinematic);
    Body second = MakeBox("Second", {-0.2f, 0}, false, RigidbodyType2D::Kinematic);
    world.Step(kStep);
    // The order of the events is part of the check: the pair created first is reported first.
    EXPECT_EQ(Take(*gate.log), (Events{"enter First", "enter Second"}));
    Take(*first.log);

    first.object->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // No step has run since the collider was disabled, so the exits must be delivered from within
    // SetEnabled().
    EXPECT_EQ(Take(*gate.log), Events{"exit First"});
    EXPECT_EQ(Take(*first.log), Events{"exit Gate"});

    World::Current().Destroy(second.object);
    world.Step(kStep);  // the destroy is carried out at the end of this frame
    // The fixed step of this frame still finds the overlap and reports a stay; the exit follows
    // when the object is destroyed.
    EXPECT_EQ(Take(*gate.log), (Events{"stay Second", "exit Second"}));
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{});

    // Enabling it again starts a new overlap, reported as an enter although nothing has moved.
    first.object->GetComponent<BoxCollider2D>()->SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{"enter First"});
}

// Disables the other collider on its first enter: the pair must not be reported again.
class DisableOnEnter : public Behaviour, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { other.SetEnabled(false); }
};

TEST(Triggers, AHandlerThatDisablesTheOtherColliderEndsThePairBeforeItsStay) {
    Testing::TestWorld world;
    Body gate = MakeBox("Gate", {0, 0}, true);
    // Added after the gate's ContactLog, so the log notes the enter before this handler disables
    // the tool.
    gate.object->AddComponent<DisableOnEnter>();
    Body tool = MakeBox("Tool", {0.2f, 0}, false, RigidbodyType2D::Kinematic);
    // The second step would bring a stay if the pair had survived its enter.
    world.StepFrames(2, kStep);
    EXPECT_EQ(Take(*gate.log), (Events{"enter Tool", "exit Tool"}));
    // Disabling the tool ends the pair before the tool hears of its start, so its log holds an
    // exit without an enter.
    EXPECT_EQ(Take(*tool.log), (Events{"exit Gate"}));  // the gate's handler ran first
}

TEST(Triggers, TheLayerMatrixKeepsLayersApart) {
    Testing::TestWorld world;
    Body gate = MakeBox("Gate", {0, 0}, true);
    gate.object->SetLayer(8);
    Body tool = MakeBox("Tool", {0.2f, 0}, false, RigidbodyType2D::Kinematic);
    tool.object->SetLayer(9);
    IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the matrix must be symmetric.
    EXPECT_TRUE(GetIgnoreLayerCollision(9, 8));
    world.StepFrames(2, kStep);
    EXPECT_EQ(Take(*gate.log), Events{});
    IgnoreLayerCollision(8, 9, false);
    // The boxes have overlapped all along, so lifting the ban alone must produce the enter.
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{"enter Tool"});
}

// The collider sits on a child and the body on its parent, so moving or disabling the parent's
// body must change how the child's collider is treated.
TEST(Triggers, CollidersBelowABodyCountAsStaticOnceTheBodyIsDisabled) {
    Testing::TestWorld world;
    Body gate = MakeBox("Gate", {0, 0}, true);
    GameObject* tray = GameObject::Create("Tray");
    tray->transform().SetPosition({5, 0, 0});
    auto* body = tray->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* tool = GameObject::Create("Tool", &tray->transform());
    auto* collider = tool->AddComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    world.Step(kStep);
    // Moving the tray takes the tool along to x from -0.2 to 0.8. The point at 0.7 used below is
    // inside the tool but outside the gate, which ends at 0.5, so the query has one possible
    // answer.
    tray->transform().SetPosition({0.3f, 0, 0});
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{"enter Tool"});
    EXPECT_EQ(OverlapPoint({0.7f, 0}), collider);

    body->SetEnabled(false);  // now a static collider over a static trigger: no overlap counts
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{"exit Tool"});
    // Losing its body ends the trigger overlap but does not hide the collider from queries.
    EXPECT_EQ(OverlapPoint({0.7f, 0}), collider);
    body->SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(Take(*gate.log), Events{"enter Tool"});
}

TEST(Collisions, ADynamicBodyLandsOnTheFloorAndReportsBothSides) {
    Testing::TestWorld world;
    GameObject* floor = GameObject::Create("Floor");
    // Scaling stretches the unit box to 10 by 1, so the top of the floor is at y 0.5.
    floor->transform().SetLocalScale({10, 1, 1});
    floor->AddComponent<BoxCollider2D>();
    ContactLog* floorLog = floor->AddComponent<ContactLog>();
    Body ball = MakeBox("Ball", {0, 2}, false, RigidbodyType2D::Dynamic);

    world.StepSeconds(2, kStep);
    const Vector3 rest = ball.object->transform().position();
    EXPECT_NEAR(rest.y, 1.f, 0.05f);  // half the floor plus half the box
    ASSERT_FALSE(ball.log->events.empty());
    EXPECT_EQ(ball.log->events.front(), "collision enter Floor");
    EXPECT_EQ(ball.log->events.back(), "collision stay Floor");
    EXPECT_EQ(floorLog->events.front(), "collision enter Ball");

    const Collision2D& landed = ball.log->collisions.front();
    EXPECT_EQ(landed.otherCollider.Get(), ball.object->GetComponent<BoxCollider2D>());
    // Empty because the floor has no body, even though its collider is known.
    EXPECT_EQ(landed.rigidbody.Get(), nullptr);
    ASSERT_GT(landed.contactCount(), 0);
    EXPECT_NEAR(landed.contacts[0].normal.y, 1.f, 1e-4f);  // from the floor towards the ball
    EXPECT_LT(landed.relativeVelocity.y, 0.f);             // the floor comes up at the ball
    // The same contact seen from the floor has its normal turned round, as it points towards the
    // receiver.
    EXPECT_NEAR(floorLog->collisions.front().contacts[0].normal.y, -1.f, 1e-4f);

    Take(*ball.log);
    // Lifts the ball clear of the floor. The single step that follows must report the exit and no
    // further stay.
    ball.object->transform().SetPosition({0, 5, 0});
    world.Step(kStep);
    EXPECT_EQ(Take(*ball.log), Events{"collision exit Floor"});
    EXPECT_EQ(ball.log->collisions.back().contactCount(), 0);
}

}  // namespace
}  // namespace Engine::Physics2D
