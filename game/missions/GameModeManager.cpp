/*
 * Keeps the interpreter set in step with the current mode and turns state changes into hook calls.
 * While active, each interpreter in the set has had RuleBegin and gets RuleEnd when it leaves. The
 * loops run over copies, since a hook may replace the set.
 */
#include "game/missions/GameModeManager.h"

#include "game/missions/GameMode.h"
#include "game/missions/Manager.h"
#include "game/missions/RuleInterpreter.h"
#include "game/missions/VariableGameModeGetter.h"

#include <algorithm>

namespace Game::Missions {

using Vorbek::GameModes::GameMode;
using Vorbek::GameModes::RuleInterpreter;

namespace {
bool Holds(const std::vector<RuleInterpreter*>& list, const RuleInterpreter* interpreter) {
    return std::find(list.begin(), list.end(), interpreter) != list.end();
}
}  // namespace

// Only the getter is copied. m_listening stays false, so the copy subscribes for itself in Awake.
GameModeManager::GameModeManager(const GameModeManager& other)
    : Engine::Behaviour(other), m_VariableGameMode(other.m_VariableGameMode) {}

void GameModeManager::SetCurrentMod(GameMode* mode) {
    if (mode == m_CurrentGameMode) return;
    // While inactive no interpreter has begun, so there is nothing to end.
    const std::vector<RuleInterpreter*> old = m_activated ? ValidateRuleInterpreters : std::vector<RuleInterpreter*>{};
    ValidateRuleInterpreters = GameMode::DistinctInterpreters(mode);
    if (m_activated) {
        // A copy: a hook may switch the mode again.
        const std::vector<RuleInterpreter*> now = ValidateRuleInterpreters;
        // Going from {A, B} to {B, C}, C begins, then A ends; B stays in force and gets neither
        // call.
        for (RuleInterpreter* interpreter : now)
            if (!Holds(old, interpreter)) interpreter->RuleBegin();
        for (RuleInterpreter* interpreter : old)
            if (!Holds(now, interpreter)) interpreter->RuleEnd();
    }
    m_CurrentGameMode = mode;
    m_OnChangeGameMode.Invoke(mode);
}

void GameModeManager::Activate() {
    if (m_activated) return;
    // Set before the hooks, so a nested Activate returns at once.
    m_activated = true;
    const std::vector<RuleInterpreter*> now = ValidateRuleInterpreters;
    for (RuleInterpreter* interpreter : now) interpreter->RuleBegin();
    m_OnActivate.Invoke();
}

void GameModeManager::Deactivate() {
    if (!m_activated) return;
    m_activated = false;
    const std::vector<RuleInterpreter*> now = ValidateRuleInterpreters;
    for (RuleInterpreter* interpreter : now) interpreter->RuleEnd();
    m_OnDeactivate.Invoke();
}

void GameModeManager::Restart() {
    if (m_activated) {
        const std::vector<RuleInterpreter*> now = ValidateRuleInterpreters;
        for (RuleInterpreter* interpreter : now) interpreter->RuleRestart();
    } else {
        // From the inactive state listeners get OnActivate first, then OnRestart.
        Activate();
    }
    m_OnRestart.Invoke();
}

void GameModeManager::Final() {
    if (m_activated) m_OnFinal.Invoke();
}

void GameModeManager::Awake() {
    Manager::Include(this);
    if (m_VariableGameMode) {
        m_VariableGameMode->ChangeGameMode += Engine::Bind(this, &GameModeManager::ChangeGameMOde);
        m_listening = true;
        // The getter's event covers later changes only, so the mode already chosen is taken here.
        SetCurrentMod(m_VariableGameMode->GetGameMode());
    }
}

void GameModeManager::Update() {
    if (!m_activated || !m_CurrentGameMode) return;
    const std::vector<RuleInterpreter*> now = ValidateRuleInterpreters;
    for (RuleInterpreter* interpreter : now) interpreter->RuleProcess();
}

void GameModeManager::OnDestroy() {
    // Done first, so the interpreters end and OnDeactivate is raised while this manager is still
    // registered.
    Deactivate();
    if (m_listening && m_VariableGameMode) m_VariableGameMode->ChangeGameMode -= Engine::Bind(this, &GameModeManager::ChangeGameMOde);
    m_listening = false;
    Manager::Exclude(this);
}

}  // namespace Game::Missions
