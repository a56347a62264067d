// Wheel colliders: per step, each wheel of a body casts its suspension ray, pushes the body with its
// spring-damper, and asks its tyre for grip; then one small velocity solve per body turns the tyres' grip
// into forces that never overshoot (so a parked car stays parked and a skidding one does not jitter).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Rounds of the solve over all rows of a body. More rounds settle the wheels against each other
// better, at a cost that grows with the number of wheels.
constexpr int kFrictionIterations = 10;

SlipCurve ToCurve(const WheelFrictionCurve& c) {
    return SlipCurve{c.extremumSlip, c.extremumValue, c.asymptoteSlip, c.asymptoteValue, c.stiffness};
}

// One direction of grip at one wheel. lambda is the impulse gathered so far over all rounds, and
// it is kept within lo and hi; lo must not exceed hi, as std::clamp requires.
struct FrictionRow {
    btVector3 point;     // world
    btVector3 dir;       // unit, world
    float target;        // contact speed to drive toward
    float lo, hi;        // impulse bounds
    float mass;          // effective mass of the body at the point along dir
    float lambda = 0.0f;
    btRigidBody* ground = nullptr;  // dynamic body under the wheel, pushed back
};

// How heavy the body feels when pushed at offset r along dir. The inverse mass and the part from
// rotation add up: 0.001 + 0.003 gives 0.004, so 250. A body that cannot move there gives 0, which
// makes its row produce no impulse.
float EffectiveMass(const btRigidBody& body, const btVector3& r, const btVector3& dir) {
    const btVector3 rd = r.cross(dir);
    const float inverse = body.getInvMass() * (dir * body.getLinearFactor()).dot(dir) +
                          rd.dot((body.getInvInertiaTensorWorld() * rd) * body.getAngularFactor());
    return inverse > 1e-12f ? 1.0f / inverse : 0.0f;
}

}  // namespace

void PhysicsWorld::WakeWheelBody(const WheelCollider& wheel) {
    ColliderRecord* r = Record(wheel);
    // Kinematic bodies and bodies outside the world are left alone, as is a wheel with no record
    // or body.
    if (r && r->body && r->body->body && r->body->inWorld && !r->body->rb->isKinematic()) r->body->body->activate(true);
}

void PhysicsWorld::StepWheels(float dt) {
    for (auto& b : bodies_)
        if (b && b->inWorld && !b->wheels.empty()) StepWheelsOfBody(*b, dt);
}

