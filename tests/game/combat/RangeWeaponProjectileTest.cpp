// Projectile guns on the shooting range: the aimed shot that launches from the muzzle to the point under the
// crosshair (or 100 ahead of the camera into open air, or along the shot when the point lies behind the gun),
// the point-blank shot that hits and blasts at once without a rocket, the carrier's velocity and the upward
// share added to a directed launch, refused shots, homing shots at a point, an entity and the shooter himself;
// and the laser tracer's jagged line from the muzzle to the shot's end, emptied after its life time.
#include "game/city/npc/EntityManager.h"
#include "game/combat/weapons/LaserTracer.h"
#include "game/combat/weapons/RangeWeaponProjectile.h"

#include "tests/game/combat/ProjectileParts.h"
#include "tests/game/combat/WeaponWorld.h"

#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Game::Character::CharacterController::HitEntity;
using Game::Character::Stats::StatsList;

using namespace WeaponTest;
using namespace ProjectileParts;
using Game::Weapons::BallisticProjectile;
using Game::Weapons::HomingProjectile;
using Game::Weapons::LaserTracer;
using Game::Weapons::RangeWeaponProjectile;

namespace {

// Differs from the 40 in the projectile templates, so a check can tell whether the gun's damage
// reached the projectile or the template's was used.
constexpr float kLauncherDamage = 30.0f;

// A launcher: a gun whose muzzle is 0.3 ahead of the grip, firing the named projectile template.
void Launcher(Engine::GameObject& root, const char* projectile, float curveRate = 0.0f) {
    auto* gun = root.AddComponent<RangeWeaponProjectile>();
    gun->AmmoType = AmmoTypes::mm9;
    gun->Type = WeaponTypes::Heavy;
    // Tests wait this long plus one step between shots, since a shot during the cooldown is
    // refused.
    gun->AttackDelay = 1.0f;
    gun->Damage = kLauncherDamage;
    gun->WeaponDamageType = DamageType::Energy;
    gun->DefenceIgnorence = 0.25f;
    gun->AmmoCartridgeCapacity = 4;
    gun->AttackDistance = 150.0f;
    gun->CurveRate = curveRate;
    // Looked up when this builder runs, so the projectile's template must be registered by then.
    gun->Projectile = Engine::Templates::Get(projectile);
    Engine::GameObject* muzzle = Engine::GameObject::Create("Muzzle", root.transform());
    muzzle->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.3f));
    gun->Muzzle = muzzle->transform();
}

