// Bodies: mass properties from the colliders, the compound, Bullet settings, poses.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Volume of a leaf shape, for sharing a body's mass among its colliders.
float ShapeVolume(const btCollisionShape& shape) {
    // Only the ratios between these volumes matter, since ComputeMass divides each by their sum.
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            const btVector3 h = box.getHalfExtentsWithMargin();
            return 8.0f * h.x() * h.y() * h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape&>(shape).getRadius();
            return 4.18879f * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const float r = capsule.getRadius();
            // A cylinder plus the two half-sphere ends: radius 0.5 and half height 1 give about
            // 1.571 + 0.524 = 2.094.
            return 3.14159265f * r * r * (2.0f * capsule.getHalfHeight()) + 4.18879f * r * r * r;
        }
        // Other shapes, such as hulls, count as half of their bounding box, taken in the shape's
        // own axes.
        default: {
            btVector3 lo, hi;
            shape.getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 d = hi - lo;
            return std::max(0.0f, d.x() * d.y() * d.z() * 0.5f);
        }
    }
}

float DampingPerSecond(float drag, float dt) {
    // Per step the velocity keeps max(0, 1 - drag dt); Bullet keeps (1 - d)^dt.
    if (drag <= 0.0f) return 0.0f;
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    // Once drag times dt reaches 1 the whole velocity goes in a single step, which Bullet does at
    // damping 1.
    if (keep <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

// Splits the mass over the colliders by volume, sums their inertia and finds the principal axes.
// The automatic values are stored even when custom ones are in force. comFrame, set last, is what
// RebuildBody places the collider shapes and the Bullet body by, so this has to run first.
void PhysicsWorld::ComputeMass(BodyRecord& b, btVector3& principalInertia) {
    RigidBody& rb = *b.rb;
    const float mass = rb.mass();
    // Children in the body's object frame.
    const btTransform bodyFrame = ObjectFrame(*rb.transform());
    const btTransform toBody = bodyFrame.inverse();
    std::vector<btTransform> frames;
    std::vector<float> volumes;
    float total = 0.0f;
    for (ColliderRecord* c : b.children) {
        frames.push_back(toBody * ObjectFrame(*c->collider->transform()) * c->local);
        const float v = ShapeVolume(*c->shape);
        volumes.push_back(v);
        total += v;
    }
    btVector3 center(0, 0, 0);
    if (total > 0.0f) {
        // Volume-weighted mean: volumes 1 and 3 at x = 0 and x = 4 put the centre at x = 3. With
        // no volume at all it stays at the object's origin.
        for (std::size_t i = 0; i < frames.size(); ++i) center += frames[i].getOrigin() * (volumes[i] / total);
    }
    b.autoCenter = Vec(center);
    const btVector3 com = rb.customCenterOfMass_ ? ToBt(rb.centerOfMass_) : center;

    // Inertia tensor about the centre of mass, in the body's object axes.
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (total > 0.0f) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const float m = mass * volumes[i] / total;
            btVector3 local;
            b.children[i]->shape->calculateLocalInertia(m, local);
            const btMatrix3x3& rot = frames[i].getBasis();
            btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
            // Turns the shape's own diagonal inertia into the body's axes before adding it.
            tensor = tensor + (rot * diag * rot.transpose());
            const btVector3 d = frames[i].getOrigin() - com;
            const float d2 = d.length2();
            // Parallel axis term for a part away from the centre of mass. Mass 2 at offset (0, 3,
            // 0) adds 18 about x and z and nothing about y. The offset is taken from com, so a
            // custom centre changes the inertia too.
            tensor = tensor + btMatrix3x3(m * (d2 - d.x() * d.x()), -m * d.x() * d.y(), -m * d.x() * d.z(),
                                          -m * d.y() * d.x(), m * (d2 - d.y() * d.y()), -m * d.y() * d.z(),
                                          -m * d.z() * d.x(), -m * d.z() * d.y(), m * (d2 - d.z() * d.z()));
        }
    } else {
        // Without any volume each axis gets the same moment (mass 6 gives 1), so the body can
        // still turn.
        const float i = mass / 6.0f;
        tensor = btMatrix3x3(i, 0, 0, 0, i, 0, 0, 0, i);
    }
    btMatrix3x3 axes = btMatrix3x3::getIdentity();
    btMatrix3x3 diagonal = tensor;
    // Leaves the principal moments on the diagonal and their axes, as seen from the body, in axes.
    // Bullet stores only a diagonal inertia, so the body frame must be turned to match it.
    diagonal.diagonalize(axes, 1e-6f, 32);
    btVector3 moments(diagonal[0][0], diagonal[1][1], diagonal[2][2]);
    btQuaternion axesRotation;
    axes.getRotation(axesRotation);
    // Tiny bodies or thin shapes: keep every axis turnable.
    const float floor = std::max(1e-6f, 1e-4f * mass);
    // For mass 1500 no moment falls below 0.15; under mass 0.01 the fixed limit of 1e-6 takes
    // over.
    moments.setMax(btVector3(floor, floor, floor));
    b.autoInertia = Vec(moments);
    b.autoInertiaRotation = FromBt(axesRotation);

    btQuaternion frameRotation = axesRotation;
    // Custom moments come with their own rotation and are used as given, without the lower limit
    // above.
    if (rb.customInertia_) {
        principalInertia = ToBt(rb.inertiaTensor_);
        frameRotation = ToBt(rb.inertiaRotation_);
    } else {
        principalInertia = moments;
    }
    // Object frame times comFrame gives the Bullet body's world transform; BodyPose undoes it.
    b.comFrame = btTransform(frameRotation, com);
}


