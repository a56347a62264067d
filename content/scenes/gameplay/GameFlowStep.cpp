// The hero's managers ("Players": the player manager with the scene's hero, the vehicle-use hub, the death,
// level and spawn managers, the power-ups and the upgrade manager), the upgrade screen on the HUD, the HUD's
// weapon icon and ammunition counter linked to the hero's weapon holder, and the
// gameplay bootstrap with the flow manager ("GameFlow") and its in-play ad root (the intro and the tutorial come
// from their own steps). The flow switches the traffic on when regular play begins.
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/UpgradeScreen.h"

#include "game/camera/CameraManager.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/LevelManager.h"
#include "game/hero/PSpawnPointManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/UpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using Game::Character::CharacterController::HeroRuvoPowerUps;

using Game::Character::CharacterController::LevelManager;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::PSpawnPointManager;
using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::gpStarter;

namespace Content {

using Engine::GameObject;

bool BuildGameFlowStep(GamePlayBuild& build) {
    GameObject* players = GameObject::Create("Players");
    build.players = players;
    auto* manager = players->AddComponent<Game::Character::CharacterController::PlayerManager>();
    manager->PlayerSignlineMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    if (build.hero) manager->Player = build.hero->GetComponent<Player>();
    players->AddComponent<PlayerInteractionsManager>();
    players->AddComponent<Game::Character::CharacterController::PlayerDieManager>();
    players->AddComponent<LevelManager>();
    auto* upgrades = players->AddComponent<Game::Character::Stats::UpgradeManager>();
    upgrades->LevelPerStatLevel = {1, 5, 10, 15, 20};
    auto* powers = players->AddComponent<HeroRuvoPowerUps>();
    auto* spawns = players->AddComponent<PSpawnPointManager>();
    if (build.hero) {
        spawns->playerT = build.hero->transform();
        spawns->playerComponent = build.hero->GetComponent<Player>();
    }
    if (build.city.playerStart) {
        spawns->defaultSpawnPoint = build.city.playerStart->transform();
        spawns->initial_tut_SpawnPoint = build.city.playerStart->transform();
    }
    if (HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr) {
        UpgradeScreen::Build(hud->Anchor(HudAnchor::Panels)->transform(), *upgrades);
        // The weapon icon and ammunition counter of the HUD show the hero's weapon.
        auto* weapons = build.hero ? build.hero->GetComponent<Game::Weapons::WeaponController>() : nullptr;
        Engine::Transform* stats = hud->Anchor(HudAnchor::Stats)->transform();
        const Engine::Transform* text = stats->Find("AmmoText");
        const Engine::Transform* icon = stats->Find("WeaponIcon");
        if (weapons && text) weapons->AmmoText = text->GetComponent<Engine::UI::Text>();
        if (weapons && icon) weapons->WeaponImage = icon->GetComponent<Engine::UI::Image>();
    }

    GameObject* flowRoot = GameObject::Create("GameFlow");
    auto* starter = flowRoot->AddComponent<gpStarter>();
    for (Engine::GameObject* hero : build.heroes) starter->Characters.emplace_back(hero->transform());
    starter->CM = build.cameraManager;
    starter->PM = manager;
    starter->ruvoPowerUpManager = powers;
    auto* flow = flowRoot->AddComponent<GameFlowManagerExp>();
    build.flow = flow;
    // The intro cutscene and the tutorial are made by their own steps.
    GameObject* traffic = build.traffic ? build.traffic : GameObject::Create("Traffic", flowRoot->transform());
    traffic->SetActive(false);
    flow->Traffic = traffic;
    GameObject* ads = GameObject::Create("GP_AD_CONT", flowRoot->transform());
    ads->SetActive(false);
    flow->GP_AD_CONT = ads;
    flow->heroPowersManager = powers;
    flow->defaultPlayCam = build.camera;
    return true;
}

}  // namespace Content
