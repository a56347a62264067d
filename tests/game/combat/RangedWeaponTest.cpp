// Guns through the player loop: rate of fire under held fire and at time scale 0, pellets and scatter, the
// cartridge, the shared reserve and the recharge, the friendly in the line of fire, switching away, the
// minigun's spin-up, energy guns, and a gun without muzzle.
#include "tests/game/combat/WeaponWorld.h"

#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/city/npc/EntityManager.h"
#include "game/camera/EffectManager.h"
#include "game/camera/FireKick.h"
#include "game/camera/InputManager.h"
#include "game/camera/ThirdPersonInput.h"
#include "game/combat/weapons/EnergyAmmoRangedWeapon.h"
#include "game/combat/weapons/MinigunRangedWeapon.h"
#include "game/combat/weapons/ShootingAssistant.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/input/CrossPlatformInputManager.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;

using Game::Character::CharacterController::HitEntity;

using namespace WeaponTest;
using Engine::Testing::LogCapture;
using Game::Weapons::EnergyAmmoRangedWeapon;
using Game::Weapons::MinigunRangedWeapon;
using Game::Weapons::RangedAttackState;
using Game::Weapons::RangedWeaponType;

namespace {

// Counts what a gun does.
struct Shots {
    int performed = 0;
    int pellets = 0;
    std::vector<Engine::Vector3> directions;

    // The handlers hold plain pointers to this Shots and to the gun, so both must be alive
    // whenever the gun fires. The two events count different things: PerformAttackEvent comes once
    // per shot, AfterAttackEvent once per ray, which is how the shotgun test gets 1 and 8.
    void Watch(RangedWeapon* gun) {
        gun->PerformAttackEvent += [this](Game::Weapons::Weapon*) { ++performed; };
        gun->AfterAttackEvent += [this, gun](Game::Weapons::Weapon*) {
            ++pellets;
            // Read inside the event because the gun keeps just the last direction; the next pellet
            // overwrites it.
            directions.push_back(gun->LastHitDirectionVector);
        };
    }
};

// Refreshes the input hub every frame, as the camera manager does at the start of the frame.
class InputPump : public Engine::Behaviour {
    ENGINE_COMPONENT(InputPump)
public:
    void Update() override {
        // The hub may not exist yet or may already be gone, so a null instance skips the frame.
        if (auto* hub = Game::Character::Input::InputManager::Instance()) hub->GameUpdate();
    }
};

}  // namespace

class RangedWeaponTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The container has to exist before Reserve() is called, since both overloads dereference
        // what GetContainer() returns.
        ammo->CreateContainer(mm9);
        // Tests that set no reserve of their own rely on this zero, such as the one that finds
        // nothing to recharge.
        Reserve(0);
        // Templates are registered by name here and built later, when a test passes the same name
        // to Hold(). The pellet count is not set, so the shotgun test's 8 pellets come from the
        // weapon's default.
        Engine::Templates::Register("Shotgun", [](Engine::GameObject& root) {
            Gun(root, [](RangedWeapon& gun) {
                gun.RangedWeaponType = RangedWeaponType::Shotgun;
                gun.Type = WeaponTypes::Shotgun;
                gun.ScatterAngle = 10.0f;
                gun.AmmoCartridgeCapacity = 6;
            });
        });
        // Built by hand, not through Gun(), because the component is a MinigunRangedWeapon. The
        // speed needed to fire is 0.5 and held fire adds 1.0 per second, so the spin-up takes 0.5
        // s.
        Engine::Templates::Register("Minigun", [](Engine::GameObject& root) {
            auto* gun = root.AddComponent<MinigunRangedWeapon>();
            gun->AmmoType = AmmoTypes::mm9;
            gun->Type = WeaponTypes::Heavy;
            gun->AttackDelay = 0.1f;
            gun->AmmoCartridgeCapacity = 100;
            gun->RotateToShooting = 0.5f;
            gun->CrankingCounter = 1.0f;
            Engine::GameObject::Create("Muzzle", root.transform());
            gun->RotatedObject = Engine::GameObject::Create("Barrels", root.transform());
        });
        Engine::Templates::Register("NoMuzzle", [](Engine::GameObject& root) { Gun(root, nullptr, false); });
        // The hero faces +z from the origin; the camera looks over him.
        hero->transform()->SetPosition(Engine::Vector3::zero);
    }

    // The hero's shooting state: a looping 0.5 s clip at "ShootSpeed", cued by the shooting assistant, and the
    // input hub that tells it whether Fire is held.
    Engine::Animator* ShootingAnimator() {
        Engine::GameObject* input = CreateObject("CameraInput");
        // The object stays inactive while its three components are added, so that they come alive
        // together in a complete set.
        input->SetActive(false);
        input->AddComponent<Game::Character::Input::ThirdPersonInput>();
        input->AddComponent<Game::Character::Input::InputManager>();
        input->AddComponent<InputPump>();
        input->SetActive(true);
        auto controller = std::make_shared<Engine::AnimatorController>("Shooting");
        controller->AddParameter("ShootSpeed", Engine::AnimatorControllerParameterType::Float);
        auto& layer = controller->AddLayer("Base");
        auto clip = std::make_shared<Engine::AnimationClip>("Shoot");
        clip->SetLength(0.5f);
        clip->SetIsLooping(true);
        auto& shoot = layer.AddState("Shoot", clip);
        // The state's speed follows the parameter. With the pistol's 0.5 s delay ShootSpeed is 1 /
        // 0.5 = 2, and one loop of the 0.5 s clip lasts 0.25 s, which is shorter than the delay:
        // the weapon's cooldown still has to hold back the extra cues.
        shoot.speedParameter = "ShootSpeed";
        shoot.AddStateMachineBehaviour<Game::Weapons::ShootingAssistant>();
        auto* animator = hero->gameObject()->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    void Reserve(int count) { ammo->GetContainer(AmmoTypes::mm9)->SetAmmoCount(count); }
    int Reserve() { return ammo->GetContainer(AmmoTypes::mm9)->AmmoCount(); }
    // Past the cooldown that a fresh weapon starts in.
    void PastFirstCooldown(float delay) { RunFor(delay + kStep); }
};

// Drives the whole chain: a request through Attack(), the animator's shooting state, the input hub
// and the gun's own cooldown. The shotgun test and others skip the animator and call
// AttackWithWeapon() themselves.
TEST_F(RangedWeaponTest, HeldFireShootsOncePerAttackDelayAndNotWhilePaused) {
    Reserve(100);
    RangedWeapon* pistol = Hold("Pistol", 2);
    ASSERT_NE(pistol, nullptr);
    // 1000 health lets the dummy outlive every hit, so the damage can be counted exactly.
    HitEntity* dummy = Dummy(Engine::Vector3(0, 0, 10), Faction::Gang, 1000.0f);
    Shots shots;
    shots.Watch(pistol);
    // With the fixture's own cue off, the shooting state built on the next line is what triggers
    // the shots; otherwise two sources would be mixed in the count.
    cue->SetEnabled(false);
    Engine::Animator* animator = ShootingAnimator();
    PastFirstCooldown(pistol->AttackDelay);
    EXPECT_FLOAT_EQ(animator->GetFloat("ShootSpeed"), 1.0f / pistol->AttackDelay) << "the clip runs at the rate of fire";

    // The request alone shoots nothing: the cue needs Fire held.
    weapons->Attack();
    RunFor(1.0);
    EXPECT_EQ(shots.performed, 0);

    HoldFire(true);
    RunFor(2.0);
    EXPECT_EQ(shots.performed, 4) << "2 s of held fire at one shot per 0.5 s";
    EXPECT_EQ(pistol->ammoInCartridgeCount, 12 - 4);
    // A hit costs the dummy twice the gun's Damage. The same factor 2 returns in the other damage
    // checks of this fixture.
    EXPECT_FLOAT_EQ(dummy->Health.Current, 1000.0f - 4 * 2.0f * pistol->Damage);

    Engine::Time::SetTimeScale(0.0f);
    // Counts bare frames, because game time stands still at scale 0 and a wait measured in seconds
    // would not describe what is tested. Fire is still held here, so the pause alone must stop the
    // shots.
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(shots.performed, 4) << "nothing is cued while paused";
    // The time scale is global state. It has to be back at 1 before the next wait, and before
    // other tests run.
    Engine::Time::SetTimeScale(1.0f);
    HoldFire(false);
    RunFor(1.0);
    EXPECT_EQ(shots.performed, 4);
}

