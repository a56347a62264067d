// The hero's physics step through the player loop: his movement states and their camera sets, the flying
// toggle, stamina, the walk to a vehicle door, landings, his death and his resurrection.
#include "tests/game/hero/PlayerWorld.h"

#include "game/camera/EffectManager.h"
#include "game/camera/Fall.h"
#include "game/camera/SprintShake.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/PlayerDieManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;

using namespace HeroTest;
using Engine::Vector3;
using MoveState = Player::MoveState;

namespace {

// The player loop's tests drive the hero through the virtual buttons and axes, then read his state
// and the camera's set after some steps.
class PlayerTest : public PlayerWorld {
protected:
    // A gun in his hand, loaded.
    Game::Weapons::RangedWeapon* GiveGun() {
        // The gun sits on the hero's own object and is put both in the weapon list and in the
        // hand, with no pick-up or switch played.
        auto* gun = hero->gameObject()->AddComponent<Game::Weapons::RangedWeapon>();
        gun->ammoInCartridgeCount = 5;
        hero->weaponController->Weapons = {gun};
        hero->weaponController->currentWeapon = gun;
        return gun;
    }
};

}  // namespace

TEST_F(PlayerTest, SprintNeedsStaminaTheGroundAndNoFlyInput) {
    // One row of the table: prepare spoils one condition of sprinting, and expected is the state
    // that must follow.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        MoveState expected;
    };
    // The first row is the control that does sprint. The 0.3 in the second is just under the
    // sprint cost of 0.4, and from 2.5 m up he can't reach the ground in the two steps of 0.02 s
    // before the check.
    const Case cases[] = {
        {"with stamina, on the ground", [] {}, MoveState::Sprint},
        {"stamina below the sprint cost", [this] { hero->stats.stamina.Set(0.3f); }, MoveState::Default},
        {"in the air", [this] { hero->transform()->SetPosition({0, 2.5f, 0}); }, MoveState::Default},
        {"fly held too", [] { CPIM::SetButtonDown("Fly"); }, MoveState::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->transform()->SetPosition({0, 0, 0});
        // Brings the stamina back to full, or the 0.3 of one row would keep the next from
        // sprinting for the wrong reason.
        hero->stats.stamina.Setup();
        Step(5);
        // Runs after the five settling steps and before the buttons, so the spoiled condition is
        // still fresh when the sprint is tried.
        c.prepare();
        CPIM::SetAxis("Vertical", 1.0f);
        CPIM::SetButtonDown("Sprint");
        Step(2);  // the input hub reads the buttons after the frame's physics steps
        EXPECT_EQ(hero->state, c.expected);
        EXPECT_EQ(CameraSet() == "Sprint", c.expected == MoveState::Sprint);
        CPIM::SetButtonUp("Sprint");
        CPIM::SetButtonUp("Fly");
        CPIM::SetAxis("Vertical", 0.0f);
        // 60 steps are 1.2 s, time enough for the hero dropped from 2.5 m to land before the next
        // row.
        Step(60);
        EXPECT_EQ(hero->state, MoveState::Default);
        EXPECT_EQ(CameraSet(), "Default");
    }
    EXPECT_TRUE(hero->charInput.sprint == false) << "sprint released with the stamina";
}

TEST_F(PlayerTest, SprintingSpendsStaminaAndItComesBackAfterTheDelay) {
    CPIM::SetAxis("Vertical", 1.0f);
    CPIM::SetButtonDown("Sprint");
    Step(50);
    const float spent = 100.0f - hero->stats.stamina.Current;
    // 49 and not 50 steps count, because the button is read after the first step's physics. That
    // gives 0.4 × 0.02 × 49 = 0.392.
    EXPECT_NEAR(spent, 0.4f * 0.02f * 49, 0.02f) << "0.4 a second while running forward";
    CPIM::SetButtonUp("Sprint");
    CPIM::SetAxis("Vertical", 0.0f);
    Step(2);
    const float low = hero->stats.stamina.Current;
    // With the two steps above this makes 72 steps, or 1.44 s since the release, still inside the
    // delay. The ten after it bring 1.64 s, past it.
    Step(70);
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, low) << "1.5 s before it refills";
    Step(10);
    EXPECT_GT(hero->stats.stamina.Current, low);
}

