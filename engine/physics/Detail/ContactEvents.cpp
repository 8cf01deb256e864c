#include "engine/physics/Detail/ContactEvents.h"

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

bool Receives(const Component& component) {
    if (component.IsDestroyRequested()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// Calls call(Handler&) on the receiving components of the collider's object and of its
// Rigidbody2D's object, while `other` lives.
template <class Handler, class Call>
void Notify(Collider2D& receiver, const Ref<Collider2D>& other, const Call& call) {
    std::vector<Ref<Component>> targets;
    auto collect = [&targets](const GameObject& object) {
        for (const auto& component : object.components()) {
            if (dynamic_cast<Handler*>(component.get()) != nullptr && Receives(*component))
                targets.emplace_back(component.get());
        }
    };
    collect(receiver.gameObject());
    if (Rigidbody2D* body = receiver.attachedRigidbody();
        body != nullptr && &body->gameObject() != &receiver.gameObject()) {
        collect(body->gameObject());
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (component == nullptr || !Receives(*component) || !other) continue;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (...) {
            Log::Exception(std::current_exception(), component);
        }
    }
}

Vector2 VelocityOf(const Collider2D& collider) {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body != nullptr ? body->velocity() : Vector2::zero;
}

Collision2D MakeCollision(Collider2D& self, Collider2D& other, const std::vector<ContactPoint2D>& contacts,
                          float normalSign) {
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    collision.contacts = contacts;
    for (ContactPoint2D& contact : collision.contacts) contact.normal = contact.normal * normalSign;
    return collision;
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

PairState& ContactEvents::Insert(PairMap& pairs, Collider2D& x, Collider2D& y, bool trigger) {
    const bool ordered = x.handle() < y.handle();
    Collider2D& first = ordered ? x : y;
    Collider2D& second = ordered ? y : x;
    auto [it, inserted] = pairs.try_emplace(PairKey{first.handle(), second.handle(), trigger});
    if (inserted) {
        it->second.a = &first;
        it->second.b = &second;
    }
    return it->second;
}

void ContactEvents::Update(PairMap next) {
    PairMap previous = std::move(_current);
    _current = std::move(next);
    std::vector<std::pair<PairKey, PairState>> exits, enters, stays;
    for (const auto& [key, state] : previous) {
        if (!_current.contains(key)) exits.emplace_back(key, state);
    }
    for (const auto& [key, state] : _current)
        (previous.contains(key) ? stays : enters).emplace_back(key, state);
    for (const auto& [key, state] : exits) Report(Phase::Exit, key, state);
    for (const auto& [key, state] : enters) Report(Phase::Enter, key, state);
    for (const auto& [key, state] : stays) Report(Phase::Stay, key, state);
}

void ContactEvents::EndPairsOf(InstanceHandle collider) {
    std::vector<std::pair<PairKey, PairState>> ended;
    for (auto it = _current.begin(); it != _current.end();) {
        if (it->first.a == collider || it->first.b == collider) {
            ended.emplace_back(it->first, std::move(it->second));
            it = _current.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [key, state] : ended) Report(Phase::Exit, key, state);
}

void ContactEvents::Report(Phase phase, const PairKey& key, const PairState& state) {
    Collider2D* a = state.a.Get();
    Collider2D* b = state.b.Get();
    if (a == nullptr || b == nullptr) return;  // one side is gone: there is no collider to pass
    if (phase != Phase::Exit && !_current.contains(key)) return;  // ended by an earlier handler
    const auto index = static_cast<std::size_t>(phase);
    static const std::vector<ContactPoint2D> kNone;
    const std::vector<ContactPoint2D>& contacts = phase == Phase::Exit ? kNone : state.contacts;
    // The receiver of a collision sees normals pointing towards itself.
    auto notify = [&](Collider2D& receiver, Collider2D& other, float normalSign) {
        if (key.trigger) {
            Notify<ITriggerHandler2D>(
                receiver, state.a == &receiver ? state.b : state.a,
                [&](ITriggerHandler2D& handler) { (handler.*kTriggerCalls[index])(other); });
        } else {
            const Collision2D collision = MakeCollision(receiver, other, contacts, normalSign);
            Notify<ICollisionHandler2D>(receiver, collision.collider, [&](ICollisionHandler2D& handler) {
                (handler.*kCollisionCalls[index])(collision);
            });
        }
    };
    notify(*a, *b, -1.f);
    // The first side's handlers may have ended the pair (its exit is then reported already).
    if (phase != Phase::Exit && !_current.contains(key)) return;
    if ((a = state.a.Get()) != nullptr && (b = state.b.Get()) != nullptr) notify(*b, *a, 1.f);
}

}  // namespace Engine::Physics2D::Detail