// Offers two shooters: the hero, whose shots are aimed through the camera, and an NPC gunner,
// whose shots are given a direction or a target. Rockets and missiles in flight are found through
// the pool, their blasts through BlastLog.
class LauncherTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // Multipliers of 1 leave the template's damage and force unchanged in the hero's blasts,
        // so the expected numbers need no scaling.
        SetStat(StatsList::ExplosionDamageMult, 1.0f);
        SetStat(StatsList::ExplosionForceMult, 1.0f);
        ammo->CreateContainer(mm9);
        ammo->GetContainer(AmmoTypes::mm9)->SetAmmoCount(40);
        // Also empties the static blast log, and comes before the launcher templates that refer to
        // "Rocket" and "Missile".
        RegisterProjectileTemplates();
        Engine::Templates::Register("Launcher", [](GameObject& root) { Launcher(root, "Rocket"); });
        Engine::Templates::Register("MissileLauncher", [](GameObject& root) { Launcher(root, "Missile"); });
        // An empty object without a Projectile component, for the launcher that is loaded with
        // something that cannot fly.
        Engine::Templates::Register("Box", [](GameObject&) {});
        Engine::Templates::Register("BoxLauncher", [](GameObject& root) { Launcher(root, "Box"); });
        hero->transform()->SetPosition(Vector3::zero);
        // Stands 20 to the side, away from the lines of fire along +z.
        npc = Dummy(Vector3(-20, 0, 0), Faction::Gang, 100.0f, "Gunner");
    }
    void TearDown() override {
        BlastLog::blasts.clear();
        WeaponWorld::TearDown();
    }

    // The hero takes the template into the heavy slot and waits out its first cooldown.
    RangeWeaponProjectile* HeroHolds(const char* templateName) {
        auto* gun = Hold<RangeWeaponProjectile>(templateName, 4);
        // One step beyond the delay, so that the first shot does not fall on the very edge of the
        // cooldown.
        RunFor(gun->AttackDelay + kStep);
        return gun;
    }
    // A launcher held by the NPC gunner (its reserve in the gun), ready to fire.
    RangeWeaponProjectile* NpcLauncher(const char* templateName, const Vector3& at = Vector3::zero) {
        auto* gun = Engine::Instantiate(Engine::Templates::Get(templateName))->GetComponent<RangeWeaponProjectile>();
        gun->transform()->SetPosition(at);
        // The reserve is filled before Init, so there are rounds to draw on when the gun is
        // initialised.
        gun->AmmoOutOfCartridgeCount = 10;
        gun->Init();
        // The owner is the gunner, though the gun is not attached to him: it stays where `at` put
        // it.
        gun->SetWeaponOwner(npc);
        RunFor(gun->AttackDelay + kStep);
        return gun;
    }
    std::vector<Game::Weapons::Projectile*> Flying() const {
        std::vector<Game::Weapons::Projectile*> out(16);
        // The pool fills the list from the front and returns the count, so the cut removes the
        // unused null slots. There is room for 16, far more than these tests fire.
        out.resize(static_cast<std::size_t>(pools->GetItemInUse(out)));
        return out;
    }
    // The launch velocity: the push is a velocity change the next physics step applies.
    Vector3 LaunchVelocityOf(const Game::Weapons::Projectile* shot) {
        // Moves the whole world on by one step: the projectile has left the muzzle afterwards, so
        // its starting position must be checked before this call.
        Step();
        return shot->GetComponent<Engine::RigidBody>()->velocity();
    }
    GameObject* Wall(const Vector3& centre, const Vector3& size) {
        GameObject* wall = CreateObject("Wall");
        wall->SetLayer(kTerrain);
        wall->transform()->SetPosition(centre);
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return wall;
    }
    // The alarm is read from the entity manager's callers by the hero's id. They have to be
    // cleared between shots if each shot is to prove its own alarm.
    bool HeroAlarmed() const {
        return Game::Character::Extras::EntityManager::Instance().overallCallers.count(hero->id()) == 1;
    }
    // The hold point the hero's camera shots leave from.
    static constexpr Vector3 kShotOrigin{0.0f, 1.0f, 0.0f};

    HitEntity* npc = nullptr;
};

}  // namespace

// --- aimed shots ---------------------------------------------------------------------------------------------------

