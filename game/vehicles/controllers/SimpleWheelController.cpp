/*
 * Drives one wheel's model and collider radius. Awake finds both parts and records the starting
 * radius, which Update, CheckRadius and ResetWheelCollider then build on. The radius check is
 * timed from the physics step, while the model is posed every frame.
 */
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Vehicle {

// Leaves slowUpdate out: its callback holds the source object's this, so a copied one would check
// the wrong wheel. Awake builds the copy's own.
SimpleWheelController::SimpleWheelController(const SimpleWheelController& other)
    : Engine::Behaviour(other),
      Wheel(other.Wheel),
      WheelModel(other.WheelModel),
      WheelPoint(other.WheelPoint),
      IsBikeWheel(other.IsBikeWheel),
      maxWheelRadius(other.maxWheelRadius),
      startWheelRadius(other.startWheelRadius) {}

void SimpleWheelController::Awake() {
    if (!Wheel.Get()) Wheel = GetComponent<Engine::WheelCollider>();
    if (!WheelModel.Get() && transform()->childCount() > 0) WheelModel = transform()->GetChild(0);
    if (Engine::WheelCollider* wheel = Wheel.Get()) {
        startWheelRadius = wheel->radius();
        maxWheelRadius = 1.5f * startWheelRadius;
    }
    slowUpdate = Game::GlobalComponent::SlowUpdateProc([this] { CheckRadius(); }, RadiusCheckPeriod);
}

void SimpleWheelController::ResetWheelCollider() {
    // Before Awake the starting radius is zero, and applying it would collapse the wheel.
    if (Engine::WheelCollider* wheel = Wheel.Get(); wheel && startWheelRadius > 0.0f) wheel->SetRadius(startWheelRadius);
}

void SimpleWheelController::Update() {
    Engine::WheelCollider* wheel = Wheel.Get();
    Engine::Transform* model = WheelModel.Get();
    if (!wheel || !model) return;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    // Only the height still comes from the collider, so the model keeps its suspension travel.
    if (IsBikeWheel) {
        if (Engine::Transform* point = WheelPoint.Get()) {
            const Engine::Vector3 anchor = point->position();
            position.x = anchor.x;
            position.z = anchor.z;
        }
    }
    model->SetPositionAndRotation(position, rotation);
}

void SimpleWheelController::FixedUpdate() { slowUpdate.ProceedOnFixedUpdate(); }

// Shrinks twice as fast as it grows: with a 0.02 s physics step, 0.02 up or 0.04 down per call,
// never past either limit.
void SimpleWheelController::CheckRadius() {
    Engine::WheelCollider* wheel = Wheel.Get();
    if (!wheel) return;
    const float step = Engine::Time::fixedDeltaTime();
    const float radius = wheel->radius();
    if (wheel->isGrounded()) {
        if (radius > startWheelRadius) wheel->SetRadius(std::max(startWheelRadius, radius - 2.0f * step));
    } else if (radius < maxWheelRadius) {
        wheel->SetRadius(std::min(maxWheelRadius, radius + step));
    }
}

}  // namespace Game::Vehicle
