#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Game::Vehicle {

Engine::RigidBody* DrivableVehicle::MainRigidbody() {
    if (!mainRigidbody_.Get()) mainRigidbody_ = GetComponent<Engine::RigidBody>();
    return mainRigidbody_.Get();
}

float DrivableVehicle::Speed() {
    const Engine::RigidBody* body = MainRigidbody();
    if (!body) return 0.0f;
    return Engine::Vector3::Dot(body->velocity(), transform()->forward()) * 3.6f;
}

bool DrivableVehicle::IsDoorBlockedOffset(int blockedLayerMask, Engine::Transform* driver, Engine::Vector3& offset,
                                          bool horizontalCheckOnly) {
    (void)blockedLayerMask;
    (void)driver;
    (void)horizontalCheckOnly;
    offset = Engine::Vector3::zero;
    return false;
}

}  // namespace Game::Vehicle
