/*
 * Ties the engine's colliders, rigid bodies and joints to Bullet objects through records kept in
 * slots, and drives Bullet through each simulation step. Register and change calls mostly mark
 * records dirty and queue them; Flush later turns the queues into shapes and objects, colliders
 * before bodies because placing a collider queues its body, and joints last. PhysicsStep then
 * copies outside changes into Bullet, feeds it the gathered forces, advances it and writes the
 * resulting poses to the transforms. Change counters saved on the way out keep those written poses
 * from being read as moves by game code in the next step. While Bullet runs it calls back into the
 * pair filters and the contact hook, which read the same records.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/MeshCache.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine::Detail {
namespace {

// Each world takes its own number and stamps it into the links of the components it registers, so
// a link left over from an earlier world fails the check in Record instead of indexing into the
// new world's slots.
std::atomic<std::uint32_t> g_nextSerial{1};
// The world the Bullet callbacks report to (one world lives at a time: the runtime's system).
PhysicsWorld* g_current = nullptr;

// Sizes at or below this count as zero in BuildShape, which then makes no shape.
constexpr float kMinExtent = 1e-6f;
// Compared with the number of colliders handled in one flush: 255 leave the trees alone, 256
// trigger the rebuild.
constexpr std::size_t kRebuildBroadphaseAfter = 256;

Vector3 Abs(const Vector3& v) { return Vector3(std::abs(v.x), std::abs(v.y), std::abs(v.z)); }

float MaxComponent(const Vector3& v) { return std::max({v.x, v.y, v.z}); }




}  // namespace

// Bullet asks this when the boxes of two objects start to overlap, before it creates the pair. A
// pair that already exists is not asked about again, which is why changes to layers or ignored
// pairs have to go through RefreshFilters.
struct PhysicsWorld::Filter final : btOverlapFilterCallback {
    PhysicsWorld* world;
    explicit Filter(PhysicsWorld* w) : world(w) {}

    // What the decision needs to know about one side. A body with several colliders leaves single
    // null, because no one collider can speak for it; the ignore check for those is made per child
    // in ChildPairFilter.
    struct Info {
        int layers = 0;
        int collides = 0;
        const BodyRecord* body = nullptr;
        const ColliderRecord* single = nullptr;
        bool detect = true;
        bool query = false;
    };

    // The user index says what the user pointer points to, so it has to be looked at before the
    // cast: a BodyRecord for bodies, a ColliderRecord for static colliders and triggers. Objects
    // with any other index count as queries and get no pairs.
    static Info Describe(const btCollisionObject* obj, const PhysicsWorld& w) {
        Info info;
        switch (obj->getUserIndex()) {
            case kBodyObject: {
                const auto* b = static_cast<const BodyRecord*>(obj->getUserPointer());
                info.layers = b->layerBits;
                info.collides = b->collidesWith;
                info.body = b;
                info.single = b->children.size() == 1 ? b->children[0] : nullptr;
                info.detect = b->rb->detectCollisions();
                break;
            }
            case kStaticObject:
            case kTriggerObject: {
                const auto* r = static_cast<const ColliderRecord*>(obj->getUserPointer());
                // Same layout as the masks in collideMask_: layer 3 becomes bit value 8.
                info.layers = 1 << r->layer;
                info.collides = static_cast<int>(w.collideMask_[r->layer]);
                info.body = r->body;
                info.single = r;
                // A trigger carried by a body follows that body's switch for detecting collisions.
                if (r->body) info.detect = r->body->rb->detectCollisions();
                break;
            }
            default:
                info.query = true;
                break;
        }
        return info;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const Info a = Describe(o0, *world);
        const Info b = Describe(o1, *world);
        if (a.query || b.query) return false;
        // Nothing happens between colliders that have no body at all, nor within one body.
        if (!a.body && !b.body) return false;
        // A trigger reports the body that carries it, so it does not pair with that body's own
        // solid shape.
        if (a.body == b.body) return false;
        if (!a.detect || !b.detect) return false;
        // The layer masks are changed in both directions at once, so testing one direction is
        // enough. A body with colliders on layers 2 and 5 has layer bits 4 | 32 = 36, so passing
        // here may mean that just one of them can collide; ChildPairFilter sorts that out.
        if ((a.collides & b.layers) == 0) return false;
        if (a.single && b.single && world->PairIgnored(*a.single, *b.single)) return false;
        return true;
    }
};

// --- lifetime -------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : serial_(g_nextSerial++) {
    // With all bits set, each layer collides with every layer until IgnoreLayerCollision clears a
    // bit.
    collideMask_.fill(0xffffffffu);
    BuildWorld();
}

// Takes things out in order of dependence while the Bullet world still exists: constraints first,
// since they refer to bodies, then bodies, then the separate collision objects. Only after that
// may the records and their shapes go.
PhysicsWorld::~PhysicsWorld() {
    for (auto& j : joints_)
        if (j && j->constraint) world_->removeConstraint(j->constraint.get());
    for (auto& b : bodies_)
        if (b && b->inWorld) world_->removeRigidBody(b->body.get());
    // A broadphase handle is the sign that an object is in the world; one without it has nothing
    // to remove.
    for (auto& c : colliders_)
        if (c && c->object && c->object->getBroadphaseHandle()) world_->removeCollisionObject(c->object.get());
    for (auto& b : bodies_) {
        if (b && b->body) {
            // Bullet does not own motion states, so they are deleted by hand, and the pointer is
            // cleared so that the body does not keep a dead one.
            delete b->body->getMotionState();
            b->body->setMotionState(nullptr);
        }
    }
    // If a newer world has taken over the global hooks, they belong to that one and stay.
    if (g_current == this) {
        g_current = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gContactAddedCallback = nullptr;
    }
    // The world holds plain pointers to the dispatcher, broadphase, solver and configuration and
    // uses them while it is torn down, so it goes before those members.
    world_.reset();
}

// Bullet's world does not own the parts passed to it, so each is kept in a member here. The order
// matters: the dispatcher needs the configuration, and the world needs all four.
void PhysicsWorld::BuildWorld() {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(gravity_));
    // With this off Bullet refreshes the bounds of active objects only, so whoever moves a static
    // object by hand must call updateSingleAabb, as SyncBeforeStep does.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<Filter>(this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // The final false asks for the call at the end of each internal tick rather than at its start.
    // The this pointer is what TickCallback gets back as the world's user info.
    world_->setInternalTickCallback(&PhysicsWorld::TickCallback, this, false);
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_numIterations = 10;
    info.m_restitutionVelocityThreshold = bounceThreshold;
    g_current = this;
    // These two hooks are globals of Bullet, not members of its world. A plain function has no
    // object to work with, so ChildPairFilter finds its world through g_current.
    gCompoundChildShapePairCallback = &PhysicsWorld::ChildPairFilter;
    gContactAddedCallback = &PhysicsWorld::ContactAdded;
}

// The live world is known from its own construction (components ask for it on every call).
PhysicsWorld& PhysicsWorld::Get() { return g_current ? *g_current : Runtime::GetOrCreateSystem<PhysicsWorld>(); }
// Unlike Get, this does not create a world: it returns null when there is none.
PhysicsWorld* PhysicsWorld::Find() { return g_current; }

// Forgets the tracked pairs; the records and the Bullet world stay as they are.
void PhysicsWorld::Reset() { pairs_.clear(); }

// --- records --------------------------------------------------------------------------------------------------

ColliderRecord* PhysicsWorld::Record(const Collider& collider) {
    const PhysicsLink& link = collider.link_;
    // Three things can make a link stale: another world issued it, its slot does not exist, or the
    // slot was emptied or given to another component. The last is caught below by comparing the
    // record's own pointer with the caller.
    if (link.world != serial_ || link.index >= colliders_.size()) return nullptr;
    ColliderRecord* r = colliders_[link.index].get();
    return r && r->collider == &collider ? r : nullptr;
}

BodyRecord* PhysicsWorld::Record(const RigidBody& body) {
    const PhysicsLink& link = body.link_;
    if (link.world != serial_ || link.index >= bodies_.size()) return nullptr;
    BodyRecord* r = bodies_[link.index].get();
    return r && r->rb == &body ? r : nullptr;
}

JointRecord* PhysicsWorld::Record(const Joint& joint) {
    const PhysicsLink& link = joint.link_;
    if (link.world != serial_ || link.index >= joints_.size()) return nullptr;
    JointRecord* r = joints_[link.index].get();
    return r && r->joint == &joint ? r : nullptr;
}

// Makes the record and queues it; the shape and the Bullet object come with the next Flush.
// Registering a collider that already has a record counts as a change to it, so no second slot is
// taken.
void PhysicsWorld::RegisterCollider(Collider& collider) {
    if (ColliderRecord* existing = Record(collider)) {
        ColliderChanged(collider);
        (void)existing;
        return;
    }
    std::uint32_t index;
    if (!freeColliders_.empty()) {
        index = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    // Slots are reused, so an index says nothing about age. This number grows with each
    // registration, of bodies too, and gives the flushes a repeatable order.
    record->order = nextOrder_++;
    record->layer = collider.gameObject()->layer();
    record->wheel = collider.shapeType() == ColliderShape::Wheel;
    ColliderRecord* r = record.get();
    colliders_[index] = std::move(record);
    collider.link_.world = serial_;
    collider.link_.index = index;
    r->dirty = true;
    dirtyColliders_.push_back(r);
    anyDirty_ = true;
}

// The record is freed at the end, so each place that holds a plain pointer to it must let go
// first: the tracked pairs, the Bullet objects, the lists of its body and the dirty queue. A
// collider without a valid record just has its link cleared.
void PhysicsWorld::UnregisterCollider(Collider& collider) {
    ColliderRecord* r = Record(collider);
    if (!r) {
        collider.link_.Clear();
        return;
    }
    EndPairsOf(*r);
    RemoveFromWorld(*r);
    if (r->body) {
        BodyRecord* b = r->body;
        std::erase(b->children, r);
        std::erase(b->triggers, r);
        auto it = std::find_if(b->wheels.begin(), b->wheels.end(), [r](WheelRecord* w) { return w->collider == r; });
        if (it != b->wheels.end()) b->wheels.erase(it);
        // The dirty flag also means that the body is already queued, so it enters the queue once
        // however many of its colliders change.
        if (!b->dirty) {
            b->dirty = true;
            dirtyBodies_.push_back(b);
        }
        anyDirty_ = true;
    }
    // The queue holds plain pointers; a left-over entry would be read by the next flush after the
    // record is gone.
    std::erase(dirtyColliders_, r);
    const std::uint32_t index = collider.link_.index;
    colliders_[index].reset();
    freeColliders_.push_back(index);
    collider.link_.Clear();
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    ColliderRecord* r = Record(collider);
    if (!r) return;
    if (!r->dirty) {
        r->dirty = true;
        dirtyColliders_.push_back(r);
    }
    anyDirty_ = true;
}

// As with colliders, a second registration is just a change. The body is built by the next Flush,
// after the colliders queued below have been attached to it again.
void PhysicsWorld::RegisterBody(RigidBody& body) {
    if (Record(body)) {
        BodyChanged(body);
        return;
    }
    std::uint32_t index;
    if (!freeBodies_.empty()) {
        index = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    auto record = std::make_unique<BodyRecord>();
    record->rb = &body;
    record->order = nextOrder_++;
    BodyRecord* b = record.get();
    bodies_[index] = std::move(record);
    body.link_.world = serial_;
    body.link_.index = index;
    dirtyBodies_.push_back(b);
    anyDirty_ = true;
    // Colliders below it that belong to another body (or none) now belong to this one.
    std::vector<Collider*> below;
    body.gameObject()->GetComponentsInChildren(below, false);
    for (Collider* c : below) ColliderChanged(*c);
    // Joints on this object or naming it may now be built.
    jointsDirty_ = true;
    for (auto& j : joints_)
        if (j) j->dirty = true;
}

// Takes the body apart from the outside in: joints, pairs, colliders, then the Bullet body and the
// record. The colliders stay registered and are queued, so the next flush attaches them to a body
// further up or makes them static.
void PhysicsWorld::UnregisterBody(RigidBody& body) {
    BodyRecord* b = Record(body);
    if (!b) {
        body.link_.Clear();
        return;
    }
    // Keep its velocity for the next time it enters the world.
    if (b->body && !b->rb->isKinematic()) {
        body.pendingVelocity_ = Vec(b->body->getLinearVelocity());
        body.pendingAngularVelocity_ = Vec(b->body->getAngularVelocity());
    }
    // Joints that use it lose their constraint until it is back.
    for (auto& j : joints_) {
        if (j && (j->a == b || j->b == b)) {
            // The constraint refers to the Bullet body, so it must leave the world and be
            // destroyed before that body goes. The joint record stays, marked dirty, so that it
            // can be built again.
            if (j->constraint) world_->removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
            j->dirty = true;
            jointsDirty_ = true;
        }
    }
    for (ColliderRecord* c : b->children) EndPairsOf(*c);
    DetachChildren(*b);
    RemoveBodyFromWorld(*b);
    if (b->body) {
        delete b->body->getMotionState();
        b->body->setMotionState(nullptr);
    }
    // This has to come after DetachChildren, because taking children out can queue this very body
    // again, and the queue would then hold a freed record.
    std::erase(dirtyBodies_, b);
    const std::uint32_t index = body.link_.index;
    bodies_[index].reset();
    freeBodies_.push_back(index);
    body.link_.Clear();
    anyDirty_ = true;
}

void PhysicsWorld::BodyChanged(RigidBody& body) {
    BodyRecord* b = Record(body);
    if (!b) return;
    if (!b->dirty) {
        b->dirty = true;
        dirtyBodies_.push_back(b);
    }
    anyDirty_ = true;
}

// Leaves the colliders without an owner and queues them. The first solid child removed makes
// RemoveFromWorld swap the compound and reset the child indexes of the others, so the rest pass
// through without repeating that work. The lists stay untouched until the loops are done.
void PhysicsWorld::DetachChildren(BodyRecord& b) {
    auto detach = [this](ColliderRecord* c) {
        RemoveFromWorld(*c);
        c->body = nullptr;
        c->childIndex = -1;
        if (!c->dirty) {
            c->dirty = true;
            dirtyColliders_.push_back(c);
        }
    };
    for (ColliderRecord* c : b.children) detach(c);
    for (ColliderRecord* c : b.triggers) detach(c);
    for (WheelRecord* w : b.wheels) {
        detach(w->collider);
        w->body = nullptr;
    }
    // The lists hold plain pointers, so clearing them frees nothing: wheel records belong to their
    // collider's record, and those belong to colliders_.
    b.children.clear();
    b.triggers.clear();
    b.wheels.clear();
    if (b.compound) {
        while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    }
    anyDirty_ = true;
}

// --- flush ----------------------------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
    if (!anyDirty_) return;
    // Cleared before the work starts, so a change marked during the flush raises it again and the
    // next call is not skipped.
    anyDirty_ = false;
    FlushColliders();
    FlushBodies();
    if (jointsDirty_) FlushJoints();
}

void PhysicsWorld::FlushColliders() {
    if (dirtyColliders_.empty()) return;
    std::vector<ColliderRecord*> work;
    // Swapping empties the queue first, so anything marked dirty while this batch is processed
    // lands in a fresh queue and does not disturb the loop.
    work.swap(dirtyColliders_);
    // Sorting by registration makes the result independent of the order in which changes came in.
    // It also puts repeated pointers side by side, which std::unique needs to drop them.
    std::sort(work.begin(), work.end(), [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
    work.erase(std::unique(work.begin(), work.end()), work.end());
    for (ColliderRecord* r : work) {
        if (!r->dirty) continue;
        r->dirty = false;
        RemoveFromWorld(*r);
        // The collider leaves its old body completely, even if it will end up on the same one,
        // because PlaceCollider adds it to the lists again. The wheel entry must go now, since
        // PlaceCollider frees the wheel record it points to.
        if (r->body) {
            BodyRecord* old = r->body;
            std::erase(old->children, r);
            std::erase(old->triggers, r);
            std::erase_if(old->wheels, [r](WheelRecord* w) { return w->collider == r; });
            if (!old->dirty) {
                old->dirty = true;
                dirtyBodies_.push_back(old);
            }
            r->body = nullptr;
        }
        r->layer = r->collider->gameObject()->layer();
        r->trigger = r->collider->isTrigger() && !r->wheel;
        // The order of these four calls matters: BuildShape picks a hull or a triangle tree
        // depending on the body found here, and PlaceCollider copies the friction and the shape
        // made by the two calls before it.
        ResolveAttachment(*r);
        UpdateMaterial(*r);
        BuildShape(*r);
        PlaceCollider(*r);
    }
    // Objects enter the broadphase tree one by one, and a city of them inserted in a row leaves it badly
    // shaped: rays walk several times the nodes they need. Rebuild it after a large batch, and once more
    // when Bullet has moved the still ones into its tree of fixed objects (again one by one, over its first
    // two steps).
    if (work.size() >= kRebuildBroadphaseAfter) {
        RebuildBroadphase();
        // PhysicsStep lowers this by one after each simulation, so the second rebuild follows the
        // third one from here. Another large batch in the meantime starts the count again.
        rebuildBroadphaseIn_ = 3;
    }
}

void PhysicsWorld::RebuildBroadphase() {
    // The cast holds because BuildWorld creates exactly this type.
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    // Top down to groups of 16 (Bullet's default of 128 spends 100 ms on a 20,000-box city for no faster rays).
    for (btDbvt& set : broadphase.m_sets) set.optimizeTopDown(16);
    // Bullet's own tidying of the fixed tree takes leaves out and puts them back one at a time, which
    // undoes the rebuild: it has nothing left to do.
    broadphase.m_fixedleft = 0;
}

// Picks the nearest body, starting at the collider's own object and walking up through its
// parents. A RigidBody without a record in this world is passed over and the search goes on above
// it; if none is found the collider is static.
void PhysicsWorld::ResolveAttachment(ColliderRecord& r) {
    r.body = nullptr;
    for (GameObject* go = r.collider->gameObject(); go; go = Detail::ParentObjectOf(go)) {
        if (RigidBody* rb = go->GetComponent<RigidBody>()) {
            if (BodyRecord* b = Record(*rb)) {
                r.body = b;
                return;
            }
        }
    }
}

// Carries no scale: a Bullet transform is meant for rotation and position, so BuildShape puts the
// scale into the shape's size and its offset instead.
btTransform PhysicsWorld::ObjectFrame(const Transform& t) const { return ToBt(t.position(), t.rotation()); }

// Fills r.shape and r.local, the offset of the shape from its object's frame. The old shape is
// freed straight away, so the collider must already be out of the world. On unusable input the
// shape stays null and degenerate is set, which makes PlaceCollider add nothing.
void PhysicsWorld::BuildShape(ColliderRecord& r) {
    r.shape.reset();
    r.shapeExtra.reset();
    r.degenerate = false;
    r.upright = false;
    r.local.setIdentity();
    Collider& c = *r.collider;
    const Vector3 scale = Abs(c.transform()->lossyScale());
    auto degenerate = [&](const char* why) {
        r.degenerate = true;
        // Logged once, not on each rebuild; the flag is lowered again when a shape is built.
        if (!r.zeroSizeLogged) {
            r.zeroSizeLogged = true;
            Log::Error("{} on \"{}\": {}; it takes no part in collisions until that changes", c.typeName(), c.name(),
                       why);
        }
    };
    // A wheel has no Bullet shape; PlaceCollider gives it a WheelRecord instead.
    if (r.wheel) return;

    if (auto* controller = dynamic_cast<CharacterController*>(&c)) {
        const float radius = controller->radius() * std::max(scale.x, scale.z);
        const float height = controller->height() * scale.y;
        if (radius <= kMinExtent) return degenerate("zero radius");
        r.upright = true;
        r.local.setOrigin(ToBt(Vector3::Scale(controller->center(), scale)));
        // Bullet's capsule height leaves out the two round ends: height 2 and radius 0.5 give a
        // middle part of 1. If the height is less than the diameter the middle becomes 0 and the
        // shape is a sphere.
        r.shape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
    } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        const Vector3 half = Vector3::Scale(Abs(box->size()), scale) * 0.5f;
        if (half.x <= kMinExtent || half.y <= kMinExtent || half.z <= kMinExtent) return degenerate("zero size");
        r.local.setOrigin(ToBt(Vector3::Scale(box->center(), scale)));
        auto shape = std::make_unique<btBoxShape>(ToBt(half));
        // A fixed margin would be thick compared with a thin box. With a smallest half extent of
        // 0.05 the margin is 0.2 * 0.05 = 0.01; from 0.2 upwards it stays at 0.04.
        shape->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
        r.shape = std::move(shape);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
        // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale
        // (1, 3, 2) becomes 1.5.
        const float radius = std::abs(sphere->radius()) * MaxComponent(scale);
        if (radius <= kMinExtent) return degenerate("zero radius");
        r.local.setOrigin(ToBt(Vector3::Scale(sphere->center(), scale)));
        r.shape = std::make_unique<btSphereShape>(radius);
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) {
        const int axis = capsule->direction();
        // The scale along the capsule stretches its height and the larger of the other two its
        // radius. Direction 1, scale (2, 3, 1), radius 0.5 and height 2 give radius 1, height 6
        // and a middle part of 4.
        const float axisScale = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
        const float sideScale = axis == 0 ? std::max(scale.y, scale.z)
                                : axis == 1 ? std::max(scale.x, scale.z)
                                            : std::max(scale.x, scale.y);
        const float radius = std::abs(capsule->radius()) * sideScale;
        const float height = std::abs(capsule->height()) * axisScale;
        if (radius <= kMinExtent) return degenerate("zero radius");
        const float cylinder = std::max(0.0f, height - 2.0f * radius);
        r.local.setOrigin(ToBt(Vector3::Scale(capsule->center(), scale)));
        if (axis == 0)
            r.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (axis == 2)
            r.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        else
            r.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(&c)) {
        const auto& mesh = meshCollider->sharedMesh();
        if (!mesh) return degenerate("no mesh");
        if (scale.x <= kMinExtent || scale.y <= kMinExtent || scale.z <= kMinExtent) return degenerate("zero scale");
        // Bodies carry convex shapes only.
        const bool hull = meshCollider->convex() || r.body != nullptr;
        if (hull) {
            if (!meshCollider->convex() && r.body && !r.zeroSizeLogged) {
                Log::Warning("MeshCollider on \"{}\" belongs to a body but is not convex; its convex hull is used",
                             c.name());
            }
            const btConvexHullShape& source = MeshHull(*mesh);
            // The constructor copies the points, so this collider can set its own scale and margin
            // while the cached hull stays as it is for others. The stride is that of btVector3,
            // which is wider than three floats.
            auto shape = std::make_unique<btConvexHullShape>(&source.getUnscaledPoints()[0].getX(),
                                                             source.getNumPoints(), sizeof(btVector3));
            shape->setLocalScaling(ToBt(scale));
            shape->setMargin(0.01f);
            r.shape = std::move(shape);
        } else {
            btBvhTriangleMeshShape& tree = MeshTree(*mesh);
            if (scale.Equals(Vector3::one)) {
                // The shared tree under a shape of its own, without the scaling wrapper's cost per triangle.
                auto shape = std::make_unique<btBvhTriangleMeshShape>(tree.getMeshInterface(), true,
                                                                      tree.getLocalAabbMin(), tree.getLocalAabbMax(), false);
                // The tree is borrowed, not copied, so the cached one must outlive this shape. The
                // scaled wrapper below refers to the cached shape in the same way.
                shape->setOptimizedBvh(tree.getOptimizedBvh());
                shape->setMargin(tree.getMargin());
                r.shape = std::move(shape);
            } else {
                r.shape = std::make_unique<btScaledBvhTriangleMeshShape>(&tree, ToBt(scale));
            }
            MeshRays(*mesh);  // built now, not during the first query
        }
    } else {
        return degenerate("unknown collider kind");
    }
    r.zeroSizeLogged = false;
    // The way back from a shape to its collider. ChildPairFilter and ContactAdded depend on it,
    // because inside a compound the Bullet object identifies only the body.
    r.shape->setUserPointer(&r);
}

// Undoes PlaceCollider as far as Bullet is concerned, and can be called on a collider that was not
// placed. It does not touch r.body or the body's lists; the callers see to those.
void PhysicsWorld::RemoveFromWorld(ColliderRecord& r) {
    if (r.gridMesh) {
        std::erase(gridMeshes_, &r);
        r.gridMesh.reset();
    }
    if (r.object) {
        // PlaceCollider puts an object into one of these or the other; both must drop it before it
        // is freed.
        statics_.Remove(r);
        movers_.Remove(*r.object);
        if (r.object->getBroadphaseHandle()) world_->removeCollisionObject(r.object.get());
        r.object.reset();
    }
    if (r.body && r.childIndex >= 0) {
        // The body must not keep pointing at this shape: it leaves the world until it is rebuilt.
        BodyRecord* b = r.body;
        RemoveBodyFromWorld(*b);
        b->compound = std::make_unique<btCompoundShape>();
        b->direct = false;
        if (b->body) b->body->setCollisionShape(b->compound.get());
        // With the indexes reset, removing a sibling later skips this branch, so the body is taken
        // apart once for a whole batch.
        for (ColliderRecord* c : b->children) c->childIndex = -1;
        if (!b->dirty) {
            b->dirty = true;
            dirtyBodies_.push_back(b);
        }
        anyDirty_ = true;
    }
    r.childIndex = -1;
}

// For a built child the pose comes from the Bullet body, which is ahead of the transform until
// WriteBack has run. Colliders that are not children, and children not built yet, are placed from
// their transform.
btTransform PhysicsWorld::ColliderWorld(const ColliderRecord& r) const {
    if (r.body && r.body->direct && r.childIndex == 0 && r.body->body) return r.body->body->getWorldTransform();
    if (r.body && r.childIndex >= 0 && r.body->body && r.body->compound &&
        r.childIndex < r.body->compound->getNumChildShapes()) {
        return r.body->body->getWorldTransform() * r.body->compound->getChildTransform(r.childIndex);
    }
    // The object's rotation is left out, so an upright capsule stays vertical and its centre
    // offset does not swing round when the object turns.
    if (r.upright) return btTransform(btQuaternion::getIdentity(), ToBt(r.collider->transform()->position()) + r.local.getOrigin());
    return ObjectFrame(*r.collider->transform()) * r.local;
}

// There are three outcomes. A wheel becomes an entry on its body, a solid collider with a body
// joins that body's children and waits for the body's rebuild, and the rest get a collision object
// of their own. A wheel without a body gets nothing.
void PhysicsWorld::PlaceCollider(ColliderRecord& r) {
    if (r.wheel) {
        r.wheelState.reset();
        if (r.body) {
            r.wheelState = std::make_unique<WheelRecord>();
            WheelRecord* w = r.wheelState.get();
            // The cast holds because r.wheel was set from the collider's own shape type.
            w->wheel = static_cast<WheelCollider*>(r.collider);
            w->collider = &r;
            w->body = r.body;
            r.body->wheels.push_back(w);
            if (!r.body->dirty) {
                r.body->dirty = true;
                dirtyBodies_.push_back(r.body);
            }
        }
        return;
    }
    if (r.degenerate || !r.shape) return;
    if (r.body && !r.trigger) {
        r.body->children.push_back(&r);
        if (!r.body->dirty) {
            r.body->dirty = true;
            dirtyBodies_.push_back(r.body);
        }
        return;
    }
    // Static colliders and triggers are objects of their own.
    r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(r.shape.get());
    r.object->setUserPointer(&r);
    // Bullet calls the ContactAdded hook only for contacts where at least one object has this
    // flag. Without it Bullet would keep its own combined friction and bounce.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Contacts are still found, but they push nothing.
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (r.body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A trigger on a body moves with it, so it must not fall asleep and drop out of Bullet's
        // updates.
        r.object->setActivationState(DISABLE_DEACTIVATION);
        r.body->triggers.push_back(&r);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // Starting asleep keeps a fixed object out of the bounds refresh, which covers active
        // objects only.
        r.object->setActivationState(ISLAND_SLEEPING);
    }
    r.object->setCollisionFlags(flags);
    r.object->setUserIndex(r.trigger ? kTriggerObject : kStaticObject);
    r.object->setFriction(r.friction);
    r.object->setRestitution(r.restitution);
    r.object->setWorldTransform(ColliderWorld(r));
    // Saved at placement, so the next SyncBeforeStep does not take this first pose for a move.
    r.seenChange = r.collider->transform()->changeCount();
    // The group and mask let everything through on purpose: once an overlap filter callback is
    // set, Bullet leaves the decision to it.
    world_->addCollisionObject(r.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    r.object->setUserIndex2(-1);
    if (r.body) {
        movers_.Insert(*r.object);
    } else {
        btVector3 lo, hi;
        r.shape->getAabb(r.object->getWorldTransform(), lo, hi);
        statics_.Add(r, lo, hi);
    }
    const int type = r.shape->getShapeType();
    // Only MeshCollider produces these two shape types, so the cast below holds. Hulls do not get
    // here. The plain tree is used at scale one, hence the fixed (1, 1, 1).
    if (type == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE || type == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        r.gridMesh = static_cast<MeshCollider*>(r.collider)->sharedMesh();
        r.meshScale = type == TRIANGLE_MESH_SHAPE_PROXYTYPE
                          ? btVector3(1, 1, 1)
                          : static_cast<btScaledBvhTriangleMeshShape*>(r.shape.get())->getLocalScaling();
        gridMeshes_.push_back(&r);
    }
}

void PhysicsWorld::UpdateMaterial(ColliderRecord& r) {
    const PhysicMaterial* m = r.collider->sharedMaterial().get();
    const PhysicMaterial& use = m ? *m : PhysicMaterial::Default();
    r.friction = use.dynamicFriction();
    r.restitution = use.bounciness();
    r.frictionCombine = use.frictionCombine();
    r.bounceCombine = use.bounceCombine();
    // Keeps the assigned pointer, which is null when the default is in use, because that is what
    // SyncBeforeStep compares with. Storing the default's address would look like a change at each
    // step.
    r.materialSeen = m;
    r.materialVersion = use.version();
    // During a flush there is no object yet and PlaceCollider sets these values; this is for a
    // material that changes on a collider already in the world.
    if (r.object) {
        r.object->setFriction(r.friction);
        r.object->setRestitution(r.restitution);
    }
}

void PhysicsWorld::FlushBodies() {
    if (dirtyBodies_.empty()) return;
    std::vector<BodyRecord*> work;
    work.swap(dirtyBodies_);
    // Bodies are rebuilt in the order they were registered, whatever order the changes came in.
    std::sort(work.begin(), work.end(), [](const BodyRecord* a, const BodyRecord* b) { return a->order < b->order; });
    work.erase(std::unique(work.begin(), work.end()), work.end());
    for (BodyRecord* b : work) {
        if (!b->dirty) continue;
        b->dirty = false;
        RebuildBody(*b);
    }
}

void PhysicsWorld::RefreshFilters(btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    // Out and back in, so every pair it is part of goes through the filter again.
    if (auto* body = btRigidBody::upcast(object)) {
        world_->removeRigidBody(body);
        world_->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        const auto* record = static_cast<const BodyRecord*>(body->getUserPointer());
        // Adding a dynamic body gives it the world's gravity again, so one that does without must
        // have it set back to zero.
        if (record && !record->rb->useGravity()) body->setGravity(btVector3(0, 0, 0));
    } else {
        world_->removeCollisionObject(object);
        world_->addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

// --- settings -------------------------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (auto& b : bodies_) {
        if (b && b->body && b->rb->useGravity()) {
            b->body->setGravity(ToBt(g));
            // A sleeping body would otherwise hang where it rests until something else woke it.
            b->body->activate();
        }
    }
}

// Layers must lie in 0 to 31, as they are shift counts for a 32-bit mask. Both masks change
// together: ignoring 2 and 5 clears bit 5 in mask 2 and bit 2 in mask 5. Passing the same layer
// twice turns off collisions within it.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    const std::uint32_t bitB = 1u << b, bitA = 1u << a;
    if (ignore) {
        collideMask_[a] &= ~bitB;
        collideMask_[b] &= ~bitA;
    } else {
        collideMask_[a] |= bitB;
        collideMask_[b] |= bitA;
    }
    // Pairs made under the old masks go only when their objects are put back in, so this visits
    // each object in the world and costs far more than the mask change itself.
    for (auto& body : bodies_) {
        if (!body) continue;
        UpdateObjectFilter(*body);
        if (body->inWorld) RefreshFilters(body->body.get());
    }
    for (auto& c : colliders_)
        if (c && c->object) RefreshFilters(c->object.get());
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

namespace {
// Gives one key for both orders: (7, 3) and (3, 7) both put 3 in the upper half and 7 in the
// lower.
std::uint64_t PairId(int a, int b) {
    const std::uint32_t lo = static_cast<std::uint32_t>(std::min(a, b));
    const std::uint32_t hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}
}  // namespace

// The pair is stored by instance ID, not by record, so it can be set before either collider is
// registered and it outlasts a rebuild.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    const std::uint64_t id = PairId(a.GetInstanceID(), b.GetInstanceID());
    if (ignore)
        ignoredPairs_.insert(id);
    else
        ignoredPairs_.erase(id);
    // Pending changes first, so the objects and bodies looked up below are the current ones.
    Flush();
    for (Collider* c : {&a, &b}) {
        ColliderRecord* r = Record(*c);
        if (!r) continue;
        if (r->object) RefreshFilters(r->object.get());
        // A solid child has no object of its own, so its whole body is filtered again.
        if (r->body && r->body->inWorld) RefreshFilters(r->body->body.get());
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return ignoredPairs_.count(PairId(a.GetInstanceID(), b.GetInstanceID())) != 0;
}

bool PhysicsWorld::PairIgnored(const ColliderRecord& a, const ColliderRecord& b) const {
    // Spares the key and the lookup for each pair as long as nothing is ignored.
    if (ignoredPairs_.empty()) return false;
    return ignoredPairs_.count(PairId(a.collider->GetInstanceID(), b.collider->GetInstanceID())) != 0;
}

// Bullet asks this for pairs of child shapes when a compound is involved. Filter judged the body
// as a whole; here the layers and ignored pairs are checked for the two colliders themselves. A
// shape with no record behind it is let through.
bool PhysicsWorld::ChildPairFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
    const PhysicsWorld* w = g_current;
    if (!w) return true;
    const auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
    if (!a || !b) return true;
    if (!w->LayersCollide(a->layer, b->layer)) return false;
    return !w->PairIgnored(*a, *b);
}

// Replaces the friction and bounce that Bullet combined with the result of the engine's combine
// rules. A side with no record uses the default material.
bool PhysicsWorld::ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                const btCollisionObjectWrapper* w1, int, int) {
    auto record = [](const btCollisionObjectWrapper* w) -> const ColliderRecord* {
        // The shape comes first because it names the exact child of a compound. In a triangle mesh
        // the shape here is a temporary single triangle without a user pointer, so the collider is
        // then found through the object.
        if (const void* p = w->getCollisionShape()->getUserPointer()) return static_cast<const ColliderRecord*>(p);
        const btCollisionObject* o = w->getCollisionObject();
        if (o->getUserIndex() == kStaticObject || o->getUserIndex() == kTriggerObject)
            return static_cast<const ColliderRecord*>(o->getUserPointer());
        return nullptr;
    };
    const ColliderRecord* a = record(w0);
    const ColliderRecord* b = record(w1);
    const PhysicMaterial& def = PhysicMaterial::Default();
    const float fa = a ? a->friction : def.dynamicFriction();
    const float fb = b ? b->friction : def.dynamicFriction();
    const float ra = a ? a->restitution : def.bounciness();
    const float rb = b ? b->restitution : def.bounciness();
    const auto fca = a ? a->frictionCombine : def.frictionCombine();
    const auto fcb = b ? b->frictionCombine : def.frictionCombine();
    const auto bca = a ? a->bounceCombine : def.bounceCombine();
    const auto bcb = b ? b->bounceCombine : def.bounceCombine();
    cp.m_combinedFriction = PhysicMaterial::Combine(fa, fca, fb, fcb);
    cp.m_combinedRestitution = PhysicMaterial::Combine(ra, bca, rb, bcb);
    return true;
}

void PhysicsWorld::TickCallback(btDynamicsWorld* world, btScalar) {
    auto* self = static_cast<PhysicsWorld*>(world->getWorldUserInfo());
    if (self) self->CapAngularVelocities();
}

// --- step -----------------------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // Brings Bullet up to date with the changes of game code without advancing time.
    Flush();
    SyncBeforeStep();
}

// Finds changes by comparing saved values with current ones: layer, material pointer and version,
// and the transform's change count. Untouched objects therefore cost a few comparisons and no
// Bullet calls.
void PhysicsWorld::SyncBeforeStep() {
    // Layers and materials changed by game code.
    for (auto& c : colliders_) {
        if (!c) continue;
        ColliderRecord& r = *c;
        const int layer = r.collider->gameObject()->layer();
        if (layer != r.layer) {
            r.layer = layer;
            if (r.body) {
                int layers = 0;
                // The bits are gathered anew from all solid and trigger colliders instead of
                // clearing the old one, since another collider may still be on that layer.
                for (ColliderRecord* child : r.body->children) layers |= 1 << child->layer;
                for (ColliderRecord* t : r.body->triggers) layers |= 1 << t->layer;
                r.body->layerBits = layers;
                UpdateObjectFilter(*r.body);
                if (r.body->inWorld) RefreshFilters(r.body->body.get());
            }
            if (r.object) RefreshFilters(r.object.get());
        }
        const PhysicMaterial* m = r.collider->sharedMaterial().get();
        // The pointer shows that another material was assigned, the version that the same one was
        // edited.
        if (m != r.materialSeen || (m && m->version() != r.materialVersion)) {
            UpdateMaterial(r);
            // Contact points keep the surface they were made with: start them afresh.
            if (r.object) RefreshFilters(r.object.get());
            if (r.body && r.body->inWorld) RefreshFilters(r.body->body.get());
        }
    }
    // Must come before the pose passes, which use Bullet bodies and child indexes that a rebuild
    // replaces.
    Flush();

    // Bodies moved by game code are teleported; kinematic bodies get their new target.
    for (auto& bp : bodies_) {
        if (!bp || !bp->inWorld) continue;
        BodyRecord& b = *bp;
        RigidBody& rb = *b.rb;
        const Transform& t = *rb.transform();
        const bool moved = t.changeCount() != b.seenChange;
        if (rb.isKinematic()) {
            auto* state = static_cast<KinematicState*>(b.body->getMotionState());
            Vector3 p = t.position();
            Quaternion q = t.rotation();
            // A requested move wins over the transform, separately for position and rotation, so
            // one can come from the request and the other from the transform.
            if (b.hasMovePosition) p = b.movePosition;
            if (b.hasMoveRotation) q = b.moveRotation;
            if (moved || b.hasMovePosition || b.hasMoveRotation) {
                if (IsFinite(p) && IsFinite(q)) {
                    // Bullet places a body by its centre of mass, so the object's pose is
                    // multiplied by comFrame. The body is not moved here; its motion state gets
                    // the pose to reach.
                    state->target = ToBt(p, q.normalized()) * b.comFrame;
                    // WriteBack should write the transform only for a requested move. If game code
                    // moved the transform itself, it is already where it should be.
                    b.kinematicMoved = b.hasMovePosition || b.hasMoveRotation;
                } else {
                    Log::Error("RigidBody on \"{}\": non-finite pose refused", rb.name());
                }
            }
            // Dropped even when the pose was refused, so a bad request is reported once and not at
            // each step.
            b.hasMovePosition = b.hasMoveRotation = false;
            b.seenChange = t.changeCount();
        } else if (moved || b.hasMovePosition || b.hasMoveRotation) {
            Vector3 p = moved ? t.position() : Vector3();
            Quaternion q = moved ? t.rotation() : Quaternion();
            // If only one half was requested, the other comes from the simulation: a position
            // request alone keeps the body's present rotation.
            if (!moved) BodyPose(b, p, q);
            if (b.hasMovePosition) p = b.movePosition;
            if (b.hasMoveRotation) q = b.moveRotation;
            b.hasMovePosition = b.hasMoveRotation = false;
            if (IsFinite(p) && IsFinite(q)) {
                TeleportBody(b, p, q.normalized());
            } else {
                Log::Error("RigidBody on \"{}\": non-finite pose refused", rb.name());
            }
            b.seenChange = t.changeCount();
        }
        // Children that moved relative to the body.
        for (ColliderRecord* c : b.children) {
            // A collider on the body's own object never moves relative to it.
            if (c->collider->gameObject() == rb.gameObject()) continue;
            const std::uint64_t change = c->collider->transform()->changeCount();
            if (change == c->seenChange) continue;
            c->seenChange = change;
            // The child's pose as seen from the centre of mass. With the body at x = 10, a centre
            // of mass 0.5 further along x and the child at x = 12, the result is 1.5.
            const btTransform rel = (ObjectFrame(t) * b.comFrame).inverse() *
                                    ObjectFrame(*c->collider->transform()) * c->local;
            const btTransform& old = b.compound->getChildTransform(c->childIndex);
            // The counter can change while the relative pose does not, for instance when body and
            // child are moved together. The first limit is a squared length, so it stands for a
            // distance of 1e-5.
            if ((rel.getOrigin() - old.getOrigin()).length2() > 1e-10f ||
                rel.getRotation().angleShortestPath(old.getRotation()) > 1e-5f) {
                b.compound->updateChildTransform(c->childIndex, rel, true);
                if (b.direct) {
                    BodyChanged(*b.rb);  // no longer centred: back to a compound
                } else {
                    world_->updateSingleAabb(b.body.get());
                    movers_.MarkMoved();
                }
            }
        }
    }
    // Static colliders and triggers follow their transforms.
    for (auto& c : colliders_) {
        if (!c || !c->object) continue;
        ColliderRecord& r = *c;
        const std::uint64_t change = r.collider->transform()->changeCount();
        if (change == r.seenChange) continue;
        // Saved before the check below, so a bad position is reported once per change while the
        // object keeps its last good pose.
        r.seenChange = change;
        const btTransform pose = ColliderWorld(r);
        if (!IsFinite(pose.getOrigin())) {
            Log::Error("{} on \"{}\": non-finite position refused", r.collider->typeName(), r.collider->name());
            continue;
        }
        r.object->setWorldTransform(pose);
        world_->updateSingleAabb(r.object.get());
        ObjectMoved(r);
    }
}

// Keeps the lookup structures in step with a moved object. One on a body just marks the movers as
// out of date; a static one gets its new box right away.
void PhysicsWorld::ObjectMoved(ColliderRecord& r) {
    if (r.body) {
        movers_.MarkMoved();
        return;
    }
    btVector3 lo, hi;
    r.shape->getAabb(r.object->getWorldTransform(), lo, hi);
    statics_.Update(r, lo, hi);
}

// Hands Bullet the forces and impulses gathered since the last step. Only a non-zero sum wakes a
// body, so idle ones can stay asleep. Kinematic bodies ignore theirs, but the sums are cleared for
// them too, so nothing carries over if they turn dynamic.
void PhysicsWorld::ApplyPending(float) {
    BeginStepMotion();
    for (auto& bp : bodies_) {
        if (!bp || !bp->inWorld) continue;
        BodyRecord& b = *bp;
        StepMotionOf(b);
        btRigidBody& body = *b.body;
        const bool pending = !b.force.isZero() || !b.torque.isZero() || !b.impulse.isZero() || !b.angularImpulse.isZero();
        if (!b.rb->isKinematic() && pending) {
            body.activate(true);
            body.applyCentralForce(b.force);
            body.applyTorque(b.torque);
            body.applyCentralImpulse(b.impulse);
            body.applyTorqueImpulse(b.angularImpulse);
        }
        b.force.setZero();
        b.torque.setZero();
        b.impulse.setZero();
        b.angularImpulse.setZero();
        // Taken after the impulses and before the solver, so it already includes the impulses; the
        // forces take effect during the simulation itself.
        b.stepVelocity = body.getLinearVelocity();
    }
}

void PhysicsWorld::PhysicsStep(float dt) {
    // Written this way round so that a NaN is turned away along with zero and negative values.
    if (!(dt > 0.0f)) return;
    if (std::abs(dt - stepDt_) > 1e-7f) {
        // Damping is expressed per step: a new step length changes it.
        stepDt_ = dt;
        for (auto& b : bodies_)
            if (b && b->body) ApplyBodySettings(*b);
    }
    stepping_ = true;
    // Comes before ApplyPending, because the flush inside it may bring bodies into the world that
    // have forces waiting.
    SyncBeforeStep();
    ApplyPending(dt);
    StepSpringJoints(dt);
    StepCharacterJoints();
    StepWheels(dt);
    // Copied at each step, so a changed threshold takes effect without building the world again.
    world_->getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold;
    HoldLocalRotations();
    // With zero as the maximum number of substeps Bullet advances by exactly dt in one go, with no
    // time left over and no interpolated poses.
    world_->stepSimulation(dt, 0, dt);
    if (rebuildBroadphaseIn_ > 0 && --rebuildBroadphaseIn_ == 0) RebuildBroadphase();
    ++stepCount_;
    EndContinuousSweeps();
    AfterJoints(dt);
    movers_.MarkMoved();
    WriteBack();
    AfterStepPoses();
    stepping_ = false;
    // Contacts come last, when the transforms hold the new poses and stepping_ is off again.
    CollectContacts();
    DispatchContacts();
}

void PhysicsWorld::WriteBack() {
    // Parents before children, so a child body's world pose is set after its parent moved it; bodies at one
    // depth in the order of their slots.
    moving_.clear();
    bool nested = false;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodyRecord* b = bodies_[i].get();
        // Takes the dynamic bodies that are awake, plus kinematic ones that had a move requested.
        // Sleeping bodies keep the pose written earlier.
        if (!b || !b->inWorld || !((!b->rb->isKinematic() && b->body->isActive()) || b->kinematicMoved)) continue;
        int depth = 0;
        for (const Transform* t = b->rb->transform()->parent(); t; t = t->parent()) ++depth;
        nested = nested || depth > 0;
        moving_.push_back({depth, i, b});
    }
    // If no body has a parent transform, the list is already in slot order and needs no sort.
    if (nested) {
        std::sort(moving_.begin(), moving_.end(), [](const MovingBody& x, const MovingBody& y) {
            return x.depth != y.depth ? x.depth < y.depth : x.slot < y.slot;
        });
    }
    for (const MovingBody& m : moving_) {
        Vector3 p;
        Quaternion q;
        BodyPose(*m.body, p, q);
        m.body->rb->transform()->SetPositionAndRotation(p, q);
    }
    // A second pass, so the counts are read after all poses are written. Otherwise a change made
    // by this method could look like a move by game code and teleport the body at the next step.
    for (const MovingBody& m : moving_) {
        m.body->seenChange = m.body->rb->transform()->changeCount();
        m.body->kinematicMoved = false;
    }
}

Bounds PhysicsWorld::ColliderBounds(ColliderRecord& r) {
    // Without a usable shape, as for wheels and degenerate colliders, the result is a box of zero
    // size at the object's position.
    if (!r.shape || r.degenerate) return Bounds(r.collider->transform()->position(), Vector3::zero);
    btVector3 lo, hi;
    r.shape->getAabb(ColliderWorld(r), lo, hi);
    Bounds b;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

}  // namespace Engine::Detail
