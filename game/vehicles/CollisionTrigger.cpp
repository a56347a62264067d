/*
 * Forwards contacts tagged with the box's own kind; while no autopilot is found above it, they are
 * dropped.
 */
#include "game/vehicles/CollisionTrigger.h"

#include "game/vehicles/Autopilot.h"

namespace Game::Vehicle {

void CollisionTrigger::FindAutopilot() { autopilot = GetComponentInParent<Autopilot>(true); }

void CollisionTrigger::OnTriggerStay(Engine::Collider& other) {
    if (Autopilot* owner = autopilot.Get()) owner->OnSensorStay(other, SensorType);
}

}  // namespace Game::Vehicle