TEST_F(RangedWeaponTest, AShootingStateWithoutWeaponControllerSaysSo) {
    LogCapture log;
    auto controller = std::make_shared<Engine::AnimatorController>("Shooting");
    controller->AddLayer("Base").AddState("Shoot").AddStateMachineBehaviour<Game::Weapons::ShootingAssistant>();
    // The mannequin gets an Animator and nothing else, so the shooting assistant looks for a
    // weapon controller and finds none. It has to log the error and carry on without crashing.
    auto* animator = CreateObject("Mannequin")->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    RunFor(0.5);
    EXPECT_TRUE(log.Contains("Can't find WeaponController", Engine::LogLevel::Error));
}

TEST_F(RangedWeaponTest, AShotgunSpendsOneUnitAndScattersItsPellets) {
    Reserve(100);
    auto* shotgun = Hold("Shotgun", 3);
    Shots shots;
    shots.Watch(shotgun);
    PastFirstCooldown(shotgun->AttackDelay);
    const int before = shotgun->ammoInCartridgeCount;
    weapons->Attack();
    // Attack() records the request and AttackWithWeapon() carries it out at once, which stands in
    // for the animation cue and makes the shot independent of clip timing.
    weapons->AttackWithWeapon();
    EXPECT_EQ(shots.performed, 1);
    EXPECT_EQ(shotgun->ammoInCartridgeCount, before - 1);
    ASSERT_EQ(shots.pellets, 8);
    // The tangent of 10 degrees is about 0.176, the cone's radius at distance 1. The atan below
    // turns it back into 10 degrees, so with the half degree of tolerance a pellet may stray up to
    // 10.5 degrees from forward.
    const float cone = std::tan(10.0f * Engine::Mathf::Deg2Rad);
    for (std::size_t i = 0; i < shots.directions.size(); ++i) {
        const Engine::Vector3 d = shots.directions[i];
        EXPECT_NEAR(d.magnitude(), 1.0f, 1e-4f);
        EXPECT_LE(Engine::Vector3::Angle(d, Engine::Vector3::forward), std::atan(cone) * Engine::Mathf::Rad2Deg + 0.5f);
        // Compares each pellet with all earlier ones, 28 pairs for 8 pellets. A scatter rolled
        // once per shot would give equal directions and fail here.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(d, shots.directions[j]) << "every pellet scatters on its own";
    }

    shotgun->ShotgunBulletsCount = 0;
    RunFor(shotgun->AttackDelay + kStep);
    // No new Attack() is needed: once the delay has passed, AttackWithWeapon() alone fires again.
    weapons->AttackWithWeapon();
    EXPECT_EQ(shots.performed, 2);
    EXPECT_EQ(shotgun->ammoInCartridgeCount, before - 2) << "the unit is spent";
    EXPECT_EQ(shots.pellets, 8) << "but no ray is cast";
}

TEST_F(RangedWeaponTest, AnEmptyCartridgeRechargesFromTheReserveOnce) {
    Reserve(0);
    RangedWeapon* pistol = Hold("Pistol", 2);
    ASSERT_EQ(pistol->ammoInCartridgeCount, 0);
    // Filled only after Hold(), because taking a gun in hand loads its cartridge from the reserve.
    // Set earlier, the 5 rounds would already be in the pistol and there would be nothing to
    // recharge.
    Reserve(5);
    PastFirstCooldown(pistol->AttackDelay);
    int recharges = 0;
    pistol->RechargeStartedEvent += [&](Game::Weapons::Weapon*) { ++recharges; };

    HoldFire(true);
    cue->SetEnabled(false);
    // A single step with Fire held is enough for the empty pistol to start recharging.
    Step();
    EXPECT_TRUE(pistol->IsRecharging);
    EXPECT_EQ(pistol->GetRangedAttackState(), RangedAttackState::Recharge);
    RunFor(pistol->RechargeDelay + 0.1f);
    // Fire stays held through the whole wait, so this also shows that further queries do not
    // restart a running recharge.
    EXPECT_EQ(recharges, 1);
    // The refill is limited by what the reserve has: there is room for 12, but 5 are left, so 5
    // move over and the reserve drops to 0.
    EXPECT_EQ(pistol->ammoInCartridgeCount, 5);
    EXPECT_EQ(Reserve(), 0);
    EXPECT_EQ(SavedAmount(kMm9Item), 0) << "the reserve is saved when the recharge ends";
    EXPECT_EQ(ammoText->text(), "5 / 0");
}

