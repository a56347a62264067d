// The hero's powers and axe in "GamePlay": the HUD's power buttons fire each power at pedestrians (the charges
// count down, the pedestrians are hurt, the hero never), the hero throws his axe into a parked car where it
// sticks and blasts, calls it back and catches it with the camera shaking; and drawn frames of the beam, the first
// power's aura and the axe in flight (powers_beam.png, powers_aura.png and powers_axe.png are kept in the test's
// working directory).
#include "content/ProjectSettings.h"
#include "content/templates/hero/HeroAssets.h"
#include "content/templates/vehicles/ParkedCars.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/combat/powers/SP_Cooler.h"
#include "game/combat/powers/SP_RewardCnt.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using Game::Character::CharacterController::SP_RewardCnt;

using Engine::GameObject;
using Engine::Vector3;
using Engine::Testing::LogCapture;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::Weapons::ThrowController;

namespace {

class PowersGamePlay : public GamePlayWorld {
protected:
    void TearDown() override {
        Engine::CrossPlatformInputManager::SetButtonUp("lazer");
        GamePlayWorld::TearDown();
    }
    void Load() {
        hero = LoadCityInPlay();
        ASSERT_NE(hero, nullptr);
        powers = SP_RewardCnt::Instance();
        ASSERT_NE(powers, nullptr);
        parked = Engine::Object::FindObjectOfType<Content::Vehicles::ParkedCars>();
        ASSERT_NE(parked, nullptr);
    }
    void Face(const Vector3& feet, const Vector3& toward) { GamePlayWorld::Face(*hero, feet, toward); }
    std::string Count(int index) { return powers->PowerUps[static_cast<std::size_t>(index)].Count->text(); }
    Engine::Camera* MainCamera() { return Engine::Camera::main(); }

    Player* hero = nullptr;
    SP_RewardCnt* powers = nullptr;
    Content::Vehicles::ParkedCars* parked = nullptr;
};

}  // namespace

TEST_F(PowersGamePlay, EachPowerButtonHurtsThePedestriansInFrontAndNeverTheHero) {
    Load();
    const Vector3 street = hero->transform()->position();
    Face(street, street + Vector3::forward);
    for (int index : {0, 1, 2, 3}) {
        const Vector3 ahead = hero->transform()->position() + hero->transform()->forward() * 4.0f;
        Human* target = Pedestrian(ahead);
        Step();
        const float health = hero->Health.Current;
        const std::string before = Count(index);
        powers->ShowRewardedAd(index);
        RunFor(3.0);
        EXPECT_EQ(Count(index), std::to_string(std::stoi(before) - 1)) << "the charges of power " << index + 1 << " count down";
        EXPECT_LT(target->Health.Current, target->Health.Max) << "power " << index + 1 << " hurt the pedestrian";
        EXPECT_FLOAT_EQ(hero->Health.Current, health) << "power " << index + 1 << " spared the hero";
        Engine::Object::Destroy(target->gameObject());
        RunFor(1.5);
        Face(street, street + Vector3::forward);
    }

    // The fireball button presses its own power and blocks itself meanwhile.
    GameObject* fireButton = Engine::GameObject::Find("FireballCooler");
    ASSERT_NE(fireButton, nullptr);
    Human* target = Pedestrian(hero->transform()->position() + hero->transform()->forward() * 4.0f);
    Step();
    const float health = hero->Health.Current;
    fireButton->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_FALSE(fireButton->GetComponent<Engine::UI::Button>()->interactable());
    RunFor(2.2);
    EXPECT_LT(target->Health.Current, target->Health.Max) << "the fireball";
    EXPECT_FLOAT_EQ(hero->Health.Current, health);
}

TEST_F(PowersGamePlay, TheHeroThrowsHisAxeIntoAParkedCarRecallsItAndCatchesItWithTheShake) {
    Load();
    GameObject* carObject = parked->spawned.at(0).Get();
    ASSERT_NE(carObject, nullptr);
    auto* car = carObject->GetComponent<Game::Vehicle::DrivableCar>();
    Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
    const Vector3 side = carObject->transform()->position();
    const Vector3 right = carObject->transform()->right();
    Face(side + right * 9.0f, side);
    ThrowController* thrower = ThrowController::Instance();
    ASSERT_NE(thrower->weapon.Get(), nullptr) << "the hero's own controller";
    thrower->isAxe = true;
    auto* shake = MainCamera()->GetComponent<Engine::CameraShake>();
    ASSERT_NE(shake, nullptr);
    const float carHealth = status->Health.Current;

    LogCapture log;
    powers->ShowRewardedAd(SP_RewardCnt::AxeIndex);
    bool thrown = false, struck = false;
    for (int i = 0; i < 150 && !struck; ++i) {
        Step();
        thrown = thrown || !thrower->weaponInHand;
        struck = log.Contains("axe explosion");

    }
    ASSERT_TRUE(thrown) << "the throw clip's release event";
    ASSERT_TRUE(struck) << "the axe reached the car (it lies at "
                        << thrower->weapon->position().ToString() << ", the car at " << side.ToString() << ")";
    EXPECT_LT(status->Health.Current, carHealth) << "the axe's blast hurt the car";
    const Vector3 stuck = thrower->weapon->position();
    RunFor(0.5);
    EXPECT_LT(Vector3::Distance(thrower->weapon->position(), stuck), 0.01f) << "it sticks where it struck";
    shake->SetTrauma(0.0f);
    RunFor(0.8);
    EXPECT_TRUE(thrower->pulling) << "called back";
    bool caught = false;
    for (int i = 0; i < 50 && !caught; ++i) {
        Step();
        caught = thrower->weaponInHand;
    }
    EXPECT_TRUE(caught);
    RunFor(0.1);
    EXPECT_GT(shake->trauma(), 0.0f) << "the catch shakes the camera";
}

