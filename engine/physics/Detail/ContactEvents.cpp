/*
 * Compares the contact pairs of two successive steps and tells the handlers on both colliders what
 * began, continued or ended. A step fills the set from NextPairs with Add and AddContact; Update
 * then sorts it, makes it current and walks it against the previous one. EndPairsOf can end pairs
 * between or during updates, marking them so that the next walk does not report their exit twice.
 * Handlers may change the scene while being called, so Report and Notify look up references again
 * and recheck the current set between calls.
 */
#include "engine/physics/Detail/ContactEvents.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine::Physics2D::Detail {
namespace {

// Asked when targets are collected and again just before each call, since an earlier handler may
// have disabled or destroyed the component. Components that are not behaviours have no enabled
// state to test.
bool Receives(const Component& component) {
    if (component.IsDestroyRequested()) return false;
    return !component.isBehaviour() || static_cast<const Behaviour&>(component).isActiveAndEnabled();
}

// Calls call(Handler&) on the receiving components of the collider's object and of its
// Rigidbody2D's object, while `other` lives.
template <class Handler, class Call>
void Notify(Collider2D& receiver, const Ref<Collider2D>& other, std::vector<HandlerTarget>& targets, const Call& call) {
    // The targets are listed in full before any call, so handlers that add or remove components do
    // not disturb the iteration over the cached ones.
    targets.clear();
    auto collect = [&targets](const GameObject& object) {
        for (const auto [component, handler] : object.CachedComponents<Handler>()) {
            if (Receives(*component)) targets.push_back({component, handler});
        }
    };
    collect(receiver.gameObject());
    // When the body sits on the receiver's own object, collecting it again would call each handler
    // twice.
    if (Rigidbody2D* body = receiver.attachedRigidbody();
        body != nullptr && &body->gameObject() != &receiver.gameObject()) {
        collect(body->gameObject());
    }
    for (const HandlerTarget& target : targets) {
        Component* component = target.component.Get();
        if (component == nullptr || !Receives(*component) || !other) continue;
        // A throwing handler is logged and the remaining targets are still called.
        try {
            call(*static_cast<Handler*>(target.handler));  // stored as the Handler* it was
        } catch (...) {
            Log::Exception(std::current_exception(), component);
        }
    }
}

// A collider without a rigidbody counts as standing still.
Vector2 VelocityOf(const Collider2D& collider) {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body != nullptr ? body->velocity() : Vector2::zero;
}

// Fills `collision` (its contact list keeps its capacity from report to report).
void FillCollision(Collision2D& collision, Collider2D& self, Collider2D& other, std::span<const ContactPoint2D> contacts,
                   float normalSign) {
    // Seen from the receiver: `collider` is the other side and `otherCollider` is the receiver
    // itself.
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    // A receiver moving at (3, 0) into a resting collider gets (-3, 0).
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    collision.contacts.assign(contacts.begin(), contacts.end());
    for (ContactPoint2D& contact : collision.contacts) contact.normal = contact.normal * normalSign;
}

using TriggerCall = void (ITriggerHandler2D::*)(Collider2D&);
using CollisionCall = void (ICollisionHandler2D::*)(const Collision2D&);
// Indexed by phase: enter, stay, exit.
constexpr TriggerCall kTriggerCalls[] = {&ITriggerHandler2D::OnTriggerEnter2D,
                                         &ITriggerHandler2D::OnTriggerStay2D,
                                         &ITriggerHandler2D::OnTriggerExit2D};
constexpr CollisionCall kCollisionCalls[] = {&ICollisionHandler2D::OnCollisionEnter2D,
                                             &ICollisionHandler2D::OnCollisionStay2D,
                                             &ICollisionHandler2D::OnCollisionExit2D};

}  // namespace

// --- PairSet ---------------------------------------------------------------------------------

void PairSet::Clear() {
    _pairs.clear();
    _contacts.clear();
    _raw.clear();
}

// Ordering by handle gives a pair the same key whichever collider is named first.
bool PairSet::IsFirst(const Collider2D& x, const Collider2D& y) { return x.handle() < y.handle(); }

