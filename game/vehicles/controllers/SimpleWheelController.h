#pragma once
// One per wheel of a vehicle rig: puts the visible wheel at its collider's pose every frame and widens the
// collider while the wheel is off the ground (so a wheel that left a kerb catches the road again), shrinking
// it back once it lands.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace Game::Vehicle {

class SimpleWheelController : public Engine::Behaviour {
    ENGINE_COMPONENT(SimpleWheelController)
public:
    static constexpr float RadiusCheckPeriod = 0.1f;

    // Its wheel collider; the component's own when not set.
    Engine::Ref<Engine::WheelCollider> Wheel;
    // The visible wheel; the first child when not set.
    Engine::Ref<Engine::Transform> WheelModel;
    // Optional anchor of a bike wheel: the model keeps its x and z.
    Engine::Ref<Engine::Transform> WheelPoint;
    bool IsBikeWheel = false;

    float maxWheelRadius = 0.0f;
    float startWheelRadius = 0.0f;
    Game::GlobalComponent::SlowUpdateProc slowUpdate;

    SimpleWheelController() = default;
    SimpleWheelController(const SimpleWheelController& other);

    // The collider's radius back to its starting value.
    void ResetWheelCollider();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void CheckRadius();
};

}  // namespace Game::Vehicle
