#include "game/interface/UIGameController.h"

#include "game/camera/ControlsPanelManager.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/Hook.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Ref.h"

using Game::GlobalComponent::GameplayUtils;

using Game::Character::ControlsPanelManager;

namespace Game::UI {

namespace {
Engine::Ref<UIGameController> g_instance;
}

UIGameController* UIGameController::Instance() { return g_instance.Get(); }

void UIGameController::DeclareMessages(Engine::MessageTable& table) {
    table.Add("Pause", &UIGameController::Pause);
    table.Add("Resume", &UIGameController::Resume);
}

void UIGameController::Awake() { g_instance = this; }

void UIGameController::Start() {
    if (ControlsPanelManager* panels = controlsPM.Get()) ControlsPanelManager::setInstance(panels);
}

void UIGameController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void UIGameController::Pause(bool) {
    if (!OnPausePanelOpen.empty()) OnPausePanelOpen.Invoke();
    GameplayUtils::PauseGame();
}

void UIGameController::Resume() { GameplayUtils::ResumeGame(); }

}  // namespace Game::UI

namespace {
// The counters are saved whenever the pause panel opens.
const Game::GlobalComponent::HookInstaller pausePanelOpened(Game::Character::PlayerInfoManager::PausePanelOpened,
                                                            []() -> Engine::Event<>* {
                                                                auto* ui = Game::UI::UIGameController::Instance();
                                                                return ui ? &ui->OnPausePanelOpen : nullptr;
                                                            });
}  // namespace
