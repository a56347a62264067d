#pragma once
// A scene control that picks a game mode (bound to a button or event in the scene).
#include "engine/core/Behaviour.h"

namespace Game::Missions {
class VariableGameModeGetter;
}

namespace Vorbek::GameModes {

class GameMode;

class GameModeSetter : public Engine::Behaviour {
    ENGINE_COMPONENT(GameModeSetter)
public:
    virtual void SetGameMod() {}

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("SetGameMod", &GameModeSetter::SetGameMod); }
};

}  // namespace Vorbek::GameModes

namespace Vorbek::GameModes::Inheritors {

// Hands its one mode to the getter.
class SingleGameModeSetter : public GameModeSetter {
    ENGINE_COMPONENT(SingleGameModeSetter)
public:
    Game::Missions::VariableGameModeGetter* m_ModeGetter = nullptr;
    GameMode* m_SettableGameMode = nullptr;

    void SetGameMod() override;
};

}  // namespace Vorbek::GameModes::Inheritors
