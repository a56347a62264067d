// Launchers in "GamePlay": a gunner's rocket blows up a parked car, and so does the hero's aimed one, a homing missile climbs clear of its
// shooter and comes down on a car, a grenade lobbed at the street goes off where it lands, a toxic one leaves a
// cloud there; and the drawn
// frame of a rocket in flight with its flame and smoke trails beside a laser beam (rocket_and_laser.png is
// kept in the test's working directory).
#include "content/ProjectSettings.h"
#include "content/templates/vehicles/ParkedCars.h"
#include "content/templates/weapons/ProjectileTemplates.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"
#include "tests/support/TestWorld.h"

#include "game/camera/CameraManager.h"
#include "game/combat/effects/EffectArea.h"
#include "game/combat/effects/EffectAreaProjectile.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/JointAmmoContainer.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/GameItemWeapon.h"
#include "game/foundation/GameFlowSt.h"
#include "game/combat/weapons/BallisticProjectile.h"
#include "game/combat/weapons/HomingProjectile.h"
#include "game/combat/weapons/LaserTracer.h"
#include "game/combat/weapons/RangeWeaponProjectile.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::Extras::DamageOverTimeArea;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::GameFlowSt;
using Game::Vehicle::DrivableCar;
using Game::Weapons::RangeWeaponProjectile;

namespace {

// Shared setup for the launcher tests. A test calls Load itself, not through SetUp, so that it can
// set game flags or open a window before the city comes up. Gunner then provides an armed shooter,
// Flying lists the shots in the air, and UntilGone waits for a car to be blown up. Being "in use"
// in the pool is the sign that an object is still in play.
class ProjectilesScene : public GamePlayWorld {
protected:
    // ASSERT macros need a function that returns void, so what Load finds goes into members. It
    // has to run before the other helpers, which use the pools and the parked cars.
    void Load() {
        LoadCity();
        Step(2);
        parked = Engine::Object::FindObjectOfType<Content::Vehicles::ParkedCars>();
        ASSERT_NE(parked, nullptr);
        pools = &Game::GlobalComponent::PoolManager::Instance();
        RunFor(1.0);  // the parked cars settle
    }
    DrivableCar* Parked(std::size_t i) const {
        // at() throws for an index past the spawned cars, while an entry whose car no longer
        // exists gives null.
        GameObject* car = parked->spawned.at(i).Get();
        return car ? car->GetComponent<DrivableCar>() : nullptr;
    }
    // A gang member standing there facing the point, a body on the "Character" layer, holding the kit's
    // template at his shoulder, loaded.
    RangeWeaponProjectile* Gunner(const char* launcherTemplate, const Vector3& feet, const Vector3& facing) {
        GameObject* go = CreateObject("Gunner");
        // The object stays inactive while its layer, place, body and faction are set, so that it
        // becomes active as a complete gunner.
        go->SetActive(false);
        go->SetLayer(Content::ProjectSettings::Layer("Character"));
        go->transform()->SetPosition(feet);
        // The target's height is replaced with that of the feet, so the gunner turns without
        // tilting. The launcher is aimed at the real point further down.
        go->transform()->LookAt(Vector3(facing.x, feet.y, facing.z));
        auto* body = go->AddComponent<Engine::CapsuleCollider>();
        // A capsule 1.8 m high with its centre at 0.9 spans 0 to 1.8, so the object's origin is at
        // the feet.
        body->SetCenter({0, 0.9f, 0});
        body->SetHeight(1.8f);
        body->SetRadius(0.35f);
        auto* entity = go->AddComponent<HitEntity>();
        entity->Faction = Game::Character::CharacterController::Faction::Gang;
        go->SetActive(true);
        entity->Initialization(true);
        // Health is set after Initialization, so the gunner has 100 of 100 whatever that call
        // leaves there.
        entity->Health.Setup(100.0f, 100.0f);
        gunner = entity;

        auto* launcher = pools->GetFromPool<RangeWeaponProjectile>(Engine::Templates::Get(launcherTemplate));
        launcher->transform()->SetParent(go->transform(), false);
        launcher->transform()->SetLocalPosition({0.25f, 1.45f, 0.1f});
        // Aiming comes after parenting and placing, because the direction depends on where the
        // launcher ends up.
        launcher->transform()->LookAt(facing);
        launcher->Init();
        launcher->AmmoOutOfCartridgeCount = 10;
        // The ten spare rounds are set before the reload is finished, so that the launcher has
        // something to load from.
        launcher->RechargeFinish();
        // Waits a little longer than the launcher's own delay, so that a test can fire as soon as
        // it has the launcher.
        RunFor(launcher->AttackDelay + 0.05);
        return launcher;
    }
    std::vector<Game::Weapons::Projectile*> Flying() const {
        // The pool fills a buffer of 16 slots and returns how many it used. Cutting the vector to
        // that count removes the empty slots, so its size is the number of projectiles in flight.
        std::vector<Game::Weapons::Projectile*> out(16);
        out.resize(static_cast<std::size_t>(pools->GetItemInUse(out)));
        return out;
    }
    // Steps until the car is gone from the street (at most that long); the seconds it took, or -1.
    double UntilGone(const DrivableCar* car, double limit) {
        for (int i = 0; i < static_cast<int>(limit / kStep); ++i) {
            // A blown-up car leaves use in the pool, which is what is tested here. The check comes
            // before the step, so a car that is already gone gives 0.
            if (!pools->IsInUse(car->gameObject())) return i * kStep;
            Step();
        }
        return -1.0;
    }