TEST_F(LauncherTest, AnAimedShotLaunchesAtTheCrosshairsPointWithTheGunsDamageAndBlastsThere) {
    RangeWeaponProjectile* launcher = HeroHolds("Launcher");
    ASSERT_NE(launcher, nullptr);
    HitEntity* dummy = Dummy(Vector3(0, 0, 10), Faction::Gang, 1000.0f);
    const int cartridge = launcher->AmmoInCartridgeCount();

    // The gun works out the aim itself from the camera and the hold point; the test passes no
    // direction.
    launcher->Attack(hero);
    EXPECT_EQ(launcher->AmmoInCartridgeCount(), cartridge - 1);
    EXPECT_TRUE(HeroAlarmed());
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    auto* rocket = dynamic_cast<BallisticProjectile*>(flying[0]);
    ASSERT_NE(rocket, nullptr);
    const Vector3 muzzle = launcher->Muzzle->position();
    EXPECT_LT(Vector3::Distance(rocket->transform()->position(), muzzle), 1e-4f) << "leaves from the muzzle";
    // Aimed at the dummy's face where the shot from the hold point meets it.
    const Vector3 velocity = LaunchVelocityOf(rocket);
    // Nothing carries this gun and its curve rate is 0, so the speed is exactly the gun's rate.
    EXPECT_NEAR(velocity.magnitude(), launcher->ProjectileSpeedRate, 1e-3f);
    // Extends the launch direction from the muzzle to the plane z = 9.5, the dummy's near face, to
    // see where the rocket would strike.
    const Vector3 along = muzzle + velocity.normalized() * (9.5f - muzzle.z) / velocity.normalized().z;
    EXPECT_NEAR(along.x, 0.0f, 1e-3f);
    EXPECT_GT(along.y, 0.9f) << "at the dummy's body, not its feet";
    EXPECT_LT(along.y, 1.6f);
    // The gun's 30 replaces the template's 40 for the direct hit, while the explosion damage stays
    // the template's 200.
    EXPECT_FLOAT_EQ(rocket->ProjectileDamage, kLauncherDamage);
    EXPECT_EQ(rocket->HitDamageType, DamageType::Energy);
    EXPECT_FLOAT_EQ(rocket->DefenceIgnorance, 0.25f);
    EXPECT_FLOAT_EQ(rocket->ExplosionDamage, kRocketBlast) << "-1: the template's";
    EXPECT_EQ(rocket->currentOwner.Get(), hero);

    // At most 50 steps, or 1 s, and it stops at the first blast so the count of one can be
    // checked.
    for (int i = 0; i < 50 && BlastLog::blasts.empty(); ++i) Step();
    ASSERT_EQ(BlastLog::blasts.size(), 1u);
    // The face at 9.5 less the rocket's radius of 0.1.
    EXPECT_NEAR(BlastLog::blasts[0].at.z, 9.4f, 0.4f) << "at the dummy";
    EXPECT_LT(dummy->Health.Current, 1000.0f - kLauncherDamage) << "the direct hit, then the blast";
    EXPECT_TRUE(Flying().empty());
}

TEST_F(LauncherTest, AShotIntoOpenAirFliesTo100AheadOfTheCamera) {
    RangeWeaponProjectile* launcher = HeroHolds("Launcher");
    launcher->Attack(hero);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    // The camera ray through the middle meets nothing: the shot runs from the hold point to its far end.
    const Vector3 eye = camera->transform()->position();
    const Vector3 d = (eye + Vector3::forward * camera->farClipPlane() - kShotOrigin).normalized();
    // The 100 is counted from the camera, but `d` is the direction from the hold point to the far
    // end of the camera's ray. The rocket then flies from the muzzle to that point, so its own
    // direction differs slightly from `d`.
    const Vector3 expected = (eye + d * 100.0f - launcher->Muzzle->position()).normalized();
    EXPECT_LT(Vector3::Distance(LaunchVelocityOf(flying[0]).normalized(), expected), 1e-4f);
}

TEST_F(LauncherTest, AnAimPointBehindTheMuzzleSendsTheRocketAlongTheShotInstead) {
    RangeWeaponProjectile* launcher = HeroHolds("Launcher");
    // A long barrel reaching past a thin wall 1.5 ahead of the hold point.
    launcher->Muzzle->SetLocalPosition(Vector3(0, 1, 2));
    // 0.1 thick, so the near face is at z 1.45: far enough from the hold point to escape the
    // point-blank rule, yet short of the muzzle.
    Wall(Vector3(0, 1, 1.5f), Vector3(6, 6, 0.1f));
    launcher->Attack(hero);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    const Vector3 aim = targeting->castResult.HitPosition;
    // This check and the next make sure the scene really is the case meant here. Otherwise the
    // direction below could come out right for another reason.
    ASSERT_LT(aim.z, launcher->Muzzle->position().z) << "the wall's face, behind the muzzle";
    ASSERT_GE(targeting->castResult.RayLength, 1.0f) << "not point-blank";
    const Vector3 velocity = LaunchVelocityOf(flying[0]);
    EXPECT_GT(velocity.z, 0.0f) << "forward, not back to the wall";
    // The direction runs from the hold point to the aim point. Taken from the muzzle to the aim
    // point, it would send the rocket backwards.
    EXPECT_LT(Vector3::Distance(velocity.normalized(), (aim - kShotOrigin).normalized()), 1e-4f);
}

TEST_F(LauncherTest, APointBlankShotHitsAndBlastsAtOnceWithoutARocket) {
    struct Case {
        const char* what;
        bool entity;
    } cases[] = {{"an entity", true}, {"a wall", false}};
    RangeWeaponProjectile* launcher = HeroHolds("Launcher");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must find exactly one blast, so the one from the case before is removed.
        BlastLog::blasts.clear();
        // A box just ahead of the hero: the shot from the hold point meets it within 1.
        HitEntity* dummy = nullptr;
        GameObject* close = nullptr;
        if (c.entity) {
            dummy = Dummy(Vector3(0, 0, 0.6f), Faction::Gang, 1000.0f);
            close = dummy->gameObject();
            close->GetComponent<Engine::BoxCollider>()->SetSize(Vector3(1, 2, 0.6f));
        } else {
            close = Wall(Vector3(0, 1, 0.6f), Vector3(2, 2, 0.6f));
        }
        // Without this the alarm raised in the first case would still be listed and satisfy the
        // check in the second.
        Game::Character::Extras::EntityManager::Instance().overallCallers.clear();
        launcher->Attack(hero);
        EXPECT_TRUE(Flying().empty()) << "no rocket";
        EXPECT_LT(targeting->castResult.RayLength, 1.0f);
        ASSERT_EQ(BlastLog::blasts.size(), 1u);
        const BlastRecord& blast = BlastLog::blasts[0];
        EXPECT_LT(Vector3::Distance(blast.at, targeting->castResult.HitPosition), 1e-4f) << "at the aim point";
        EXPECT_FLOAT_EQ(blast.damage, kRocketBlast) << "the template's, without the hero's stats";
        EXPECT_FLOAT_EQ(blast.force, kRocketForce);
        EXPECT_EQ(blast.initiator, hero);
        EXPECT_TRUE(HeroAlarmed());
        if (dummy) {
            // The template's hit (40, an explosion hit at the dummy's defence), then the blast on top.
            EXPECT_LT(dummy->Health.Current, 1000.0f - kRocketHit);
        }
        // Removed before the next case, or the dummy would stand where the wall is to be hit.
        Engine::DestroyImmediate(close);
        RunFor(launcher->AttackDelay + kStep);
    }
}

TEST_F(LauncherTest, ATemplateThatCannotFlySaysSoAndIsHandedBack) {
    // Starts listening before the gun is made and fired, so the error of the shot is captured.
    Engine::Testing::LogCapture log;
    RangeWeaponProjectile* launcher = HeroHolds("BoxLauncher");
    launcher->Attack(hero);
    EXPECT_TRUE(log.Contains("has no Projectile", Engine::LogLevel::Error));
    EXPECT_EQ(pools->VacantCount("Box"), 2) << "the copy went back";
    EXPECT_TRUE(HeroAlarmed()) << "the shot still alarms";
}

// --- directed shots -------------------------------------------------------------------------------------------------

TEST_F(LauncherTest, ALauncherOnACarrierAt20AddsItsVelocityAndTheUpwardShare) {
    // The upward share is the curve rate times the launch speed: 0.2 * 50 = 10.
    Engine::Templates::Register("Mortar", [](GameObject& root) { Launcher(root, "Rocket", 0.2f); });
    GameObject* carrier = CreateObject("Carrier");
    auto* body = carrier->AddComponent<Engine::RigidBody>();
    // Without gravity the carrier gains no downward speed that would turn up in the launch
    // velocity.
    body->SetUseGravity(false);
    carrier->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1, 1, 1));
    body->SetVelocity(Vector3(20, 0, 0));
    RangeWeaponProjectile* launcher = NpcLauncher("Mortar", Vector3(0, 5, 0));
    launcher->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));  // facing +x
    launcher->BaseRigidbody = body;
    const int cartridge = launcher->AmmoInCartridgeCount();

    // The direction has length 3 on purpose: it must be normalised, giving 50 along x and not 150.
    launcher->Attack(npc, Vector3(3, 0, 0));
    auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    // 50 from the gun plus 20 from the carrier along x, and 10 upwards.
    EXPECT_LT(Vector3::Distance(LaunchVelocityOf(flying[0]), Vector3(70, 10, 0)), 1e-3f);
    EXPECT_GT(Vector3::Dot(flying[0]->transform()->forward(), Vector3::right), 0.999f) << "turned as the muzzle";
    EXPECT_EQ(launcher->AmmoInCartridgeCount(), cartridge - 1);

    // Refused on its cooldown: nothing spent, nothing launched.
    launcher->Attack(npc, Vector3(1, 0, 0));
    EXPECT_EQ(Flying().size(), 1u);
    EXPECT_EQ(launcher->AmmoInCartridgeCount(), cartridge - 1);

    // A direction of no length launches with the carrier and the upward share only.
    RunFor(launcher->AttackDelay + kStep);
    // Set again after the wait, so the expected 20 does not rest on what happened to the carrier
    // meanwhile.
    body->SetVelocity(Vector3(20, 0, 0));
    launcher->Attack(npc, Vector3::zero);
    flying = Flying();
    ASSERT_EQ(flying.size(), 2u);
    // The second entry is taken as the newer rocket, the first one being still in flight. A
    // direction of zero must not be divided by its length, so just 20 along x and 10 upwards
    // remain.
    const Vector3 last = LaunchVelocityOf(flying[1]);
    ASSERT_TRUE(std::isfinite(last.x) && std::isfinite(last.y));
    EXPECT_LT(Vector3::Distance(last, Vector3(20, 10, 0)), 1e-3f);
}

// --- homing shots ---------------------------------------------------------------------------------------------------

TEST_F(LauncherTest, HomingShotsSteerToAPointOrAnEntityAndNeverAtTheShooter) {
    RangeWeaponProjectile* launcher = NpcLauncher("MissileLauncher");
    const int cartridge = launcher->AmmoInCartridgeCount();
    const Vector3 point(5, 2, 20);
    // This overload takes a point. The missile first heads for its waypoint and keeps the point as
    // its end position.
    launcher->HomingAttack(npc, point);
    auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    auto* missile = dynamic_cast<HomingProjectile*>(flying[0]);
    ASSERT_NE(missile, nullptr);
    EXPECT_TRUE(missile->havePosition && missile->homingToFirstPos);
    EXPECT_EQ(missile->endPosition, point);
    // A homing launch gets no push, so the body has no velocity even after a physics step.
    EXPECT_EQ(LaunchVelocityOf(missile), Vector3::zero) << "it steers itself";
    EXPECT_FLOAT_EQ(missile->ProjectileDamage, kLauncherDamage);
    EXPECT_EQ(missile->currentOwner.Get(), npc);

    // At the shooter himself: spent, nothing flies.
    RunFor(launcher->AttackDelay + kStep);
    launcher->HomingAttack(npc, npc);
    // Two rounds are gone although one missile flies: the shot at the shooter himself is paid for
    // but launches nothing.
    EXPECT_EQ(launcher->AmmoInCartridgeCount(), cartridge - 2);
    EXPECT_EQ(Flying().size(), 1u);

    RunFor(launcher->AttackDelay + kStep);
    HitEntity* target = Dummy(Vector3(0, 0, 15), Faction::Civilian, 1000.0f, "Target");
    launcher->HomingAttack(npc, target);
    flying = Flying();
    ASSERT_EQ(flying.size(), 2u);
    auto* second = dynamic_cast<HomingProjectile*>(flying[1]);
    ASSERT_NE(second, nullptr);
    // Homing on an entity stores the target itself instead of a fixed end position, so the missile
    // can follow it.
    EXPECT_EQ(second->currentTarget.Get(), target);
    EXPECT_TRUE(second->haveTarget);
}

// "Launcher" is loaded with the ballistic rocket, which has no homing start. The round is taken
// from the cartridge all the same, and an error is logged.
TEST_F(LauncherTest, AHomingShotFromAGunWithoutMissilesSpendsTheShotAndSaysSo) {
    Engine::Testing::LogCapture log;
    RangeWeaponProjectile* launcher = NpcLauncher("Launcher");
    const int cartridge = launcher->AmmoInCartridgeCount();
    launcher->HomingAttack(npc, Vector3(0, 0, 20));
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(launcher->AmmoInCartridgeCount(), cartridge - 1);
    EXPECT_TRUE(log.Contains("does not home", Engine::LogLevel::Error));
}

// The same missile template goes through the ordinary directed attack: it takes the simple start
// and is pushed at the gun's 50 along +z, with no carrier and no upward share.
TEST_F(LauncherTest, AMissileFiredStraightFliesSimpleByItsPush) {
    RangeWeaponProjectile* launcher = NpcLauncher("MissileLauncher");
    launcher->Attack(npc, Vector3::forward);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    auto* missile = dynamic_cast<HomingProjectile*>(flying[0]);
    ASSERT_NE(missile, nullptr);
    EXPECT_TRUE(missile->isSimple);
    EXPECT_LT(Vector3::Distance(LaunchVelocityOf(missile), Vector3(0, 0, 50)), 1e-3f);
}

// --- laser tracer ---------------------------------------------------------------------------------------------------

class LaserTracerTest : public WeaponWorld {
protected:
    // The gun object stays inactive until its muzzle, tracer and line template are set, so the
    // tracer comes alive complete. Owner, reserve and Init follow, then the first cooldown is
    // waited out.
    void SetUp() override {
        WeaponWorld::SetUp();
        Engine::Templates::Register("LaserLine", [](GameObject& root) { root.AddComponent<Engine::LineRenderer>(); });
        npc = Dummy(Vector3(-20, 0, 0), Faction::Gang, 100.0f, "Gunner");
        // A gun one metre up at the origin, its muzzle there, facing +z; the tracer beside it.
        GameObject* go = CreateObject("LaserGun");
        go->SetActive(false);
        go->transform()->SetPosition(Vector3(0, 1, 0));
        Gun(*go, [](RangedWeapon& g) { g.AttackDelay = 0.1f; });
        gun = go->GetComponent<RangedWeapon>();
        gun->Muzzle = go->transform()->Find("Muzzle");
        // Puts the muzzle at the gun's own position, (0, 1, 0) in the world, the point from which
        // the expected line is measured.
        gun->Muzzle->SetLocalPosition(Vector3::zero);
        tracer = go->AddComponent<LaserTracer>();
        // Points at the component on the template, from which the tracer gets its pooled line.
        tracer->LaserPrefab = Engine::Templates::Get("LaserLine")->GetComponent<Engine::LineRenderer>();
        go->SetActive(true);
        gun->SetWeaponOwner(npc);
        gun->AmmoOutOfCartridgeCount = 100;
        gun->Init();
        RunFor(gun->AttackDelay + kStep);
    }
    // A shot at a wall whose face is `distance` ahead of the muzzle.
    void ShootAtWallAt(float distance) {
        GameObject* wall = CreateObject("Wall");
        wall->SetLayer(kTerrain);
        // The wall is 0.5 deep, so shifting its centre by 0.25 puts the near face exactly at
        // `distance`.
        wall->transform()->SetPosition(Vector3(0, 1, distance + 0.25f));
        wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(4, 4, 0.5f));
        gun->Attack(npc, Vector3::forward);
        // Removed at once, so the next shot at another distance does not meet this wall. The line
        // already drawn stays.
        Engine::DestroyImmediate(wall);
    }
    // Null until the first line is drawn and again after the tracer is disabled, so tests check it
    // before use.
    const Engine::LineRenderer* Line() const { return tracer->currentLaser.Get(); }

    HitEntity* npc = nullptr;
    RangedWeapon* gun = nullptr;
    LaserTracer* tracer = nullptr;
};

