#pragma once
// A city prop that is a plain static collider, costing nothing to simulate, until something strikes it hard
// enough, an explosion or a kick pushes it, or the rope drags it: then it becomes a physics body (its speed
// capped for the first seconds) and stays one until its object is deactivated, which puts it back at rest
// where it started.
#include "game/foundation/IStashable.h"
#include "game/hero/IRopeDraggable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Animation;
class RigidBody;
}  // namespace Engine

namespace Game::World {
class PseudoDynamicObject : public Engine::Behaviour,
                            public Game::GlobalComponent::IStashable,
                            public RopeNamespace::IRopeDraggable {
    ENGINE_COMPONENT(PseudoDynamicObject)
public:
    // The stash hides the props under the city root with their sector.
    bool UnderTheCityRoot() const override { return true; }

    // Seconds during which the speed cap applies after the prop becomes dynamic.
    static constexpr float RigidbodyClampSpeedPeriod = 5.0f;

    int BodyMass = 100;
    // Smallest collision impulse that turns the prop dynamic.
    float StayImpulse = 1000.0f;
    float MaxVelocity = 75.0f;
    // The prop's animation stops while it is dynamic.
    bool isAnimated = false;
    Engine::Ref<Engine::Animation> animation;
    bool IsDebug = false;
    Engine::Vector3 initialPosition;
    Engine::Quaternion initialRotation;
    Engine::Ref<Engine::RigidBody> ownRigidbody;
    bool alreadyDynamic = false;

    // Makes the prop dynamic when it is not yet, then adds the force as an impulse and the torque as an angular
    // impulse.
    void ReplaceOnDynamic(const Engine::Vector3& force = Engine::Vector3::zero,
                          const Engine::Vector3& torque = Engine::Vector3::zero);

    // Dragged by the rope: it turns dynamic and takes the pull at the hook point.
    RopeNamespace::RopeDragKind RopeKind() const override { return RopeNamespace::RopeDragKind::PseudoDynamicProp; }
    void OnRopeDrag(const RopeNamespace::RopePull& pull) override;

    void Awake() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Routine ClampRigidbodySpeed(float duration);
    void SetAnimationEnabled(bool on);

    // A prop authored with a (kinematic) body of its own keeps that body: it is switched, not added and
    // destroyed. Remembered so the reset gives it back as it was.
    bool ownBodyAdded_ = false;
    bool bodyWasKinematic_ = false;
};

}  // namespace Game::World