void PairSet::Add(Collider2D& x, Collider2D& y, bool trigger) {
    Collider2D& first = IsFirst(x, y) ? x : y;
    Collider2D& second = IsFirst(x, y) ? y : x;
    Entry& entry = _pairs.emplace_back();
    // The trigger flag is part of the key, so the same two colliders can hold a trigger pair and a
    // collision pair side by side.
    entry.key = PairKey{first.handle(), second.handle(), trigger};
    entry.state.a = &first;
    entry.state.b = &second;
    entry.added = static_cast<std::uint32_t>(_pairs.size() - 1);
}

// Attaches the point to the entry added last, so an Add must have come after the latest Clear; on
// an empty set the index would wrap.
void PairSet::AddContact(const ContactPoint2D& contact) {
    _raw.push_back({static_cast<std::uint32_t>(_pairs.size() - 1), contact});
}

void PairSet::Finish() {
    // Contact points grouped by entry, in the order they came (entries were added in order).
    for (std::size_t r = 0, e = 0; e < _pairs.size(); ++e) {
        // Raw points tagged with entries 0, 0, 2 give entry 0 the range 0 to 1, entry 1 an empty
        // range and entry 2 the point at index 2.
        _pairs[e].state.firstContact = static_cast<std::uint32_t>(r);
        while (r < _raw.size() && _raw[r].entry == e) ++r;
        _pairs[e].state.contactCount = static_cast<std::uint32_t>(r) - _pairs[e].state.firstContact;
    }
    // std::sort is not stable, so the order of adding breaks ties and keeps the joined contact
    // points in a fixed order.
    std::sort(_pairs.begin(), _pairs.end(), [](const Entry& x, const Entry& y) {
        return x.key != y.key ? x.key < y.key : x.added < y.added;
    });
    // One entry per key, its points gathered in one run of the contact list.
    _sorted.clear();
    _contacts.clear();
    for (std::size_t i = 0; i < _pairs.size(); ++i) {
        // Sorting has put equal keys next to each other, so comparing with the last entry kept is
        // enough. Two entries of one pair with 2 and 1 points become one entry with 3.
        const bool joins = !_sorted.empty() && _sorted.back().key == _pairs[i].key;
        if (!joins) {
            _sorted.push_back(_pairs[i]);
            // The copied range still refers to _raw; it is restarted to refer to _contacts.
            _sorted.back().state.firstContact = static_cast<std::uint32_t>(_contacts.size());
            _sorted.back().state.contactCount = 0;
        }
        const PairState& from = _pairs[i].state;
        for (std::uint32_t c = from.firstContact; c < from.firstContact + from.contactCount; ++c) {
            _contacts.push_back(_raw[c].contact);
        }
        _sorted.back().state.contactCount += from.contactCount;
    }
    // Swapping rather than copying lets both buffers keep their capacity for the next step.
    _pairs.swap(_sorted);
    _raw.clear();
}

// A binary search, so it gives right answers only after Finish has sorted the entries.
std::ptrdiff_t PairSet::Find(const PairKey& key) const {
    const auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                                     [](const Entry& entry, const PairKey& k) { return entry.key < k; });
    return it != _pairs.end() && it->key == key ? it - _pairs.begin() : -1;
}

// --- ContactEvents ---------------------------------------------------------------------------

PairSet& ContactEvents::NextPairs() {
    _next.Clear();
    return _next;
}

bool ContactEvents::IsCurrent(const PairKey& key) const {
    const std::ptrdiff_t i = _current.Find(key);
    return i >= 0 && !_current.stateAt(static_cast<std::size_t>(i)).ended;
}

ContactEvents::Scratch& ContactEvents::ScratchAt(std::size_t depth) {
    while (_scratch.size() <= depth) _scratch.push_back(std::make_unique<Scratch>());
    // Scratches are held by pointer, so a nested report that grows the vector leaves the outer
    // report's reference valid.
    return *_scratch[depth];
}

