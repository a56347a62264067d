#pragma once
// The character menu's camera drift: the camera eases towards a point on a circle around the pivot and picks a
// new point whenever it gets there.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::UI {

class MenuCameraLerping : public Engine::Behaviour {
    ENGINE_COMPONENT(MenuCameraLerping)
public:
    static constexpr float ArrivedDistance = 0.1f;

    Engine::Ref<Engine::Transform> pivot;
    float radius = 5.0f;
    float speed = 10.0f;

    const Engine::Vector3& target() const { return target_; }

    void OnEnable() override;
    void Update() override;

private:
    void PickTarget();
    Engine::Vector3 target_{};
};

}  // namespace Game::UI
