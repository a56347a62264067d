#pragma once
// CharacterController: a capsule moved by sweeps rather than forces. Move slides along what it meets,
// climbs steps up to stepOffset, treats slopes steeper than slopeLimit as walls, and reports what it touched.
// It is a capsule collider standing along world Y whatever its object's rotation: queries and other bodies
// see it; it is never pushed.
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class CharacterController final : public CapsuleCollider {
    ENGINE_COMPONENT(CharacterController)
public:
    // Moves by motion (metres, world space) now; returns where it was blocked.
    CollisionFlags Move(const Vector3& motion);
    // Moves at speed (m/s, horizontal) for one step with gravity; returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // Actual velocity of the last Move (m/s).
    Vector3 velocity() const { return velocity_; }

    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width);
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float distance) { minMoveDistance_ = distance; }
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect) { detectCollisions_ = detect; }

private:
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    bool detectCollisions_ = true;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;

    friend class Detail::PhysicsWorld;
};

}  // namespace Engine
