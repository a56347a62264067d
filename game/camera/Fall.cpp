/*
 * Pushes a spring for a few frames and lowers the camera by its displacement; OnPlay refills the
 * frame counter and reloads the spring for each play.
 */
#include "game/camera/Fall.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Game::Character::CameraEffects {

void Fall::Init() {
    SpringEffect::Init();
    Load(spring);
}

void Fall::OnPlay() {
    frameCounter = ForceFrames;
    Load(spring);
}

void Fall::OnUpdate() {
    Engine::Transform* camera = cameraTransform();
    if (!camera) return;
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    float x = spring.Calculate(Engine::Time::deltaTime());
    const float w = SpringWeight(x);
    // An ImpactVelocity of 5 caps the dip at 1, and 10 or more caps it at 2.
    DistanceMax = 2.0f * Engine::Mathf::Clamp01(ImpactVelocity / 10.0f);
    if (x > DistanceMax) x = DistanceMax;
    camera->SetPosition(camera->position() - Engine::Vector3::up * (w * x));
}

}  // namespace Game::Character::CameraEffects
