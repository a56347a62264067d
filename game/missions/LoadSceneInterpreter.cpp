/*
 * Loads the arena scene additively when the rule begins and unloads it when the rule ends. Scene
 * events keep m_loaded current while the interpreter is enabled, and the waiting panel polls it
 * through SceneIsLoaded. OnLoaded resumes the game and tries to open the HUD through ContinueGame.
 * The teleporting kind extends the same steps by placing the hero at playerPoint and reviving him
 * if he is dead.
 */
#include "game/missions/LoadSceneInterpreter.h"

#include "engine/core/Transform.h"
#include "game/foundation/GameplayUtils.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/UIGameController.h"
#include "game/interface/quality/WaitingPanelController.h"

namespace Vorbek::GameModes::Inheritors {

using Engine::SceneManager;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::GlobalComponent::Quality::WaitingPanelController;

// Looks the scene up once and returns that same handle from then on.
Engine::Scene LoadSceneInterpreter::LoadableScene() {
    if (!m_initLoadScene) {
        m_loadableScene = SceneManager::GetSceneByName(m_LoadableScene);
        m_initLoadScene = true;
    }
    return m_loadableScene;
}

void LoadSceneInterpreter::OnEnable() {
    // The scene may have been loaded before this subscribed, in which case no event would come, so
    // the state is read directly first.
    m_loaded = SceneManager::GetSceneByName(m_LoadableScene).isLoaded();
    SceneManager::sceneLoaded += Engine::Bind(this, &LoadSceneInterpreter::SceneLoadedHandler);
    SceneManager::sceneUnloaded += Engine::Bind(this, &LoadSceneInterpreter::SceneUnloadedHandler);
}

void LoadSceneInterpreter::OnDisable() {
    SceneManager::sceneLoaded -= Engine::Bind(this, &LoadSceneInterpreter::SceneLoadedHandler);
    SceneManager::sceneUnloaded -= Engine::Bind(this, &LoadSceneInterpreter::SceneUnloadedHandler);
}

void LoadSceneInterpreter::SceneLoadedHandler(Engine::Scene scene, Engine::LoadSceneMode) {
    // The events report every scene, so those with another name are ignored.
    if (scene.name() != m_LoadableScene) return;
    m_loaded = true;
    OnLoaded();
}

void LoadSceneInterpreter::SceneUnloadedHandler(Engine::Scene scene) {
    if (scene.name() == m_LoadableScene) m_loaded = false;
}

// Refreshes m_loaded, then decides by the load operation. A pending one, or a finished one whose
// scene is still there, means no new load. A finished one whose scene is gone is dropped, which
// lets the arena be loaded again the next time the mode starts.
bool LoadSceneInterpreter::NeedLoadScene() {
    m_loaded = SceneManager::GetSceneByName(m_LoadableScene).isLoaded();
    if (asyncLoadSceneOperation && asyncLoadSceneOperation.isDone() && !m_loaded) asyncLoadSceneOperation = {};
    return !asyncLoadSceneOperation;
}

void LoadSceneInterpreter::RuleBegin() {
    if (!NeedLoadScene()) return;
    asyncLoadSceneOperation = SceneManager::LoadSceneAsync(m_LoadableScene, Engine::LoadSceneMode::Additive);
    // OnLoaded is virtual, so the panel's callback reaches the teleporting override too.
    // SceneLoadedHandler calls it as well, so an override must bear running more than once for a
    // single load.
    if (auto* waiting = WaitingPanelController::Instance())
        waiting->StartWaiting([this] { OnLoaded(); }, [this] { return SceneIsLoaded(); });
}

void LoadSceneInterpreter::RuleEnd() {
    // m_loaded is not cleared here; SceneUnloadedHandler does that once the scene has really gone.
    if (m_loaded && SceneManager::GetSceneByName(m_LoadableScene).IsValid())
        asyncUnloadSceneOperation = SceneManager::UnloadSceneAsync(m_LoadableScene);
}

void LoadSceneInterpreter::OnLoaded() {
    Game::GlobalComponent::GameplayUtils::ResumeGame();
    ContinueGame();
}

void LoadSceneInterpreter::ContinueGame() {
    auto* waiting = WaitingPanelController::Instance();
    // While a wait is active the HUD stays closed; a later call, such as the one given to the
    // panel, opens it.
    if (waiting && waiting->IsActivate()) return;
    auto* ui = Game::UI::UIGameController::Instance();
    if (ui && ui->PanelManager && ui->GamePanel) ui->PanelManager->OpenPanel(ui->GamePanel.Get());
}

// Leaves a living hero untouched, so it can be called at any stage of the rule.
void TeleportLoadSceneInterpreter::ResurrectDeadHero() {
    if (!PlayerInteractionsManager::HasInstance()) return;
    auto* hero = PlayerInteractionsManager::Instance()->Player();
    if (hero && hero->Dead) hero->Resurrect();
}

void TeleportLoadSceneInterpreter::RuleBegin() {
    LoadSceneInterpreter::RuleBegin();
    ResurrectDeadHero();
}

void TeleportLoadSceneInterpreter::RuleRestart() { ResurrectDeadHero(); }

void TeleportLoadSceneInterpreter::OnLoaded() {
    LoadSceneInterpreter::OnLoaded();
    // This wait is given ContinueGame rather than OnLoaded, so its callback opens the HUD without
    // teleporting the hero again.
    if (auto* waiting = WaitingPanelController::Instance()) waiting->StartWaiting([this] { ContinueGame(); }, 50);
    if (PlayerInteractionsManager::HasInstance())
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(playerPoint.Point, playerPoint.Rotation);
    // Comes after the teleport, so a hero who died during loading gets up at the arena point.
    ResurrectDeadHero();
}

// The limit is strict and ignores rotation: 0.9 units away counts as in position, exactly 1.0 does
// not.
bool TeleportLoadSceneInterpreter::PlayerInPosition() const {
    if (!PlayerInteractionsManager::HasInstance()) return false;
    auto* hero = PlayerInteractionsManager::Instance()->Player();
    return hero && (hero->transform()->position() - playerPoint.Point).magnitude() < 1.0f;
}

}  // namespace Vorbek::GameModes::Inheritors