// Builds the shape, mass and settings again from the current colliders. The btRigidBody is created
// once and then reused, so pointers to it stay good across rebuilds. The body is in the world
// afterwards, whether or not it was before.
void PhysicsWorld::RebuildBody(BodyRecord& b) {
    RigidBody& rb = *b.rb;
    const bool wasInWorld = b.inWorld;
    btVector3 velocity(0, 0, 0), angular(0, 0, 0);
    // An existing body carries its velocity over the rebuild. The first build takes the pending
    // velocities instead and clears them, so they are used once.
    if (b.body) {
        velocity = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
    } else {
        velocity = ToBt(rb.pendingVelocity_);
        angular = ToBt(rb.pendingAngularVelocity_);
        rb.pendingVelocity_ = Vector3::zero;
        rb.pendingAngularVelocity_ = Vector3::zero;
    }
    // Removal drops the broadphase proxy and the cached pairs, which belong to the old shape.
    RemoveBodyFromWorld(b);

    // The order decides each child's index in the compound and the order of the mass sums, so it
    // must not depend on when colliders were registered.
    std::sort(b.children.begin(), b.children.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
    std::sort(b.triggers.begin(), b.triggers.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
    std::sort(b.wheels.begin(), b.wheels.end(),
              [](const WheelRecord* x, const WheelRecord* y) { return x->collider->order < y->collider->order; });

    btVector3 inertia;
    ComputeMass(b, inertia);

    const btTransform bodyFrame = ObjectFrame(*rb.transform());
    // Maps world space into the centre-of-mass frame, in which the compound's children are placed.
    const btTransform toCom = (bodyFrame * b.comFrame).inverse();
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    int index = 0;
    int layers = 0;
    for (ColliderRecord* c : b.children) {
        // Must equal the position in b.children: RecordOfPoint uses the child index Bullet reports
        // to look the collider up there. Reordering children without a rebuild would credit
        // contacts to the wrong collider.
        c->childIndex = index++;
        // The compound only points at the child shapes; the collider records own them and have to
        // outlive it.
        b.compound->addChildShape(toCom * ObjectFrame(*c->collider->transform()) * c->local, c->shape.get());
        c->seenChange = c->collider->transform()->changeCount();
        layers |= 1 << c->layer;
    }
    // A single convex collider centred on the body stands in for the compound, so continuous collision works.
    b.direct = false;
    if (b.children.size() == 1 && b.children[0]->shape->isConvex()) {
        const btTransform& t = b.compound->getChildTransform(0);
        // Offset and turn must both be practically zero, because the lone shape is used without
        // its child transform. A custom centre of mass away from the collider therefore keeps the
        // compound. While direct is set, RecordOfPoint ignores the child index.
        b.direct = t.getOrigin().length2() < 1e-12f && t.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-6f;
    }
    for (ColliderRecord* c : b.triggers) layers |= 1 << c->layer;
    b.layerBits = layers;
    UpdateObjectFilter(b);

    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, b.compound.get(), inertia);
        b.body = std::make_unique<btRigidBody>(info);
        // Contact code gets from a Bullet object back to its record through this pointer, with
        // kBodyObject telling it the type, so the record must stay at its address while the body
        // exists.
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kBodyObject);
        b.body->setUserIndex2(-1);
    }
    // The previous compound was freed when the new one was made, so nothing between there and here
    // may use the body's shape.
    b.body->setCollisionShape(b.direct ? b.children[0]->shape.get() : static_cast<btCollisionShape*>(b.compound.get()));
    // Makes Bullet call the global contact-added callback for this body's contacts.
    b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    const btTransform world = bodyFrame * b.comFrame;
    b.body->setWorldTransform(world);
    b.body->setInterpolationWorldTransform(world);
    b.seenChange = rb.transform()->changeCount();
    ApplyBodySettings(b);
    if (!rb.isKinematic()) {
        // Comes after ApplyBodySettings, which sets the factors, so a carried velocity has no part
        // along a frozen axis. Kinematic bodies keep the zero velocity given there.
        b.body->setLinearVelocity(velocity * b.body->getLinearFactor());
        b.body->setAngularVelocity(angular * b.body->getAngularFactor());
    }

    // Wheels share the body's weight by where they sit around the centre of mass.
    if (!b.wheels.empty()) {
        std::vector<float> xs, zs, masses(b.wheels.size());
        // In the body's own axes (not the inertia axes), relative to the centre of mass.
        const btTransform toBody = bodyFrame.inverse();
        for (WheelRecord* w : b.wheels) {
            const Transform& t = *w->wheel->transform();
            const btVector3 p =
                toBody * ToBt(t.position() + t.rotation() * w->wheel->center()) - b.comFrame.getOrigin();
            xs.push_back(p.x());
            zs.push_back(p.z());
        }
        // Writes one share per wheel into masses, in the same order as b.wheels.
        SprungMasses(xs.data(), zs.data(), b.wheels.size(), rb.mass(), masses.data());
        for (std::size_t i = 0; i < b.wheels.size(); ++i) b.wheels[i]->wheel->sprungMass_ = masses[i];
    }
    (void)wasInWorld;
    AddBodyToWorld(b);
    // Joints on it hold frames relative to its centre of mass, which may have moved: rebuild them.
    for (auto& j : joints_) {
        if (j && (j->a == &b || j->b == &b)) {
            j->dirty = true;
            jointsDirty_ = true;
        }
    }
}


