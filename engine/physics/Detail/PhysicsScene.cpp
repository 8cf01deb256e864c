/*
 * Keeps a b2World in step with the registered colliders and rigidbodies and carries the simulated
 * poses back to their transforms. Registering a rigidbody makes its body at once, while a collider
 * gets its fixtures at the next Sync. Sync handles bodies before colliders, because a collider's
 * placement is measured against the pose recorded for its body. Step runs Sync, the solver,
 * WriteBack and CollectPairs in that order, so pairs are judged at the poses just simulated.
 * Fixtures carry an instance handle instead of a pointer, so ColliderOf can return null and its
 * callers test for that.
 */
#include "engine/physics/Detail/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Detail/BodyShapes.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine::Physics2D::Detail {
namespace {

static_assert(sizeof(uintptr_t) >= sizeof(InstanceHandle), "fixture user data holds an instance handle");

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// Static leaves the switch to reach the last return, which also serves a value outside the
// enumerators.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

b2Body* CreateBody(b2World& world, b2BodyType type, const Pose2D& pose) {
    b2BodyDef definition;
    definition.type = type;
    definition.position.Set(pose.position.x, pose.position.y);
    definition.angle = pose.angle;
    return world.CreateBody(&definition);
}

// The first box replaces whatever `into` held, so a caller restarts a union by passing `has` as
// false. Boxes spanning x 0 to 1 and then 3 to 4 give 0 to 4.
void Combine(b2AABB& into, const b2AABB& box, bool& has) {
    if (!has) {
        into = box;
        has = true;
    } else {
        into.Combine(box);
    }
}

}  // namespace

// Box2D makes no contact for triggers (our overlap pass reports those) nor across layers that
// the matrix keeps apart; its own 16-bit filters are not used.
class PhysicsScene::Filter final : public b2ContactFilter {
public:
    explicit Filter(const PhysicsScene& scene) : _scene(scene) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        const Collider2D* first = ColliderOf(*a);
        const Collider2D* second = ColliderOf(*b);
        return first != nullptr && second != nullptr &&
               _scene.LayersCollide(first->gameObject().layer(), second->gameObject().layer());
    }

private:
    const PhysicsScene& _scene;
};

PhysicsScene::PhysicsScene(World& world)
    : _world(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))),
      _filter(std::make_unique<Filter>(*this)) {
    // All bits set: at the start every layer collides with every layer, itself included.
    _layerCollides.fill(0xFFFFFFFFu);
    _world->SetContactFilter(_filter.get());
    // The lambda holds `this`. _hook is the last member declared, so it is destroyed before the
    // members that Step uses.
    _hook = world.loop().Hook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
    EventSystems::EventSystem::AddRaycaster(_raycaster);
}

// This runs before the members are destroyed, so _raycaster still exists while it is being
// unregistered.
PhysicsScene::~PhysicsScene() { EventSystems::EventSystem::RemoveRaycaster(_raycaster); }

// --- registration -----------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider2D& collider) {
    auto [record, added] = _colliders.Insert(collider.handle());
    if (!added) return;
    record->collider = &collider;
    // Numbers are not reused: a collider that is removed and added again sorts after those added
    // in between. The table's own order cannot serve for this, since erasing moves records.
    record->sequence = _nextSequence++;
    _changed = true;
}

void PhysicsScene::RemoveCollider(Collider2D& collider) {
    ColliderRecord* record = _colliders.Find(collider.handle());
    if (record == nullptr) return;
    // Fixtures go before the body, because DestroyBody would free them too and leave the record
    // with dangling pointers. After Erase `record` must not be used, as its slot may hold another
    // collider.
    DestroyFixtures(*record);
    if (record->ownBody != nullptr) _world->DestroyBody(record->ownBody);
    _colliders.Erase(collider.handle());
    _changed = true;
    _events.EndPairsOf(collider.handle());
}

