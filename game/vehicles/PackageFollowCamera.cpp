/*
 * Moves the camera towards a point behind its target in every LateUpdate and turns it to look at
 * the target. SetTarget and LateUpdate both go through Place, the first with a full step and the
 * second with a fraction of one.
 */
#include "game/vehicles/PackageFollowCamera.h"

#include "game/vehicles/PackageCarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Vehicle {

void PackageFollowCamera::SetTarget(Engine::GameObject* target) {
    target_ = target ? target->transform() : nullptr;
    // A target without this component leaves the three values as they are.
    if (const auto* car = target ? target->GetComponent<PackageCarController>() : nullptr) {
        distance = car->Camera.distance;
        height = car->Camera.height;
        followRate = car->Camera.followRate;
    }
    Place(1.0f);
}

Engine::Vector3 PackageFollowCamera::DesiredPosition() const {
    const Engine::Transform* t = target_.Get();
    if (!t) return transform()->position();
    Engine::Vector3 back = t->forward();
    back.y = 0.0f;
    // The heading is flattened so that the car's pitch does not lift or sink the camera. A car
    // pointing straight up or down has no heading left, and world forward stands in.
    back = back.sqrMagnitude() > 1e-6f ? back.normalized() : Engine::Vector3::forward;
    return t->position() - back * distance + Engine::Vector3::up * height;
}

void PackageFollowCamera::Place(float t) {
    const Engine::Transform* followed = target_.Get();
    if (!followed) return;
    const Engine::Vector3 position = Engine::Vector3::Lerp(transform()->position(), DesiredPosition(), t);
    // The aim is from the new position to a point 0.4 of the height above the target, 0.88 with
    // the default 2.2.
    const Engine::Vector3 look = followed->position() + Engine::Vector3::up * (height * 0.4f) - position;
    transform()->SetPosition(position);
    if (look.sqrMagnitude() > 1e-6f) transform()->SetRotation(Engine::Quaternion::LookRotation(look));
}

// At rate 5 a 0.02 s frame covers a tenth of the gap; the clamp keeps a frame longer than 0.2 s
// from overshooting.
void PackageFollowCamera::LateUpdate() { Place(std::clamp(followRate * Engine::Time::deltaTime(), 0.0f, 1.0f)); }

}  // namespace Game::Vehicle
