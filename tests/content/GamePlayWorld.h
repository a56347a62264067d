#pragma once
// The fixture of the tests that play in "GamePlay" without its traffic, navigation mesh and zone missions (the scene
// "GamePlayCity": the city, the camera, the HUD, the hero and his managers); the registrations of the
// navigation go with the test. Its helpers take a vehicle the way a player does: the offer, the "GetIn" tap,
// the walk to the door and the seat.
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/hero/HeroAssets.h"

#include "tests/content/UltraQuality.h"
#include "tests/support/TestWorld.h"

#include "game/camera/CameraManager.h"
#include "game/economy/DailyBonusesManager.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/AnimationController.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/RigidBody.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

class GamePlayWorld : public Engine::Testing::TestWorld {
protected:
    static constexpr const char* kScene = "GamePlayCity";

    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        // The zone missions' gangs walk the navigation mesh: they go with it.
        Engine::SceneManager::RegisterSceneInSteps(kScene, [] {
            return Content::MakeGamePlaySteps({"traffic", "navigation", "zone missions"});
        });
        // Today's daily bonus is claimed, so its panel stays shut over what the tests look at.
        Game::GlobalComponent::BaseProfile::StoreValue(Game::Shop::TimeManager::StartOfToday(),
                                                       Game::Shop::DailyBonusesManager::bonusReceivingTimeKey);
        // Trainings are off, so no overlay pauses the game under the tests; the training tests switch them on.
        Game::GlobalComponent::BaseProfile::SetSkipTraining(true);
        UltraQuality::Store();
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
        Game::GlobalComponent::GameFlowSt::setICutscene(1);
        Game::GlobalComponent::GameFlowSt::setTutorial(1);
    }
    // The city with the intro and the tutorial behind the player, a second into play; the hero.
    Game::Character::CharacterController::Player* LoadCityInPlay() {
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
    static Game::Character::CharacterController::Human* Pedestrian(const Engine::Vector3& at) {
        Engine::GameObject* go = Engine::Object::Instantiate(Engine::Templates::Get(Content::Hero::TestPedestrianName), at,
                                                             Engine::Quaternion::identity);
        go->SetActive(true);
        return go->GetComponent<Game::Character::CharacterController::Human>();
    }
    // A tap of a virtual button: down for one frame, up the next.
    void Press(const char* button) {
        Engine::CrossPlatformInputManager::SetButtonDown(button);
        Step();
        Engine::CrossPlatformInputManager::SetButtonUp(button);
        Step();
    }
    // 0.6 m out from one of the vehicle's door points (away from its middle), where a player walks up to it.
    static Engine::Vector3 BesideDoor(const Game::Vehicle::DrivableVehicle& vehicle, std::size_t door = 0) {
        const Engine::Vector3 point = vehicle.VehiclePoints.EnterFromPositions.at(door)->position();
        Engine::Vector3 out = point - vehicle.transform()->position();
        out.y = 0.0f;
        return point + out.normalized() * 0.6f;
    }
    // The hero put down at `at` as a placement, not a move: his tunnelling guard must not take him back.
    static void PlaceHero(const Engine::Vector3& at) {
        Engine::Transform* body =
            Game::Character::CharacterController::PlayerInteractionsManager::Instance()->Player()->transform();
        body->SetPosition(at);
        if (auto* guard = body->GetComponent<Game::Character::CharacterController::DontGoThroughThings>())
            guard->SetPrevPostion(at + guard->offset);
    }
    // The hero stands at `at` until the get-in button offers that vehicle (within a second, or within the 5 s
    // the button waits after he left a vehicle).
    void WaitForOffer(Game::Vehicle::DrivableVehicle* vehicle, const Engine::Vector3& at) {
        Game::Character::CharacterController::PlayerInteractionsManager* hub =
            Game::Character::CharacterController::PlayerInteractionsManager::Instance();
        ASSERT_NE(hub, nullptr);
        PlaceHero(at);
        const auto offered = [&] {
            // ...and he is his own again (a spawn placement holds him for a moment), standing on the ground.
            const auto* feet = hub->Player()->GetComponent<Game::Character::CharacterController::AnimationController>();
            return hub->LastDrivableVehicle.Get() == vehicle && hub->GetInVehicleButton->gameObject()->activeInHierarchy() &&
                   hub->Player()->isActiveAndEnabled() && feet && feet->animOnGround;
        };
        const int steps = hub->outFromCar ? 50 * 6 : 50;
        for (int i = 0; i < steps && !offered(); ++i) Step();
        ASSERT_EQ(hub->LastDrivableVehicle.Get(), vehicle) << "offered";
        ASSERT_TRUE(offered()) << "the get-in button shows";
    }
    // The whole entry from `at`: the offer, the "GetIn" tap, the walk to the door (or the entry at once where
    // the vehicle wants it) and the seat, within 12 s.
    void GetInThroughOffer(Game::Vehicle::DrivableVehicle* vehicle, const Engine::Vector3& at) {
        WaitForOffer(vehicle, at);
        if (HasFatalFailure()) return;
        Game::Character::CharacterController::PlayerInteractionsManager* hub =
            Game::Character::CharacterController::PlayerInteractionsManager::Instance();
        Press("GetIn");
        // A vehicle that animates its rider (the bicycle) seats him with its own animator: no seat tweak.
        const bool ownRider = vehicle->IsControlsPlayerAnimations();
        const auto seated = [&] { return ownRider ? hub->inVehicle : hub->sitInVehicle; };
        for (int i = 0; i < 50 * 12 && !seated(); ++i) Step();
        ASSERT_TRUE(hub->inVehicle);
        ASSERT_TRUE(seated()) << "seated";
        ASSERT_EQ(hub->LastDrivableVehicle.Get(), vehicle);
    }
};
