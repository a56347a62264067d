#pragma once
// Rope: draws the hero's rope, on an object that follows his hand. A shot sends it out as a tightening helix
// (the material's "_Progress" runs 0 → 1 over the extension time), flattens the helix into a line over the
// straightening time, then hangs it straight from the hand to the hook point (a fixed point, or a point
// fixed to a moving object) until it is released and retracts ("_Progress" 1 → 0 over 0.1 s). A shot at
// nothing straightens and retracts at once. The swing itself (aiming, attaching, forces) is the animation
// controller's; it calls the shots, Decrease and Disable.
//
// The line renderer on the same object draws in the rope object's local space, whose z points at the target.
#include "game/hero/RopePointsMaker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace RopeNamespace {

enum class State { disabled = 0, increasing = 1, straightening = 2, decreasing = 3, dragDecreasing = 4, fail = 5 };

class Rope : public Engine::Behaviour {
    ENGINE_COMPONENT(Rope)
public:
    static constexpr float PhiSpeed = 0.62831855f;  // 2π / 10: one turn every 10 points, so once a metre
    static constexpr float MaxR = 0.1f;
    static constexpr float MaxL = 20.0f;
    static constexpr float Dz = 0.1f;

    Engine::Ref<Engine::Transform> HookPlaceholder;
    State state = State::disabled;
    float StartDelay = 0.0f;  // not read
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;
    float startTime = 0.0f;
    bool failShoot = false;
    Engine::Vector3 staticTarget;
    Engine::Ref<Engine::Transform> movingTarget;
    Engine::Vector3 offset;
    std::shared_ptr<Engine::Material> mat;
    Engine::Ref<Engine::LineRenderer> lr;
    std::optional<RopePointsMaker> maker;
    float t = 0.0f;

    void Start() override;
    void Update() override;

    // At a fixed point; a point no farther than 1 m from the hand does nothing. useDelay is not read.
    void ShootTarget(const Engine::Vector3& target, float incTime, float strTime, bool useDelay);
    // At a point fixed to a moving object (none: nothing happens).
    void ShootMovingTarget(Engine::Transform* target, const Engine::Vector3& offset, float incTime, float strTime, bool useDelay);
    // Into the air: maxDistance along direction, which the rope keeps in the world as the hand moves.
    void ShootFail(const Engine::Vector3& direction, float maxDistance, float incTime, float strTime, bool useDelay);
    // Starts the retraction.
    void Decrease();
    // Hides the rope at once.
    void Disable();

    bool RopeEnabled() const;
    // The moving target's position plus offset when there is one, else the fixed target.
    Engine::Vector3 target() const;
    void SetRopeExpandProgress(float n);
    void setVertCount(int len);

private:
    // Takes the line and its material and makes the helix builder, once (a shot before the first frame
    // does it itself).
    void SetUp();
    // To the hand, facing the point.
    void PlaceAt(const Engine::Vector3& lookAt);
    void Launch(float incTime, float strTime);
};

}  // namespace RopeNamespace
