#pragma once
// On a ragdoll's root: its own parts never collide with each other (the joints keep the body in shape).
// Parts pressed together where the body lies on its limbs would otherwise keep pushing each other apart
// and the body would never come to rest.
#include "engine/core/Behaviour.h"

namespace Content::Figures {

class RagdollSelfCollision final : public Engine::Behaviour {
    ENGINE_COMPONENT(RagdollSelfCollision)
public:
    void OnEnable() override;
};

}  // namespace Content::Figures
