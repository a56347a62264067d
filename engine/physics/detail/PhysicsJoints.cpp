// Joints: one Bullet 6-DoF spring constraint per fixed, hinge or character joint (the connected body, or the
// world, on side A; the joint's own body on side B), and a force element for spring joints.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Index of the first angular axis in Bullet's six: 0 to 2 are linear, 3 to 5 angular. The limit,
// motor and spring setters take this numbering, while getAngle and getAxis count the angular axes
// from 0.
constexpr int kAngularX = 3;

// Builds a right-handed frame with x along the axis and y the part of secondary perpendicular to
// it. Axis (1,0,0) with secondary (1,1,0) gives y = (0,1,0) and z = (0,0,1). A zero axis falls
// back to x.
btMatrix3x3 JointBasis(const btVector3& axis, const btVector3& secondary) {
    btVector3 x = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
    btVector3 y = secondary - x * x.dot(secondary);
    // A secondary parallel to the axis leaves nothing to normalize, so up is tried, then forward.
    // For axis (0,1,0) up vanishes as well and (0,0,1) is taken; no axis is parallel to both.
    if (y.length2() < 1e-8f) {
        y = btVector3(0, 1, 0) - x * x.y();
        if (y.length2() < 1e-8f) y = btVector3(0, 0, 1) - x * x.z();
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // The constructor reads row by row, so this order puts x, y and z in the columns.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

float Rad(float degrees) { return degrees * Mathf::Deg2Rad; }

// Pose of a body's object (Bullet's pose is that of its centre of mass).
btTransform ObjectWorld(const BodyRecord& b) { return b.body->getWorldTransform() * b.comFrame.inverse(); }

}  // namespace

// Registering twice is harmless: a joint that already has a record is just marked for rebuilding.
// No Bullet object is made here; FlushJoints does that once the bodies are in the world.
void PhysicsWorld::RegisterJoint(Joint& joint) {
    if (JointRecord* r = Record(joint)) {
        r->dirty = true;
        jointsDirty_ = anyDirty_ = true;
        return;
    }
    std::uint32_t index;
    if (!freeJoints_.empty()) {
        // Reuse emptied slots. The other records must keep their index, because each joint's link
        // stores it.
        index = freeJoints_.back();
        freeJoints_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(joints_.size());
        joints_.emplace_back();
    }
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    record->order = nextOrder_++;
    joints_[index] = std::move(record);
    joint.link_.world = serial_;
    joint.link_.index = index;
    jointsDirty_ = anyDirty_ = true;
}

// The constraint leaves the Bullet world before its record is destroyed, since the world holds a
// plain pointer to it. The slot is emptied rather than erased, so other joints' indices stay
// valid.
void PhysicsWorld::UnregisterJoint(Joint& joint) {
    JointRecord* r = Record(joint);
    if (r) {
        if (r->constraint) world_->removeConstraint(r->constraint.get());
        joints_[joint.link_.index].reset();
        freeJoints_.push_back(joint.link_.index);
    }
    joint.link_.Clear();
}

// With rebuild, the attachment frames are captured again from the current poses, which also moves
// the zero of the joint's angles. Without it the frames are kept, but FlushJoints still recreates
// the constraint with the new settings.
void PhysicsWorld::JointChanged(Joint& joint, bool rebuild) {
    JointRecord* r = Record(joint);
    if (!r) return;
    if (rebuild) r->framesValid = false;
    r->dirty = true;
    jointsDirty_ = anyDirty_ = true;
}

// Turns each dirty record into a live constraint: find the bodies, capture the frames if they are
// stale, drop the old constraint, then build and add a new one. Spring joints stop after the
// frames.
void PhysicsWorld::FlushJoints() {
    jointsDirty_ = false;
    for (auto& jp : joints_) {
        if (!jp || !jp->dirty) continue;
        JointRecord& r = *jp;
        Joint& joint = *r.joint;
        RigidBody* own = joint.GetComponent<RigidBody>();
        if (!own) {
            // Reported once per record. Clearing dirty keeps later flushes from trying again until
            // the joint is registered or changed anew.
            if (!r.errorLogged) {
                r.errorLogged = true;
                Log::Error("{} on \"{}\" needs a RigidBody on the same object; it does nothing", joint.typeName(),
                           joint.name());
            }
            r.dirty = false;
            continue;
        }
        BodyRecord* b = Record(*own);
        RigidBody* connected = joint.connectedBody();
        BodyRecord* a = connected ? Record(*connected) : nullptr;
        // The record's own dirty flag stays set here, so a later pass over the joints tries it
        // again.
        if (!b || !b->inWorld || (connected && (!a || !a->inWorld))) continue;  // wait for the bodies
        if (a == b) {
            if (!r.errorLogged) {
                r.errorLogged = true;
                Log::Error("{} on \"{}\" is connected to its own body; it does nothing", joint.typeName(), joint.name());
            }
            r.dirty = false;
            continue;
        }
        r.dirty = false;
        // The frames are relative to particular bodies, so a change of either body makes them
        // meaningless.
        if (r.a != a || r.b != b) r.framesValid = false;
        r.a = a;
        r.b = b;
        // Both frames are taken from one world basis at this moment, so the present relative
        // rotation becomes angle zero.
        if (!r.framesValid) {
            const Transform& t = *joint.transform();
            const btVector3 anchor = ToBt(t.TransformPoint(joint.anchor()));
            btVector3 secondary = ToBt(t.rotation() * Vector3::up);
            // The swing axis becomes the frame's y axis, which makes swing1 the second angular
            // axis and swing2 the third.
            if (auto* cj = dynamic_cast<CharacterJoint*>(&joint)) secondary = ToBt(t.rotation() * cj->swingAxis());
            const btMatrix3x3 basis = JointBasis(ToBt(t.rotation() * joint.axis()), secondary);
            const btTransform jointWorld(basis, anchor);
            // Stored relative to the object rather than its centre of mass, so a different
            // comFrame needs just a new constraint, not a new capture.
            r.frameB = ObjectWorld(*b).inverse() * jointWorld;
            btVector3 connectedPoint = anchor;
            // A connected anchor set by hand may lie away from the anchor; the locked linear axes
            // then pull the two points together. Without a connected body it is a world position.
            if (!joint.autoConfigureConnectedAnchor()) {
                connectedPoint = a ? ToBt(a->rb->transform()->TransformPoint(joint.connectedAnchor()))
                                   : ToBt(joint.connectedAnchor());
            } else {
                joint.connectedAnchor_ = a ? a->rb->transform()->InverseTransformPoint(FromBt(anchor)) : FromBt(anchor);
            }
            const btTransform connectedWorld(basis, connectedPoint);
            r.frameA = a ? ObjectWorld(*a).inverse() * connectedWorld : connectedWorld;
            r.framesValid = true;
        }
        // Remove before reset, or the Bullet world would keep a pointer to a freed constraint.
        if (r.constraint) {
            world_->removeConstraint(r.constraint.get());
            r.constraint.reset();
        }
        if (joint.kind() == JointKind::Spring) continue;  // a force element, see StepSpringJoints

        // With no connected body, side A is Bullet's shared static body at the origin, so frameA,
        // already in world space, is used unchanged.
        btRigidBody& bodyA = a ? *a->body : btTypedConstraint::getFixedBody();
        // Frames are kept in the objects' frames; Bullet wants them in the bodies' centre-of-mass frames.
        const btTransform inA = a ? a->comFrame.inverse() * r.frameA : r.frameA;
        const btTransform inB = b->comFrame.inverse() * r.frameB;
        r.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, *b->body, inA, inB, RO_XYZ);
        btGeneric6DofSpring2Constraint& c = *r.constraint;
        // Equal lower and upper limits lock an axis, so the anchor points are held together for
        // every kind built here.
        c.setLinearLowerLimit(btVector3(0, 0, 0));
        c.setLinearUpperLimit(btVector3(0, 0, 0));
        switch (joint.kind()) {
            case JointKind::Fixed:
                c.setAngularLowerLimit(btVector3(0, 0, 0));
                c.setAngularUpperLimit(btVector3(0, 0, 0));
                break;
            case JointKind::Hinge: {
                const auto& hinge = static_cast<const HingeJoint&>(joint);
                // Bullet measures this angle the other way round: limits, targets and readings are negated.
                if (hinge.useLimits()) {
                    // Negating swaps the ends: limits of -30 and 90 degrees become -90 and 30. The
                    // min and max below also put limits given in reverse into order.
                    const float lo = -Rad(std::clamp(hinge.limits().max, -180.0f, 180.0f));
                    const float hi = -Rad(std::clamp(hinge.limits().min, -180.0f, 180.0f));
                    c.setAngularLowerLimit(btVector3(std::min(lo, hi), 0, 0));
                    c.setAngularUpperLimit(btVector3(std::max(lo, hi), 0, 0));
                } else {
                    // Lower above upper is Bullet's way of marking an axis free.
                    c.setAngularLowerLimit(btVector3(1, 0, 0));
                    c.setAngularUpperLimit(btVector3(-1, 0, 0));
                }
                if (hinge.useMotor()) {
                    c.enableMotor(kAngularX, true);
                    c.setTargetVelocity(kAngularX, -Rad(hinge.motor().targetVelocity));
                    c.setMaxMotorForce(kAngularX, std::max(0.0f, hinge.motor().force));
                }
                if (hinge.useSpring()) {
                    c.enableSpring(kAngularX, true);
                    c.setStiffness(kAngularX, std::max(0.0f, hinge.spring().spring));
                    c.setDamping(kAngularX, std::max(0.0f, hinge.spring().damper));
                    c.setEquilibriumPoint(kAngularX, -Rad(hinge.spring().targetPosition));
                }
                break;
            }
            case JointKind::Character: {
                const auto& cj = static_cast<const CharacterJoint&>(joint);
                // Bullet has one bounce value per axis, so the two twist limits share the larger:
                // 0.2 and 0.6 give 0.6.
                c.setBounce(kAngularX, std::clamp(std::max(cj.lowTwistLimit().bounciness, cj.highTwistLimit().bounciness), 0.0f, 1.0f));
                c.setBounce(kAngularX + 1, std::clamp(cj.swing1Limit().bounciness, 0.0f, 1.0f));
                c.setBounce(kAngularX + 2, std::clamp(cj.swing2Limit().bounciness, 0.0f, 1.0f));
                // Stiffness and damping are set here and not per step; StepCharacterJoints merely
                // switches the springs on and off. A changed value therefore needs a rebuild
                // through JointChanged.
                for (int axis = 0; axis < 3; ++axis) {
                    const SoftJointLimitSpring& soft = axis == 0 ? cj.twistLimitSpring() : cj.swingLimitSpring();
                    c.setStiffness(kAngularX + axis, std::max(0.0f, soft.spring));
                    c.setDamping(kAngularX + axis, std::max(0.0f, soft.damper));
                }
                break;  // the limits follow the limb every step (StepCharacterJoints)
            }
            case JointKind::Spring:
                break;
        }
        c.setOverrideNumSolverIterations(JointIterations(a, b));
        // Bullet writes the solved forces into the record through this pointer, and AfterJoints
        // reads them. The record is a separate heap object, so growth of joints_ does not move it.
        c.setJointFeedback(&r.feedback);
        c.enableFeedback(true);
        // The second argument disables collision between the linked bodies, hence the negation.
        world_->addConstraint(&c, !joint.enableCollision());
        a ? a->body->activate(true) : void();
        // A sleeping body would not react to the new constraint.
        b->body->activate(true);
    }
}