TEST_F(RangedWeaponTest, NothingToRechargeOffersAmmunitionOnEveryQuery) {
    // The offer goes through this manager, so it must be in the scene before the gun is queried.
    CreateWith<HelpfullAdsManager>("Help");
    RangedWeapon* pistol = Hold("Pistol", 2);
    PastFirstCooldown(pistol->AttackDelay);
    LogCapture log;
    // Cartridge and reserve are both empty, so the state is Idle and not Recharge. The query has a
    // side effect, the offer, which is why two identical calls must leave two log entries below.
    EXPECT_EQ(pistol->GetRangedAttackState(), RangedAttackState::Idle);
    EXPECT_EQ(pistol->GetRangedAttackState(), RangedAttackState::Idle);
    EXPECT_FALSE(pistol->IsRecharging);
    EXPECT_EQ(log.Count("No rewarded ad for help 6"), 2);
}

TEST_F(RangedWeaponTest, AnInfiniteGunRefillsToCapacityAndShowsItsCartridgeAlone) {
    RangedWeapon* pistol = Hold("Pistol", 2, /*temporary=*/true);
    EXPECT_FALSE(pistol->IsFiniteAmmo);
    EXPECT_EQ(pistol->ammoInCartridgeCount, 12);
    EXPECT_EQ(ammoText->text(), "12");
    pistol->ammoInCartridgeCount = 3;
    // Called directly to skip the recharge delay. The cartridge goes from 3 to 12 while the
    // reserve stays at 0, so the rounds are not taken from anywhere.
    pistol->RechargeFinish();
    EXPECT_EQ(pistol->ammoInCartridgeCount, 12);
    EXPECT_EQ(Reserve(), 0);
}

TEST_F(RangedWeaponTest, AFriendOnTheCrosshairLineBlocksTheShot) {
    Reserve(100);
    RangedWeapon* pistol = Hold("Pistol", 2);
    PastFirstCooldown(pistol->AttackDelay);
    HitEntity* friendNpc = Dummy(Engine::Vector3(0, 0.5f, 8), Faction::Player, 100.0f, "Friend");
    EXPECT_EQ(pistol->GetRangedAttackState(), RangedAttackState::ShootInFriendly);
    pistol->ammoInCartridgeCount = 0;
    // Puts the gun on cooldown as well as empty. The friendly check has to come before both, or
    // the state would be Idle or Recharge here.
    pistol->lastAttackTime = Engine::Time::time();
    EXPECT_EQ(pistol->GetRangedAttackState(), RangedAttackState::ShootInFriendly)
        << "even on cooldown with an empty gun";
    friendNpc->gameObject()->SetActive(false);
    // Without the friend the cooldown decides: the state is Idle and not Recharge, although the
    // cartridge is empty and the reserve still holds 88.
    EXPECT_EQ(pistol->GetRangedAttackState(), RangedAttackState::Idle);

    // The friend stands beyond the gun's range.
    friendNpc->gameObject()->SetActive(true);
    // The friend is 8 m away, so a range of 5 m ends the check before it reaches him.
    pistol->AttackDistance = 5.0f;
    EXPECT_NE(pistol->GetRangedAttackState(), RangedAttackState::ShootInFriendly);
}

