#pragma once
// The car-physics package's follow camera: it keeps behind and above its target, looking at it, at the
// distance and height of the target car's camera set (its own when the target is no package car).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Vehicle {

class PackageFollowCamera : public Engine::Behaviour {
    ENGINE_COMPONENT(PackageFollowCamera)
public:
    float distance = 6.5f;
    float height = 2.2f;
    float followRate = 5.0f;

    Engine::Transform* target() const { return target_.Get(); }
    // Follows the object from now on and jumps straight behind it.
    void SetTarget(Engine::GameObject* target);
    // Where the camera would stand for the target now.
    Engine::Vector3 DesiredPosition() const;

    void LateUpdate() override;

private:
    void Place(float t);

    Engine::Ref<Engine::Transform> target_;
};

}  // namespace Game::Vehicle
