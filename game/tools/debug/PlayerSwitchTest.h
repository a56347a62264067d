#pragma once
// Developer buttons that swap the hero for another hero template and back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::Tools {

class PlayerSwitchTest : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerSwitchTest)
public:
    Engine::Ref<Engine::GameObject> NewPlayerPref;

    void StartTest();
    void StopTest();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Tools
