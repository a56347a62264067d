/*
 * Moves the camera along world up by the weighted displacement of a spring, which OnPlay loads and
 * each update steps by the frame time.
 */
#include "game/camera/Stomp.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Character::CameraEffects {

void Stomp::Init() {
    SpringEffect::Init();
    spring = Spring();
}

void Stomp::OnPlay() { Load(spring); }

void Stomp::OnUpdate() {
    Engine::Transform* camera = cameraTransform();
    // Without a camera the spring is not stepped either, so the bounce waits.
    if (!camera) return;
    const float x = spring.Calculate(Engine::Time::deltaTime());
    camera->SetPosition(camera->position() + Engine::Vector3::up * (SpringWeight(x) * x));
}

}  // namespace Game::Character::CameraEffects