// A fresh install has its axe charges and the axe out: the AXE button throws it (a charge spent) and so does a tap
// of the "ThrowAxe" button (the T key); each time it flies well away before it comes back.
TEST_F(PowersGamePlay, OnAFreshInstallTheAxeButtonAndItsKeyThrowTheAxeFarAndItComesBack) {
    Load();
    ThrowController* thrower = ThrowController::Instance();
    ASSERT_NE(thrower->weapon.Get(), nullptr) << "the hero's own controller";
    EXPECT_TRUE(thrower->isAxe) << "armed with the charges a fresh install grants";
    // A direction open for 30 m at the axe's height.
    const int others = ~(1 << Content::ProjectSettings::Layer("Character"));
    const Vector3 street = hero->transform()->position();
    Vector3 open = Vector3::zero;
    for (int i = 0; i < 16 && open == Vector3::zero; ++i) {
        const float a = static_cast<float>(i) * 22.5f * Engine::Mathf::Deg2Rad;
        const Vector3 d(std::sin(a), 0, std::cos(a));
        Engine::RaycastHit hit;
        // At the height the axe flies from his hand, solid things only.
        const Vector3 from(street.x, thrower->hand->position().y, street.z);
        if (!Engine::Physics::SphereCast(from, 0.5f, d, hit, 30.0f, others, Engine::QueryTriggerInteraction::Ignore)) open = d;
    }
    ASSERT_NE(open, Vector3::zero);
    const auto throwFar = [&](const std::function<void()>& press) {
        Face(street, street + open);
        press();
        float farthest = 0.0f;
        bool back = false;
        for (int i = 0; i < 50 * 6 && !back; ++i) {
            Step();
            farthest = std::max(farthest, Vector3::Distance(thrower->weapon->position(), thrower->hand->position()));
            back = farthest > 1.0f && thrower->weaponInHand;
            // Called back as a player does: the button again.
            if (i == 50 * 2 && !thrower->weaponInHand && !thrower->pulling) Press("ThrowAxe");
        }
        EXPECT_GT(farthest, 12.0f) << "it flew off before any recall";
        EXPECT_TRUE(back) << "and came back to his hand";
        RunFor(2.6);  // past the buttons' lock
    };
    const std::string before = Count(SP_RewardCnt::AxeIndex);
    {
        SCOPED_TRACE("the AXE button");
        throwFar([&] { powers->ShowRewardedAd(SP_RewardCnt::AxeIndex); });
    }
    EXPECT_EQ(Count(SP_RewardCnt::AxeIndex), std::to_string(std::stoi(before) - 1));
    {
        SCOPED_TRACE("a tap of ThrowAxe");
        throwFar([&] { Press("ThrowAxe"); });
    }
}

TEST_F(PowersGamePlay, TheBeamAndTheAxeInFlightDrawn) {
    Load();
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    GameObject* carObject = parked->spawned.at(0).Get();
    ASSERT_NE(carObject, nullptr);
    const Vector3 side = carObject->transform()->position();
    Face(side + carObject->transform()->right() * 12.0f, side);
    Engine::CrossPlatformInputManager::SetButtonDown("lazer");
    RunFor(0.3);
    // Turned right of the camera for the drawn frame, so the beam crosses the view.
    hero->GetComponent<Engine::RigidBody>()->SetRotation(Engine::Quaternion::AngleAxis(55.0f, Vector3::up) * hero->transform()->rotation());
    Step();
    // The beam's own line (the rope in his hand draws one too).
    Engine::Transform* beamObject = hero->transform()->Find("Lazer");
    auto* line = beamObject ? beamObject->GetComponent<Engine::LineRenderer>() : nullptr;
    std::string path;
    const auto beam = DrawnFrames::Capture("powers_beam.png", [this] { Step(); }, &path);
    ASSERT_TRUE(beam.has_value()) << path;
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());
    Engine::CrossPlatformInputManager::SetButtonUp("lazer");
    RunFor(0.3);

    Face(side + carObject->transform()->right() * 12.0f, side);
    // Power 1: his aura and the burst at his feet.
    Engine::CrossPlatformInputManager::SetButtonDown("superPower1");
    Step();
    Engine::CrossPlatformInputManager::SetButtonUp("superPower1");
    RunFor(0.3);
    const auto aura = DrawnFrames::Capture("powers_aura.png", [this] { Step(); }, &path);
    ASSERT_TRUE(aura.has_value()) << path;
    RunFor(2.0);

    ThrowController* thrower = ThrowController::Instance();
    thrower->isAxe = true;
    Step();
    hero->SendMessage("WeaponThrow");
    RunFor(0.12);
    const auto axe = DrawnFrames::Capture("powers_axe.png", [this] { Step(); }, &path);
    ASSERT_TRUE(axe.has_value()) << path;
    EXPECT_FALSE(thrower->weaponInHand);
}
