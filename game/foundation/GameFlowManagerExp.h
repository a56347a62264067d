#pragma once
// The gameplay scene's flow: from the two first-run counters it plays the intro cutscene, the tutorial, or
// regular play, and switches on what regular play needs (traffic, the in-play ad timer, the cheats button, the
// hero's spawn).
#include "game/foundation/Hook.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {
class HeroRuvoPowerUps;
}  // namespace Game::Character::CharacterController
namespace Game::Missions {
class MissionDependencyManager;
}  // namespace Game::Missions
namespace Game::World {
class RoadSideMainManager2;
}  // namespace Game::World

namespace Game::GlobalComponent {

class GameFlowManagerExp : public Engine::Behaviour {
    ENGINE_COMPONENT(GameFlowManagerExp)
public:
    bool testSkipAll = false;
    bool testSkipADS = false;
    bool testCutscene = false;
    bool testTutorial = false;
    Engine::Ref<Engine::GameObject> cutscene;
    Engine::Ref<Engine::GameObject> tutorial;
    // Switched on when regular play begins.
    Engine::Ref<Engine::GameObject> Traffic;
    Engine::Ref<Engine::GameObject> GP_AD_CONT;
    Engine::Ref<Engine::GameObject> cheatsButton;
    Engine::Ref<Engine::Transform> playerObj;
    Engine::Ref<Game::Missions::MissionDependencyManager> mDepencdencyManager;
    Engine::Ref<Game::World::RoadSideMainManager2> roadSideManager;
    Engine::Ref<Game::Character::CharacterController::HeroRuvoPowerUps> heroPowersManager;
    Engine::Ref<Engine::GameObject> defaultPlayCam;
    // The camera object in use; vehicle camera swaps write it.
    Engine::Ref<Engine::GameObject> currentCameraObject;
    Engine::Ref<Engine::GameObject> currentCameraComponent;

    // Set when the flow manager is created.
    static GameFlowManagerExp* instance();

    // Lent by the hero's power-ups: whether they may offer refill videos (off until regular play).
    static inline Game::GlobalComponent::Hook<void(GameFlowManagerExp&, bool)> AllowPowerUpAds;
    // Lent by the hero's spawn points: places him at his spawn point; false when the scene has none.
    static inline Game::GlobalComponent::Hook<bool()> SpawnHero;

    bool playICutscene() const;
    bool playTutorial() const;
    void regularGP();
    // The intro cutscene's end and skip.
    void cutsceneEndOrSkip();
    void tutorialEnd() { regularGP(); }
    void enableDisableCurrentCam(bool val);
    void changeCurrentCamera(Engine::GameObject* camera) { currentCameraObject = camera; }

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent
