/*
 * Places the camera behind its target each frame, after easing its yaw and height part of the way
 * from where it stands now. The camera's own transform is the only state carried between frames.
 */
#include "game/tools/debug/SmoothFollow2.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Game::Tools {

float SmoothFollow2::EaseYaw(float current, float wanted, float t) {
    // From 350 to 10, fmod gives -340, which becomes 20, so the camera turns 20 degrees forward
    // instead of 340 back.
    float difference = std::fmod(wanted - current, 360.0f);
    if (difference < 0.0f) difference += 360.0f;
    if (difference > 180.0f) difference -= 360.0f;
    return current + difference * Engine::Mathf::Clamp01(t);
}

void SmoothFollow2::LateUpdate() {
    Engine::Transform* followed = target.Get();
    if (!followed) return;
    Engine::Transform* camera = transform();
    const float dt = Engine::Time::deltaTime();
    const float yaw = EaseYaw(camera->eulerAngles().y, followed->eulerAngles().y, rotationDamping * dt);
    const float currentHeight = camera->position().y;
    // Clamping stops a long frame from overshooting: damping 2 over 0.6 s gives 1.2, cut to 1.
    const float newHeight = currentHeight + (followed->position().y + height - currentHeight) *
                                                Engine::Mathf::Clamp01(heightDamping * dt);
    Engine::Vector3 position =
        followed->position() - Engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Engine::Vector3::forward * distance;
    position.y = newHeight;
    camera->SetPosition(position);
    // Aimed last, since the direction depends on the position just set.
    camera->LookAt(followed->position());
}

}  // namespace Game::Tools