TEST_F(RangedWeaponTest, SwitchingAwayReturnsAndSavesTheCartridge) {
    Reserve(20);
    RangedWeapon* pistol = Hold("Pistol", 2);
    EXPECT_EQ(pistol->ammoInCartridgeCount, 12);
    EXPECT_EQ(Reserve(), 8);
    // Stands for five rounds fired. Putting the gun away then returns the remaining 7 to the 8 in
    // reserve, which makes 15; taking it again loads 12 and leaves 3.
    pistol->ammoInCartridgeCount = 7;
    weapons->ChooseSlot(0);
    EXPECT_EQ(pistol->ammoInCartridgeCount, 0);
    EXPECT_EQ(Reserve(), 15);
    EXPECT_EQ(SavedAmount(kMm9Item), 15);
    EXPECT_FALSE(pistol->gameObject()->activeSelf());
    weapons->ChooseSlot(2);
    EXPECT_EQ(pistol->ammoInCartridgeCount, 12) << "taken again, refilled at once";
    EXPECT_EQ(Reserve(), 3);
}

TEST_F(RangedWeaponTest, TheMinigunFiresOnlyAfterSpinningUp) {
    Reserve(500);
    auto* minigun = Hold<MinigunRangedWeapon>("Minigun", 4);
    ASSERT_NE(minigun, nullptr);
    Shots shots;
    shots.Watch(minigun);
    // The first cooldown needs no separate wait, because the 0.5 s spin-up is longer than the 0.1
    // s attack delay.
    HoldFire(true);
    RunFor(0.5);
    EXPECT_EQ(shots.performed, 0) << "0.5 s of queries add up to the speed needed, not more";
    EXPECT_GT(minigun->currentRotateSpeed, 0.45f);
    RunFor(0.2);
    EXPECT_GE(shots.performed, 1);
    const Engine::Quaternion turning = minigun->RotatedObject->transform()->localRotation();
    HoldFire(false);
    const float speed = minigun->currentRotateSpeed;
    // The wait is 0.1 + 0.9 = 1.0 s, and the speed must not have changed at all. The 0.3 s that
    // follow take it past the hold time, when the barrels begin to slow down.
    RunFor(minigun->AttackDelay + 0.9f);
    EXPECT_FLOAT_EQ(minigun->currentRotateSpeed, speed) << "kept until a second after the last shot";
    EXPECT_NE(minigun->RotatedObject->transform()->localRotation(), turning) << "the barrels turn";
    RunFor(0.3);
    EXPECT_LT(minigun->currentRotateSpeed, speed);
    weapons->ChooseSlot(0);
    // Putting the gun away drops the speed to exactly 0 at once, so it has to spin up again when
    // next taken.
    EXPECT_EQ(minigun->currentRotateSpeed, 0.0f);
}

TEST_F(RangedWeaponTest, EnergyGunsSpendTheHerosStaminaAndCostNpcsNothing) {
    Engine::Templates::Register("Energy", [](Engine::GameObject& root) {
        auto* gun = root.AddComponent<EnergyAmmoRangedWeapon>();
        gun->AmmoType = AmmoTypes::Battery;
        gun->Type = WeaponTypes::Rifle;
        gun->EnergyPerShot = 10.0f;
        Engine::GameObject::Create("Muzzle", root.transform());
    });
    Stamina().Setup(35.0f, 100.0f);
    auto* energy = Hold<EnergyAmmoRangedWeapon>("Energy", 3);
    ASSERT_NE(energy, nullptr);
    // The cartridge is worked out from stamina: 35 / 10 per shot gives 3 whole shots, and the
    // remaining 5 do not count.
    EXPECT_EQ(energy->AmmoInCartridgeCount(), 3);
    EXPECT_EQ(energy->AmmoCountText(), "3");
    PastFirstCooldown(energy->AttackDelay);
    EXPECT_TRUE(energy->PrepareAttack());
    EXPECT_FLOAT_EQ(Stamina().Current, 25.0f);
    Stamina().Setup(5.0f, 100.0f);
    // Moves the last shot far into the past, so that the Idle below can come only from the lack of
    // stamina (5 of the 10 needed) and not from the cooldown.
    energy->lastAttackTime = -100.0f;
    EXPECT_EQ(energy->GetRangedAttackState(), RangedAttackState::Idle) << "too tired: idle, never a recharge";
    EXPECT_FALSE(energy->IsRecharging);

    // An NPC's energy gun never runs dry.
    HitEntity* npc = Dummy(Engine::Vector3(10, 0, 0), Faction::Gang, 100.0f, "Gunner");
    // Parented to the NPC, so the gun belongs to him and not to the hero; the stamina rules above
    // do not apply to it.
    auto* npcGun = CreateObject("NpcEnergy", npc->gameObject())->AddComponent<EnergyAmmoRangedWeapon>();
    npcGun->Init();
    npcGun->ammoInCartridgeCount = 1;
    npcGun->ChangeAmmo(-1);
    EXPECT_EQ(npcGun->ammoInCartridgeCount, 1);
}

