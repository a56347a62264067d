#pragma once
// The fixture of the tests that play in "GamePlay" without its traffic and navigation mesh (the scene
// "GamePlayCity": the city, the camera, the HUD, the hero and his managers); the registrations of the
// navigation go with the test.
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/hero/HeroAssets.h"

#include "game/camera/CameraManager.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/RigidBody.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/navigation/NavMesh.h"

class GamePlayWorld : public Engine::Testing::TestWorld {
protected:
    static constexpr const char* kScene = "GamePlayCity";

    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps(kScene, [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
    }
    void TearDown() override {
        for (const char* axis : {"Horizontal", "Vertical"}) Engine::CrossPlatformInputManager::SetAxisZero(axis);
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    static void LoadCity() { Engine::SceneManager::LoadSceneImmediate(kScene); }
    // The cutscene and tutorial already seen: the flow places the hero at his spawn point as the scene starts,
    // not seconds into a test (where it would pull him off the vehicle he rides).
    static void SkipIntro() {
        GameFlowSt::setICutscene(1);
        GameFlowSt::setTutorial(1);
    }
    // The city with the intro and the tutorial behind the player, a second into play; the hero.
    Player* LoadCityInPlay() {
        SkipIntro();
        LoadCity();
        RunFor(1.0);
        return Game::Character::CharacterController::PlayerManager::Instance()->Player.Get();
    }
    // The hero stands there facing the point, with the camera behind him again.
    void Face(Engine::Component& hero, const Engine::Vector3& feet, const Engine::Vector3& toward) {
        hero.transform()->SetPosition(feet);
        hero.transform()->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3(toward.x - feet.x, 0, toward.z - feet.z)));
        if (auto* body = hero.GetComponent<Engine::RigidBody>()) body->SetVelocity(Engine::Vector3::zero);
        auto* cameras = Game::Character::CameraManager::Instance();
        cameras->ResetCameraMode();
        cameras->GetCurrentCameraMode()->Reset();
        RunFor(0.6);
    }
    // A walking pedestrian of the test template, awake.
    static Human* Pedestrian(const Engine::Vector3& at) {
        Engine::GameObject* go = Engine::Object::Instantiate(Engine::Templates::Get(Content::Hero::TestPedestrianName), at,
                                                             Engine::Quaternion::identity);
        go->SetActive(true);
        return go->GetComponent<Human>();
    }
    // A tap of a virtual button: down for one frame, up the next.
    void Press(const char* button) {
        Engine::CrossPlatformInputManager::SetButtonDown(button);
        Step();
        Engine::CrossPlatformInputManager::SetButtonUp(button);
        Step();
    }
};
