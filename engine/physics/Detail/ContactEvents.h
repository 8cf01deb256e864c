#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Component.h"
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
    // Touching points of a collision in the set's contact list, normals pointing from `a`
    // towards `b`.
    std::uint32_t firstContact = 0;
    std::uint32_t contactCount = 0;
    bool ended = false;  // ended early (EndPairsOf): no longer current
};

// The contact pairs of one step: collected in any order (a pair may be added more than once;
// its contact points join), then finished into key order. Kept from step to step with its
// capacity, so a steady scene allocates nothing.
class PairSet {
public:
    void Clear();
    // Adds a pair of x and y (put in key order); AddContact then adds a touching point to it,
    // its normal pointing from the pair's `a` towards `b`.
    void Add(Collider2D& x, Collider2D& y, bool trigger);
    void AddContact(const ContactPoint2D& contact);
    // Whether x is the pair's `a` (the one with the lower handle).
    static bool IsFirst(const Collider2D& x, const Collider2D& y);
    // Sorts by key and joins the entries of one pair (and their contact points, in the order
    // they were added).
    void Finish();

    std::size_t size() const { return _pairs.size(); }
    const PairKey& keyAt(std::size_t i) const { return _pairs[i].key; }
    PairState& stateAt(std::size_t i) { return _pairs[i].state; }
    const PairState& stateAt(std::size_t i) const { return _pairs[i].state; }
    std::span<const ContactPoint2D> contactsOf(const PairState& state) const {
        return {_contacts.data() + state.firstContact, state.contactCount};
    }
    // The index of the pair (finished sets only), or -1.
    std::ptrdiff_t Find(const PairKey& key) const;

private:
    struct Entry {
        PairKey key;
        PairState state;
        std::uint32_t added = 0;  // order of Add, to keep a pair's contact points in that order
    };
    struct Raw {
        std::uint32_t entry;
        ContactPoint2D contact;
    };

    std::vector<Entry> _pairs;
    std::vector<ContactPoint2D> _contacts;
    std::vector<Raw> _raw;  // contact points while collecting, by entry
    std::vector<Entry> _sorted;
};

// A component to notify, with the handler interface it was found as.
struct HandlerTarget {
    Ref<Component> component;
    void* handler;
};

// The set of current contact pairs and the reporting of its changes to ITriggerHandler2D and
// ICollisionHandler2D components. Reports run over lists made before the first call, so handlers
// may disable, destroy or create colliders: a pair ended by such a change is not reported again.
class ContactEvents {
public:
    // The set to fill for the next Update, empty.
    PairSet& NextPairs();
    // Makes the filled set the current one and reports exits, then enters, then stays (each in
    // key order).
    void Update();
    // Ends every pair of the collider now and reports the exits.
    void EndPairsOf(InstanceHandle collider);

private:
    enum class Phase { Enter = 0, Stay = 1, Exit = 2 };

    // `from` holds the pair: the current set, or the previous one for exits.
    void Report(Phase phase, const PairSet& from, const PairKey& key, const PairState& state);
    bool IsCurrent(const PairKey& key) const;
    // Scratch of a report, one per nesting level (a handler may end pairs, which reports too).
    struct Scratch {
        std::vector<HandlerTarget> targets;
        Collision2D collision;
    };
    Scratch& ScratchAt(std::size_t depth);

    PairSet _current;
    PairSet _previous;
    PairSet _next;
    std::vector<std::size_t> _exits, _enters, _stays;
    std::vector<std::unique_ptr<Scratch>> _scratch;
    std::size_t _depth = 0;
};

}  // namespace Engine::Physics2D::Detail