TEST_F(RangedWeaponTest, AGunWithoutMuzzleSaysSoAndStillShootsInADirection) {
    // Starts before the gun is created, because the missing muzzle is reported while the gun wakes
    // up.
    LogCapture log;
    Reserve(50);
    RangedWeapon* gun = Hold("NoMuzzle", 2);
    Step();
    EXPECT_TRUE(log.Contains("Can't find Muzzle", Engine::LogLevel::Error));
    HitEntity* dummy = Dummy(Engine::Vector3(0, 0, 10), Faction::Gang, 100.0f);
    PastFirstCooldown(gun->AttackDelay);

    weapons->Attack(Engine::Vector3(0, 0, 1));
    weapons->AttackWithWeapon();
    EXPECT_FLOAT_EQ(dummy->Health.Current, 100.0f - 2.0f * gun->Damage) << "from the hold position along the direction";
    // The ray starts at height 1 and runs along +z. It meets the dummy's front at z = 9.5, half a
    // metre before its centre at z = 10.
    EXPECT_LT(Engine::Vector3::Distance(gun->LastHitPosition, Engine::Vector3(0, 1, 9.5f)), 1e-3f);

    // The camera shot without muzzle leaves from the hold position too.
    RunFor(gun->AttackDelay + kStep);
    weapons->Attack();
    weapons->AttackWithWeapon();
    EXPECT_FLOAT_EQ(dummy->Health.Current, 100.0f - 4.0f * gun->Damage);
}

TEST_F(RangedWeaponTest, TheHerosShotAlarmsAndAimsAtAVictimsOffset) {
    Reserve(50);
    RangedWeapon* pistol = Hold("Pistol", 2);
    PastFirstCooldown(pistol->AttackDelay);
    // Placed to the side, off the camera's line along +z, so a hit proves that the shot was aimed
    // at the entity passed to Attack().
    HitEntity* dummy = Dummy(Engine::Vector3(4, 0, 6), Faction::Gang, 100.0f);
    // Shifts the aim point one metre up from the dummy's origin.
    dummy->SetNPCShootVectorOffset(Engine::Vector3(0, 1, 0));
    weapons->Attack(dummy);
    weapons->AttackWithWeapon();
    EXPECT_FLOAT_EQ(dummy->Health.Current, 100.0f - 2.0f * pistol->Damage);
    const auto& callers = Game::Character::Extras::EntityManager::Instance().overallCallers;
    EXPECT_EQ(callers.count(hero->id()), 1u) << "the hero's shot woke the NPCs around";
}

TEST_F(RangedWeaponTest, TheHerosShotKicksTheCameraAndLightsTheFlashAtTheMuzzle) {
    // The effect manager must exist before the shot, since the kick is started through it.
    CreateObject("CameraEffects")->AddComponent<Game::Character::CameraEffects::EffectManager>();
    Reserve(20);
    RangedWeapon* pistol = Hold("Pistol", 2);
    pistol->FireKickPower = 10.0f;
    PastFirstCooldown(pistol->AttackDelay);
    weapons->Attack();
    weapons->AttackWithWeapon();
    // Create() hands back the FireKick that the shot already started, which is why it can be found
    // playing with its angle set.
    auto* kick = Game::Character::CameraEffects::EffectManager::Create<Game::Character::CameraEffects::FireKick>();
    ASSERT_NE(kick, nullptr);
    EXPECT_TRUE(kick->Playing());
    EXPECT_FLOAT_EQ(kick->KickAngle, 2.0f) << "a fifth of the gun's kick";
    EXPECT_TRUE(effects->isFlashing);
    // The light is moved under the muzzle, so it follows the gun for as long as it flashes.
    EXPECT_EQ(effects->FlashLight->transform()->parent(), pistol->Muzzle.Get());
}
