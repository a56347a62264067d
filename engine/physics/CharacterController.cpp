/*
 * Moves a capsule character by sweeps and reports what it touched. Move and SimpleMove check their
 * input and hand over to PhysicsWorld::MoveCharacter, which pushes the capsule out of overlaps,
 * lifts it by a step, slides it sideways and sets it down, then repeats without the lift when the
 * landing is too high or too steep. Flags, grounded state and velocity go back into the
 * controller. SimpleMove depends on that state: its fall speed builds up between calls until
 * MoveCharacter finds ground and zeroes it.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>

namespace Engine {

using Detail::PhysicsWorld;

namespace {
bool Positive(const CharacterController& c, const char* what, float v, bool allowZero) {
    if (std::isfinite(v) && (allowZero ? v >= 0.0f : v > 0.0f)) return true;
    Log::Error("CharacterController on \"{}\": {} {} refused", c.name(), what, v);
    return false;
}
}  // namespace

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!Detail::IsFinite(motion)) {
        Log::Error("CharacterController on \"{}\": motion {} is not finite; refused", name(), motion.ToString());
        return CollisionFlags::None;
    }
    return PhysicsWorld::Get().MoveCharacter(*this, motion);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    if (!Detail::IsFinite(speed)) {
        Log::Error("CharacterController on \"{}\": speed {} is not finite; refused", name(), speed.ToString());
        return grounded_;
    }
    const float dt = Time::deltaTime() > 0.0f ? Time::deltaTime() : Time::fixedDeltaTime();
    const float g = PhysicsWorld::Get().gravity().y;
    // Airborne, the speed adds up; on the ground it restarts at one step of gravity, which still
    // presses the capsule down enough to find the floor again. With gravity -10 and dt 0.02 it is
    // -0.2, a move of -0.004, which is above the default minMoveDistance of 0.001.
    fallSpeed_ = grounded_ ? g * dt : fallSpeed_ + g * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    return grounded_;
}

void CharacterController::SetSlopeLimit(float degrees) {
    // Cosine falls from 1 at 0 degrees to -1 at 180 and rises again after that, so a larger limit
    // would make MoveCharacter stricter instead of looser.
    if (Positive(*this, "slopeLimit", degrees, true)) slopeLimit_ = std::min(degrees, 180.0f);
}
void CharacterController::SetStepOffset(float offset) {
    if (Positive(*this, "stepOffset", offset, true)) stepOffset_ = offset;
}
void CharacterController::SetSkinWidth(float width) {
    if (Positive(*this, "skinWidth", width, false)) skinWidth_ = width;
}

namespace Detail {

namespace {

// Collects the push that frees the capsule from what it overlaps. self must be the tested object,
// since it decides which way the normal is read.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    const ColliderRecord* record;
    int layerMask;
    btVector3 push{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == self || obj->getUserIndex() == kQueryObject) return false;
        if (obj->getUserIndex() == kTriggerObject) return false;
        // The user index tells what the user pointer refers to, so it is checked before the cast:
        // static objects carry a ColliderRecord, the remaining ones a BodyRecord.
        if (obj->getUserIndex() == kStaticObject) {
            const auto* r = static_cast<const ColliderRecord*>(obj->getUserPointer());
            return r != record && ((1 << r->layer) & layerMask) != 0;
        }
        const auto* b = static_cast<const BodyRecord*>(obj->getUserPointer());
        return b != record->body && (b->layerBits & layerMask) != 0;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = cp.getDistance();
        if (depth >= 0.0f) return 0;
        // The normal points from body1 toward body0.
        const btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        const btVector3 out = n * -depth;
        // Keeps the largest push per axis instead of the sum: two contacts on one floor, 0.02 and
        // 0.03 deep, lift the capsule by 0.03 and not 0.05.
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(out[axis]) > std::abs(push[axis])) push[axis] = out[axis];
        }
        return 0;
    }
};

}  // namespace

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& cc, const Vector3& motion) {
    Flush();
    Transform& t = *cc.transform();
    const Vector3 startPosition = t.position();
    ColliderRecord* r = Record(cc);
    const float dt = Time::deltaTime() > 0.0f ? Time::deltaTime() : Time::fixedDeltaTime();
    // Without a usable shape, or with collisions off, the full motion is applied unchecked and the
    // character counts as airborne.
    if (!r || !r->shape || r->degenerate || !cc.detectCollisions()) {
        t.SetPosition(startPosition + motion);
        cc.flags_ = CollisionFlags::None;
        cc.grounded_ = false;
        cc.velocity_ = motion / dt;
        return cc.flags_;
    }
    const auto& shape = static_cast<const btConvexShape&>(*r->shape);
    const btVector3 offset = r->local.getOrigin();
    // From here on pos is the capsule's centre, not the object's position; offset is taken off
    // again at the end.
    btVector3 pos = ToBt(startPosition) + offset;
    const float skin = std::max(cc.skinWidth(), 0.001f);
    const float minMove = std::max(cc.minMoveDistance(), 0.0f);
    // A surface is walkable when its normal's y reaches this cosine: the default 45 degrees gives
    // 0.707, so a 30 degree slope (0.866) passes and a 60 degree one (0.5) is a wall.
    const float walkable = std::cos(cc.slopeLimit() * Mathf::Deg2Rad);
    QueryFilter filter;
    filter.layerMask = static_cast<int>(collideMask_[r->layer]);
    filter.hitTriggers = false;
    filter.ignoreCollider = r;
    filter.ignoreBody = r->body;
    const btVector3 start = pos;
    const auto& capsule = static_cast<const btCapsuleShape&>(*r->shape);
    const float feet = start.y() - capsule.getHalfHeight() - capsule.getRadius();
    int flags = 0;
    float landing = -1e30f;        // height of what the last downward sweep stood on
    bool landingWalkable = true;   // and whether the surface there is flat enough to stand on

    // Out of anything it was pushed into since the last move.
    for (int pass = 0; pass < 2; ++pass) {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
        probe.setUserIndex(kQueryObject);
        PenetrationCallback cb;
        cb.self = &probe;
        cb.record = r;
        cb.layerMask = filter.layerMask;
        ContactTest(probe, cb);
        if (cb.push.length2() < 1e-10f) break;
        pos += cb.push;
    }
    const btVector3 unstuck = pos;

    // Sweeps reach one skin further than the move, so a surface within the skin counts as touched.
    auto classify = [&](const btVector3& n) {
        if (n.y() >= walkable)
            flags |= static_cast<int>(CollisionFlags::Below);
        else if (n.y() < -0.5f)
            flags |= static_cast<int>(CollisionFlags::Above);
        else
            flags |= static_cast<int>(CollisionFlags::Sides);
    };
    // Along the ground and up walkable slopes, sliding along what blocks the way.
    auto slide = [&](btVector3 move, int iterations) {
        for (int i = 0; i < iterations; ++i) {
            const float length = move.length();
            if (length <= minMove || length < 1e-6f) return;
            const btVector3 dir = move / length;
            RawHit hit;
            if (!SweepFirst(shape, btTransform(btQuaternion::getIdentity(), pos), pos + dir * (length + skin), filter,
                            hit)) {
                pos += move;
                return;
            }
            btVector3 n = hit.normal;
            if (n.dot(dir) > 0.0f) n = -n;
            classify(n);
            // Stops one skin short of the hit: with length 0.5, skin 0.08 and a hit at 0.3 it
            // travels 0.22 and leaves 0.28 to slide.
            const float travel = std::clamp(hit.distance - skin, 0.0f, length);
            pos += dir * travel;
            if (travel >= length) return;
            btVector3 remaining = move - dir * travel;
            if (n.y() < walkable) {
                // Too steep to walk up: slide along it as if it were a vertical wall.
                n.setY(0.0f);
                if (n.length2() < 1e-8f) return;
                n.normalize();
            }
            // Removes the part heading into the surface. On a walkable 30 degree slope with normal
            // (-0.5, 0.866, 0), a remaining (1, 0, 0) turns into (0.75, 0.433, 0), which runs up
            // the slope.
            remaining -= n * remaining.dot(n);
            move = remaining;
        }
    };
    // Straight up or down: stops at what it meets (a step's edge holds the feet like the ground does).
    auto vertical = [&](float amount) {
        const float length = std::abs(amount);
        if (length <= minMove || length < 1e-6f) return;
        const btVector3 dir(0.0f, amount > 0.0f ? 1.0f : -1.0f, 0.0f);
        RawHit hit;
        if (!SweepFirst(shape, btTransform(btQuaternion::getIdentity(), pos), pos + dir * (length + skin), filter, hit)) {
            pos += dir * length;
            return;
        }
        btVector3 n = hit.normal;
        if (n.dot(dir) > 0.0f) n = -n;
        if (amount < 0.0f) {
            flags |= static_cast<int>(n.y() > 0.0f ? CollisionFlags::Below : CollisionFlags::Sides);
            landing = hit.point.y();
            // The sweep's normal at an edge points at the capsule; the surface itself decides whether it is a
            // step's top or a steep slope. Look straight down just past the contact.
            btVector3 away = hit.point - pos;
            away.setY(0.0f);
            const btVector3 probe = hit.point + (away.length2() > 1e-10f ? away.normalized() * 0.01f : btVector3(0, 0, 0));
            RawHit below;
            landingWalkable = RayFirst(probe + btVector3(0, 0.05f, 0), probe - btVector3(0, 0.1f, 0), filter, below)
                                  ? below.normal.y() >= walkable
                                  : n.y() >= walkable;
        } else {
            flags |= static_cast<int>(CollisionFlags::Above);
        }
        pos += dir * std::clamp(hit.distance - skin, 0.0f, length);
    };

    const btVector3 horizontal(motion.x, 0.0f, motion.z);
    auto attempt = [&](bool stepUp) {
        // Both attempts start from the same unstuck position with cleared results, so nothing of a
        // rejected first try remains.
        pos = unstuck;
        flags = 0;
        landing = -1e30f;
        landingWalkable = true;
        float climb = 0.0f;
        if (stepUp) {
            RawHit hit;
            const btVector3 up(0, cc.stepOffset(), 0);
            // The lift stops a skin below whatever is overhead: with stepOffset 0.3 and a hit at
            // 0.2, skin 0.08 leaves a climb of 0.12.
            climb = SweepFirst(shape, btTransform(btQuaternion::getIdentity(), pos), pos + up, filter, hit)
                        ? std::max(0.0f, hit.distance - skin)
                        : cc.stepOffset();
            pos.setY(pos.y() + climb);
        }
        slide(horizontal, 4);
        // Undoes the lift and applies the vertical motion in one sweep: climb 0.3 with motion.y
        // -0.004 goes down 0.304, while an upward 0.5 only rises the missing 0.2.
        vertical(motion.y - climb);
    };
    const bool canStep = horizontal.length2() > minMove * minMove && cc.stepOffset() > 0.0f;
    // The lifted result is kept only if it ends on a real step: with feet at 0, stepOffset 0.3 and
    // skin 0.08, a walkable landing at 0.35 stays, while one at 0.45 is above 0.38 and leads to a
    // second try.
    attempt(canStep);
    // Standing on something higher than a step (the top edge of a wall) is not climbing: walk without the lift.
    // Nor is creeping up a slope too steep to walk.
    if (canStep && landing > feet + skin && (landing - feet > cc.stepOffset() + skin || !landingWalkable)) attempt(false);

    const Vector3 end = FromBt(pos - offset);
    t.SetPosition(end);
    if (r->object) {
        // The collision object and its bounds follow at once, so the physics world has the capsule
        // at its new place before its next step.
        r->object->setWorldTransform(ColliderWorld(*r));
        world_->updateSingleAabb(r->object.get());
        ObjectMoved(*r);
        r->seenChange = t.changeCount();
    }
    cc.flags_ = static_cast<CollisionFlags>(flags);
    cc.grounded_ = (flags & static_cast<int>(CollisionFlags::Below)) != 0;
    if (cc.grounded_) cc.fallSpeed_ = 0.0f;
    // Measured from the real displacement, so a blocked move reports less than was asked, and a
    // push out of an overlap counts too.
    cc.velocity_ = (end - startPosition) / dt;
    return cc.flags_;
}

}  // namespace Detail
}  // namespace Engine