// Joins the masks of all layers found on the body's colliders and triggers. With layers 0 and 3,
// layerBits is 9 and the result is collideMask_[0] | collideMask_[3]. It covers the whole body: a
// layer passes if a single collider accepts it. A changed mask takes effect here only after
// another call.
void PhysicsWorld::UpdateObjectFilter(BodyRecord& b) {
    int collides = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (b.layerBits & (1 << layer)) collides |= static_cast<int>(collideMask_[layer]);
    b.collidesWith = collides;
}


// Needs the Bullet body and the automatic inertia from ComputeMass. Damping depends on stepDt_, so
// a new step length calls for applying the settings again. Also handles switching between
// kinematic and dynamic.
void PhysicsWorld::ApplyBodySettings(BodyRecord& b) {
    RigidBody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const float dt = stepDt_;
    btVector3 inertia;
    {
        // Principal moments as chosen in ComputeMass.
        inertia = rb.customInertia_ ? ToBt(rb.inertiaTensor_) : ToBt(b.autoInertia);
    }
    int flags = body.getCollisionFlags();
    if (rb.isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        auto* state = dynamic_cast<KinematicState*>(body.getMotionState());
        if (!state) {
            state = new KinematicState();
            // Set before the state is attached, because setMotionState reads it at once and would
            // otherwise move the body to the state's initial pose.
            state->target = body.getWorldTransform();
            body.setMotionState(state);  // reads the target back into the body
        }
        // An older state may hold an earlier target, which would pull the body back from where it
        // is now.
        state->target = body.getWorldTransform();
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        // Written before setMassProps, which changes the static bit in these same flags. Coming
        // from kinematic, this copy still has that bit set; writing it afterwards would turn the
        // body static again.
        body.setCollisionFlags(flags);
        if (body.getMotionState()) {
            // Bullet does not own motion states, so the kinematic one is freed here.
            delete body.getMotionState();
            body.setMotionState(nullptr);
        }
        body.setMassProps(rb.mass(), inertia);
        if (HasFlag(rb.constraints(), RigidbodyConstraints::FreezeLocalRotationZ)) {
            // No turn about the principal axis nearest the object's forward one: the solver holds the roll.
            const btVector3 forward = b.comFrame.getBasis().transpose() * btVector3(0, 0, 1);
            // Picks the principal axis with the largest share of forward: (0.1, 0, 0.99) gives
            // axis 2.
            const int axis = forward.absolute().maxAxis();
            btVector3 inverse = body.getInvInertiaDiagLocal();
            // Zero inverse inertia acts as infinite inertia. It has to follow setMassProps, which
            // overwrites the value, and precede updateInertiaTensor, which derives the world
            // tensor from it.
            inverse[axis] = 0.0f;
            body.setInvInertiaDiagLocal(inverse);
        }
        // Forced, since the plain setActivationState cannot leave DISABLE_DEACTIVATION, the state
        // a kinematic body was given.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    body.updateInertiaTensor();
    body.setDamping(DampingPerSecond(rb.drag(), dt), DampingPerSecond(rb.angularDrag(), dt));
    if (rb.useGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet turns this acceleration into a force with the current mass, so the mass must be
        // set by now.
        body.setGravity(ToBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    const RigidbodyConstraints c = rb.constraints();
    btVector3 linear(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
    btVector3 angular(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                      HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                      HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // The factors limit only what is applied from now on, so motion already present along a frozen
    // axis is taken out here.
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);

    // Reads the threshold as energy per unit mass, v * v / 2: 0.005 gives a speed of 0.1. The same
    // number serves for linear and angular speed.
    const float sleep = std::sqrt(2.0f * std::max(rb.sleepThreshold(), 0.0f));
    body.setSleepingThresholds(sleep, sleep);

    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && b.compound &&
        b.compound->getNumChildShapes() > 0) {
        // The thinnest side of any of its colliders: a move longer than half of it could pass something by.
        float smallest = 1e30f;
        for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
            btVector3 lo, hi;
            b.compound->getChildShape(i)->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 size = hi - lo;
            smallest = std::min({smallest, size.x(), size.y(), size.z()});
        }
        smallest = std::max(0.01f, smallest);
        // Half the thinnest side, squared: 0.4 gives 0.04, the square of a move of 0.2.
        b.sweepSquareMotion = 0.25f * smallest * smallest;
    } else {
        b.sweepSquareMotion = 0.0f;
    }
    // Our own sweep after the step, never Bullet's: its sweep stops at colliders of a body whose layer or pair
    // is filtered out below the body, and the body then hangs there at full speed.
    body.setCcdMotionThreshold(0.0f);
    body.setCcdSweptSphereRadius(0.0f);
}


// Does nothing if the body is already in. The group and mask given to Bullet accept everything
// from this side; the layer rules are in collidesWith. movers_ must list the same bodies as the
// world, so both change together here and in RemoveBodyFromWorld.
void PhysicsWorld::AddBodyToWorld(BodyRecord& b) {
    if (b.inWorld) return;
    world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    movers_.Insert(*b.body);
    // addRigidBody overwrites the gravity of bodies that should have none.
    if (!b.rb->useGravity()) b.body->setGravity(btVector3(0, 0, 0));
    b.inWorld = true;
}


void PhysicsWorld::RemoveBodyFromWorld(BodyRecord& b) {
    if (!b.inWorld) return;
    movers_.Remove(*b.body);
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
}


// Recovers the object's pose from the centre-of-mass pose. With the centre 1 above the origin and
// no rotation, a Bullet body at height 5 gives an object at height 4.
void PhysicsWorld::BodyPose(const BodyRecord& b, Vector3& position, Quaternion& rotation) const {
    const btTransform object = b.body->getWorldTransform() * b.comFrame.inverse();
    position = FromBt(object.getOrigin());
    rotation = FromBt(object.getRotation());
}


// Takes the object's pose, not that of the centre of mass, and leaves the velocities as they are.
void PhysicsWorld::TeleportBody(BodyRecord& b, const Vector3& position, const Quaternion& rotation) {
    const btTransform world = ToBt(position, rotation) * b.comFrame;
    b.body->setWorldTransform(world);
    b.body->setInterpolationWorldTransform(world);
    // Without this a kinematic body would return to its old target at the next step.
    if (auto* state = dynamic_cast<KinematicState*>(b.body->getMotionState())) state->target = world;
    // Only a body in the world has a broadphase box to refresh.
    if (b.inWorld) world_->updateSingleAabb(b.body.get());
    movers_.MarkMoved();
    b.body->activate(true);
    // Nothing to draw between: the body is where it was put.
    b.fromPosition = b.toPosition = position;
    b.fromRotation = b.toRotation = rotation;
    b.drawnChange = ~0ull;
}


// Records the rotation before the step for CapAngularVelocities to measure the tick's turn
// against, so it has to run first.
void PhysicsWorld::HoldLocalRotations() {
    for (auto& b : bodies_) {
        if (!b || !b->inWorld || b->rb->isKinematic()) continue;
        if (!HasFlag(b->rb->constraints(), RigidbodyConstraints::FreezeLocalRotationZ)) continue;
        const btTransform& pose = b->body->getWorldTransform();
        b->heldRotation = pose.getRotation();
        // Pushes given since the last tick carry no spin about the forward axis into this one.
        const btVector3 axis = (pose.getBasis() * b->comFrame.getBasis().transpose()).getColumn(2).normalized();
        const btVector3 spin = b->body->getAngularVelocity();
        // Subtracts the part along the axis: spin (0, 2, 3) about axis (0, 0, 1) becomes (0, 2,
        // 0).
        b->body->setAngularVelocity(spin - axis * spin.dot(axis));
    }
}

void PhysicsWorld::CapAngularVelocities() {
    for (auto& b : bodies_) {
        if (!b || !b->inWorld || b->rb->isKinematic()) continue;
        if (HasFlag(b->rb->constraints(), RigidbodyConstraints::FreezeLocalRotationZ)) {
            // Take the twist about the object's forward axis out of this tick's turn, and its spin with it.
            btTransform pose = b->body->getWorldTransform();
            // Undoing the inertia rotation gives the object's own axes in world space; column 2 is
            // its forward.
            const btVector3 axis = (pose.getBasis() * b->comFrame.getBasis().transpose()).getColumn(2).normalized();
            // World-space rotation from the held pose to the present one.
            const btQuaternion turn = pose.getRotation() * b->heldRotation.inverse();
            const btVector3 along = axis * btVector3(turn.x(), turn.y(), turn.z()).dot(axis);
            // Keeping only the vector part along the axis, with the same w, gives the twist once
            // normalized. Near zero length it has no defined direction, and the pose is left
            // alone.
            btQuaternion twist(along.x(), along.y(), along.z(), turn.w());
            if (twist.length2() > 1e-12f) {
                twist.normalize();
                // If the tick did nothing but roll the body, turn and twist cancel and the held
                // rotation returns.
                pose.setRotation((turn * twist.inverse() * b->heldRotation).normalized());
                b->body->setWorldTransform(pose);
                b->body->setInterpolationWorldTransform(pose);
            }
            const btVector3 spin = b->body->getAngularVelocity();
            b->body->setAngularVelocity(spin - axis * spin.dot(axis));
            // Later ticks measure from the corrected pose, so removed roll does not count again.
            b->heldRotation = pose.getRotation();
        }
        const float cap = b->rb->maxAngularVelocity();
        const btVector3 w = b->body->getAngularVelocity();
        const float len2 = w.length2();
        // Keeps the direction and shortens the length: speed 10 under a cap of 7 is scaled by 0.7.
        // A body at rest never gets here, so there is no division by zero.
        if (len2 > cap * cap) b->body->setAngularVelocity(w * (cap / std::sqrt(len2)));
    }
}


// Null without a record or before the first RebuildBody. The record keeps ownership, so callers
// must not delete the result.
btRigidBody* PhysicsWorld::BulletBody(const RigidBody& body) {
    BodyRecord* b = Record(body);
    return b ? b->body.get() : nullptr;
}


}  // namespace Engine::Detail