TEST_F(PlayerTest, TheFlyToggleWaitsForTheFirstStepWithoutTheFlyInputAndHoldsOffForAThirdOfASecond) {
    Controller()->useSuperFly = true;
    CPIM::SetButtonDown("Fly");
    // The first step ends with the button being read, and the second acts on it.
    Step(2);
    EXPECT_TRUE(hero->IsFlying());
    EXPECT_EQ(hero->state, MoveState::Default) << "not adopted in the step of the toggle";
    // Three more steps are 0.06 s, well within the hold-off, so the held button can't switch
    // flying off again.
    Step(3);
    EXPECT_TRUE(hero->IsFlying()) << "held on: no second toggle within 0.3 s";
    EXPECT_EQ(hero->state, MoveState::Default) << "and the state waits";
    // Letting go is what allows the state to follow: it is taken over in a step that finds no fly
    // input.
    CPIM::SetButtonUp("Fly");
    Step(2);
    EXPECT_EQ(hero->state, MoveState::FlyX);
    EXPECT_EQ(CameraSet(), "SuperFly");
    // A second press 0.14 s after the first toggle changes nothing.
    Hold("Fly", 1);
    Step();
    EXPECT_TRUE(hero->IsFlying());
    EXPECT_EQ(hero->state, MoveState::FlyX);
    // Later it toggles back, and the next step without it walks again.
    Step(15);
    // 23 steps, or 0.46 s, have passed since the first toggle, so the hold-off of 0.3 s is over
    // and this press counts.
    Hold("Fly", 1);
    // Hold toggles in its closing step, since the press is read at the end of the step before.
    // This extra step is the first without the input, where the state changes.
    Step();
    EXPECT_FALSE(hero->IsFlying());
    EXPECT_EQ(hero->state, MoveState::Default);
    EXPECT_EQ(CameraSet(), "Default");
}

TEST_F(PlayerTest, AimingAGunNamesMeleeAimAndFiringIntoTheAimNamesAim) {
    GiveGun();
    CPIM::SetButtonDown("Aim");
    Step(2);
    EXPECT_EQ(hero->state, MoveState::Aim);
    EXPECT_EQ(CameraSet(), "MeleeAim") << "not firing: no ranged attack state";
    EXPECT_TRUE(hero->attackState.Aim);
    // Released in between, so the camera is back on its default set and the second half doesn't
    // lean on the first.
    CPIM::SetButtonUp("Aim");
    Step(2);
    EXPECT_EQ(CameraSet(), "Default");

    CPIM::SetButtonDown("Aim");
    // Fire is what separates the two halves: the state is Aim in both, but the camera set changes
    // from MeleeAim to Aim.
    CPIM::SetButtonDown("Fire");
    Step(2);
    EXPECT_EQ(hero->state, MoveState::Aim);
    EXPECT_EQ(CameraSet(), "Aim");
    EXPECT_EQ(hero->weaponController->attackTargetParameters.AttackMethod, Game::Weapons::AttackMethod::Attack)
        << "held fire attacks through the weapon controller";
}

TEST_F(PlayerTest, CrouchAndWalkScaleTheMove) {
    CPIM::SetButtonDown("Crouch");
    Step(2);
    EXPECT_EQ(hero->state, MoveState::Crouch);
    EXPECT_EQ(CameraSet(), "Crouch");
    EXPECT_TRUE(hero->charInput.crouch);
    CPIM::SetButtonUp("Crouch");
    // A stick of length 1.4 is cut to 1, then halved while walking.
    CPIM::SetAxis("Vertical", 1.0f);
    CPIM::SetAxis("Horizontal", 1.0f);
    CPIM::SetButtonDown("Walk");
    Step(12);
    EXPECT_NEAR(hero->move.magnitude(), 0.5f, 0.01f);
    CPIM::SetButtonUp("Walk");
    Step(12);
    EXPECT_NEAR(hero->move.magnitude(), 1.0f, 0.01f);
    // The walk button is up here. The flag turns its meaning round, so the same stick that gave
    // 1.0 now gives 0.5.
    hero->WalkByDefault = true;
    Step();
    EXPECT_NEAR(hero->move.magnitude(), 0.5f, 0.01f) << "walking by default, the walk button runs";
}

