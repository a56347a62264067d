#pragma once
// The scene's game-mode runner: holds the current mode, keeps its interpreters in force and calls their hooks as
// the mode is activated, run every frame, restarted, switched and deactivated. It registers with the facade
// (Manager) while it lives and takes its mode from a getter that carries the choice across scenes.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/missions/IGameModeManager.h"

#include <vector>

namespace Vorbek::GameModes {
class RuleInterpreter;
}

namespace Game::Missions {

class VariableGameModeGetter;

class GameModeManager : public Engine::Behaviour, public Vorbek::GameModes::IGameModeManager {
    ENGINE_COMPONENT(GameModeManager)
public:
    using GameMode = Vorbek::GameModes::GameMode;

    VariableGameModeGetter* m_VariableGameMode = nullptr;
    // In force for the current mode: distinct, in rule order.
    std::vector<Vorbek::GameModes::RuleInterpreter*> ValidateRuleInterpreters;

    GameModeManager() = default;
    // A copy starts inactive, without a mode and without listeners.
    GameModeManager(const GameModeManager& other);

    GameMode* CurrentMod() const override { return m_CurrentGameMode; }
    // The same mode again does nothing; else the set is switched (new ones begin, then departed ones end,
    // while active) and OnChangeGameMode is raised.
    void SetCurrentMod(GameMode* mode) override;
    bool IsActivated() const override { return m_activated; }
    Engine::Event<>& OnActivate() override { return m_OnActivate; }
    Engine::Event<>& OnDeactivate() override { return m_OnDeactivate; }
    Engine::Event<>& OnRestart() override { return m_OnRestart; }
    Engine::Event<>& OnFinal() override { return m_OnFinal; }
    Engine::Event<GameMode*>& OnChangeGameMode() override { return m_OnChangeGameMode; }

    void Activate() override;
    void Deactivate() override;
    // Restarts every interpreter while active; activates while inactive. OnRestart either way.
    void Restart() override;
    // Only tells: the mode keeps running until restarted or deactivated.
    void Final() override;
    // Subscribed to the getter.
    void ChangeGameMOde(GameMode* mode) { SetCurrentMod(mode); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_activated = false;
    GameMode* m_CurrentGameMode = nullptr;
    Engine::Event<> m_OnActivate;
    Engine::Event<> m_OnDeactivate;
    Engine::Event<> m_OnRestart;
    Engine::Event<> m_OnFinal;
    Engine::Event<GameMode*> m_OnChangeGameMode;
    bool m_listening = false;
};

}  // namespace Game::Missions
