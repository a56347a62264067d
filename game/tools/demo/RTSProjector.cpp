/*
 * Project places the projector above a point and restarts a countdown, which Update turns into the
 * pulsing field of view. Disabling hides the projector but leaves the countdown running.
 */
#include "game/tools/demo/RTSProjector.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace Game::Character::Extras {

void RTSProjector::Awake() {
    Instance = this;
    projector = GetComponent<Engine::Projector>();
}

void RTSProjector::Project(const Engine::Vector3& point, const Engine::Color& color) {
    if (Engine::Projector* marker = projector.Get()) {
        if (marker->material()) marker->material()->SetColor(color);
        marker->SetEnabled(true);
        marker->SetFieldOfView(FovMax);
    }
    timeout = AnimTimeout;
    transform()->SetPosition(point + Engine::Vector3::up * Distance);
}

void RTSProjector::Update() {
    timeout -= Engine::Time::deltaTime();
    Engine::Projector* marker = projector.Get();
    if (!marker) return;
    // The second test also keeps a zero AnimTimeout from being a divisor.
    if (timeout > 0.0f && AnimTimeout > 0.0f) {
        const float t = timeout / AnimTimeout;
        // Folds the countdown into two equal falls. With the defaults, 0.75 s left gives u = 0.25
        // and 20 degrees; at 0.5 s u is 0.5 again, so the view jumps back to 30.
        const float u = t > 0.5f ? t - 0.5f : t;
        marker->SetFieldOfView(FovMin + (FovMax - FovMin) * 2.0f * u);
    } else {
        marker->SetFieldOfView(FovMax);
    }
}

void RTSProjector::Enable() {
    if (projector) projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    if (projector) projector->SetEnabled(false);
}

}  // namespace Game::Character::Extras