    // None of these pointers own what they point to. The first two are null until Load has run,
    // and gunner is the latest one made by Gunner.
    Content::Vehicles::ParkedCars* parked = nullptr;
    Game::GlobalComponent::PoolManager* pools = nullptr;
    HitEntity* gunner = nullptr;
};

}  // namespace

TEST_F(ProjectilesScene, AGunnersRocketBlowsUpAParkedCar) {
    Load();
    DrivableCar* car = Parked(0);
    ASSERT_NE(car, nullptr);
    Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
    // Aims 0.8 m above the car's origin, at its side and not at the road beneath it.
    const Vector3 side = car->transform()->position() + Vector3(0, 0.8f, 0);
    // Taking the 0.8 off again puts the feet level with the car's origin, 10 m away along z.
    RangeWeaponProjectile* launcher = Gunner("Weapon_RocketLauncher", side + Vector3(0, -0.8f, -10.0f), side);
    const int cartridge = launcher->AmmoInCartridgeCount();

    // The direction is measured from the muzzle, not from the gunner, so the line of fire passes
    // through the chosen point.
    launcher->Attack(gunner, side - launcher->Muzzle->position());
    EXPECT_EQ(launcher->AmmoInCartridgeCount(), cartridge - 1);
    const auto flying = Flying();
    // Fatal, because the next line reads flying[0].
    ASSERT_EQ(flying.size(), 1u);
    auto* rocket = dynamic_cast<Game::Weapons::BallisticProjectile*>(flying[0]);
    ASSERT_NE(rocket, nullptr);
    // Looked up while the smoke still hangs under the rocket. After the blast it has no parent,
    // and a search from the rocket would no longer find it.
    auto* smoke = rocket->GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_NE(smoke, nullptr) << "its smoke trail";
    // Three steps are enough to show that the rocket does not go off against the gunner's own
    // capsule, which is on a layer that it could meet.
    Step(3);
    EXPECT_TRUE(pools->IsInUse(rocket->gameObject())) << "clear of the gunner's own body";
    EXPECT_TRUE(rocket->Trail->activeSelf());

    const double gone = UntilGone(car, 1.0);
    ASSERT_GE(gone, 0.0) << "one rocket, and the car went up: health " << status->Health.Current;
    EXPECT_FALSE(pools->IsInUse(rocket->gameObject()));
    // The wreck is a separate pooled object that takes the car's place. It has to be in use, and
    // within 3 m of the point aimed at.
    GameObject* wreck = status->DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(pools->IsInUse(wreck));
    EXPECT_LT(Vector3::Distance(wreck->transform()->position(), side), 3.0f);
    EXPECT_EQ(smoke->transform()->parent(), nullptr) << "the smoke stays behind";
    EXPECT_TRUE(pools->IsInUse(smoke->gameObject()));
    // The smoke is still in use just after the blast and must be back in its pool two seconds
    // later, so both ends of its life are checked.
    RunFor(2.0);
    EXPECT_FALSE(pools->IsInUse(smoke->gameObject())) << "and goes back after its life time";
    EXPECT_FALSE(gunner->Dead) << "10 m off the blasts";
}

