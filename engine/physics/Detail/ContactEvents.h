#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

namespace Engine::Physics2D::Detail {

// Two colliders that overlap (trigger) or touch (collision); `a` has the lower handle.
struct PairKey {
    InstanceHandle a = kNoHandle;
    InstanceHandle b = kNoHandle;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

struct PairState {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    // Touching points of a collision, normals pointing from `a` towards `b`.
    std::vector<ContactPoint2D> contacts;
};

// The set of current contact pairs and the reporting of its changes to ITriggerHandler2D and
// ICollisionHandler2D components. Reports run over lists made before the first call, so handlers
// may disable, destroy or create colliders: a pair ended by such a change is not reported again.
class ContactEvents {
public:
    using PairMap = std::map<PairKey, PairState>;

    // Inserts the pair of x and y (in key order) unless present; returns its state.
    static PairState& Insert(PairMap& pairs, Collider2D& x, Collider2D& y, bool trigger);

    // Makes `next` the current set and reports exits, then enters, then stays (each in key order).
    void Update(PairMap next);
    // Ends every pair of the collider now and reports the exits.
    void EndPairsOf(InstanceHandle collider);

private:
    enum class Phase { Enter = 0, Stay = 1, Exit = 2 };

    void Report(Phase phase, const PairKey& key, const PairState& state);

    PairMap _current;
};

}  // namespace Engine::Physics2D::Detail
