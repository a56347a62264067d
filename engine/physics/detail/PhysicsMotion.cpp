// How bodies move between and across steps: the pose drawn between two steps (interpolation and extrapolation),
// continuous collision for bodies of several colliders, and the solver iterations a body asks for.
//
// Solver iterations: a body asking for more than the default gets them for its joints (Bullet counts iterations per
// constraint, and a joint's extra passes leave every other row, its own island's contacts included, as they were);
// contacts keep the world's count, which the world's bodies are tuned for.
//
// Drawn poses: from Update until the frame is drawn, an interpolating body's transform shows the pose between the
// last two steps (or ahead of the last, extrapolating), by how far the game clock has run past the last step. Before
// the next step the stepped pose is put back, so FixedUpdate and the simulation see it; RigidBody::position and
// rotation always give it. A write to the transform by game code is a teleport, as for any body.
//
// Continuous collision: Bullet sweeps only single convex shapes. For a body of several colliders, each collider is
// swept along the body's move of the step; when one would have run into something it did not touch at the start,
// the body is put back to just before the first such hit, keeping its velocity, and the contact stops it next step.
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

namespace Engine::Detail {

// --- solver iterations ----------------------------------------------------------------------------------------

int PhysicsWorld::JointIterations(const BodyRecord* a, const BodyRecord* b) const {
    // A joint takes what the needier of its bodies asks for, when that is more than the world gives; -1 leaves it
    // the world's count.
    int wanted = -1;
    for (const BodyRecord* body : {a, b})
        if (body) wanted = std::max(wanted, body->rb->solverIterations());
    return wanted > world_->getSolverInfo().m_numIterations ? wanted : -1;
}

void PhysicsWorld::SolverIterationsChanged(const RigidBody& body) {
    const BodyRecord* record = Record(body);
    if (!record) return;
    for (auto& j : joints_)
        if (j && j->constraint && (j->a == record || j->b == record))
            j->constraint->setOverrideNumSolverIterations(JointIterations(j->a, j->b));
}

// --- before a step ----------------------------------------------------------------------------------------------

void PhysicsWorld::BeginStepMotion() {
    interpolating_ = 0;
    sweeping_.clear();
}

void PhysicsWorld::StepMotionOf(BodyRecord& b) {
    if (b.rb->interpolation() != RigidbodyInterpolation::None) {
        ++interpolating_;
        BodyPose(b, b.fromPosition, b.fromRotation);
    }
    if (b.sweepSquareMotion > 0 && !b.children.empty() && !b.rb->isKinematic() && b.body->isActive()) {
        b.sweepFrom = b.body->getWorldTransform();
        sweeping_.push_back(&b);
    }
}

// --- drawn poses -----------------------------------------------------------------------------------------------

void PhysicsWorld::AfterStepPoses() {
    if (interpolating_ == 0) return;
    for (auto& bp : bodies_) {
        if (!bp || !bp->inWorld || bp->rb->interpolation() == RigidbodyInterpolation::None) continue;
        BodyRecord& b = *bp;
        BodyPose(b, b.toPosition, b.toRotation);
        b.posesValid = true;
        b.drawnChange = ~0ull;
    }
}

void PhysicsWorld::BeforePhysicsStep() {
    if (interpolating_ == 0) return;
    // The transform still showing the drawn pose goes back to the stepped one.
    for (auto& bp : bodies_) {
        if (!bp || !bp->inWorld) continue;
        BodyRecord& b = *bp;
        Transform& t = *b.rb->transform();
        if (b.drawnChange == ~0ull) continue;
        if (b.drawnChange == t.changeCount()) {
            t.SetPositionAndRotation(b.toPosition, b.toRotation);
            b.seenChange = t.changeCount();
        } else {
            // Game code wrote the pose since it was drawn: the half it left as drawn is the stepped one, or a
            // turn written alone would put the body back where it was drawn, a step behind, every frame.
            const bool positionLeft = (t.position() - b.drawnPosition).sqrMagnitude() < 1e-12f;
            const bool rotationLeft = std::fabs(Quaternion::Dot(t.rotation(), b.drawnRotation)) > 1.0f - 1e-7f;
            if (positionLeft || rotationLeft)
                t.SetPositionAndRotation(positionLeft ? b.toPosition : t.position(), rotationLeft ? b.toRotation : t.rotation());
        }
        b.drawnChange = ~0ull;
    }
}

void PhysicsWorld::BeforeUpdate() {
    if (interpolating_ == 0) return;
    const double step = Time::fixedDeltaTime();
    if (!(step > 0)) return;
    const float ahead = static_cast<float>(std::clamp((Time::timeAsDouble() - Time::fixedTimeAsDouble()) / step, 0.0, 1.0));
    for (auto& bp : bodies_) {
        if (!bp || !bp->inWorld || !bp->posesValid) continue;
        BodyRecord& b = *bp;
        const RigidbodyInterpolation mode = b.rb->interpolation();
        if (mode == RigidbodyInterpolation::None) continue;
        Transform& t = *b.rb->transform();
        // Moved by game code since: that is a teleport for the next step, not ours to draw over.
        if (t.changeCount() != b.seenChange) continue;
        Vector3 p;
        Quaternion q;
        if (mode == RigidbodyInterpolation::Interpolate) {
            p = Vector3::Lerp(b.fromPosition, b.toPosition, ahead);
            q = Quaternion::Slerp(b.fromRotation, b.toRotation, ahead);
        } else {
            btTransform predicted;
            btTransformUtil::integrateTransform(b.body->getWorldTransform(), b.body->getLinearVelocity(),
                                                b.body->getAngularVelocity(), ahead * static_cast<float>(step),
                                                predicted);
            const btTransform object = predicted * b.comFrame.inverse();
            p = FromBt(object.getOrigin());
            q = FromBt(object.getRotation());
        }
        t.SetPositionAndRotation(p, q);
        b.seenChange = b.drawnChange = t.changeCount();
        b.drawnPosition = t.position();
        b.drawnRotation = t.rotation();
    }
}

// --- continuous collision --------------------------------------------------------------------------------------

void PhysicsWorld::EndContinuousSweeps() {
    if (sweeping_.empty()) return;
    movers_.MarkMoved();
    for (BodyRecord* bp : sweeping_) {
        BodyRecord& b = *bp;
        btRigidBody& body = *b.body;
        const btVector3 move = body.getWorldTransform().getOrigin() - b.sweepFrom.getOrigin();
        const float length = move.length();
        // Slower than this, the discrete step cannot pass through anything (half the body's thinnest side).
        if (length < 1e-6f || length * length <= b.sweepSquareMotion) continue;
        const btVector3 dir = move / length;
        QueryFilter filter;
        filter.hitTriggers = false;
        filter.ignoreBody = &b;
        filter.dynamicBodies = b.rb->collisionDetectionMode() != CollisionDetectionMode::Continuous;
        float first = 1.0f;
        for (ColliderRecord* c : b.children) {
            if (!c->shape || !c->shape->isConvex() || c->childIndex < 0) continue;
            filter.layerMask = static_cast<int>(collideMask_[c->layer & 31]);
            const btTransform start = b.sweepFrom * b.compound->getChildTransform(c->childIndex);
            RawHit hit;
            if (!SweepFirst(static_cast<const btConvexShape&>(*c->shape), start, start.getOrigin() + move, filter, hit))
                continue;
            // Sliding along a surface or leaving it: the contacts deal with that.
            if (hit.normal.dot(dir) > -0.1f || PairIgnored(*c, *hit.record)) continue;
            first = std::min(first, hit.fraction);
        }
        if (first >= 1.0f) continue;
        btTransform clamped = body.getWorldTransform();
        // Stopped where the sweep touches, not short of it: Bullet makes contacts only within a few millimetres
        // for small shapes, and a body held beyond that gets none and hangs there at full speed.
        clamped.setOrigin(b.sweepFrom.getOrigin() + move * first);
        body.setWorldTransform(clamped);
        body.setInterpolationWorldTransform(clamped);
        world_->updateSingleAabb(&body);
    }
}

}  // namespace Engine::Detail