TEST_F(ProjectilesScene, TheHerosAimedRocketLeavesHisLauncherAndBlowsUpTheCarUnderTheCrosshair) {
    // Set before Load, so that the city starts as it does for a returning player and no intro
    // camera takes over the view that the aim depends on.
    GameFlowSt::setICutscene(1);
    GameFlowSt::setTutorial(1);
    Load();
    Player* hero = Game::Character::CharacterController::PlayerManager::Instance()->Player.Get();
    ASSERT_NE(hero, nullptr);
    DrivableCar* car = Parked(0);
    ASSERT_NE(car, nullptr);
    // Ten metres south of the car, facing it, the camera behind him.
    hero->transform()->SetPositionAndRotation(car->transform()->position() + Vector3(0, 0.05f, -10.0f),
                                               Engine::Quaternion::identity);
    auto* cameras = Game::Character::CameraManager::Instance();
    // The camera is reset after the hero has been moved, so that it takes its view from the new
    // place. The crosshair needs that view to be on the car.
    cameras->ResetCameraMode();
    cameras->GetCurrentCameraMode()->Reset();
    Game::Weapons::AmmoManager::Instance()->GetContainer(Game::Weapons::AmmoTypes::Rocket)->SetAmmoCount(3);
    Game::Weapons::WeaponController* weapons = hero->WeaponController();
    ASSERT_NE(weapons, nullptr);
    auto* item = GameObject::Find("Managers/Shop/ItemsManager/Items/Weapon_RocketLauncherItem")->GetComponent<Game::Items::GameItemWeapon>();
    // Asks for an empty slot of the kind this weapon fits. A negative answer means that there is
    // none, which the assertion below turns into a failure.
    const int slot = weapons->WeaponSet.GetEmptySlotOfTypeInt(
        Game::Weapons::WeaponController::GetTargetSlot(item->Weapon.Get()));
    ASSERT_GE(slot, 0);
    weapons->EquipWeapon(item, slot);
    // The weapon has to be in the slot before the slot is chosen. CurrentWeapon then gives the
    // launcher that is really in his hands, not the shop item's template.
    weapons->ChooseSlot(slot);
    auto* launcher = dynamic_cast<RangeWeaponProjectile*>(weapons->CurrentWeapon());
    ASSERT_NE(launcher, nullptr);
    RunFor(launcher->AttackDelay + 0.5);

    // He pulls the trigger: his shooting pose raises the launcher and the shot leaves when it is up.
    Engine::CrossPlatformInputManager::SetButtonDown("Fire");
    // The button is held until the first projectile appears, for 100 steps at most. Stopping at
    // once keeps a second shot from leaving before the single rocket is checked.
    for (int i = 0; i < 100 && Flying().empty(); ++i) Step();
    Engine::CrossPlatformInputManager::SetButtonUp("Fire");
    const auto* targeting = Game::Weapons::TargetManager::Instance();
    ASSERT_NE(targeting->castResult.TargetObject.Get(), nullptr) << "the crosshair is on the car";
    // The ray may hit a collider on some part of the car, so the test accepts anything under the
    // car's transform.
    EXPECT_TRUE(targeting->castResult.TargetObject->transform()->IsChildOf(car->transform()))
        << targeting->castResult.TargetObject->name();
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    auto* rocket = dynamic_cast<Game::Weapons::BallisticProjectile*>(flying[0]);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->currentOwner.Get(), hero);
    // The hero's stat scales the damage of the blast: a base of 200 with a multiplier of 1.5 would
    // have to give 300. This shows that the shot is his own and not a plain launcher's.
    EXPECT_FLOAT_EQ(rocket->finalExplosionDamage,
                    rocket->ExplosionDamage * hero->stats.GetPlayerStat(StatsList::ExplosionDamageMult));
    Step(3);
    EXPECT_TRUE(pools->IsInUse(rocket->gameObject())) << "the muzzle is clear of his own body";
    ASSERT_GE(UntilGone(car, 1.0), 0.0) << "the car went up";
    EXPECT_FALSE(hero->Dead) << "10 m off the blasts";
}

// Follows the missile step by step, keeping its greatest height and its lowest height near the car
// in between. Together they show that it went up and over, not straight at the target.
TEST_F(ProjectilesScene, AHomingMissileClimbsClearOfItsShooterAndComesDownOnACar) {
    Load();
    DrivableCar* car = Parked(1);
    ASSERT_NE(car, nullptr);
    // The position is copied now, because the car is expected to be gone by the end of the flight.
    const Vector3 carAt = car->transform()->position();
    // Right behind another car: straight at the target it would hit the one in between.
    DrivableCar* between = Parked(2);
    RangeWeaponProjectile* launcher =
        Gunner("Weapon_HomingLauncher", between->transform()->position() + Vector3(6, 0, 0), carAt);
    Game::Vehicle::VehicleStatus* target = car->GetVehicleStatus();
    // A homing attack is given the target's status and no direction, so the missile finds its own
    // way there.
    launcher->HomingAttack(gunner, target);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    auto* missile = dynamic_cast<Game::Weapons::HomingProjectile*>(flying[0]);
    ASSERT_NE(missile, nullptr);
    const float startHeight = missile->transform()->position().y;
    float top = startHeight, overBetween = 1e9f;
    for (int i = 0; i < 100 && pools->IsInUse(missile->gameObject()); ++i) {
        Step();
        const Vector3 at = missile->transform()->position();
        top = std::max(top, at.y);
        // Within 2.5 m of the car in between, measured along x, the lowest height is kept. The
        // large starting value gives way to the first real sample.
        if (std::abs(at.x - between->transform()->position().x) < 2.5f) overBetween = std::min(overBetween, at.y);
    }
    EXPECT_GT(top, startHeight + 2.5f) << "it climbed to its waypoint first";
    EXPECT_FALSE(pools->IsInUse(missile->gameObject())) << "it reached the car";
    EXPECT_FALSE(pools->IsInUse(car->gameObject())) << "which went up";
    EXPECT_NE(target->DestroyedObject(), nullptr);
    EXPECT_GT(overBetween, 2.0f) << "high over the car in between";
}