TEST_F(PlayerTest, LowStaminaLoopsTheWarningUntilItRises) {
    auto* warning = hero->gameObject()->AddComponent<Engine::AudioSource>();
    // 4410 samples at 44100 Hz last 0.1 s; looping keeps so short a clip sounding for as long as
    // the warning is due.
    warning->SetClip(Engine::AudioClip::Create("breath", 4410, 1, 44100));
    warning->SetLoop(true);
    hero->StaminaAduioSource = warning;
    // 9 starts the warning and 10 ends it, so the limit lies above 9 and a stamina of exactly 10
    // is already enough.
    hero->stats.stamina.Set(9.0f);
    Step();
    EXPECT_TRUE(warning->isPlaying());
    hero->stats.stamina.Set(10.0f);
    Step();
    EXPECT_FALSE(warning->isPlaying());
}

TEST_F(PlayerTest, JumpsCostStamina) {
    Step(20);
    // The single press costs 5 of the 100, and the steps after it must not charge again.
    Hold("Jump", 1);
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, 95.0f);
    Step(70);
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, 95.0f) << "1.5 s before it refills";
    Step(50);
    // Of the 120 steps since the jump about 75 are the delay, which leaves about 46 that refill:
    // 100 ÷ 60 × 0.02 × 46 is 1.53, so about 96.53. The tolerance of 0.2 is worth about six steps.
    EXPECT_NEAR(hero->stats.stamina.Current, 95.0f + 100.0f / 60.0f * 0.02f * 46, 0.2f) << "100 over 60 s";
}

// --- the walk to a vehicle door ---------------------------------------------------------------------------------

namespace {

// Starts every test with the hero at the origin already on his way to a door. The walk can end by
// arrival, by the time limit or by stick input, and a moving car starts its count again.
class DoorWalkTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        car = CreateObject("Car");
        // A tag to be lost: GotIn takes the change to "Untagged" as the sign that he got in.
        car->SetTag("roadSide");
        car->transform()->SetPosition({0, 0, 6});
        carBody = car->AddComponent<Engine::RigidBody>();
        // Kinematic, so the car stays put unless a test hands it over to physics.
        carBody->SetIsKinematic(true);
        vehicle = car->AddComponent<Game::Vehicle::DrivableVehicle>();
        door = CreateObject("Door", car)->transform();
        // Beside the car, at (-1.2, 0, 6) in the world, about 6.1 m from the hero.
        door->SetLocalPosition({-1.2f, 0, 0});
        hub->LastDrivableVehicle = vehicle;
        hero->CarToMove = door;
        // The flag is what sets the walk going; the vehicle and the door are in place before any
        // step sees it.
        hero->MoveToCar = true;
    }
    bool GotIn() const { return car->tag() == "Untagged"; }

    Engine::GameObject* car = nullptr;
    Engine::RigidBody* carBody = nullptr;
    Game::Vehicle::DrivableVehicle* vehicle = nullptr;
    Engine::Transform* door = nullptr;
};

}  // namespace

TEST_F(DoorWalkTest, AnyStickInputAbortsIt) {
    // 0.2 s is too short for the 6 m to the door, so the walk is certainly still on when the stick
    // is moved.
    Step(10);
    EXPECT_TRUE(hero->MoveToCar);
    EXPECT_TRUE(hero->agent->enabled()) << "the agent walks him";
    // A light push to one side is enough; it needn't be full or forward.
    CPIM::SetAxis("Horizontal", -0.3f);
    Step(8);
    EXPECT_FALSE(hero->MoveToCar);
    EXPECT_FALSE(hero->agent->enabled());
    EXPECT_FALSE(GotIn());
}

TEST_F(DoorWalkTest, TenSecondsGetHimInUnlessTheCarMovesFasterThanSevenKilometresAnHour) {
    // At 3 m under the ground the door can't be reached, which leaves the time limit as the way
    // in. The checks at 9.9 s and 10.1 s close in on it from both sides.
    door->SetLocalPosition({-1.2f, -3.0f, 0});  // out of his reach: he gets as near as the ground lets him
    RunFor(9.9);
    EXPECT_FALSE(GotIn());
    EXPECT_FALSE(hero->charInput.jump) << "no jumping on the way";
    RunFor(0.2);
    EXPECT_TRUE(GotIn());
    EXPECT_FALSE(hero->MoveToCar);
}

TEST_F(DoorWalkTest, StandingStillHeWalksToTheDoorAndGetsIn) {
    for (int i = 0; i < 150 && !GotIn(); ++i) Step();
    EXPECT_TRUE(GotIn());
    EXPECT_LT(Vector3::Distance(At(), door->position()), 0.75f);
    // Shows that he arrived, and wasn't let in by the ten-second limit.
    EXPECT_LT(hero->MoveToCarTimer, 5.0f);
}