// Character joints: twist about the axis between the low and high limits, swing about the swing axis and about
// the third axis each within its own limit. A limit with a spring is soft: the limb may go past it, and the spring
// (with its damper) pulls it back to the limit; the constraint then holds only a backstop on that axis.
void PhysicsWorld::StepCharacterJoints() {
    for (auto& jp : joints_) {
        if (!jp || !jp->constraint || jp->joint->kind() != JointKind::Character) continue;
        const auto& cj = static_cast<const CharacterJoint&>(*jp->joint);
        btGeneric6DofSpring2Constraint& c = *jp->constraint;
        const bool softTwist = cj.twistLimitSpring().spring > 0.0f;
        const bool softSwing = cj.swingLimitSpring().spring > 0.0f;
        // Bullet measures the twist the other way round.
        const float twistLo = -Rad(std::max(cj.lowTwistLimit().limit, cj.highTwistLimit().limit));
        // Negation reverses the order, so the smaller limit gives the upper end: -20 and 70
        // degrees become a range of -70 to 20.
        const float twistHi = -Rad(std::min(cj.lowTwistLimit().limit, cj.highTwistLimit().limit));
        // The middle Euler angle of the constraint must stay inside a right angle.
        const float s1 = Rad(std::clamp(std::abs(cj.swing1Limit().limit), 0.0f, 89.0f));
        // The sign of a swing limit is ignored, so -40 and 40 both allow 40 degrees each way. This
        // outer angle wraps at 180 degrees, hence a wider cap than swing1's.
        const float s2 = Rad(std::clamp(std::abs(cj.swing2Limit().limit), 0.0f, 177.0f));
        const float lo[3] = {twistLo, -s1, -s2};
        const float hi[3] = {twistHi, s1, s2};
        // The first entry goes unread, because a soft twist is left free instead of getting a
        // backstop.
        const float backstop[3] = {0.0f, Rad(89.0f), Rad(177.0f)};
        // getAngle returns values cached by this call, so without it the soft axes would be judged
        // by an old pose.
        if (softTwist || softSwing) c.calculateTransforms();
        for (int axis = 0; axis < 3; ++axis) {
            const int dof = kAngularX + axis;
            if (!(axis == 0 ? softTwist : softSwing)) {
                c.setLimit(dof, lo[axis], hi[axis]);
                c.enableSpring(dof, false);
                continue;
            }
            if (axis == 0)
                c.setLimit(dof, 1, -1);  // free
            else
                c.setLimit(dof, -backstop[axis], backstop[axis]);
            const float angle = c.getAngle(axis);
            // The spring works just outside the range and aims at the nearest limit. With limits
            // of ±40 degrees, an angle of 55 is pulled back towards 40, and once inside the limb
            // swings freely.
            const bool beyond = angle < lo[axis] || angle > hi[axis];
            c.enableSpring(dof, beyond);
            if (beyond) c.setEquilibriumPoint(dof, std::clamp(angle, lo[axis], hi[axis]));
        }
    }
}

