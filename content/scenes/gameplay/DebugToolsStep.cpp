// The developer's aids in "GamePlay", only in a debug build or when the command line asks for them
// (DebugSwitches): the debug keys on an object of their own (F5 teleports the hero above the zone mission's
// go-to point, F6 completes that mission, L kills him, ; and , switch super flying on and off, K drops five
// gang members 6 m ahead of him, keypad minus kills whatever stands for him), and the "Debug tools" window.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/DebugSwitches.h"
#include "content/scenes/gameplay/DebugToolsWindow.h"
#include "content/templates/hero/HeroTemplate.h"

#include "game/tools/debug/PlayerKiller.h"
#include "game/tools/debug/RandomEnemySpawner.h"
#include "game/tools/debug/PlayerSwitchTest.h"
#include "game/tools/debug/SimpleTeleporter.h"
#include "game/tools/debug/TestItemSystem.h"
#include "game/tools/debug/TestsHelper.h"

#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/core/Templates.h"

namespace Content {

namespace {

// The race quests' marker (junction 5, 6 of the city grid).
constexpr Engine::Vector3 kRaceQuestsStart{50.0f, 0.2f, 150.0f};

// T throws the axe in play: the teleporter's mission keys move to F5 and F6.
void BuildDebugKeys(GamePlayBuild& build) {
    Engine::GameObject* keys = Engine::GameObject::Create("DebugKeys");
    auto* teleporter = keys->AddComponent<Game::Tools::SimpleTeleporter>();
    teleporter->teleportKey = Engine::KeyCode::F5;
    teleporter->missionSuccess = Engine::KeyCode::F6;
    // A location key for each place a play-through starts from far off the hero's start.
    Engine::GameObject* races = Engine::GameObject::Create("DebugLocation_Races", keys->transform());
    races->transform()->SetPosition(kRaceQuestsStart);
    teleporter->teleportLocations.push_back({Engine::KeyCode::F7, races->transform()});
    keys->AddComponent<Game::Tools::PlayerKiller>();

    auto* spawner = keys->AddComponent<Game::Tools::RandomEnemySpawner>();
    if (build.hero) {
        Engine::GameObject* point = Engine::GameObject::Create("DebugDropPoint", build.hero->transform());
        point->transform()->SetLocalPosition({0, 0, 6});
        spawner->spawnPoint = point->transform();
    }
    spawner->enemyPrefab = Engine::Templates::TryGet("ZoneGang_0");
}

void BuildDebugWindow(GamePlayBuild& build) {
    Engine::GameObject* tools = Engine::GameObject::Create("DebugTools");
    auto* helper = tools->AddComponent<Game::Tools::TestsHelper>();
    if (build.hero) helper->CurrentHitEntity = build.hero->GetComponent<Game::Character::CharacterController::HitEntity>();
    auto* switcher = tools->AddComponent<Game::Tools::PlayerSwitchTest>();
    switcher->NewPlayerPref = Engine::Templates::TryGet(Hero::HeroTemplate::kRobotName);
    auto* window = tools->AddComponent<DebugToolsWindow>();
    window->helper = helper;
    window->switcher = switcher;
    window->items = tools->AddComponent<Game::Tools::TestItemSystem>();
}

}  // namespace

bool BuildDebugToolsStep(GamePlayBuild& build) {
    if (DebugSwitches::keys) BuildDebugKeys(build);
    if (DebugSwitches::tools) BuildDebugWindow(build);
    return true;
}

}  // namespace Content
