#pragma once
// The chosen game mode, carried from one scene into the next (the asset outlives scenes).
#include "engine/core/Event.h"
#include "game/missions/GameModeGetter.h"

namespace Game::Missions {

class VariableGameModeGetter : public Vorbek::GameModes::GameModeGetter {
public:
    Vorbek::GameModes::GameMode* m_Mode = nullptr;
    Engine::Event<Vorbek::GameModes::GameMode*> ChangeGameMode;

    Vorbek::GameModes::GameMode* GetGameMode() override { return m_Mode; }
    // Stores the mode and tells every listener, also when it is the stored one.
    void SetGameMode(Vorbek::GameModes::GameMode* mode);
};

}  // namespace Game::Missions
