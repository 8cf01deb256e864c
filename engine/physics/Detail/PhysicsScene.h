#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/physics/Detail/Affine2.h"
#include "engine/physics/Detail/ColliderRaycaster.h"
#include "engine/physics/Detail/ContactEvents.h"
#include "engine/physics/Detail/HandleTable.h"

namespace Engine {
class World;
}

namespace Engine::Physics2D {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine::Physics2D

namespace Engine::Physics2D::Detail {

// The per-world 2D physics: one Box2D world whose bodies and fixtures mirror the enabled
// Rigidbody2D and Collider2D components. Components register themselves while enabled; Sync
// brings Box2D up to date with transforms and component settings; each fixed step syncs,
// simulates, writes dynamic poses back and reports contact changes. Box2D user data holds
// instance handles only.
class PhysicsScene : public WorldService<PhysicsScene> {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void AddCollider(Collider2D& collider);
    // Also reports, at once, the end of every contact the collider had.
    void RemoveCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);

    // Brings Box2D up to date with the transforms and the components' settings. Nearly free when
    // no transform and no physics component changed since the last sync.
    void Sync();
    // A physics component changed a setting; the next Sync looks at everything.
    void MarkChanged() { _changed = true; }
    // One fixed step of `seconds`.
    void Step(float seconds);

    // The body of an enabled Rigidbody2D, made now when it does not exist yet; null otherwise.
    b2Body* BodyOf(const Rigidbody2D& rigidbody);
    // The collider of a fixture made here.
    static Collider2D* ColliderOf(const b2Fixture& fixture);
    // The enabled collider's fixtures and its bounds of the last sync.
    std::span<b2Fixture* const> FixturesOf(const Collider2D& collider) const;
    bool BoundsOf(const Collider2D& collider, b2AABB& out) const;
    // The box around every fixture as of the last sync; false when there is none.
    bool WorldBounds(b2AABB& out) const;
    // Enable order of the collider, for stable ordering of query results.
    std::uint64_t SequenceOf(const Collider2D& collider) const;

    // visit(b2Fixture*) -> bool (false stops) for every fixture whose box meets `box`.
    template <class Visit>
    void QueryBox(const b2AABB& box, const Visit& visit) {
        struct Callback final : b2QueryCallback {
            explicit Callback(const Visit& v) : visitor(v) {}
            bool ReportFixture(b2Fixture* fixture) override { return visitor(fixture); }
            const Visit& visitor;
        } callback(visit);
        _world->QueryAABB(&callback, box);
    }

    b2World& world() { return *_world; }
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    ContactEvents& events() { return _events; }

private:
    struct ColliderRecord {
        Ref<Collider2D> collider;
        std::uint64_t sequence = 0;
        b2Body* ownBody = nullptr;  // static body of a collider without a Rigidbody2D
        b2Body* body = nullptr;     // where the fixtures are
        Pose2D ownPose;
        Affine2 toBody;
        std::uint32_t shapeRevision = 0;
        bool trigger = false;
        bool built = false;
        std::vector<b2Fixture*> fixtures;
        b2AABB bounds{};
    };
    struct BodyRecord {
        Ref<Rigidbody2D> rigidbody;
        b2Body* body = nullptr;
        Pose2D pose;
        std::uint32_t revision = 0;
        bool configured = false;
    };
    class Filter;

    void SyncBody(BodyRecord& record);
    void SyncCollider(ColliderRecord& record);
    void Rebuild(ColliderRecord& record, b2Body& body, const Affine2& toBody);
    void DestroyFixtures(ColliderRecord& record);
    void ApplyMass(BodyRecord& record);
    void WriteBack();
    void CollectPairs(PairSet& pairs);

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Filter> _filter;
    HandleTable<ColliderRecord> _colliders;
    HandleTable<BodyRecord> _bodies;
    std::array<std::uint32_t, 32> _layerCollides{};
    std::uint64_t _nextSequence = 0;
    b2AABB _worldBounds{};
    bool _hasWorldBounds = false;
    bool _changed = true;
    std::uint64_t _syncedTransforms = 0;  // Transform::changeCount() at the last full sync
    ContactEvents _events;
    ColliderRaycaster _raycaster;  // registered with the event system while the scene lives
    FrameHook _hook;
};

}  // namespace Engine::Physics2D::Detail
