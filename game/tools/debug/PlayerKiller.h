#pragma once
// A developer key that kills whatever stands for the hero (himself, his ragdoll, or his car's driver).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/input/KeyCode.h"

namespace Game::Tools {

class PlayerKiller : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerKiller)
public:
    Engine::KeyCode KillKey = Engine::KeyCode::KeypadMinus;

    void KillPlayer();

    static void DeclareMessages(Engine::MessageTable& table);
    void Update() override;
};

}  // namespace Game::Tools
