#pragma once
// The floating arrow by the hero that points at the marked quest's target, bobbing along its own forward
// axis. It rides the driven vehicle's arrow point, follows the hero's ragdoll while he lies in one, and else
// floats at a fixed shift from him. Without a target its model (its children) is hidden; it shows again as
// soon as the marked quest has a target.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalComponent::Qwest {

class DirectionArrow : public Engine::Behaviour {
    ENGINE_COMPONENT(DirectionArrow)
public:
    static constexpr float AmpValue = 0.3f;

    Engine::Vector3 Shift;
    // Radians per physics step.
    float AnimSpeed = 0.4f;
    float animValue = 0.0f;
    Engine::Vector3 currShift;

    void RefreshShift(const Engine::Vector3& offset) { currShift = Shift + offset; }

    void Start() override;
    void FixedUpdate() override;

private:
    void ShowModel(bool show);
};

}  // namespace Game::GlobalComponent::Qwest
