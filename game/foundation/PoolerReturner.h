#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Game::GlobalComponent {

// Hands its pooled effect back: deactivates the object 1.5 s after each enable; the pool takes it two frames
// after that.
class PoolerReturner : public Engine::Behaviour {
    ENGINE_COMPONENT(PoolerReturner)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine DeactivateLater();
};

}  // namespace Game::GlobalComponent