void ContactEvents::Update() {
    _next.Finish();
    // The three sets rotate: the old current becomes previous, the filled one becomes current, and
    // the oldest lands in _next. Its old pairs remain there until NextPairs clears them, so that
    // call must precede the filling for each Update.
    std::swap(_previous, _current);
    std::swap(_current, _next);
    _exits.clear();
    _enters.clear();
    _stays.clear();
    // Both sets are in key order: one walk finds what ended, began and goes on.
    std::size_t p = 0, c = 0;
    while (p < _previous.size() || c < _current.size()) {
        // If such a pair is touching again in the new set, skipping it here makes it an enter
        // rather than a stay.
        if (p < _previous.size() && _previous.stateAt(p).ended) {
            ++p;  // already reported when it ended
            continue;
        }
        // With previous pairs 1-2, 1-3 and current pairs 1-3, 2-4, the walk finds 1-2 ended, 1-3
        // staying and 2-4 entered.
        if (c == _current.size() || (p < _previous.size() && _previous.keyAt(p) < _current.keyAt(c))) {
            _exits.push_back(p++);
        } else if (p == _previous.size() || _current.keyAt(c) < _previous.keyAt(p)) {
            _enters.push_back(c++);
        } else {
            _stays.push_back(c++);
            ++p;
        }
    }
    for (std::size_t i : _exits) Report(Phase::Exit, _previous, _previous.keyAt(i), _previous.stateAt(i));
    for (std::size_t i : _enters) Report(Phase::Enter, _current, _current.keyAt(i), _current.stateAt(i));
    for (std::size_t i : _stays) Report(Phase::Stay, _current, _current.keyAt(i), _current.stateAt(i));
}

void ContactEvents::EndPairsOf(InstanceHandle collider) {
    // Local rather than a shared member, because an exit handler may call this again while the
    // list is being read.
    std::vector<std::size_t> ended;
    for (std::size_t i = 0; i < _current.size(); ++i) {
        const PairKey& key = _current.keyAt(i);
        PairState& state = _current.stateAt(i);
        if (state.ended || (key.a != collider && key.b != collider)) continue;
        // All pairs are marked before the first report, so a nested call from a handler finds them
        // ended and does not report them again.
        state.ended = true;
        ended.push_back(i);
    }
    for (std::size_t i : ended) Report(Phase::Exit, _current, _current.keyAt(i), _current.stateAt(i));
}

void ContactEvents::Report(Phase phase, const PairSet& from, const PairKey& key, const PairState& state) {
    Collider2D* a = state.a.Get();
    Collider2D* b = state.b.Get();
    if (a == nullptr || b == nullptr) return;  // one side is gone: there is no collider to pass
    if (phase != Phase::Exit && !IsCurrent(key)) return;  // ended by an earlier handler
    const auto index = static_cast<std::size_t>(phase);
    // Exits carry no contact points.
    const std::span<const ContactPoint2D> contacts =
        phase == Phase::Exit ? std::span<const ContactPoint2D>() : from.contactsOf(state);
    Scratch& scratch = ScratchAt(_depth);
    // Raised while handlers run, so a report started by one of them takes the next scratch and
    // leaves this one's targets and collision intact.
    ++_depth;
    struct DepthGuard {
        std::size_t& depth;
        ~DepthGuard() { --depth; }
    } guard{_depth};
    // The receiver of a collision sees normals pointing towards itself.
    auto notify = [&](Collider2D& receiver, Collider2D& other, float normalSign) {
        if (key.trigger) {
            Notify<ITriggerHandler2D>(receiver, state.a == &receiver ? state.b : state.a, scratch.targets,
                                      [&](ITriggerHandler2D& handler) { (handler.*kTriggerCalls[index])(other); });
        } else {
            FillCollision(scratch.collision, receiver, other, contacts, normalSign);
            Notify<ICollisionHandler2D>(receiver, scratch.collision.collider, scratch.targets,
                                        [&](ICollisionHandler2D& handler) {
                                            (handler.*kCollisionCalls[index])(scratch.collision);
                                        });
        }
    };
    // Stored normals point from a to b. With a left of b the normal is (1, 0): a receives (-1, 0)
    // and b receives it unchanged.
    notify(*a, *b, -1.f);
    // The first side's handlers may have ended the pair (its exit is then reported already).
    if (phase != Phase::Exit && !IsCurrent(key)) return;
    // Looked up again because the first side's handlers may have destroyed either collider.
    if ((a = state.a.Get()) != nullptr && (b = state.b.Get()) != nullptr) notify(*b, *a, 1.f);
}

}  // namespace Engine::Physics2D::Detail
