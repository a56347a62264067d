/*
 * Forwards game-mode commands to the current manager and republishes its events through static
 * ones. Include moves the subscriptions from the old manager to the new and carries the activation
 * over; Exclude drops the manager but keeps the last known state.
 */
#include "game/missions/Manager.h"

#include "game/missions/IGameModeManager.h"

namespace Game::Missions {

Manager::GameMode* Manager::CurrentMod() { return m_currentManager ? m_currentManager->CurrentMod() : nullptr; }

void Manager::SetCurrentMod(GameMode* mode) {
    m_currentGameMode = mode;
    if (m_currentManager) m_currentManager->SetCurrentMod(mode);
}

bool Manager::IsActivated() { return m_currentManager ? m_currentManager->IsActivated() : m_activated; }

void Manager::Activate() {
    m_activated = true;
    // An already active manager is not activated a second time, so its start is not repeated.
    if (m_currentManager && !m_currentManager->IsActivated()) m_currentManager->Activate();
}

void Manager::Deactivate() {
    m_activated = false;
    if (m_currentManager && m_currentManager->IsActivated()) m_currentManager->Deactivate();
}

void Manager::Restart() {
    if (m_currentManager && m_currentManager->IsActivated()) m_currentManager->Restart();
}

void Manager::Final() {
    if (m_currentManager && m_currentManager->IsActivated()) m_currentManager->Final();
}

void Manager::Unsubscribe(IGameModeManager* manager) {
    manager->OnActivate() -= &Manager::OnActivateInvoke;
    manager->OnDeactivate() -= &Manager::OnDeactivateInvoke;
    manager->OnRestart() -= &Manager::OnRestartInvoke;
    manager->OnFinal() -= &Manager::OnFinalInvoke;
    manager->OnChangeGameMode() -= &Manager::OnChangeGameModeInvoke;
}

// Replacing an active manager A in mode X by B in mode Y activates B without raising OnActivate,
// then raises OnChangeGameMode with Y. Passing null only detaches the old manager and remembers
// its state.
void Manager::Include(IGameModeManager* manager) {
    IGameModeManager* old = m_currentManager;
    if (old) {
        Unsubscribe(old);
        m_activated = old->IsActivated();
        m_currentGameMode = old->CurrentMod();
    }
    m_currentManager = manager;
    if (!manager) return;
    // A first manager activated on inclusion reports it; one replacing another takes the activation over silently.
    if (!old) manager->OnActivate() += &Manager::OnActivateInvoke;
    if (m_activated) manager->Activate();
    if (old) manager->OnActivate() += &Manager::OnActivateInvoke;
    // Subscribed after the activation, so a mode chosen while activating is reported once, by the
    // comparison at the end.
    manager->OnChangeGameMode() += &Manager::OnChangeGameModeInvoke;
    manager->OnDeactivate() += &Manager::OnDeactivateInvoke;
    manager->OnRestart() += &Manager::OnRestartInvoke;
    manager->OnFinal() += &Manager::OnFinalInvoke;
    if (m_currentGameMode != manager->CurrentMod()) OnChangeGameModeInvoke(manager->CurrentMod());
}

void Manager::Exclude(IGameModeManager* manager) {
    // A manager that has already been replaced cannot remove its successor by excluding itself
    // late.
    if (!manager || manager != m_currentManager) return;
    Unsubscribe(manager);
    m_currentManager = nullptr;
}

void Manager::OnActivateInvoke() {
    m_activated = true;
    OnActivate.Invoke();
}

void Manager::OnDeactivateInvoke() {
    m_activated = false;
    OnDeactivate.Invoke();
}

void Manager::OnRestartInvoke() { OnRestart.Invoke(); }

void Manager::OnFinalInvoke() { OnFinal.Invoke(); }

void Manager::OnChangeGameModeInvoke(GameMode* mode) {
    // Stored before listeners run, so Include later compares against the mode last announced.
    m_currentGameMode = mode;
    OnChangeGameMode.Invoke(mode);
}

}  // namespace Game::Missions
