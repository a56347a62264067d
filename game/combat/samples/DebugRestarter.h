#pragma once
// Starts the free-flow sample over: reloads the active scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::Weapons {

class DebugRestarter : public Engine::Behaviour {
    ENGINE_COMPONENT(DebugRestarter)
public:
    void OnRestart();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("OnRestart", &DebugRestarter::OnRestart); }
};

}  // namespace Game::Weapons
