// Contact and trigger tracking: which collider pairs touch after each step, and the enter, stay and exit
// calls on the behaviours of both sides (and of their bodies' objects when those differ).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>

namespace Engine::detail {
namespace {

// Contacts this close count as touching (the shapes' contact offset).
constexpr float kContactOffset = 0.01f;

enum class Phase { Enter, Stay, Exit };

template <typename Call>
void DeliverTo(GameObject* go, const char* what, const Call& call) {
    if (!go || !go->activeInHierarchy()) return;
    std::vector<Behaviour*> found;
    go->GetComponents(found);
    std::vector<Ref<Behaviour>> targets(found.begin(), found.end());
    for (const Ref<Behaviour>& ref : targets) {
        Behaviour* b = ref.Get();
        if (!b || !b->gameObject() || !b->gameObject()->activeInHierarchy()) continue;
        GuardedCall(b, what, [&] { call(*b); });
    }
}

// The object of the collider, then its body's object when that is another one.
template <typename Call>
void DeliverToSide(Collider& self, RigidBody* body, const char* what, const Call& call) {
    GameObject* own = self.gameObject();
    DeliverTo(own, what, call);
    if (body && body->gameObject() != own) DeliverTo(body->gameObject(), what, call);
}

bool HasBehaviour(const GameObject* go) {
    if (!go) return false;
    for (Component* c : go->components())
        if (dynamic_cast<Behaviour*>(c)) return true;
    return false;
}

// Whether a contact call on this side would reach any behaviour.
bool HasListener(const Collider* c, const RigidBody* body) {
    if (!c) return false;
    return HasBehaviour(c->gameObject()) || (body && HasBehaviour(body->gameObject()));
}

}  // namespace

ColliderRecord* PhysicsWorld::RecordOfPoint(const btCollisionObject* object, int index) const {
    switch (object->getUserIndex()) {
        case kBodyObject: {
            const auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
            if (b->direct) return b->children.empty() ? nullptr : b->children[0];
            if (index < 0 || index >= static_cast<int>(b->children.size())) return nullptr;
            return b->children[index];
        }
        case kStaticObject:
        case kTriggerObject:
            return static_cast<ColliderRecord*>(object->getUserPointer());
        default:
            return nullptr;
    }
}

void PhysicsWorld::CollectContacts() {
    for (auto& entry : pairs_) {
        entry.second.seen = false;
        entry.second.samples.clear();
    }
    auto velocityOf = [](const ColliderRecord* r) { return r->body ? r->body->stepVelocity : btVector3(0, 0, 0); };
    auto dynamicSide = [](const ColliderRecord* r) { return r->body && !r->body->rb->isKinematic(); };
    auto awake = [](const ColliderRecord* r) { return r->body && r->body->body && r->body->body->isActive(); };
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        ColliderRecord* last0 = nullptr;
        ColliderRecord* last1 = nullptr;
        PairState* current = nullptr;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderRecord* r0 = RecordOfPoint(o0, pt.m_index0);
            ColliderRecord* r1 = RecordOfPoint(o1, pt.m_index1);
            if (!r0 || !r1 || r0 == r1) continue;
            const bool trigger = r0->trigger || r1->trigger;
            const float distance = pt.getDistance();
            if (trigger ? distance > 0.0f : distance > kContactOffset) continue;
            // Contacts are reported only where something moves by itself.
            if (!trigger && !dynamicSide(r0) && !dynamicSide(r1)) continue;
            const bool swap = r0->order > r1->order;
            ColliderRecord* a = swap ? r1 : r0;
            ColliderRecord* b = swap ? r0 : r1;
            // The points of one manifold nearly always belong to one pair: look it up once.
            if (r0 != last0 || r1 != last1 || !current) {
                auto [it, inserted] = pairs_.try_emplace(PairKey{a->order, b->order});
                current = &it->second;
                last0 = r0;
                last1 = r1;
                if (inserted) {
                    current->a = a->collider;
                    current->b = b->collider;
                }
            }
            PairState& ps = *current;
            if (!ps.seen) {
                ps.seen = true;
                ps.asleep = !awake(a) && !awake(b);
                ps.trigger = trigger;
                ps.bodyA = a->body ? a->body->rb : nullptr;
                ps.bodyB = b->body ? b->body->rb : nullptr;
                ps.relativeVelocity = velocityOf(b) - velocityOf(a);
            }
            if (!trigger) {
                // Bullet's normal points from body1 toward body0.
                const btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
                const btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
                ps.samples.push_back(ContactSample{point, normal, normal * pt.m_appliedImpulse, distance});
            }
        }
    }
}

