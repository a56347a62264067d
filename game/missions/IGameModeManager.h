/*
 * Lets a caller hold the current mode, drive a run and subscribe to its transitions without
 * knowing the concrete manager.
 */
#pragma once
// What the game-mode facade needs of a manager.
#include "engine/core/Event.h"

namespace Vorbek::GameModes {

class GameMode;

class IGameModeManager {
public:
    virtual ~IGameModeManager() = default;

    virtual GameMode* CurrentMod() const = 0;
    virtual void SetCurrentMod(GameMode* mode) = 0;
    virtual bool IsActivated() const = 0;
    // Events come back by reference, so a handler is added to the manager's own event and not to a
    // copy.
    virtual Engine::Event<>& OnActivate() = 0;
    virtual Engine::Event<>& OnDeactivate() = 0;
    virtual Engine::Event<>& OnRestart() = 0;
    virtual Engine::Event<>& OnFinal() = 0;
    virtual Engine::Event<GameMode*>& OnChangeGameMode() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Restart() = 0;
    virtual void Final() = 0;
};

}  // namespace Vorbek::GameModes