TEST_F(ProjectilesScene, ALobbedGrenadeGoesOffWhereItLands) {
    Load();
    // A stretch of road 8 m to the side of the parked car, so that the grenade comes down on the
    // street and not on a roof.
    const Vector3 street = Parked(0)->transform()->position() + Vector3(0, 0, -8.0f);
    RangeWeaponProjectile* launcher =
        Gunner("Weapon_GrenadeLauncher", street + Vector3(-12, 0, 0), street + Vector3(0, 1.45f, 0));
    // The direction is level, yet the grenade must rise more than a metre above the muzzle. The
    // arc therefore comes from the launcher and the projectile, not from the aim given here.
    launcher->Attack(gunner, Vector3(1, 0, 0));
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    Game::Weapons::Projectile* grenade = flying[0];
    float top = grenade->transform()->position().y;
    Vector3 last = grenade->transform()->position();
    for (int i = 0; i < 200 && pools->IsInUse(grenade->gameObject()); ++i) {
        // Read before the step, so it keeps the last place in flight. Once the grenade has gone
        // off it is back in its pool, and its position may no longer mean anything.
        last = grenade->transform()->position();
        Step();
        top = std::max(top, grenade->transform()->position().y);
    }
    EXPECT_FALSE(pools->IsInUse(grenade->gameObject())) << "it went off";
    EXPECT_GT(top, launcher->Muzzle->position().y + 1.0f) << "in an arc";
    EXPECT_LT(last.y, 0.6f) << "on the street";
    // The shot travels along +x, so the difference in x is the distance covered. More than 5 m
    // rules out a grenade that drops at the gunner's feet.
    EXPECT_GT(last.x - launcher->Muzzle->position().x, 5.0f) << "some way off";
}

// The grenade and its cloud have separate lives in the pool. The test follows the grenade until it
// lands, finds the cloud it left, lets a victim stand in it, and then waits for the cloud to go
// back too.
TEST_F(ProjectilesScene, AToxicGrenadeLeavesACloudWhereItLandsThatHurtsInTheGunnersName) {
    Load();
    const Vector3 street = Parked(0)->transform()->position() + Vector3(0, 0, -8.0f);
    RangeWeaponProjectile* launcher =
        Gunner("Weapon_ToxicLauncher", street + Vector3(-12, 0, 0), street + Vector3(0, 1.45f, 0));
    launcher->Attack(gunner, Vector3(1, 0, 0));
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    auto* grenade = dynamic_cast<Game::Weapons::EffectAreaProjectile*>(flying[0]);
    ASSERT_NE(grenade, nullptr);
    for (int i = 0; i < 200 && pools->IsInUse(grenade->gameObject()); ++i) Step();
    ASSERT_FALSE(pools->IsInUse(grenade->gameObject())) << "it went off";
    DamageOverTimeArea* cloud = nullptr;
    // The cloud is found through its initiator, since the grenade has let go of it by now and
    // other areas may exist in the city.
    for (auto* area : Engine::Object::FindObjectsOfType<DamageOverTimeArea>())
        if (area->areaInitiator.Get() == gunner) cloud = area;
    ASSERT_NE(cloud, nullptr) << "it left its cloud";
    // A grenade that kept the reference would come out of the pool for its next throw still tied
    // to an old cloud.
    EXPECT_EQ(grenade->effectArea.Get(), nullptr) << "the pooled grenade does not keep it";
    EXPECT_TRUE(cloud->IsActive());
    EXPECT_EQ(cloud->areaInitiator.Get(), gunner);
    EXPECT_LT(cloud->transform()->position().y, 0.6f) << "on the street";
    EXPECT_GT(cloud->transform()->position().x - launcher->Muzzle->position().x, 5.0f) << "some way off";

    // Someone walking into it is hurt by the gunner.
    GameObject* walker = CreateObject("Walker");
    walker->SetLayer(Content::ProjectSettings::Layer("Character"));
    walker->transform()->SetPosition(cloud->transform()->position());
    // A kinematic body neither falls nor gets pushed, so the walker stays inside the cloud for the
    // whole wait.
    walker->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    walker->AddComponent<Engine::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
    auto* entity = walker->AddComponent<HitEntity>();
    entity->Initialization(true);
    RunFor(1.2);
    EXPECT_LT(entity->Health.Current, entity->Health.Max);
    // The hit has to be credited to the gunner and not to the cloud or the grenade, so that
    // whoever fired answers for the damage.
    EXPECT_EQ(entity->LastHitOwner.Get(), gunner);
    // The cloud has already been there for 1.2 s when this wait starts, so its full duration and
    // delay are covered with that much to spare.
    RunFor(cloud->EffectDuration + grenade->ReturnToPoolDelay);
    EXPECT_FALSE(pools->IsInUse(cloud->gameObject())) << "back in its pool after its time and the delay";
}

TEST_F(ProjectilesScene, DrawnARocketInFlightWithItsTrailsBesideALaserBeam) {
    // The window is opened before the city loads, and the test stops here if that fails, since the
    // frames below need something to draw to.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    // A returning player's visit: no intro camera over the view.
    GameFlowSt::setICutscene(1);
    GameFlowSt::setTutorial(1);
    Load();
    auto* cameras = Game::Character::CameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    // In the street, facing the parked row as the camera does; the rocket goes up over the cars.
    const Vector3 street = Parked(0)->transform()->position() + Vector3(0, 0, -8.0f);
    RangeWeaponProjectile* launcher = Gunner("Weapon_RocketLauncher", street, street + Vector3(0, 1.45f, 40));
    // The camera is turned from the hero to the gunner, so that the rocket leaves from the middle
    // of the view.
    cameras->SetCameraTarget(gunner->transform());
    // A laser gun beside him, its beam over the cars ahead.
    GameObject* laserGun = pools->GetFromPool(Engine::Templates::Get("Weapon_EnergyGun"), street + Vector3(1.5f, 1.2f, 0));
    auto* gun = laserGun->GetComponent<Game::Weapons::RangedWeapon>();
    auto* tracer = laserGun->GetComponent<Game::Weapons::LaserTracer>();
    ASSERT_NE(tracer, nullptr);
    RunFor(1.0);
    // Counts orange to yellow pixels: strong red, middling green, little blue. (255, 160, 40)
    // counts, while white (255, 255, 255) does not, as its green and blue are too high.
    auto flamePixels = [](const Engine::Image& image) {
        long flame = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // Pixels are stored row by row, so at a width of 1280 the pixel x = 3, y = 2 is
                // number 2 * 1280 + 3 = 2563.
                const auto& p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
                if (p[0] > 220 && p[1] > 100 && p[1] < 235 && p[2] < 150) ++flame;
            }
        return flame;
    };
    // A frame from before the shot gives the number of flame-coloured pixels that the city has
    // anyway. The rocket is judged by the increase over it.
    const auto before = DrawnFrames::Capture("before_rocket.png", [this] { Step(); });
    ASSERT_TRUE(before.has_value());

    // The rocket heads towards -x and upwards while the beam goes towards +x, so the two stay
    // apart in the picture.
    launcher->Attack(gunner, Vector3(-0.2f, 0.12f, 1));
    RunFor(0.2);
    gun->LastHitDirectionVector = Vector3(0.1f, 0.05f, 1);
    // The gun is not fired. Its last hit is written by hand and the tracer is called directly, so
    // the beam runs to a known point whatever stands in the street.
    gun->LastHitPosition = gun->Muzzle->position() + Vector3(3, 1.5f, 30);
    tracer->AttackEvent(gun);
    ASSERT_NE(tracer->currentLaser.Get(), nullptr);
    // The offset (3, 1.5, 30) is about 30.2 m long. Kinks at 5, 10, 15, 20, 25 and 30 m make six
    // points, and the two ends bring that to 8.
    EXPECT_EQ(tracer->currentLaser->positionCount(), 8) << "kinks every 5 m of 30.2";

    std::string path;
    const auto image = DrawnFrames::Capture("rocket_and_laser.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    long beam = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const auto& p = image->pixels[static_cast<std::size_t>(y * image->width + x)];
            // The beam's colour is little red with strong green and blue: (80, 230, 255) counts,
            // and white does not because of its red.
            if (p[0] < 150 && p[1] > 200 && p[2] > 220) ++beam;
        }
    EXPECT_GT(beam, 200) << "the cyan beam: " << path;
    // At least 31 more flame pixels than in the earlier frame are needed, which leaves room for
    // small changes between the two pictures.
    EXPECT_GT(flamePixels(*image), flamePixels(*before) + 30) << "the rocket's flame trail: " << path;
}
