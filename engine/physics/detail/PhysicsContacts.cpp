// Contact and trigger tracking: which collider pairs touch after each step, and the enter, stay and exit
// calls on the behaviours of both sides (and of their bodies' objects when those differ).
//
// Only pairs with a listener on either side are collected: a behaviour that hears collisions or triggers on the
// collider's object or its body's object. Everything else that touches costs one look at its manifold. The
// buffers (pairs, their points, the step's calls and what they receive) are kept from step to step.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine::Detail {
namespace {

// Contacts this close count as touching (the shapes' contact offset).
constexpr float kContactOffset = 0.01f;

bool Hears(const Component* c) { return c->isBehaviour() && (c->EngineLoopMask() & LoopContact) != 0; }

bool HasContactCalls(const GameObject* go) {
    if (!go) return false;
    for (const Component* c : go->components())
        if (Hears(c)) return true;
    return false;
}

}  // namespace

template <typename Call>
void PhysicsWorld::DeliverTo(GameObject* go, const char* what, const Call& call) {
    if (!go || !go->activeInHierarchy()) return;
    // Kept apart from the object's list, which a call may change.
    const std::size_t start = deliverScratch_.size();
    for (Component* c : go->components())
        if (Hears(c)) deliverScratch_.emplace_back(static_cast<Behaviour*>(c));
    for (std::size_t i = start; i < deliverScratch_.size(); ++i) {
        Behaviour* b = deliverScratch_[i].Get();
        if (!b || !b->gameObject() || !b->gameObject()->activeInHierarchy()) continue;
        GuardedCall(b, what, [&] { call(*b); });
    }
    deliverScratch_.resize(start);
}

// The object of the collider, then its body's object when that is another one.
template <typename Call>
void PhysicsWorld::DeliverToSide(Collider& self, RigidBody* body, const char* what, const Call& call) {
    GameObject* own = self.gameObject();
    DeliverTo(own, what, call);
    if (body && body->gameObject() != own) DeliverTo(body->gameObject(), what, call);
}

bool PhysicsWorld::Listens(ColliderRecord& r) {
    if (r.listenStep != stepCount_) {
        r.listenStep = stepCount_;
        const GameObject* own = r.collider->gameObject();
        const GameObject* bodyObject = r.body ? r.body->rb->gameObject() : nullptr;
        r.listens = HasContactCalls(own) || (bodyObject != own && HasContactCalls(bodyObject));
    }
    return r.listens;
}

bool PhysicsWorld::MayListen(btCollisionObject* object) {
    // The answer of this step is kept on the object itself (which the step has just touched), in its third user
    // index: the step's number, doubled, plus one when it listens.
    const int stamp = (stepCount_ & 0x3fffffff) << 1;
    const int kept = object->getUserIndex3();
    if ((kept & ~1) == stamp) return (kept & 1) != 0;
    const bool listens = MayListenNow(object);
    object->setUserIndex3(stamp | (listens ? 1 : 0));
    return listens;
}

bool PhysicsWorld::MayListenNow(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
        case kBodyObject: {
            auto* b = static_cast<BodyRecord*>(object->getUserPointer());
            if (b->listenStep != stepCount_) {
                b->listenStep = stepCount_;
                // Each collider's answer takes in the body's own object.
                b->listens = b->children.empty() && HasContactCalls(b->rb->gameObject());
                for (ColliderRecord* c : b->children) b->listens = Listens(*c) || b->listens;
            }
            return b->listens;
        }
        case kStaticObject:
        case kTriggerObject:
            return Listens(*static_cast<ColliderRecord*>(object->getUserPointer()));
        default:
            return false;
    }
}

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
        if (!MayListen(const_cast<btCollisionObject*>(o0)) && !MayListen(const_cast<btCollisionObject*>(o1))) continue;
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
            if (!Listens(*r0) && !Listens(*r1)) continue;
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
            if (it->second.entered) {
                it->second.samples.clear();
                endedPairs_.push_back(std::move(it->second));
            }
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld::QueueContactEvent(ContactPhase phase, const PairState& pair) {
    if (eventCount_ == events_.size()) events_.emplace_back();
    ContactEvent& e = events_[eventCount_++];
    e.phase = phase;
    e.pair = pair;  // into the buffer the slot kept from earlier steps
}