TEST_F(DoorWalkTest, AMovingCarRestartsTheCount) {
    door->SetLocalPosition({-1.2f, -3.0f, 0});
    // The body has to leave kinematic mode to carry a velocity, and gravity is off so that the car
    // doesn't drop meanwhile.
    carBody->SetIsKinematic(false);
    carBody->SetUseGravity(false);
    RunFor(6.0);
    // 2.5 m/s × 3.6 is 9 km/h, above the limit of 7, and it lasts for one step.
    carBody->SetVelocity({0, 0, 2.5f});  // 9 km/h along its forward
    Step();
    carBody->SetVelocity(Vector3::zero);
    // Standing again, the car lets the new count run on undisturbed.
    carBody->SetIsKinematic(true);
    // 6.0 s and 9.8 s together would be well over ten, so being still outside proves the restart.
    // The 0.3 s after it takes the new count to about 10.1 s.
    RunFor(9.8);
    EXPECT_FALSE(GotIn()) << "the count began again";
    RunFor(0.3);
    EXPECT_TRUE(GotIn());
}

// --- landings, death, resurrection ------------------------------------------------------------------------------

TEST_F(PlayerTest, HardLandingsHurtByTheSquareOfTheSpeedOverTenAndRagdollHim) {
    struct Case {
        float speed;
        bool inWater;
        float damage;  // before the doubling of hits
    };
    // The damage is (speed - 10)² × 70 ÷ 75, the 70 being his body mass. At 14 m/s that is 16 × 70
    // ÷ 75 = 14.93, doubled to 29.87. The row of 9 shows that slower landings are cut off before
    // the squaring, as (9 - 10)² would still hurt. At 20 m/s only the water spares him.
    const Case cases[] = {{14.0f, false, 16.0f * 70.0f / 75.0f}, {10.0f, false, 0.0f}, {9.0f, false, 0.0f}, {20.0f, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Takes away the ragdoll that the row before may have left, or the ragdoll check below
        // would see the old one.
        hero->Resurrect();
        hero->Health.Setup();
        Step();
        hero->IsInWater = c.inWater;
        const float before = hero->Health.Current;
        // The controller's callback is called directly, so the speed is exactly that of the row
        // and no fall has to be played out.
        Controller()->OnFallImpactCallback()(Vector3(0, -c.speed, 0));
        EXPECT_NEAR(before - hero->Health.Current, 2.0f * c.damage, 1e-3f);
        EXPECT_EQ(hero->GetCurrentRagdoll() != nullptr, c.damage > 0) << "a hurting landing knocks him down";
        EXPECT_NEAR(2.0f * 16.0f * 70.0f / 75.0f, 2 * 14.93f, 0.01f);
    }
}

TEST_F(PlayerTest, AFallFromTwelveMetresThroughThePlayerLoopHurtsAndKnocksHimDown) {
    hero->transform()->SetPosition({0, 12, 0});
    const float full = hero->Health.Current;
    // Stops as soon as his object goes inactive, which is when the ragdoll takes over. The limit
    // of 150 steps is 3 s, while the fall takes about 1.6 s.
    for (int i = 0; i < 150 && hero->gameObject()->activeSelf(); ++i) Step();
    EXPECT_FALSE(hero->gameObject()->activeSelf()) << "in his ragdoll";
    // About 15 m/s down at the last sample before the ground: about (15 - 10)² × 70 ÷ 75 × 2.
    EXPECT_GT(full - hero->Health.Current, 2 * 12.0f);
    // The two bounds stand for landings at about 13.6 and 16.9 m/s, around the 15.3 m/s of a free
    // fall from 12 m.
    EXPECT_LT(full - hero->Health.Current, 2 * 45.0f);
}

TEST_F(PlayerTest, SuperheroLandingsNeverHurt) {
    Controller()->useSuperheroLandings = true;
    // Has to follow the change of the flag: it chooses the landing callback anew, and the one
    // called below must be the superhero's.
    hero->UpdateOnFallImpact();
    RunFor(2.5);
    const float before = hero->Health.Current;
    // As an ordinary landing 30 m/s would cost 400 × 70 ÷ 75 × 2, about 747.
    Controller()->OnFallImpactCallback()(Vector3(0, -30, 0));
    EXPECT_FLOAT_EQ(hero->Health.Current, before);
    EXPECT_EQ(hero->GetCurrentRagdoll(), nullptr);
}

TEST_F(PlayerTest, HisDeathRaisesNoDiedEventAndCallsTheDeathManagerOnce) {
    int died = 0, deathsSeen = 0, ownerCalls = 0;
    hero->DiedEvent += [&] { ++died; };
    deaths->PlayerDiedEvent += [&](float) { ++deathsSeen; };
    hero->playerDiedCall += [&] { ++ownerCalls; };
    hero->Die();
    // The second call finds him dead already and must add nothing to the three counters.
    hero->Die();
    Step();
    EXPECT_TRUE(hero->Dead);
    EXPECT_EQ(died, 0);
    EXPECT_EQ(deathsSeen, 1);
    EXPECT_TRUE(events->kills.empty()) << "no kill report for the hero";
    EXPECT_NE(hero->GetCurrentRagdoll(), nullptr);
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_EQ(ownerCalls, 1) << "his object went off at no health";
}

TEST_F(PlayerTest, ResurrectionLeavesHimStandingFullOnFootWithTheCameraOnDefault) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    // Every row leaves him in another unusual condition; one Resurrect has to bring all of them to
    // the same result.
    const Case cases[] = {
        {"dead in his ragdoll", [this] { hero->Die(); }},
        {"knocked down", [this] { hero->ReplaceOnRagdoll(true, false); }},
        {"in the water", [this] {
             hero->IsInWater = true;
             hero->IsSwiming = true;
         }},
        {"walking to a door", [this] { hero->MoveToCar = true; }},
        {"flying", [this] {
             hero->flyFunc(true);
             Step(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Low values on purpose, so that the full ones after Resurrect can't be left over from
        // before.
        hero->Health.Set(100.0f);
        hero->stats.stamina.Set(1.0f);
        c.prepare();
        // One step in the prepared condition, so that it is really in force when Resurrect ends
        // it.
        Step();
        hero->Resurrect();
        Step();
        EXPECT_TRUE(hero->gameObject()->activeSelf());
        EXPECT_TRUE(hero->enabled());
        EXPECT_FALSE(hero->Dead);
        EXPECT_EQ(hero->GetCurrentRagdoll(), nullptr);
        EXPECT_FALSE(hero->MoveToCar);
        EXPECT_FALSE(hero->IsFlying());
        EXPECT_FLOAT_EQ(hero->Health.Current, hero->Health.Max);
        EXPECT_FLOAT_EQ(hero->stats.stamina.Current, hero->stats.stamina.Max);
        EXPECT_EQ(Controller()->animState, AnimState::Move);
        EXPECT_EQ(cameras->GetCurrentCameraMode(), thirdPerson);
        EXPECT_EQ(CameraSet(), "Default");
        EXPECT_EQ(cameras->CameraTarget.Get(), hero->transform());
        // The water flags are cleared here so that the later rows begin on dry ground.
        hero->IsInWater = false;
        hero->IsSwiming = false;
    }
}

TEST_F(PlayerTest, HisLookVectorIsTheCameraForwardMirroredToHisFront) {
    // He faces +z. A camera looking straight back at him is turned round to +z, while the second
    // direction, (1, 0, 1), already points to his front and stays as it is.
    cameras->ViewCamera->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3(0, 0, -1)));
    EXPECT_NEAR(Vector3::Distance(hero->LookVector(), Vector3(0, 0, 1)), 0.0f, 1e-4f);
    cameras->ViewCamera->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3(1, 0, 1)));
    EXPECT_NEAR(Vector3::Distance(hero->LookVector(), Vector3(1, 0, 1).normalized()), 0.0f, 1e-4f);
}

