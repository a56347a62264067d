#include "game/camera/FireKick.h"

#include "game/camera/CameraManager.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Game::Character::CameraEffects {

void FireKick::OnPlay() {
    diff = 0.0f;
    KickTime = std::clamp(KickTime, 0.0f, Length);
}

void FireKick::OnUpdate() {
    const CameraManager* cameras = CameraManager::Instance();
    Engine::Camera* camera = cameras ? cameras->UnityCamera() : nullptr;
    if (!camera) return;
    const float t = timeout;
    float k = 0.0f;
    if (t >= KickTime) {
        const float span = Length - KickTime;
        const float u = span > 0.0f ? Engine::Mathf::Clamp01((t - KickTime) / span) : 1.0f;
        k = KickAngle + (0.0f - KickAngle) * (3.0f * u * u - 2.0f * u * u * u);
    } else {
        const float u = t / KickTime;
        k = KickAngle * (u + u * u - u * u * u);
    }
    Engine::Transform* view = camera->transform();
    const Engine::Vector3 e = view->eulerAngles();
    view->SetRotation(Engine::Quaternion::Euler(e.x - diff - k, e.y, e.z));
    diff = -k;
}

}  // namespace Game::Character::CameraEffects
