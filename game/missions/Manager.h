#pragma once
// The game-mode facade: reaches whichever manager is current without a reference, keeps the activation wish
// while there is none, and republishes the manager's notifications as static lists.
#include "engine/core/Event.h"

namespace Vorbek::GameModes {
class GameMode;
class IGameModeManager;
}  // namespace Vorbek::GameModes

namespace Game::Missions {

class Manager {
public:
    using GameMode = Vorbek::GameModes::GameMode;
    using IGameModeManager = Vorbek::GameModes::IGameModeManager;

    // The manager's mode; no mode without a manager.
    static GameMode* CurrentMod();
    static void SetCurrentMod(GameMode* mode);
    // The manager's state, or the remembered wish without one.
    static bool IsActivated();

    static void Activate();
    static void Deactivate();
    // Only an active manager restarts or finishes; otherwise nothing.
    static void Restart();
    static void Final();

    static void Include(IGameModeManager* manager);
    static void Exclude(IGameModeManager* manager);
    static IGameModeManager* Current() { return m_currentManager; }

    static inline Engine::Event<> OnActivate;
    static inline Engine::Event<> OnDeactivate;
    static inline Engine::Event<> OnRestart;
    static inline Engine::Event<> OnFinal;
    static inline Engine::Event<GameMode*> OnChangeGameMode;

private:
    static void OnActivateInvoke();
    static void OnDeactivateInvoke();
    static void OnRestartInvoke();
    static void OnFinalInvoke();
    static void OnChangeGameModeInvoke(GameMode* mode);
    static void Unsubscribe(IGameModeManager* manager);

    static inline IGameModeManager* m_currentManager = nullptr;
    static inline bool m_activated = false;
    static inline GameMode* m_currentGameMode = nullptr;
};

}  // namespace Game::Missions
