/*
 * Connects a newly set-up hero to the scene's managers and to the interface. SetUpManagers
 * redirects the camera, minimap and upgrade panels, while SetUpUI copies button and stat display
 * references from the default hero's components and then shows or hides controls to suit the new
 * hero's abilities. The two share no state and neither calls the other. Missing managers,
 * components or panels are passed over, so a sparse scene gets a partial set-up.
 */
#include "game/hero/PlayerSetuper.h"

#include "game/camera/CameraManager.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/combat/powers/SuperKick.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerSetuperHelper.h"
#include "game/hero/UpgradeManager.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/UIGameController.h"
#include "game/interface/UISetUpHelper.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

using Game::UI::MiniMap;
using Game::UI::UISetUpHelper;

namespace Game::Character::CharacterController {

namespace {

Game::UI::UIGameController* Root(Game::UI::UIGameController* given) {
    return given ? given : Game::UI::UIGameController::Instance();
}

void Show(Engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void ShowChild(Engine::Transform* panel, const char* child, bool on) {
    if (Engine::Transform* found = panel ? panel->Find(child) : nullptr) found->gameObject()->SetActive(on);
}

}  // namespace

// The upgrade panels come from a UISetUpHelper on the interface root itself; without a root or
// that component, the manager keeps the panels it had.
void PlayerSetuper::SetUpManagers(PlayerSetuperHelper* playerSetupHelperInstance, Game::UI::UIGameController* uigo) {
    if (!playerSetupHelperInstance) return;
    Engine::Transform* hero = playerSetupHelperInstance->transform();
    if (auto* cameras = Game::Character::CameraManager::Instance()) cameras->SetCameraTarget(hero);
    if (MiniMap* map = MiniMap::Instance()) map->Target = hero->gameObject();
    Game::UI::UIGameController* root = Root(uigo);
    if (const auto* panels = root ? root->GetComponent<UISetUpHelper>() : nullptr) {
        if (auto* upgrades = Game::Character::Stats::UpgradeManager::Instance()) upgrades->Panels = panels->Panels;
    }
}

// Needs both heroes' helpers and does nothing if either is null. References are taken over in
// pairs, so a part that one of the two heroes lacks leaves the other's untouched.
void PlayerSetuper::SetUpUI(PlayerSetuperHelper* playerSetupHelperInstance, PlayerSetuperHelper* defaultHelper,
                            Game::UI::UIGameController* uigo) {
    if (!playerSetupHelperInstance || !defaultHelper) return;
    PlayerSetuperHelper& fresh = *playerSetupHelperInstance;
    auto* kick = fresh.GetComponentInChildren<Game::Character::SuperKick>(true);
    auto* defaultKick = defaultHelper->GetComponentInChildren<Game::Character::SuperKick>(true);
    if (kick && defaultKick) kick->SuperKickButton = defaultKick->SuperKickButton;

    auto* controller = fresh.AnimationController.Get();
    const auto* defaultController = defaultHelper->AnimationController.Get();
    if (controller && defaultController) {
        // Both heroes now refer to the same button objects, so showing or hiding them here changes
        // the scene's buttons for the default hero as well. They have to be set again when he
        // returns.
        controller->shootRopeButtons = defaultController->shootRopeButtons;
        for (const auto& button : controller->shootRopeButtons) Show(button.Get(), fresh.Rope);
        controller->flyInputs = defaultController->flyInputs;
        for (const auto& button : controller->flyInputs) Show(button.Get(), fresh.SuperFly);
    }
    Player* hero = fresh.PlayerScript.Get();
    const Player* defaultHero = defaultHelper->PlayerScript.Get();
    if (hero && defaultHero) {
        hero->Health.StatDisplay = defaultHero->Health.StatDisplay;
        hero->stats.stamina.StatDisplay = defaultHero->stats.stamina.StatDisplay;
    }

    const bool transforms = !fresh.TransformationControlsPanels.empty();
    ControlsPanelManager* panels = ControlsPanelManager::Instance();
    // Mech comes up twice, which is harmless because the second pass sets the same values again.
    for (ControlsType kind : allControlsPanels) {
        Engine::Transform* panel = nullptr;
        // A kind without a panel may throw; it is logged, panel stays null, and ShowChild skips it
        // so the remaining kinds are still handled.
        try {
            if (panels) panel = panels->GetControlPanel(kind);
        } catch (const Engine::Error& error) {
            Engine::Log::Error("PlayerSetuper: {}", error.what());
        }
        const bool listed = std::find(fresh.TransformationControlsPanels.begin(), fresh.TransformationControlsPanels.end(),
                                      kind) != fresh.TransformationControlsPanels.end();
        // With Car as the sole listed kind, the Car panel shows its Transformation button and the
        // Moto panel hides it, while GetOutButton disappears from both. With an empty list it is
        // the reverse: no Transformation, GetOutButton everywhere.
        ShowChild(panel, "Transformation", transforms && listed);
        ShowChild(panel, "GetOutButton", !transforms);
    }
    if (Game::UI::UIGameController* root = Root(uigo)) {
        Show(root->transformation.Get(), transforms);
        Show(root->getInButton.Get(), !transforms);
    }
}

}  // namespace Game::Character::CharacterController
