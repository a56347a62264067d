/*
 * Detaches a wreck's wheels and pushes them outwards, then after a delay hangs them back in their
 * places and hands the wreck to the pool. The places recorded at the first Init serve every later
 * use, so the wheels have to be back on the wreck before Init runs again.
 */
#include "game/vehicles/DestroyedCar.h"

#include "game/foundation/PoolManager.h"

#include "engine/core/Transform.h"

namespace Game::Vehicle {

void DestroyedCar::Init() {
    // Has to happen before the wheels are detached: without a parent, their local pose would be a
    // world pose and useless for putting them back.
    if (startedTranforms.empty()) {
        AddTranformsInList(LeftWheels);
        AddTranformsInList(RightWheels);
    }
    const Engine::Vector3 right = transform()->right();
    ApplyForceOnToWheels(LeftWheels, -right);
    ApplyForceOnToWheels(RightWheels, right);
}

void DestroyedCar::AddTranformsInList(const std::vector<Engine::Ref<Engine::RigidBody>>& wheels) {
    for (const auto& wheel : wheels) {
        Engine::RigidBody* body = wheel.Get();
        if (!body) continue;
        const Engine::Transform* t = body->transform();
        startedTranforms.push_back({body->gameObject(), t->localPosition(), t->localRotation()});
    }
}

void DestroyedCar::ApplyForceOnToWheels(const std::vector<Engine::Ref<Engine::RigidBody>>& wheels,
                                        const Engine::Vector3& direction) {
    for (const auto& wheel : wheels) {
        Engine::RigidBody* body = wheel.Get();
        if (!body) continue;
        body->transform()->SetParent(nullptr, true);
        body->AddForce(direction * WheelPushStrength);
    }
}

void DestroyedCar::DeInitWithDelay(float delay) { StartRoutine(DeInit(delay)); }

Engine::Routine DestroyedCar::DeInit(float delay) {
    co_await Engine::WaitSeconds(delay);
    for (const StartedTranform& wheel : startedTranforms) {
        Engine::GameObject* object = wheel.Object.Get();
        if (!object) continue;
        // The parent comes first, since the recorded pose is relative to the wreck.
        object->transform()->SetParent(transform(), false);
        object->transform()->SetLocalPositionAndRotation(wheel.LocalPosition, wheel.LocalRotation);
        if (auto* body = object->GetComponent<Engine::RigidBody>()) {
            // Otherwise the wheel would carry the motion of its last flight into the next use.
            body->SetVelocity(Engine::Vector3::zero);
            body->SetAngularVelocity(Engine::Vector3::zero);
        }
    }
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

}  // namespace Game::Vehicle