void PhysicsWorld::EndPairsOf(const ColliderRecord& record) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a == record.order || it->first.b == record.order) {
            if (it->second.entered && it->second.listened) {
                it->second.samples.clear();
                endedPairs_.push_back(std::move(it->second));
            }
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld::DispatchContacts() {
    struct Event {
        Phase phase;
        PairState pair;
    };
    std::vector<Event> events;
    for (PairState& ended : endedPairs_) events.push_back(Event{Phase::Exit, std::move(ended)});
    endedPairs_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& ps = it->second;
        if (!ps.seen) {
            if (ps.entered && ps.listened) {
                ps.samples.clear();
                events.push_back(Event{Phase::Exit, std::move(ps)});
            }
            it = pairs_.erase(it);
            continue;
        }
        // Nobody to tell: keep the pair's state, skip the call (and look again now and then, in case a
        // behaviour was added mid-contact).
        if (ps.entered && !ps.listened) {
            if (stepCount_ % 10 == 0)
                ps.listened = HasListener(ps.a.Get(), ps.bodyA.Get()) || HasListener(ps.b.Get(), ps.bodyB.Get());
            if (!ps.listened) {
                ++it;
                continue;
            }
        }
        if (!ps.entered) {
            ps.entered = true;
            ps.listened = HasListener(ps.a.Get(), ps.bodyA.Get()) || HasListener(ps.b.Get(), ps.bodyB.Get());
            if (!ps.listened) {
                ++it;
                continue;
            }
            events.push_back(Event{Phase::Enter, ps});
        } else if (!ps.asleep) {
            // Sleeping bodies stay in touch without being told every step.
            events.push_back(Event{Phase::Stay, ps});
        }
        ++it;
    }
    if (events.empty()) return;
    // Trigger calls first, then contact calls, each in pair order.
    std::stable_partition(events.begin(), events.end(), [](const Event& e) { return e.pair.trigger; });

    for (const Event& e : events) {
        Collider* a = e.pair.a.Get();
        Collider* b = e.pair.b.Get();
        if (!a || !b) continue;
        RigidBody* bodyA = e.pair.bodyA.Get();
        RigidBody* bodyB = e.pair.bodyB.Get();
        if (e.pair.trigger) {
            const char* what = e.phase == Phase::Enter ? "OnTriggerEnter"
                               : e.phase == Phase::Stay ? "OnTriggerStay"
                                                        : "OnTriggerExit";
            auto call = [phase = e.phase](Collider& other) {
                return [o = &other, phase](Behaviour& target) {
                    if (phase == Phase::Enter)
                        target.OnTriggerEnter(*o);
                    else if (phase == Phase::Stay)
                        target.OnTriggerStay(*o);
                    else
                        target.OnTriggerExit(*o);
                };
            };
            DeliverToSide(*a, bodyA, what, call(*b));
            if ((b = e.pair.b.Get()) && (a = e.pair.a.Get())) DeliverToSide(*b, bodyB, what, call(*a));
            continue;
        }
        const char* what = e.phase == Phase::Enter ? "OnCollisionEnter"
                           : e.phase == Phase::Stay ? "OnCollisionStay"
                                                    : "OnCollisionExit";
        // a's view: normals toward a, b's velocity relative to a, impulses a received.
        Collision forA;
        Collision forB;
        btVector3 impulse(0, 0, 0);
        for (const ContactSample& s : e.pair.samples) {
            forA.mutableContacts().emplace_back(FromBt(s.point), FromBt(s.normal), s.separation, FromBt(s.impulse), a, b);
            forB.mutableContacts().emplace_back(FromBt(s.point), FromBt(-s.normal), s.separation, FromBt(-s.impulse), b,
                                                a);
            impulse += s.impulse;
        }
        const btVector3 relative = e.phase == Phase::Exit ? btVector3(0, 0, 0) : e.pair.relativeVelocity;
        forA.Assign(b, bodyB, FromBt(relative), FromBt(impulse));
        forB.Assign(a, bodyA, FromBt(-relative), FromBt(-impulse));
        auto call = [phase = e.phase](const Collision& c) {
            return [p = &c, phase](Behaviour& target) {
                if (phase == Phase::Enter)
                    target.OnCollisionEnter(*p);
                else if (phase == Phase::Stay)
                    target.OnCollisionStay(*p);
                else
                    target.OnCollisionExit(*p);
            };
        };
        DeliverToSide(*a, bodyA, what, call(forA));
        if ((b = e.pair.b.Get())) DeliverToSide(*b, e.pair.bodyB.Get(), what, call(forB));
    }
}

}  // namespace Engine::detail
