// The hero power-ups in "GamePlay": the HUD's power-up buttons spend a charge and start their power-up (the laser
// burns a pedestrian in front of the hero, the wave knocks one beside him, the hero is never hurt), and a drawn
// frame of the laser (powerups_laser.png is kept in the test's working directory); the fire eyes of his universal
// slot shoot a beam from each eye (powerups_fireeyes.png).
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/combat/effects/FireEyes.h"
#include "game/combat/effects/FireEyesTracer.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/powers/Lazer_PowerUp.h"
#include "game/combat/powers/SuperPowersCountManager.h"
#include "game/combat/powers/Wave_PowerUp.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

using Game::Character::CharacterController::HeroRuvoPowerUps;
using Game::Character::CharacterController::Lazer_PowerUp;

using Game::Character::CharacterController::SuperPowersCountManager;
using Game::Character::CharacterController::Wave_PowerUp;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;

namespace {

class PowerUpsGamePlay : public GamePlayWorld {
protected:
    void Load() {
        hero = LoadCityInPlay();
        ASSERT_NE(hero, nullptr);
        manager = HeroRuvoPowerUps::instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->powerUpsArray.size(), 4u);
        charges = manager->spCountManager.Get();
        ASSERT_NE(charges, nullptr);
    }
    // The hero stands there facing along +Z of the street. (The city's burning patch lies 6 m ahead and 2 m left of
    // the start: the tests stand aside of it.)
    void Face(const Vector3& feet) { GamePlayWorld::Face(*hero, feet, feet + Vector3::forward); }
    void Click(const char* button) {
        GameObject* go = GameObject::Find(button);
        ASSERT_NE(go, nullptr) << button;
        go->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    }
    Lazer_PowerUp* Laser() const { return dynamic_cast<Lazer_PowerUp*>(manager->powerUpsArray[0].Get()); }

    Player* hero = nullptr;
    HeroRuvoPowerUps* manager = nullptr;
    SuperPowersCountManager* charges = nullptr;
};

TEST_F(PowerUpsGamePlay, TheLaserButtonSpendsAChargeAndBurnsThePedestrianInFrontOfTheHero) {
    Load();
    const Vector3 street = hero->transform()->position() + Vector3{6, 0, 0};
    Face(street);
    Human* target = Pedestrian(street + Vector3{0, 0, 5});
    Step();
    const int before = SuperPowersCountManager::getSPower(0);
    const float health = hero->Health.Current;
    Click("LazerButton");
    Step();
    EXPECT_EQ(SuperPowersCountManager::getSPower(0), before - 1);
    ASSERT_EQ(manager->currentCombo.Get(), Laser());
    EXPECT_TRUE(Laser()->powerUpInProgress);
    ASSERT_NE(Laser()->lineRenderer.Get(), nullptr);
    EXPECT_TRUE(Laser()->lineRenderer->enabled());
    RunFor(2.0);
    EXPECT_LT(target->Health.Current, target->Health.Max) << "the beam ends at " << Laser()->lineRenderer->GetPosition(1).ToString();
    EXPECT_FLOAT_EQ(hero->Health.Current, health);
    // A second press while it burns spends a charge but starts nothing new.
    Click("WaveButton");
    EXPECT_EQ(manager->currentCombo.Get(), Laser());
    RunFor(3.5);
    EXPECT_FALSE(Laser()->powerUpInProgress);
    EXPECT_FALSE(Laser()->lineRenderer->enabled());
}

TEST_F(PowerUpsGamePlay, TheWaveButtonKnocksDownThePedestrianBesideTheHeroAndSparesHim) {
    Load();
    const Vector3 street = hero->transform()->position();
    Face(street);
    Human* target = Pedestrian(street + Vector3{2.5f, 0, 0});
    Step();
    const float health = hero->Health.Current;
    Click("WaveButton");
    auto* wave = dynamic_cast<Wave_PowerUp*>(manager->powerUpsArray[2].Get());
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(manager->currentCombo.Get(), wave);
    RunFor(1.5);
    EXPECT_LT(target->Health.Current, target->Health.Max) << "the combo clip's impact";
    EXPECT_FLOAT_EQ(hero->Health.Current, health);
    RunFor(4.0);
    EXPECT_FALSE(wave->powerUpInProgress);
    EXPECT_EQ(manager->currentCombo.Get(), nullptr);
}

TEST_F(PowerUpsGamePlay, TheFireEyesInTheUniversalSlotShootTwoBeamsFromHisEyes) {
    Load();
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Face(hero->transform()->position() + Vector3{6, 0, 0});
    auto* weapons = hero->GetComponent<Game::Weapons::WeaponController>();
    ASSERT_NE(weapons, nullptr);
    weapons->ChooseSlot(5);
    auto* eyes = dynamic_cast<Game::Weapons::FireEyes*>(weapons->CurrentWeapon());
    ASSERT_NE(eyes, nullptr);
    auto* tracer = eyes->GetComponent<Game::Weapons::FireEyesTracer>();
    Engine::CrossPlatformInputManager::SetButtonDown("Fire");
    bool twoBeams = false;
    for (int frame = 0; frame < 60 && !twoBeams; ++frame) {
        Step();
        twoBeams = tracer->currentLaser.Get() && tracer->secondLaser.Get() && tracer->secondLaser->positionCount() > 1;
    }
    ASSERT_TRUE(twoBeams);
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("powerups_fireeyes.png", [this] { Step(); }, &path).has_value()) << path;
    Engine::CrossPlatformInputManager::SetButtonUp("Fire");
    EXPECT_LT(Vector3::Distance(tracer->currentLaser->GetPosition(0), eyes->Muzzle->position()), 0.05f);
    EXPECT_LT(Vector3::Distance(tracer->secondLaser->GetPosition(0), eyes->SecondMuzzle->position()), 0.05f);
    EXPECT_FALSE(eyes->IsFiniteAmmo) << "paid with nothing";
}

TEST_F(PowerUpsGamePlay, TheLaserDrawn) {
    Load();
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    const Vector3 street = hero->transform()->position() + Vector3{6, 0, 0};
    Face(street);
    Click("LazerButton");
    RunFor(0.5);
    // A pedestrian in the beam, 7 m along the way the hero now faces.
    Human* target = Pedestrian(hero->transform()->position() + hero->transform()->forward() * 7.0f);
    RunFor(0.3);
    // Seen from behind his right shoulder, looking the way he aims, so the beam runs into the view.
    Game::Character::CameraManager::Instance()->SetEnabled(false);
    const Engine::Transform* self = hero->transform();
    Engine::Transform* view = Engine::Camera::main()->transform();
    view->SetPosition(self->position() - self->forward() * 2.5f + self->right() * 2.5f + Vector3{0, 2.2f, 0});
    view->LookAt(self->position() + self->forward() * 7.0f + Vector3{0, 1.2f, 0});
    RunFor(0.1);
    std::string path;
    const auto frame = DrawnFrames::Capture("powerups_laser.png", [this] { Step(); }, &path);
    ASSERT_TRUE(frame.has_value()) << path;
    EXPECT_TRUE(Laser()->lineRenderer->enabled());
    EXPECT_LT(target->Health.Current, target->Health.Max) << "the beam reached him";
}

}  // namespace
