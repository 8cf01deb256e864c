/*
 * Answers 2D point, circle and cast queries on top of Box2D. Each query syncs the scene through
 * Synced, collects candidates as Found entries, at most one per collider, and sorts them front to
 * back before handing out hits. StartOverlaps serves the overlap queries directly and also opens
 * each Cast, which then adds what lies further along the path. The gravity and layer functions
 * pass straight to the current scene without a sync.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <box2d/b2_distance.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Detail/PhysicsScene.h"

namespace Engine::Physics2D {
namespace {

using Detail::PhysicsScene;

// Queries get the scene through here, because Box2D would otherwise test shapes where they stood
// at the last sync.
PhysicsScene& Synced() {
    PhysicsScene& scene = PhysicsScene::Current();
    scene.Sync();
    return scene;
}

bool Accepts(const Collider2D& collider, LayerMask mask) {
    return mask.Contains(collider.gameObject().layer());
}

// A hit with its sort keys: distance, then depth, then enable order.
struct Found {
    RaycastHit2D hit;
    float depth = 0;
    std::uint64_t sequence = 0;
};

// Leaves the distance at its default, so an overlap at the start sorts ahead of whatever a cast
// meets later.
Found MakeFound(const PhysicsScene& scene, Collider2D& collider) {
    Found found;
    found.hit.collider = &collider;
    found.depth = collider.transform().position().z;
    found.sequence = scene.SequenceOf(collider);
    return found;
}

void SortFront(std::vector<Found>& found) {
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return std::tie(x.hit.distance, x.depth, x.sequence) < std::tie(y.hit.distance, y.depth, y.sequence);
    });
}

bool Contains(const std::vector<Found>& found, const Collider2D* collider) {
    return std::any_of(found.begin(), found.end(),
                       [&](const Found& f) { return f.hit.collider.Get() == collider; });
}

b2AABB BoxAround(Vector2 center, float radius) {
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    return box;
}

// Colliders at the point (radius 0) or overlapping the circle, as hits at the origin.
std::vector<Found> StartOverlaps(PhysicsScene& scene, Vector2 center, float radius, LayerMask mask,
                                 Vector2 normal) {
    std::vector<Found> found;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set({center.x, center.y}, 0);
    // The box is padded to at least b2_linearSlop so that a point query does not search with an
    // empty box. The box only preselects; the exact test follows.
    scene.QueryBox(BoxAround(center, std::max(radius, b2_linearSlop)), [&](b2Fixture* fixture) {
        Collider2D* collider = PhysicsScene::ColliderOf(*fixture);
        // A collider can own several fixtures, as a concave outline needs more than one convex
        // piece, so one already found is skipped. Returning true keeps the query going.
        if (collider == nullptr || !Accepts(*collider, mask) || Contains(found, collider)) return true;
        // A point needs TestPoint: b2TestOverlap counts the thin skin around Box2D shapes and
        // would let a point touch an edge, which has no inside.
        const bool overlaps = radius > 0 ? b2TestOverlap(fixture->GetShape(), 0, &circle, 0,
                                                         fixture->GetBody()->GetTransform(), at)
                                         : fixture->TestPoint({center.x, center.y});
        if (overlaps) {
            Found f = MakeFound(scene, *collider);
            f.hit.point = f.hit.centroid = center;
            f.hit.normal = normal;
            found.push_back(std::move(f));
        }
        return true;
    });
    SortFront(found);
    return found;
}

// How far a cast must go to pass every collider; 0 when there is none.
float Reach(const PhysicsScene& scene, Vector2 origin, float radius) {
    b2AABB bounds;
    if (!scene.WorldBounds(bounds)) return 0;
    // Taking the farther side on each axis gives the distance to the farthest corner. From (-5, 0)
    // with bounds (-0.5, -1) to (10.5, 1), dx is 15.5 and dy is 1, so a ray reaches about 15.53 +
    // 1.
    const float dx =
        std::max(std::abs(bounds.lowerBound.x - origin.x), std::abs(bounds.upperBound.x - origin.x));
    const float dy =
        std::max(std::abs(bounds.lowerBound.y - origin.y), std::abs(bounds.upperBound.y - origin.y));
    return std::hypot(dx, dy) + radius + 1;
}

// Keeps the nearer of two hits on one collider.
void Offer(std::vector<Found>& found, Found candidate) {
    for (Found& f : found) {
        if (f.hit.collider == candidate.hit.collider) {
            if (candidate.hit.distance < f.hit.distance) f = std::move(candidate);
            return;
        }
    }
    found.push_back(std::move(candidate));
}

// Every collider met by a ray (radius 0) or a circle swept from the origin, sorted.
std::vector<Found> Cast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask) {
    PhysicsScene& scene = Synced();
    const Vector2 unit = direction.normalized();
    // The start comes first, whatever the distance. Its hits have no surface point, so their
    // normal simply opposes the direction.
    std::vector<Found> found = StartOverlaps(scene, origin, radius, mask, -unit);
    // Box2D needs a finite translation, so an unlimited distance is cut to what passes every
    // collider.
    const float length = std::min(distance, Reach(scene, origin, radius));
    // A zero direction ends here as a pure overlap query. The negated comparison also stops on a
    // NaN length.
    if (unit == Vector2::zero || !(length > 0)) return found;
    // Entries below this index are start overlaps. Later offers only append or replace behind
    // them, because accept turns those colliders away.
    const std::size_t starts = found.size();
    const b2Vec2 start(origin.x, origin.y);
    const b2Vec2 translation(unit.x * length, unit.y * length);
    auto offer = [&](Collider2D& collider, float lambda, b2Vec2 point, b2Vec2 normal) {
        Found f = MakeFound(scene, collider);
        // lambda is a share of the shortened length, while fraction refers to the caller's
        // distance. With distance 100, length 16.5 and a hit at 4.5, fraction is 0.045. An
        // infinite distance gives 0 rather than a division by infinity.
        f.hit.distance = lambda * length;
        f.hit.fraction = std::isinf(distance) ? 0.f : f.hit.distance / distance;
        f.hit.point = {point.x, point.y};
        f.hit.centroid = origin + unit * f.hit.distance;
        Vector2 n(normal.x, normal.y);
        // The reported normal may point either way along its axis; callers get the one that faces
        // against the motion.
        if (Vector2::Dot(n, unit) > 0) n = -n;
        f.hit.normal = n.normalized();
        Offer(found, std::move(f));
    };
    auto accept = [&](const b2Fixture& fixture) -> Collider2D* {
        Collider2D* collider = PhysicsScene::ColliderOf(fixture);
        if (collider == nullptr || !Accepts(*collider, mask)) return nullptr;
        for (std::size_t i = 0; i < starts; ++i) {
            if (found[i].hit.collider.Get() == collider) return nullptr;
        }
        return collider;
    };
    if (radius <= 0) {
        // A local class cannot capture variables, so it holds references to the two lambdas, which
        // outlive the RayCast call.
        struct Callback final : b2RayCastCallback {
            explicit Callback(const decltype(accept)& a, const decltype(offer)& o)
                : acceptor(a), offerer(o) {}
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                if (Collider2D* collider = acceptor(*fixture)) offerer(*collider, fraction, point, normal);
                // Returning 1 continues the ray at full length, so every fixture on it is
                // reported, in no useful order. Offer and the final sort put that right.
                return 1;
            }
            const decltype(accept)& acceptor;
            const decltype(offer)& offerer;
        } callback(accept, offer);
        scene.world().RayCast(&callback, start, start + translation);
    } else {
        b2CircleShape circle;
        circle.m_radius = radius;
        // Joining the boxes at both ends covers the whole sweep. On a diagonal it also takes in
        // colliders off the path, which the shape cast then rejects.
        b2AABB swept = BoxAround(origin, radius);
        swept.Combine(BoxAround(origin + unit * length, radius));
        scene.QueryBox(swept, [&](b2Fixture* fixture) {
            Collider2D* collider = accept(*fixture);
            if (collider == nullptr) return true;
            b2ShapeCastInput input;
            input.proxyA.Set(fixture->GetShape(), 0);
            input.proxyB.Set(&circle, 0);
            input.transformA = fixture->GetBody()->GetTransform();
            input.transformB.Set(start, 0);
            // Only the circle moves; the fixture stays put, so lambda measures the circle's
            // travel.
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (b2ShapeCast(&output, &input)) offer(*collider, output.lambda, output.point, output.normal);
            return true;
        });
    }
    SortFront(found);
    return found;
}

}  // namespace

Vector2 gravity() {
    return PhysicsScene::Current().gravity();
}

void SetGravity(Vector2 gravity) {
    PhysicsScene::Current().SetGravity(gravity);
}

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The scene stores whether layers collide, the opposite of what is asked here, hence the
    // negation on both setter and getter.
    PhysicsScene::Current().SetLayersCollide(layer1, layer2, !ignore);
}

bool GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsScene::Current().LayersCollide(layer1, layer2);
}

void SyncTransforms() {
    PhysicsScene::Current().Sync();
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask) {
    std::vector<Collider2D*> colliders;
    for (const Found& f : StartOverlaps(Synced(), point, 0, layerMask, Vector2::zero))
        colliders.push_back(f.hit.collider.Get());
    return colliders;
}

Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask) {
    const std::vector<Found> found = StartOverlaps(Synced(), point, 0, layerMask, Vector2::zero);
    return found.empty() ? nullptr : found.front().hit.collider.Get();
}

Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask layerMask) {
    // A negative radius becomes 0 and turns the call into a point query.
    const std::vector<Found> found =
        StartOverlaps(Synced(), center, std::max(radius, 0.f), layerMask, Vector2::zero);
    return found.empty() ? nullptr : found.front().hit.collider.Get();
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask) {
    const std::vector<Found> found = Cast(origin, 0, direction, distance, layerMask);
    // With nothing found, the default hit has no collider and tests as false.
    return found.empty() ? RaycastHit2D{} : found.front().hit;
}

int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
               float distance, LayerMask layerMask) {
    const std::vector<Found> found = Cast(origin, std::max(radius, 0.f), direction, distance, layerMask);
    // The list is already sorted, so a short buffer keeps the nearest hits. Entries past the count
    // are left as they were.
    const std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = found[i].hit;
    return static_cast<int>(count);
}

}  // namespace Engine::Physics2D