// Applies a damped spring force between the two attachment points, using the frames captured by
// FlushJoints. Records whose b was cleared after breaking are skipped.
void PhysicsWorld::StepSpringJoints(float) {
    for (auto& jp : joints_) {
        if (!jp || !jp->framesValid || !jp->b || jp->joint->kind() != JointKind::Spring) continue;
        JointRecord& r = *jp;
        const auto& spring = static_cast<const SpringJoint&>(*r.joint);
        btRigidBody& own = *r.b->body;
        const btVector3 pOwn = ObjectWorld(*r.b) * r.frameB.getOrigin();
        const btVector3 pOther = r.a ? ObjectWorld(*r.a) * r.frameA.getOrigin() : r.frameA.getOrigin();
        btVector3 delta = pOther - pOwn;
        const float distance = delta.length();
        // Coinciding points give no direction to push along, and the division would blow up.
        if (distance < 1e-6f) continue;
        const btVector3 dir = delta / distance;
        const float lo = std::min(spring.minDistance(), spring.maxDistance());
        const float hi = std::max(spring.minDistance(), spring.maxDistance());
        float stretch = 0.0f;
        // Tolerance decides when the spring acts, but stretch is measured from the limit itself.
        // With a maximum of 2 and tolerance of 0.1, a distance of 2.05 gives nothing and 2.5 gives
        // 0.5. Below the minimum stretch is negative, which pushes the points apart.
        if (distance > hi + spring.tolerance())
            stretch = distance - hi;
        else if (distance < lo - spring.tolerance())
            stretch = distance - lo;
        if (stretch == 0.0f) continue;
        // Velocity of the other point relative to this one. Along dir it is positive while the
        // points separate, so the damper then adds to the pull.
        btVector3 relative = -own.getVelocityInLocalPoint(pOwn - own.getCenterOfMassPosition());
        if (r.a) relative += r.a->body->getVelocityInLocalPoint(pOther - r.a->body->getCenterOfMassPosition());
        const float force = spring.spring() * stretch + spring.damper() * relative.dot(dir);
        // An infinite or NaN force would spread into the body's velocity and pose.
        if (!std::isfinite(force)) continue;
        // Kept for AfterJoints, which compares it with the break force and then zeroes it.
        r.springForce = std::abs(force);
        own.activate(true);
        own.applyForce(dir * force, pOwn - own.getCenterOfMassPosition());
        // A kinematic body is not moved by forces, so it gets no reaction.
        if (r.a && !r.a->rb->isKinematic()) {
            r.a->body->activate(true);
            r.a->body->applyForce(-dir * force, pOther - r.a->body->getCenterOfMassPosition());
        }
        r.joint->currentForce_ = FromBt(dir * force);
    }
}

