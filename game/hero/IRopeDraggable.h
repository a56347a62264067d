#pragma once
// What the rope's drag does to the object it hooked. The hooked object's own kinds (a pseudo-dynamic prop, a
// human, a humanoid NPC) take the whole pull, and only the first of them in the drag's order does; a vehicle is
// asked through the body the hooked object belongs to, gets ready (brakes off, rider thrown off) and the rope
// then pulls that body itself.
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}
namespace Engine {
class RigidBody;
}

namespace RopeNamespace {

// The drag's order: a lower kind wins over a higher one on the same object. Between the object's own kinds and
// the vehicles the drag has cases of its own (a small dynamic body, rope-activable parts).
enum class RopeDragKind { PseudoDynamicProp = 0, Human = 1, HumanoidNPC = 2, Car = 3, Motorcycle = 4 };

// A kind the drag asks through the body rather than through the hooked object itself.
constexpr bool IsBodyKind(RopeDragKind kind) { return kind >= RopeDragKind::Car; }

// One drag's pull: who pulls, the hook point, and the velocity change towards him and up, scaled per kind.
class RopePull {
public:
    // `direction`: the unit vector from the hero to the hook point; `scale`: the pull's strength at this
    // distance; `lift`: the upward speed of a pull.
    RopePull(Game::Character::CharacterController::HitEntity* puller, const Engine::Vector3& anchor,
             const Engine::Vector3& direction, float scale, float lift)
        : puller_(puller), anchor_(anchor), direction_(direction), scale_(scale), lift_(lift) {}

    Game::Character::CharacterController::HitEntity* Puller() const { return puller_; }
    const Engine::Vector3& Anchor() const { return anchor_; }
    // Up by the lift times `upMultiplier`, back towards the hero by the scale times `directionMultiplier`.
    Engine::Vector3 VelocityChange(float directionMultiplier, float upMultiplier) const {
        return Engine::Vector3::up * lift_ * upMultiplier - direction_ * scale_ * directionMultiplier;
    }
    // The body (if any) stops, then takes that change at its position + `offset`.
    void Push(Engine::RigidBody* r, float directionMultiplier, float upMultiplier, const Engine::Vector3& offset) const;

private:
    Game::Character::CharacterController::HitEntity* puller_;
    Engine::Vector3 anchor_;
    Engine::Vector3 direction_;
    float scale_;
    float lift_;
};

class IRopeDraggable {
public:
    virtual ~IRopeDraggable() = default;
    virtual RopeDragKind RopeKind() const = 0;
    virtual void OnRopeDrag(const RopePull& pull) = 0;
};

}  // namespace RopeNamespace