// --- the camera's landing dip, the sprint shake and the landing blast -------------------------------------------

namespace {

// Builds on HeroWorld and calls the landing methods directly. The effects are held back for the
// first seconds, and PlayerWorld would already have spent 2 s of them in its SetUp.
class LandingEffectsTest : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        effects = CreateWith<Game::Character::CameraEffects::EffectManager>("Effects");
        // The rig's tuned landing spring.
        auto* fall = effects->gameObject()->AddComponent<Game::Character::CameraEffects::Fall>();
        fall->Mass = 1.0f;
        fall->Strength = 30.0f;
        fall->Damping = 4.0f;
        // The blast reaches 6 m and meets every layer, so both the bystander at 2 m and the hero
        // at its centre are within range.
        Engine::Templates::Register("LandingBlast", [](Engine::GameObject& root) {
            auto* blast = root.AddComponent<Game::Effects::Explosion>();
            blast->ExplosionRange = 6.0f;
            blast->MaxDamage = 100.0f;
            blast->AffectedLayerMask = ~0;
        });
    }
    Game::Character::CameraEffects::Fall* Dip() const { return effects->GetComponent<Game::Character::CameraEffects::Fall>(); }
    bool Dipping() const { return Dip() && Dip()->Playing(); }

    Game::Character::CameraEffects::EffectManager* effects = nullptr;
};

}  // namespace