TEST_F(LaserTracerTest, EveryShotDrawsAJaggedLineFromTheMuzzleWithAKinkEverySegment) {
    // Kinks come every 5 as long as they lie before the end: 12 gives kinks at 5 and 10, 10 gives
    // one at 5 because the next would fall on the end point, and 3 gives none.
    struct Case {
        float distance;
        std::vector<float> along;  // the points' distances from the muzzle
    } cases[] = {{12.0f, {0, 5, 10, 12}}, {10.0f, {0, 5, 10}}, {3.0f, {0, 3}}};
    const Vector3 muzzle(0, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ShootAtWallAt(c.distance);
        ASSERT_NE(Line(), nullptr);
        const auto& points = Line()->GetPositions();
        ASSERT_EQ(points.size(), c.along.size());
        EXPECT_LT(Vector3::Distance(points.front(), muzzle), 1e-4f);
        EXPECT_LT(Vector3::Distance(points.back(), muzzle + Vector3::forward * c.distance), 1e-3f);
        // Skips both ends, which must lie exactly on the line. Writing `i + 1 < size` avoids
        // subtracting from an unsigned size.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vector3 offset = points[i] - (muzzle + Vector3::forward * c.along[i]);
            EXPECT_NEAR(offset.z, 0.0f, 1e-4f) << "kinks lie across the line";
            // The scatter limits x and y separately, so a kink may lie further than LaserScatter
            // from the line when both are large.
            EXPECT_LE(std::abs(offset.x), tracer->LaserScatter + 1e-5f);
            EXPECT_LE(std::abs(offset.y), tracer->LaserScatter + 1e-5f);
        }
        // Waits out the cooldown, or the next shot would be refused and the old line measured
        // again.
        RunFor(gun->AttackDelay + kStep);
    }
}

TEST_F(LaserTracerTest, WithoutARecordedEndTheLineIs100LongAndBadSegmentsDrawItStraight) {
    // ShootLaser is called directly, with no shot before it to record an end. The vector's length
    // of 3 must not matter: it gives the direction, and the line is 100 long.
    gun->LastHitDirectionVector = Vector3(0, 0, 3);
    tracer->ShootLaser();
    ASSERT_NE(Line(), nullptr);
    const auto& points = Line()->GetPositions();
    // Kinks at 5, 10 and so on up to 95 make 19, and the two ends bring the total to 21.
    EXPECT_EQ(points.size(), 21u) << "19 kinks: 100 / 5 is not more than 20";
    EXPECT_LT(Vector3::Distance(points.back(), Vector3(0, 1, 100)), 1e-3f);

    // A segment length of 0 would kink without end.
    for (float segment : {0.0f, -2.0f}) {
        // With 0 the position along the line would never advance, and with -2 it would move away
        // from the end. In both cases just the two end points are drawn.
        tracer->SegmentLength = segment;
        tracer->ShootLaser();
        ASSERT_EQ(Line()->positionCount(), 2) << segment;
    }
}

// Follows one line object through its use: drawn, emptied but kept, drawn again, and handed back
// to the pool.
TEST_F(LaserTracerTest, TheLineEmptiesAfterItsLifeTimeAndGoesBackWhenTheTracerIsDisabled) {
    ShootAtWallAt(12.0f);
    const Engine::LineRenderer* line = Line();
    ASSERT_NE(line, nullptr);
    RunFor(0.4);
    // A length of 12 has two kinks, so four points with the ends. At 0.4 s the life time of 0.5 s
    // is not over.
    EXPECT_EQ(line->positionCount(), 4) << "still shown";
    RunFor(0.2);
    EXPECT_EQ(line->positionCount(), 0) << "emptied after 0.5 s";
    EXPECT_TRUE(pools->IsInUse(line->gameObject())) << "kept for the next shot";

    // The second shot must reuse the line still held by the tracer, and its three points must
    // replace the earlier four.
    ShootAtWallAt(10.0f);
    EXPECT_EQ(Line(), line) << "the same line again";
    EXPECT_EQ(line->positionCount(), 3);

    tracer->SetEnabled(false);
    // The tracer lets go of the line, so the checks that follow use the pointer saved earlier. The
    // line must go back emptied, or its next user would start with old points.
    EXPECT_EQ(Line(), nullptr);
    EXPECT_FALSE(pools->IsInUse(line->gameObject()));
    EXPECT_EQ(line->positionCount(), 0);

    // A disabled tracer draws nothing.
    RunFor(gun->AttackDelay + kStep);
    ShootAtWallAt(10.0f);
    EXPECT_EQ(Line(), nullptr);
}
