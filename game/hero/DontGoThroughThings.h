#pragma once
// Anti-tunnelling of a fast airborne body: every frame a ray runs from its last position to the present one
// (both 1 m above the body's origin); a solid hit puts the body back just before it and caps its speed, a
// trigger on the way hears the body enter it. Bodies on the ground and after a pause are left alone.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Game::Character::CharacterController {
class AnimationController;
}

namespace Game::Character::CharacterController {

class DontGoThroughThings : public Engine::Behaviour {
    ENGINE_COMPONENT(DontGoThroughThings)
public:
    static constexpr float minDeltaTime = 0.3f;

    Engine::LayerMask layerMask = ~0;
    float skinWidth = 0.1f;
    // Smallest half-size of the collider's bounds, and the part of it the body is put back by.
    float minimumExtent = 0.0f;
    float partialExtent = 0.0f;
    // Physics time of previousPosition.
    float previousTime = 0.0f;
    // Where the next cast starts; set it after teleporting the body, or the cast runs across the jump.
    Engine::Vector3 previousPosition;
    Engine::Ref<Engine::RigidBody> myRigidbody;
    Engine::Ref<Engine::Collider> myCollider;
    Engine::Ref<Game::Character::CharacterController::AnimationController> controller;
    Engine::Vector3 offset{0.0f, 1.0f, 0.0f};

    void SetPrevPostion(const Engine::Vector3& newPosition) { previousPosition = newPosition; }
    void SetPrevPostion();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 BodyPosition() const;
};

}  // namespace Game::Character::CharacterController
