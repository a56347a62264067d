/*
 * Each frame moves the object a fraction of the remaining way to target_, so it slows as it gets
 * near, and PickTarget replaces the target once the gap is under ArrivedDistance.
 */
#include "game/interface/menus/MenuCameraLerping.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Game::UI {

void MenuCameraLerping::OnEnable() { PickTarget(); }

void MenuCameraLerping::PickTarget() {
    const Engine::Vector3 centre = pivot ? pivot->position() : transform()->position();
    Engine::Vector3 direction{Engine::Random::Range(-1.0f, 1.0f), 0.0f, Engine::Random::Range(-1.0f, 1.0f)};
    const float length = direction.magnitude();
    // Dividing by the length puts the point exactly radius from the centre at the centre's height:
    // a draw of (0.3, 0, 0.4) has length 0.5, becomes (0.6, 0, 0.8) and at radius 5 gives an
    // offset of (3, 0, 4). A draw too short to divide by falls back to the centre.
    target_ = length < 0.00001f ? centre : centre + direction / length * radius;
}

void MenuCameraLerping::Update() {
    if (Engine::Vector3::Distance(transform()->position(), target_) < ArrivedDistance) PickTarget();
    // The cap keeps a long frame from overshooting: at speed 10, a 0.25 s frame gives 2.5, cut to
    // 1, which lands on the target.
    const float step = Engine::Mathf::Clamp(Engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    transform()->SetPosition(Engine::Vector3::Lerp(transform()->position(), target_, step));
}

}  // namespace Game::UI