TEST_F(LandingEffectsTest, AHardLandingDipsTheCameraOnlyAfterTheFirstFiveSeconds) {
    RunFor(4.0);
    hero->OnFallImpact(Vector3(0, -8, 0));
    EXPECT_FALSE(Dipping()) << "4 s into the level";
    // Brings the time to 5.5 s, just past the five seconds; the same landing that did nothing
    // before now counts.
    RunFor(1.5);
    hero->OnFallImpact(Vector3(0, -8, 0));
    ASSERT_TRUE(Dipping());
    // The dip is given the speed as a positive number, though the velocity points down.
    EXPECT_FLOAT_EQ(Dip()->ImpactVelocity, 8.0f);
    EXPECT_FLOAT_EQ(hero->Health.Current, 1000.0f) << "8 m/s does not hurt";
}

TEST_F(LandingEffectsTest, ASuperheroLandingExplodesAroundHimWithoutHurtingHim) {
    hero->UseSuperLandingExplosion = true;
    hero->LandingExplosionPrefab = Engine::Templates::Get("LandingBlast");
    HitEntity* bystander = MakeEntity("Bystander", 1000);
    bystander->transform()->SetPosition({2, 0, 0});
    bystander->gameObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // The blast can find him by this collider. Without one he might go unhurt merely because he
    // was missed, and the last health check would prove nothing.
    hero->gameObject()->AddComponent<Engine::CapsuleCollider>();
    Step();
    RunFor(1.0);
    hero->OnFallImpactSuperhero(Vector3(0, -30, 0));
    EXPECT_FALSE(Dipping()) << "nothing in the first 2 s";
    EXPECT_FLOAT_EQ(bystander->Health.Current, 1000.0f);
    // About 2.5 s in all, past the 2 s in which superhero landings have no effect.
    RunFor(1.5);
    // The whole length of (3, -4, 0) is 5 and would reach the trigger speed; its vertical part of
    // 4 doesn't.
    hero->OnFallImpactSuperhero(Vector3(3, -4, 0));
    EXPECT_FALSE(Dipping()) << "only the vertical speed counts by default: 4 is below the trigger speed 5";
    hero->OnFallImpactSuperhero(Vector3(0, -30, 0));
    ASSERT_TRUE(Dipping());
    EXPECT_FLOAT_EQ(Dip()->ImpactVelocity, 30.0f);
    EXPECT_LT(bystander->Health.Current, 1000.0f) << "the blast hurt the bystander";
    EXPECT_FLOAT_EQ(hero->Health.Current, 1000.0f) << "and not the hero";
    hero->IsInWater = true;
    // Taken after the first blast, so that a second one would show as a further loss.
    const float left = bystander->Health.Current;
    hero->OnFallImpactSuperhero(Vector3(0, -30, 0));
    EXPECT_FLOAT_EQ(bystander->Health.Current, left) << "no blast in water";
}

TEST_F(PlayerTest, SprintingShakesTheCameraUntilHeStops) {
    // No SprintShake is added here; the test finds one on this object after the sprint has begun.
    auto* fx = CreateObject("CameraRigEffects")->AddComponent<Game::Character::CameraEffects::EffectManager>();
    CPIM::SetAxis("Vertical", 1.0f);
    CPIM::SetButtonDown("Sprint");
    Step(3);
    auto* shake = fx->GetComponent<Game::Character::CameraEffects::SprintShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->Playing());
    EXPECT_TRUE(shake->Loop);
    CPIM::SetButtonUp("Sprint");
    Step(3);
    EXPECT_FALSE(shake->Playing());
    CPIM::SetButtonDown("Sprint");
    Step(3);
    EXPECT_TRUE(shake->Playing());
    // No step follows before the check, so it is the replacement itself that stops the shake and
    // not a later update.
    hero->ReplaceOnRagdoll(true, false);
    EXPECT_FALSE(shake->Playing()) << "the ragdoll stops it";
}