void PhysicsWorld::AfterJoints(float dt) {
    // Broken joints are collected first and handled after the loop, because a message handler may
    // add or remove joints while joints_ is being walked. Ref lets a joint destroyed meanwhile be
    // noticed.
    std::vector<Ref<Joint>> broken;
    std::vector<float> brokenForce;
    for (auto& jp : joints_) {
        if (!jp || !jp->b) continue;
        JointRecord& r = *jp;
        Joint& joint = *r.joint;
        if (r.constraint) {
            // The joint's own body is side B, so these are the force and torque acting on it.
            joint.currentForce_ = FromBt(r.feedback.m_appliedForceBodyB);
            joint.currentTorque_ = FromBt(r.feedback.m_appliedTorqueBodyB);
            // Broken when the joint had to pull harder than it may (the force of this step, as the solver found it).
            const float force = r.feedback.m_appliedForceBodyB.length();
            const float torque = r.feedback.m_appliedTorqueBodyB.length();
            if (force > joint.breakForce() || torque > joint.breakTorque()) {
                broken.emplace_back(&joint);
                // The linear force is what the message reports, even when the torque broke the
                // joint.
                brokenForce.push_back(force);
                continue;
            }
        } else if (joint.kind() == JointKind::Spring && r.springForce > joint.breakForce()) {
            broken.emplace_back(&joint);
            brokenForce.push_back(r.springForce);
            continue;
        }
        r.springForce = 0.0f;
        // Snap a stretched character joint back to its pivot.
        if (auto* cj = dynamic_cast<CharacterJoint*>(&joint); cj && cj->enableProjection() && r.constraint) {
            btRigidBody& own = *r.b->body;
            const btVector3 pOwn = ObjectWorld(*r.b) * r.frameB.getOrigin();
            const btVector3 pOther = r.a ? ObjectWorld(*r.a) * r.frameA.getOrigin() : r.frameA.getOrigin();
            const btVector3 error = pOther - pOwn;
            // Within the distance the solver is left to close the gap; beyond it the whole gap is
            // closed at once. With a distance of 0.1, a gap of 0.3 moves the own body by 0.3. Its
            // rotation and velocity stay, and the connected body is not moved.
            if (error.length() > std::max(0.0f, cj->projectionDistance())) {
                btTransform moved = own.getWorldTransform();
                moved.setOrigin(moved.getOrigin() + error);
                own.setWorldTransform(moved);
                own.setInterpolationWorldTransform(moved);
            }
        }
    }
    (void)dt;
    // Broken joints say so and go away (their object may react to the message).
    for (std::size_t i = 0; i < broken.size(); ++i) {
        Joint* joint = broken[i].Get();
        if (!joint) continue;
        // The constraint goes before the message is sent, so a handler already finds the bodies
        // released. Clearing a and b makes the step functions pass over the record.
        if (JointRecord* r = Record(*joint)) {
            if (r->constraint) world_->removeConstraint(r->constraint.get());
            r->constraint.reset();
            r->b = r->a = nullptr;
        }
        if (GameObject* go = joint->gameObject()) go->SendMessage("OnJointBreak", MessageArg(brokenForce[i]));
        // Looked up again, because the handler may have destroyed the joint itself.
        if ((joint = broken[i].Get())) Object::Destroy(joint);
    }
}

// Degrees from the pose in which the frames were captured. Pending changes are flushed first, so a
// joint just registered can already have its constraint; without one the result is 0.
float PhysicsWorld::HingeAngle(const Joint& joint) {
    Flush();
    JointRecord* r = Record(joint);
    if (!r || !r->constraint) return 0.0f;
    r->constraint->calculateTransforms();
    return -r->constraint->getAngle(0) * Mathf::Rad2Deg;
}

// Spin of the own body relative to the connected one, about the hinge axis, in degrees per second.
// It comes from the bodies' velocities rather than Bullet's angle, so it is not negated.
float PhysicsWorld::HingeVelocity(const Joint& joint) {
    JointRecord* r = Record(joint);
    if (!r || !r->constraint || !r->b) return 0.0f;
    r->constraint->calculateTransforms();
    const btVector3 axis = r->constraint->getAxis(0);
    btVector3 w = r->b->body->getAngularVelocity();
    if (r->a) w -= r->a->body->getAngularVelocity();
    return w.dot(axis) * Mathf::Rad2Deg;
}

}  // namespace Engine::Detail