void PhysicsWorld::DispatchContacts() {
    eventCount_ = 0;
    for (PairState& ended : endedPairs_) QueueContactEvent(ContactPhase::Exit, ended);
    endedPairs_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& ps = it->second;
        if (!ps.seen) {
            if (ps.entered) {
                ps.samples.clear();
                QueueContactEvent(ContactPhase::Exit, ps);
            }
            it = pairs_.erase(it);
            continue;
        }
        if (!ps.entered) {
            ps.entered = true;
            QueueContactEvent(ContactPhase::Enter, ps);
        } else if (!ps.asleep) {
            // Sleeping bodies stay in touch without being told every step.
            QueueContactEvent(ContactPhase::Stay, ps);
        }
        ++it;
    }
    // Trigger calls first, then contact calls, each in pair order.
    for (const bool triggers : {true, false}) {
        for (std::size_t i = 0; i < eventCount_; ++i) {
            if (events_[i].pair.trigger == triggers) Deliver(events_[i]);
        }
    }
}

void PhysicsWorld::Deliver(const ContactEvent& e) {
    Collider* a = e.pair.a.Get();
    Collider* b = e.pair.b.Get();
    if (!a || !b) return;
    RigidBody* bodyA = e.pair.bodyA.Get();
    RigidBody* bodyB = e.pair.bodyB.Get();
    const ContactPhase phase = e.phase;
    if (e.pair.trigger) {
        const char* what = phase == ContactPhase::Enter  ? "OnTriggerEnter"
                           : phase == ContactPhase::Stay ? "OnTriggerStay"
                                                         : "OnTriggerExit";
        auto call = [phase](Collider& other) {
            return [o = &other, phase](Behaviour& target) {
                if (phase == ContactPhase::Enter)
                    target.OnTriggerEnter(*o);
                else if (phase == ContactPhase::Stay)
                    target.OnTriggerStay(*o);
                else
                    target.OnTriggerExit(*o);
            };
        };
        DeliverToSide(*a, bodyA, what, call(*b));
        if ((b = e.pair.b.Get()) && (a = e.pair.a.Get())) DeliverToSide(*b, bodyB, what, call(*a));
        return;
    }
    const char* what = phase == ContactPhase::Enter  ? "OnCollisionEnter"
                       : phase == ContactPhase::Stay ? "OnCollisionStay"
                                                     : "OnCollisionExit";
    // a's view: normals toward a, b's velocity relative to a, impulses a received.
    Collision& forA = collisionForA_;
    Collision& forB = collisionForB_;
    forA.mutableContacts().clear();
    forB.mutableContacts().clear();
    btVector3 impulse(0, 0, 0);
    for (const ContactSample& s : e.pair.samples) {
        forA.mutableContacts().emplace_back(FromBt(s.point), FromBt(s.normal), s.separation, FromBt(s.impulse), a, b);
        forB.mutableContacts().emplace_back(FromBt(s.point), FromBt(-s.normal), s.separation, FromBt(-s.impulse), b, a);
        impulse += s.impulse;
    }
    const btVector3 relative = phase == ContactPhase::Exit ? btVector3(0, 0, 0) : e.pair.relativeVelocity;
    forA.Assign(b, bodyB, FromBt(relative), FromBt(impulse));
    forB.Assign(a, bodyA, FromBt(-relative), FromBt(-impulse));
    auto call = [phase](const Collision& c) {
        return [p = &c, phase](Behaviour& target) {
            if (phase == ContactPhase::Enter)
                target.OnCollisionEnter(*p);
            else if (phase == ContactPhase::Stay)
                target.OnCollisionStay(*p);
            else
                target.OnCollisionExit(*p);
        };
    };
    DeliverToSide(*a, bodyA, what, call(forA));
    if ((b = e.pair.b.Get())) DeliverToSide(*b, e.pair.bodyB.Get(), what, call(forB));
}

}  // namespace Engine::Detail