void PhysicsScene::AddBody(Rigidbody2D& rigidbody) {
    auto [record, added] = _bodies.Insert(rigidbody.handle());
    if (!added) return;
    record->rigidbody = &rigidbody;
    // Recording the creation pose keeps the first SyncBody from taking it for a teleport. Type,
    // gravity scale and mass are applied there, since `configured` is still false.
    record->pose = WorldPose(rigidbody.transform());
    record->body = CreateBody(*_world, ToB2(rigidbody.bodyType()), record->pose);
    _changed = true;
}

void PhysicsScene::RemoveBody(Rigidbody2D& rigidbody) {
    BodyRecord* record = _bodies.Find(rigidbody.handle());
    if (record == nullptr) return;
    for (ColliderRecord& collider : _colliders) {
        // Matching on the body pointer finds the colliders whose fixtures sit on this body now,
        // whatever their attachedRigidbody says at this moment.
        if (collider.body != record->body) continue;
        DestroyFixtures(collider);
        collider.body = nullptr;  // rebuilt on its new body at the next sync
    }
    _world->DestroyBody(record->body);
    _bodies.Erase(rigidbody.handle());
    _changed = true;
}

b2Body* PhysicsScene::BodyOf(const Rigidbody2D& rigidbody) {
    BodyRecord* record = _bodies.Find(rigidbody.handle());
    return record != nullptr ? record->body : nullptr;
}

Collider2D* PhysicsScene::ColliderOf(const b2Fixture& fixture) {
    // GetUserData is not const in Box2D, hence the const_cast; nothing is modified.
    const auto handle = static_cast<InstanceHandle>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    return dynamic_cast<Collider2D*>(ObjectRegistry::Find(handle));
}

std::span<b2Fixture* const> PhysicsScene::FixturesOf(const Collider2D& collider) const {
    const ColliderRecord* record = _colliders.Find(collider.handle());
    if (record == nullptr) return {};
    // The span views the record's own vector, so a rebuild or the collider's removal invalidates
    // it.
    return record->fixtures;
}

bool PhysicsScene::BoundsOf(const Collider2D& collider, b2AABB& out) const {
    const ColliderRecord* record = _colliders.Find(collider.handle());
    if (record == nullptr || record->fixtures.empty()) return false;
    out = record->bounds;
    return true;
}

bool PhysicsScene::WorldBounds(b2AABB& out) const {
    // `out` is written in either case, but holds a meaningful box only when the result is true.
    out = _worldBounds;
    return _hasWorldBounds;
}

std::uint64_t PhysicsScene::SequenceOf(const Collider2D& collider) const {
    const ColliderRecord* record = _colliders.Find(collider.handle());
    return record != nullptr ? record->sequence : 0;
}

// --- settings ---------------------------------------------------------------------------------

Vector2 PhysicsScene::gravity() const {
    const b2Vec2 g = _world->GetGravity();
    return {g.x, g.y};
}

void PhysicsScene::SetGravity(Vector2 gravity) {
    _world->SetGravity({gravity.x, gravity.y});
}