void PhysicsWorld::StepWheelsOfBody(BodyRecord& b, float dt) {
    btRigidBody& body = *b.body;
    const bool dynamic = !b.rb->isKinematic();
    const btVector3 com = body.getCenterOfMassPosition();
    const btVector3 g = body.getGravity();
    bool driven = false;
    // Looks at all wheels before any is stepped, because torque on a single one must keep a
    // resting body from being skipped below.
    for (WheelRecord* wr : b.wheels) driven = driven || (wr->wheel->isEngineActive() && wr->wheel->motorTorque() != 0.0f);
    // A resting body keeps its wheels as they were until something wakes it.
    if (dynamic && !body.isActive() && !driven) return;
    // Each grounded wheel of a dynamic body adds exactly two rows, forward then sideways. The
    // friction circle below relies on that pairing.
    std::vector<FrictionRow> rows;
    rows.reserve(b.wheels.size() * 2);

    for (WheelRecord* wr : b.wheels) {
        WheelCollider& w = *wr->wheel;
        if (!w.isEngineActive()) continue;
        const Transform& t = *w.transform();
        const Quaternion rotation = t.rotation();
        const btVector3 up = ToBt(rotation * Vector3::up);
        const btVector3 top = ToBt(t.position() + rotation * w.center());
        const float radius = w.radius();
        const float travel = w.suspensionDistance();
        const float length = travel + radius;
        // Inertia of a solid disc, half the mass times the radius squared: 20 kg and 0.3 give 0.9.
        // The floor keeps it above zero for a tiny or massless wheel.
        const float inertia = std::max(0.5f * w.mass() * radius * radius, 1e-4f);

        QueryFilter filter;
        // The wheel meets the layers its own collider would collide with, and its own body is
        // ignored so the ray cannot stop on the car itself.
        filter.layerMask = static_cast<int>(collideMask_[wr->collider->layer]);
        filter.hitTriggers = false;
        filter.ignoreBody = &b;
        RawHit ground;
        const bool grounded = RayFirst(top, top - up * length, filter, ground);

        w.grounded_ = grounded;
        if (!grounded) {
            w.spin_ = SpinInAir(w.spin_, w.motorTorque(), w.brakeTorque(), w.wheelDampingRate(), inertia, dt);
            w.compression_ = 0.0f;
            w.hit_ = WheelHit();
        } else {
            const float distance = ground.distance;
            const float compressionRaw = length - distance;  // may exceed the travel when bottomed out
            // With travel 0.3 and radius 0.4 the ray is 0.7 long, so a hit at 0.35 gives a raw
            // value of 0.35. The wheel's stored compression is clamped to 0.3, while the spring
            // uses the raw value and keeps pushing harder past the stop.
            const float compression = std::clamp(compressionRaw, 0.0f, travel);
            const btVector3 n = ground.normal;
            const btVector3 point = ground.point;
            btRigidBody* groundBody = nullptr;
            if (ground.record->body && !ground.record->body->rb->isKinematic() && ground.record->body->inWorld)
                groundBody = ground.record->body->body.get();
            btVector3 groundVelocity(0, 0, 0);
            // Wider than the test for groundBody: a kinematic platform takes no push back, yet its
            // speed still counts, so the wheel's slip is measured against the moving surface.
            if (ground.record->body && ground.record->body->body)
                groundVelocity = ground.record->body->body->getVelocityInLocalPoint(
                    point - ground.record->body->body->getCenterOfMassPosition());
            const btVector3 v = body.getVelocityInLocalPoint(point - com) - groundVelocity;

            // Suspension: holds the sprung mass at the target position, stiffer or softer around it.
            const float rest = (1.0f - std::clamp(w.suspensionSpring().targetPosition, 0.0f, 1.0f)) * travel;
            const float support = w.sprungMass() * std::max(0.0f, -g.dot(up));
            // Positive while the body sinks toward the ground, so the damper adds force then and
            // takes it away on the rebound.
            const float compressionSpeed = -v.dot(up);
            float force = support + w.suspensionSpring().spring * (compressionRaw - rest) +
                          w.suspensionSpring().damper * compressionSpeed;
            // The ground can push but not pull, so a strong rebound gives no force at all.
            force = std::max(0.0f, force);
            if (!std::isfinite(force)) force = 0.0f;

            // Tyre frame on the ground plane.
            const btVector3 steered =
                ToBt(rotation * (Quaternion::AngleAxis(w.steerAngle(), Vector3::up) * Vector3::forward));
            // Removes the part along the normal so that grip acts within the ground plane. When
            // almost nothing is left there is no direction to normalize, hence the fallback to the
            // unsteered forward.
            btVector3 forward = steered - n * steered.dot(n);
            if (forward.length2() < 1e-8f) forward = ToBt(rotation * Vector3::forward);
            forward.normalize();
            btVector3 side = n.cross(forward);
            side.normalize();
            const btVector3 apply = point + up * w.forceAppPointDistance();

            TyreInput in;
            in.dt = dt;
            in.radius = radius;
            in.wheelInertia = inertia;
            in.dampingRate = w.wheelDampingRate();
            in.motorTorque = w.motorTorque();
            in.brakeTorque = w.brakeTorque();
            // The suspension pushes along the wheel's up, so on a slope only its share along the
            // normal presses the tyre down.
            in.normalLoad = force * std::max(0.0f, up.dot(n));
            in.groundSpeedLong = v.dot(forward);
            in.groundSpeedLat = v.dot(side);
            in.spin = w.spin_;
            in.forward = ToCurve(w.forwardFriction());
            in.sideways = ToCurve(w.sidewaysFriction());
            const TyreOutput out = SolveTyre(in);
            // Spin carries over to the next step, so one bad value would otherwise stay for good.
            w.spin_ = std::isfinite(out.spin) ? out.spin : 0.0f;
            w.compression_ = compression;
            w.hit_.Assign(ground.record->collider, FromBt(point), FromBt(n), FromBt(forward), FromBt(side), force,
                          out.slipLong, out.slipLat);

            if (dynamic) {
                // Goes into the body's force total, which the velocity prediction below reads. All
                // suspension forces therefore have to be applied before the solve starts.
                body.applyForce(up * force, apply - com);
                if (groundBody) groundBody->applyForce(-up * force, point - groundBody->getCenterOfMassPosition());
                const float mLong = EffectiveMass(body, apply - com, forward);
                const float mLat = EffectiveMass(body, apply - com, side);
                // Bounds are impulses, force times dt. Sticking at 3000 N and dt 0.02 allows -60
                // to 60, so the row can hold the contact either way. Sliding with -3000 N allows
                // -60 to 0, so grip can slow the slip but not reverse it.
                FrictionRow longRow{apply, forward, out.targetLong,
                                    out.stickLong ? -out.forceLong * dt : std::min(0.0f, out.forceLong * dt),
                                    out.stickLong ? out.forceLong * dt : std::max(0.0f, out.forceLong * dt), mLong};
                FrictionRow latRow{apply, side, 0.0f,
                                   out.stickLat ? -out.forceLat * dt : std::min(0.0f, out.forceLat * dt),
                                   out.stickLat ? out.forceLat * dt : std::max(0.0f, out.forceLat * dt), mLat};
                longRow.ground = latRow.ground = groundBody;
                // The forward row drives the contact toward the wheel's surface speed, relative to the ground.
                longRow.target += groundVelocity.dot(forward);
                // The tyre worked with speeds relative to the ground, while the solve uses the
                // body's world velocity, so the ground's own speed is added back.
                latRow.target += groundVelocity.dot(side);
                rows.push_back(longRow);
                rows.push_back(latRow);
            }
        }
        // Runs for airborne wheels too, and fmod keeps the angle from growing and losing
        // precision.
        w.rotationAngle_ = std::fmod(w.rotationAngle_ + w.spin_ * dt * Mathf::Rad2Deg, 360.0f);
    }

    if (!dynamic || rows.empty()) return;
    // Bullet does not move a sleeping body for a force alone, so a driven one is woken.
    if (driven) body.activate(true);

    // Velocity at the end of the step without tyre forces (suspension and game forces included).
    btVector3 v = body.getLinearVelocity() +
                  (body.getTotalForce() * body.getInvMass() + g) * dt * body.getLinearFactor();
    // v and w are local predictions. The solve changes these copies and leaves the body's own
    // velocity alone until the resulting forces are applied at the end.
    btVector3 w = body.getAngularVelocity() +
                  (body.getInvInertiaTensorWorld() * body.getTotalTorque()) * dt * body.getAngularFactor();
    const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
    for (int iteration = 0; iteration < kFrictionIterations; ++iteration) {
        for (FrictionRow& row : rows) {
            const btVector3 r = row.point - com;
            const float speed = (v + w.cross(r)).dot(row.dir) - row.target;
            // The clamp is on the total and not on this round's change, so a later round can take
            // back impulse given too generously. With mass 250 and a speed error of 0.4 the row
            // asks for -100, and a bound of -60 cuts it there.
            const float next = std::clamp(row.lambda - speed * row.mass, row.lo, row.hi);
            const float delta = next - row.lambda;
            row.lambda = next;
            // Applied at once, so the next row already sees the effect of this one.
            v += row.dir * (delta * body.getInvMass()) * body.getLinearFactor();
            w += (invInertia * r.cross(row.dir * delta)) * body.getAngularFactor();
        }
    }
    // Friction circle per wheel: the two rows of one wheel share its grip.
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        FrictionRow& a = rows[i];
        FrictionRow& c = rows[i + 1];
        const float limA = std::max(std::abs(a.lo), std::abs(a.hi));
        const float limC = std::max(std::abs(c.lo), std::abs(c.hi));
        // A row with no grip would divide by zero in the ratio below; the other row then keeps its
        // impulse, which is already within its own bounds.
        if (limA <= 0.0f || limC <= 0.0f) continue;
        // Each impulse is measured against its own limit: 60 of 60 and 48 of 60 give about 1.28,
        // so both are scaled down to about 46.9 and 37.5, keeping their direction.
        const float n = std::sqrt((a.lambda / limA) * (a.lambda / limA) + (c.lambda / limC) * (c.lambda / limC));
        if (n > 1.0f) {
            a.lambda /= n;
            c.lambda /= n;
        }
    }
    for (const FrictionRow& row : rows) {
        // Bullet multiplies forces by the step again, so the impulse is divided by dt: 60 over
        // 0.02 is 3000.
        const btVector3 f = row.dir * (row.lambda / dt);
        if (!IsFinite(f)) continue;
        body.applyForce(f, row.point - com);
        // A dynamic body under the wheel gets the opposite force at the same point, so momentum is
        // kept between the two.
        if (row.ground) row.ground->applyForce(-f, row.point - row.ground->getCenterOfMassPosition());
    }
}

}  // namespace Engine::Detail
