#pragma once
// "GamePlay" is built in load steps, one file per subsystem, in the order of GamePlaySteps.cpp. An
// asynchronous load runs one step per frame (the navigation mesh builds on the job workers meanwhile), so no
// frame of the load has to build the whole scene.
//
// To add a subsystem to "GamePlay": write its step in a file of its own in this folder (a function
// `bool Build<Name>Step(GamePlayBuild&)` that makes its objects and returns true when done, or false to be
// called again at the next frame while it waits for work elsewhere), declare it below, and add one row to the
// list in GamePlaySteps.cpp where it belongs in the order. What later steps need of it goes in GamePlayBuild
// (objects made in a load sleep until the scene wakes, so scene searches do not find them).
#include "content/city/CityBuilder.h"

#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Game::Character {
class CameraManager;
}
namespace Game::GlobalComponent {
class ControlableObjectRespawner;
class PointSoundManager;
class GameFlowManagerExp;
}
namespace Game::GlobalComponent::Qwest {
class Qwest;
}

namespace Content {

// What the steps of one load of "GamePlay" hand on to later ones.
struct GamePlayBuild {
    Engine::GameObject* camera = nullptr;  // "MainCamera" of the game camera rig
    Game::Character::CameraManager* cameraManager = nullptr;
    Engine::GameObject* managers = nullptr;  // "Managers"
    City::CityObjects city;
    Engine::GameObject* traffic = nullptr;  // "TrafficManager"
    Engine::GameObject* hud = nullptr;      // the "GamePlay" canvas
    Engine::GameObject* hero = nullptr;     // "Hero" at the player's start
    // Every hero the store offers, in its order (the first is `hero`); the others wait inactive at the start.
    std::vector<Engine::GameObject*> heroes;
    Engine::GameObject* items = nullptr;    // "Managers/Shop/ItemsManager": the item database, every item under it
    Engine::GameObject* weapons = nullptr;  // "Managers/Weapons": targeting, shot effects, ammunition
    Engine::GameObject* players = nullptr;  // "Players": the hero's managers and his vehicle-use hub
    Game::GlobalComponent::PointSoundManager* pointSounds = nullptr;  // made by the first step that plays sounds
    Game::GlobalComponent::GameFlowManagerExp* flow = nullptr;        // "GameFlow"
    Game::GlobalComponent::ControlableObjectRespawner* garage = nullptr;  // the garage spot's respawner
};

using GamePlayStep = bool (*)(GamePlayBuild&);

struct GamePlayStepRow {
    const char* name;
    GamePlayStep build;
};

// The steps in order.
std::span<const GamePlayStepRow> GamePlayStepList();
// The load steps of one "GamePlay" load, sharing one GamePlayBuild; tests may leave steps out by name (an
// unknown name raises Engine::Error naming it). A variant of the scene adds its own steps after the list.
std::vector<Engine::SceneLoadStep> MakeGamePlaySteps(std::initializer_list<std::string_view> without = {},
                                                     std::span<const GamePlayStepRow> extra = {});
// "GamePlayPackageCars": "GamePlay" where the cars the hero takes are swapped for the car-physics package's.
std::vector<Engine::SceneLoadStep> MakeGamePlayPackageCarsSteps(std::initializer_list<std::string_view> without = {});

bool BuildSoundsStep(GamePlayBuild& build);
bool BuildPopulationCountersStep(GamePlayBuild& build);
bool BuildManagersStep(GamePlayBuild& build);
bool BuildItemsStep(GamePlayBuild& build);
bool BuildShopStep(GamePlayBuild& build);
bool BuildPickupsStep(GamePlayBuild& build);
bool BuildCollectionsStep(GamePlayBuild& build);
bool BuildAchievementsStep(GamePlayBuild& build);
bool BuildGarageStep(GamePlayBuild& build);
bool BuildPreviewRoomStep(GamePlayBuild& build);
bool BuildDealerStep(GamePlayBuild& build);
bool BuildZoneMissionsStep(GamePlayBuild& build);
bool BuildDebugToolsStep(GamePlayBuild& build);
bool BuildRacesStep(GamePlayBuild& build);
bool BuildSideMissionsStep(GamePlayBuild& build);
bool BuildArenaStep(GamePlayBuild& build);
bool BuildSceneObjectsStep(GamePlayBuild& build);
bool BuildTutorialStep(GamePlayBuild& build);
bool BuildTrainingsStep(GamePlayBuild& build);
bool BuildIntroStep(GamePlayBuild& build);
bool BuildCityStep(GamePlayBuild& build);
bool BuildGameCameraStep(GamePlayBuild& build);
bool BuildCameraVolumesStep(GamePlayBuild& build);
bool BuildCameraEffectsStep(GamePlayBuild& build);
bool BuildTrafficStep(GamePlayBuild& build);
bool BuildTrafficLightsStep(GamePlayBuild& build);
bool BuildHudStep(GamePlayBuild& build);
bool BuildFactionsStep(GamePlayBuild& build);
bool BuildHeroStep(GamePlayBuild& build);
bool BuildAdsStep(GamePlayBuild& build);
bool BuildControlsStep(GamePlayBuild& build);
bool BuildWeaponsStep(GamePlayBuild& build);
bool BuildGameFlowStep(GamePlayBuild& build);
bool BuildPowerUpsStep(GamePlayBuild& build);
bool BuildDeathStep(GamePlayBuild& build);
bool BuildPowersStep(GamePlayBuild& build);
bool BuildKickStep(GamePlayBuild& build);
bool BuildCombosStep(GamePlayBuild& build);
bool BuildVehiclesStep(GamePlayBuild& build);
bool BuildDriversStep(GamePlayBuild& build);
bool BuildHeavyVehiclesStep(GamePlayBuild& build);
bool BuildRobotsStep(GamePlayBuild& build);
bool BuildTwoWheelersStep(GamePlayBuild& build);
bool BuildPackageCarsStep(GamePlayBuild& build);
bool BuildVehicleUseStep(GamePlayBuild& build);
bool BuildNavigationStep(GamePlayBuild& build);
bool BuildSkillsStep(GamePlayBuild& build);
bool BuildQuestsStep(GamePlayBuild& build);
bool BuildWorldStep(GamePlayBuild& build);
bool BuildStoryStep(GamePlayBuild& build);
bool BuildGraphNpcsStep(GamePlayBuild& build);
bool BuildInterfaceStep(GamePlayBuild& build);
bool BuildMapStep(GamePlayBuild& build);
bool BuildCountersStep(GamePlayBuild& build);
bool BuildCheatsStep(GamePlayBuild& build);
bool BuildQualityStep(GamePlayBuild& build);
bool BuildAmbienceStep(GamePlayBuild& build);
// The scene's point sounds ("Managers/PointSoundManager" with its clip table), made on the first call.
Game::GlobalComponent::PointSoundManager& PointSounds(GamePlayBuild& build);
// The spots of the parked row along the street south of the start (the garage spot last).
std::vector<Engine::Vector3> ParkingSpots(const Engine::Vector3& start, int count);
// The spots of the helicopter, the tank and the mech, in that order.
std::vector<Engine::Vector3> HeavyVehicleSpots(const Engine::Vector3& start);
// Where the graph NPCs' spawners stand.
std::vector<Engine::Vector3> GraphNpcSpots(const Engine::Vector3& start);
// The spots of the spider mech and the parked robot car, in that order.
std::vector<Engine::Vector3> RobotSpots(const Engine::Vector3& start);

}  // namespace Content
