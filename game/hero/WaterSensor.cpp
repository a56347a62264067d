/*
 * Tracks whether a body is in water by counting the water triggers it has entered and not yet
 * left. The trigger callbacks keep the count and the surface height, and CheckSurface turns the
 * count into the InWater state, so the state follows at the next check.
 */
#include "game/hero/WaterSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {

void WaterSensor::Awake() {
    // The number is shared by all sensors, so the lookup is skipped once it has succeeded.
    if (WaterLayerNumber == -1) WaterLayerNumber = Engine::LayerMask::TryNameToLayer("Water");
    if (!sensorCollider.Get()) sensorCollider = GetComponent<Engine::Collider>();
}

bool WaterSensor::IsWater(const Engine::Collider& collider) {
    // Until the layer is known, nothing counts as water.
    return WaterLayerNumber >= 0 && collider.gameObject()->layer() == WaterLayerNumber;
}

void WaterSensor::Reset() {
    lastEnteredTrigger = nullptr;
    waterHeight = defaultSurfaceHeight;
    waterTriggersCount = 0;
    currSurfaceStatePack.SetTypePack(false, false, false);
}

void WaterSensor::CheckSurface() { currSurfaceStatePack.InWater = waterTriggersCount > 0; }

void WaterSensor::OnTriggerEnter(Engine::Collider& other) {
    // A repeated enter from the same trigger must not raise the count twice.
    if (!IsWater(other) || lastEnteredTrigger.Get() == &other) return;
    // A water volume's transform sits at its surface.
    waterHeight = other.transform()->position().y;
    lastEnteredTrigger = &other;
    ++waterTriggersCount;
}

void WaterSensor::OnTriggerExit(Engine::Collider& other) {
    if (!IsWater(other)) return;
    if (lastEnteredTrigger.Get() == &other) lastEnteredTrigger = nullptr;
    // After Reset the body may still be inside a volume; leaving it then must not take the count
    // from 0 to -1.
    if (waterTriggersCount > 0) --waterTriggersCount;
}

}  // namespace Game::Character::CharacterController