bool PhysicsScene::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    // Row a, bit b; the shift binds tighter than the mask. With row 2 at 0xFFFFFFDF, b = 5 brings
    // down the cleared bit and gives false, while b = 4 gives true.
    return (_layerCollides[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void PhysicsScene::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Called for both rows to keep the matrix symmetric, because Box2D hands the filter its two
    // fixtures in an order of its own. Separating 2 and 5 clears bit 5 of row 2 and bit 2 of row
    // 5.
    auto set = [collide](std::uint32_t& bits, int layer) {
        bits = collide ? bits | (1u << layer) : bits & ~(1u << layer);
    };
    set(_layerCollides[static_cast<std::size_t>(a)], b);
    set(_layerCollides[static_cast<std::size_t>(b)], a);
    // Contacts across the changed pair are filtered again at the next step.
    for (ColliderRecord& record : _colliders) {
        for (b2Fixture* fixture : record.fixtures) fixture->Refilter();
    }
}

// --- synchronisation --------------------------------------------------------------------------

void PhysicsScene::Sync() {
    if (!_changed && Transform::changeCount() == _syncedTransforms) return;
    // Flag and count are taken before the loops, so a change raised while they run still leads to
    // another full pass.
    _changed = false;
    _syncedTransforms = Transform::changeCount();
    for (BodyRecord& record : _bodies) SyncBody(record);
    _hasWorldBounds = false;
    for (ColliderRecord& record : _colliders) {
        SyncCollider(record);
        if (!record.fixtures.empty()) Combine(_worldBounds, record.bounds, _hasWorldBounds);
    }
}

void PhysicsScene::SyncBody(BodyRecord& record) {
    Rigidbody2D* rigidbody = record.rigidbody.Get();
    if (rigidbody == nullptr) return;
    b2Body& body = *record.body;
    // `configured` forces the first pass even if the component's revision equals the record's
    // initial 0.
    if (!record.configured || record.revision != rigidbody->revision()) {
        body.SetType(ToB2(rigidbody->bodyType()));
        body.SetGravityScale(rigidbody->gravityScale());
        body.SetFixedRotation(rigidbody->freezeRotation());
        record.revision = rigidbody->revision();
        record.configured = true;
        // Comes after SetType and SetFixedRotation, since Box2D recomputes mass from the fixtures
        // in both and would overwrite the wanted mass.
        ApplyMass(record);
        body.SetAwake(true);
    }
    const Pose2D pose = WorldPose(rigidbody->transform());
    // record.pose is the pose Box2D last had. WriteBack stores the simulated pose there as well,
    // so motion made by the solver is not mistaken for a move by the user.
    if (!pose.NearlyEquals(record.pose)) {
        // Moved by its transform: teleport, and wake it so that its contacts are found.
        body.SetTransform({pose.position.x, pose.position.y}, pose.angle);
        body.SetAwake(true);
        record.pose = pose;
    }
}

void PhysicsScene::SyncCollider(ColliderRecord& record) {
    Collider2D* collider = record.collider.Get();
    if (collider == nullptr) return;
    Rigidbody2D* rigidbody = collider->attachedRigidbody();
    const Affine2 world = WorldAffine(collider->transform());
    // A rigidbody without a record counts as none, and the collider then gets a static body of its
    // own.
    BodyRecord* owner = rigidbody != nullptr ? _bodies.Find(rigidbody->handle()) : nullptr;
    b2Body* target = nullptr;
    Pose2D bodyPose;
    if (owner != nullptr) {
        // The collider has gained a rigidbody: its fixtures must leave the private body before
        // that body is destroyed.
        if (record.ownBody != nullptr) {
            DestroyFixtures(record);
            _world->DestroyBody(record.ownBody);
            record.ownBody = nullptr;
        }
        target = owner->body;
        bodyPose = owner->pose;
    } else {
        // Any placement serves a body of its own (the shapes are expressed relative to it): take
        // the one the affine gives at no cost.
        const Pose2D pose{{world.tx, world.ty}, std::atan2(world.c, world.a)};
        if (record.ownBody == nullptr) {
            // Fixtures may still sit on the body of a rigidbody the collider has left. After
            // RemoveBody the list is already empty and this does nothing.
            DestroyFixtures(record);
            record.ownBody = CreateBody(*_world, b2_staticBody, pose);
            record.ownPose = pose;
        } else if (!pose.NearlyEquals(record.ownPose)) {
            record.ownBody->SetTransform({pose.position.x, pose.position.y}, pose.angle);
            record.ownPose = pose;
        }
        target = record.ownBody;
        bodyPose = record.ownPose;
    }
    // A collider on its own body takes the body along when it moves or turns, so toBody stays
    // nearly the same and the fixtures survive. A change of scale, or a shift relative to a
    // rigidbody's body, alters toBody and causes a rebuild.
    const Affine2 toBody = RelativeTo(world, bodyPose);
    if (!record.built || record.body != target || record.shapeRevision != collider->shapeRevision() ||
        record.trigger != collider->isTrigger() || !record.toBody.NearlyEquals(toBody)) {
        Rebuild(record, *target, toBody);
        // Box2D resets the body's mass from densities when fixtures come or go, so the rigidbody's
        // mass has to be applied again.
        if (owner != nullptr) ApplyMass(*owner);
    }
    // Without fixtures record.bounds keeps its old value, which is why readers check for fixtures
    // first.
    bool has = false;
    for (b2Fixture* fixture : record.fixtures) Combine(record.bounds, fixture->GetAABB(0), has);
}

void PhysicsScene::Rebuild(ColliderRecord& record, b2Body& body, const Affine2& toBody) {
    // Must precede the assignment of record.body below, because the old fixtures are destroyed
    // through the old body.
    DestroyFixtures(record);
    // Relies on the null check that SyncCollider made.
    Collider2D& collider = *record.collider.Get();
    BodyShapes shapes(toBody);
    collider.BuildShapes(shapes);
    b2FixtureDef definition;
    definition.isSensor = collider.isTrigger();
    // With density 1 mass follows area, which spreads it across the fixtures; ApplyMass then
    // scales the total.
    definition.density = 1;
    definition.userData.pointer = static_cast<uintptr_t>(collider.handle());
    shapes.ForEach([&](const b2Shape& shape) {
        // Box2D clones the shape in CreateFixture, so the pointer need not outlive the call.
        definition.shape = &shape;
        record.fixtures.push_back(body.CreateFixture(&definition));
    });
    record.body = &body;
    record.toBody = toBody;
    record.shapeRevision = collider.shapeRevision();
    record.trigger = collider.isTrigger();
    // Set even when no shape came out, so a collider with nothing to build is not rebuilt at each
    // full sync.
    record.built = true;
    body.SetAwake(true);
}

void PhysicsScene::DestroyFixtures(ColliderRecord& record) {
    for (b2Fixture* fixture : record.fixtures) record.body->DestroyFixture(fixture);
    record.fixtures.clear();
    record.built = false;
}

void PhysicsScene::ApplyMass(BodyRecord& record) {
    const Rigidbody2D* rigidbody = record.rigidbody.Get();
    b2Body& body = *record.body;
    if (rigidbody == nullptr || body.GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures' own figures, so that repeated calls do not scale a result
    // already scaled.
    body.ResetMassData();
    b2MassData mass;
    body.GetMassData(&mass);
    const float wanted = rigidbody->mass() > 0 ? rigidbody->mass() : 1.f;
    // Box2D gives a body without fixtures a mass of 1 and no inertia; keep its centre.
    const float ratio = mass.mass > 0 ? wanted / mass.mass : 1.f;
    // Inertia is proportional to mass. A 2 by 3 box has mass 6 at density 1; with 1.5 wanted the
    // ratio is 0.25, and the inertia drops to a quarter as well.
    mass.I *= ratio;
    mass.mass = wanted;
    body.SetMassData(&mass);
}

// --- stepping ---------------------------------------------------------------------------------

void PhysicsScene::Step(float seconds) {
    Sync();
    // With zero seconds the solver is skipped, but transforms are still synced and pairs still
    // collected.
    if (seconds > 0) _world->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBack();
    CollectPairs(_events.NextPairs());
    // Comes last, when the loops over contacts and records are finished.
    _events.Update();
}

void PhysicsScene::WriteBack() {
    for (BodyRecord& record : _bodies) {
        Rigidbody2D* rigidbody = record.rigidbody.Get();
        if (rigidbody == nullptr || record.body->GetType() == b2_staticBody) continue;
        const b2Vec2 position = record.body->GetPosition();
        const Pose2D pose{{position.x, position.y}, record.body->GetAngle()};
        // The tolerance is zero here, unlike in SyncBody, so that slow motion is written back too
        // and does not pile up unseen.
        if (pose.NearlyEquals(record.pose, 0.f)) continue;
        Transform& transform = rigidbody->transform();
        // The simulation knows nothing of z, so the object keeps its depth.
        const float z = transform.position().z;
        transform.SetPosition({pose.position.x, pose.position.y, z});
        if (pose.angle != record.pose.angle) {
            // Only the change of angle is applied, multiplied from the left to turn about the
            // world's forward axis, which preserves a tilt about other axes. Going from 0.5 to 0.6
            // radians turns the transform by about 5.73 degrees.
            const float turn = (pose.angle - record.pose.angle) * 180.f / b2_pi;
            transform.SetRotation(Quaternion::AngleAxis(turn, Vector3::forward) * transform.rotation());
        }
        record.pose = pose;
    }
    // The step has moved fixtures, so the boxes are gathered again here; the next Sync may return
    // early and would leave the old ones.
    _hasWorldBounds = false;
    for (ColliderRecord& record : _colliders) {
        bool has = false;
        for (b2Fixture* fixture : record.fixtures) Combine(record.bounds, fixture->GetAABB(0), has);
        if (has) Combine(_worldBounds, record.bounds, _hasWorldBounds);
    }
}

void PhysicsScene::CollectPairs(PairSet& pairs) {
    for (b2Contact* contact = _world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        // Box2D also lists contacts whose boxes merely overlap, hence the touching test.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = ColliderOf(*contact->GetFixtureA());
        Collider2D* b = ColliderOf(*contact->GetFixtureB());
        if (a == nullptr || b == nullptr || a == b) continue;
        pairs.Add(*a, *b, false);
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B. When the pair is ordered the other
        // way it is negated: (0, 1) becomes (0, -1).
        const float sign = PairSet::IsFirst(*a, *b) ? 1.f : -1.f;
        for (int32 i = 0; i < contact->GetManifold()->pointCount; ++i) {
            // AddContact takes no colliders, so it has to follow the Add of its own pair.
            pairs.AddContact({{manifold.points[i].x, manifold.points[i].y},
                              {manifold.normal.x * sign, manifold.normal.y * sign},
                              manifold.separations[i]});
        }
    }
    // Triggers: the exact overlap of every trigger fixture with what the broad phase finds near it.
    for (ColliderRecord& record : _colliders) {
        Collider2D* trigger = record.collider.Get();
        if (trigger == nullptr || !record.trigger) continue;
        for (b2Fixture* fixture : record.fixtures) {
            // Each path returns true, so the query goes on to the remaining fixtures.
            auto visit = [&](b2Fixture* other) {
                Collider2D* collider = ColliderOf(*other);
                if (collider == nullptr || collider == trigger || other->GetBody() == fixture->GetBody())
                    return true;
                // Two colliders without rigidbodies sit on separate static bodies, so the
                // same-body test above does not exclude them.
                if (fixture->GetBody()->GetType() == b2_staticBody &&
                    other->GetBody()->GetType() == b2_staticBody)
                    return true;
                // Filter turns sensors away before it looks at layers, so the matrix has to be
                // applied here for triggers.
                if (!LayersCollide(trigger->gameObject().layer(), collider->gameObject().layer()))
                    return true;
                // A pair found twice (two triggers, several fixtures) is joined by Finish.
                if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0,
                                  fixture->GetBody()->GetTransform(), other->GetBody()->GetTransform())) {
                    pairs.Add(*trigger, *collider, true);
                }
                return true;
            };
            // The query compares boxes only, so the visitor needs the exact test. A circle of
            // radius 1 at the origin and one of radius 0.1 at (0.9, 0.9) have overlapping boxes,
            // yet their centres are about 1.27 apart, more than 1.1.
            QueryBox(fixture->GetAABB(0), visit);
        }
    }
}

}  // namespace Engine::Physics2D::Detail
