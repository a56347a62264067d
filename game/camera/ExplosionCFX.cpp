/*
 * Combines a rotation shake, whose state is carried between frames in diff, with a spring push
 * along v0, a direction fixed when play starts.
 */
#include "game/camera/ExplosionCFX.h"

#include "game/camera/SprintShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Character::CameraEffects {

void ExplosionCFX::Init() {
    SpringEffect::Init();
    posSpring = Spring();
}

void ExplosionCFX::OnPlay() {
    Load(posSpring);
    v0 = Engine::Vector3::zero;
    if (const Engine::Transform* camera = cameraTransform()) {
        const Engine::Vector3 toBlast = position - camera->position();
        // Closer than this there is no usable direction, so v0 stays zero and only the shake is
        // left.
        if (toBlast.magnitude() >= 1e-5f) v0 = toBlast.normalized();
    }
    diff = Engine::Vector3::zero;
}

void ExplosionCFX::OnUpdate() {
    Engine::Transform* camera = cameraTransform();
    if (!camera) return;
    const float x = posSpring.Calculate(Engine::Time::deltaTime());
    size = ByFade(Size);
    diff = ShakeEffect::Shake(*camera, diff, size, Speed);
    camera->SetPosition(camera->position() + v0 * (SpringWeight(x) * x));
}

}  // namespace Game::Character::CameraEffects
