// Pooled projectiles in flight through the player loop: a rocket's blast scaled by the hero's explosion
// stats (and not an NPC's), the -1 rule and values kept for the next flight, the direct hit with the
// shooter's damage kind, a wall hit, the detached trail left behind; a missile's climb to its waypoint with
// its collider off, the second leg at Speed to an entity's aim point or to a point, a target that vanishes,
// the simple flight that arms after 1.2, and its direct hit that is always a plain explosion hit.
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"

#include "tests/game/combat/ProjectileParts.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::StatsMas;
using Game::Character::Stats::StatsList;

using namespace ProjectileParts;
using Game::Weapons::BallisticProjectile;
using Game::Weapons::HomingProjectile;

namespace {

// Holds a hero whose explosion stats multiply by 1.5 and a plain entity as the NPC, so that the
// same shot can be fired by both and compared. Blasts are read from the static BlastLog, hits from
// the HitLog that Target puts on its object.
class ProjectileTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The log is static and outlives each fixture. Without clearing it, `blasts.back()` could
        // show a blast from an earlier test.
        BlastLog::blasts.clear();
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        RegisterProjectileTemplates();

        GameObject* heroObject = CreateObject("Hero");
        // The stat rows must be in place before the hero comes alive, so he stays inactive while
        // they are added.
        heroObject->SetActive(false);
        hero = heroObject->AddComponent<Player>();
        for (StatsList stat : {StatsList::ExplosionDamageMult, StatsList::ExplosionForceMult}) {
            StatsMas row;
            row.stat = stat;
            // Each entry of the row gets 1.5, so the result does not depend on which upgrade level
            // is read: damage 200 becomes 300 and force 500 becomes 750.
            row.values.fill(1.5f);
            hero->stats.upgradeValues.push_back(row);
        }
        heroObject->SetActive(true);
        npc = CreateWith<HitEntity>("Npc");
    }
    void TearDown() override {
        BlastLog::blasts.clear();
        TestWorld::TearDown();
    }

    // A rocket from the pool at `from`, pushed along +z at 20 m/s, then started as a shooter starts it.
    BallisticProjectile* FireRocket(HitEntity* owner, float explosionDamage = -1.0f, const char* name = "Rocket",
                                    const Vector3& from = Vector3::zero) {
        auto* rocket = pools->GetFromPool<BallisticProjectile>(Engine::Templates::Get(name), from);
        // A velocity change ignores mass, so the 0.5 kg body really leaves at 20, which is 0.4 in
        // a step of 0.02 s.
        rocket->GetComponent<Engine::RigidBody>()->AddForce(Vector3(0, 0, 20), Engine::ForceMode::VelocityChange);
        // The -1 in third place leaves the rocket's own hit damage of 40 alone. Bullet and 0.3 are
        // unlike what a blast deals, so a direct hit can be told apart from it.
        rocket->Init(owner, explosionDamage, -1.0f, DamageType::Bullet, 0.3f);
        return rocket;
    }
    // Only takes the missile from the pool. The test calls Init itself, because the choice of
    // overload decides whether it homes on an entity, flies to a point or flies simply.
    HomingProjectile* TakeMissile(const Vector3& at = Vector3::zero) {
        return pools->GetFromPool<HomingProjectile>(Engine::Templates::Get("Missile"), at);
    }

    // The box is 0.5 thick around `at`, so the face towards the shooter lies 0.25 nearer: a wall
    // at z 5 is met at 4.75.
    GameObject* Wall(const Vector3& at) {
        GameObject* wall = CreateObject("Wall");
        wall->transform()->SetPosition(at);
        wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(10, 10, 0.5f));
        return wall;
    }
    // `at` is the feet: the solid box is centred 1 above it and reaches 0.5 to each side, so a
    // target at z 6 shows its face at 5.5. Without `solid` there is nothing to touch, and a
    // missile can be followed right up to the aim point.
    HitLog* Target(const Vector3& at, bool solid = true) {
        GameObject* go = CreateObject("Target");
        go->transform()->SetPosition(at);
        if (solid) {
            auto* box = go->AddComponent<Engine::BoxCollider>();
            box->SetSize(Vector3(1, 2, 1));
            box->SetCenter(Vector3(0, 1, 0));
            go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        }
        auto* entity = go->AddComponent<HitLog>();
        entity->Initialization(true);
        // Missiles steer to this offset from the feet, so the aim point is 1 above `at`.
        entity->SetNPCShootVectorOffset(Vector3(0, 1, 0));
        return entity;
    }

    // Steps until a blast goes off (at most `limit` steps); the number of steps taken.
    int StepUntilBlast(int limit = 200) {
        // Compared by count, not by emptiness, so a test can wait for several blasts in a row
        // without clearing the log.
        const std::size_t before = BlastLog::blasts.size();
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (BlastLog::blasts.size() > before) return i;
        }
        // Negative, so the callers' check for a result above 0 fails when no blast came within the
        // limit.
        return -1;
    }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    Player* hero = nullptr;
    HitEntity* npc = nullptr;
};

}  // namespace

// --- rockets ---------------------------------------------------------------------------------------------------------

TEST_F(ProjectileTest, TheHerosRocketBlastsByHisExplosionStatsAndAnNpcsByTheTemplate) {
    // The wall's face is at 4.75 and the rocket's sphere has a radius of 0.1, so its centre should
    // stop near 4.65. The tolerance of 0.45 allows for about one step of 0.4.
    Wall(Vector3(0, 0, 5));
    struct Case {
        const char* shooter;
        HitEntity* owner;
        float damage, force;
    } cases[] = {{"hero", hero, 300.0f, 750.0f}, {"npc", npc, kRocketBlast, kRocketForce}};
    // The hero's case expects 200 * 1.5 = 300 and 500 * 1.5 = 750, the NPC's the plain 200 and
    // 500. The range stays at 4 for both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shooter);
        BallisticProjectile* rocket = FireRocket(c.owner);
        // Were the product stored in the pooled copy, its next flight by the hero would start from
        // 300 and blast with 450.
        EXPECT_EQ(rocket->ExplosionDamage, kRocketBlast) << "the multiplier is the flight's, not the template's";
        ASSERT_GT(StepUntilBlast(), 0);
        const BlastRecord& blast = BlastLog::blasts.back();
        EXPECT_FLOAT_EQ(blast.damage, c.damage);
        EXPECT_FLOAT_EQ(blast.force, c.force);
        EXPECT_FLOAT_EQ(blast.range, kRocketRange);
        EXPECT_EQ(blast.initiator, c.owner);
        EXPECT_NEAR(blast.at.z, 4.65f, 0.45f) << "at the rocket, against the wall";
        // The same copy will be handed out again, so owner, trail and velocity must be reset on
        // return. A leftover velocity would add to the next launch push.
        EXPECT_FALSE(pools->IsInUse(rocket->gameObject())) << "back in its pool";
        EXPECT_EQ(rocket->currentOwner.Get(), nullptr);
        EXPECT_FALSE(rocket->Trail->activeSelf());
        EXPECT_EQ(rocket->GetComponent<Engine::RigidBody>()->velocity(), Vector3::zero);
    }
}

// Three flights in turn: -1 uses the template's 200, 250 replaces it, and a further -1 finds the
// 250 still stored.
TEST_F(ProjectileTest, MinusOneKeepsTheDamageTheRocketHoldsAndAGivenOneStaysForItsNextFlights) {
    Wall(Vector3(0, 0, 5));
    FireRocket(npc, -1.0f);
    ASSERT_GT(StepUntilBlast(), 0);
    EXPECT_FLOAT_EQ(BlastLog::blasts.back().damage, kRocketBlast) << "the template's";

    BallisticProjectile* second = FireRocket(npc, 250.0f);
    ASSERT_GT(StepUntilBlast(), 0);
    EXPECT_FLOAT_EQ(BlastLog::blasts.back().damage, 250.0f);
    // The pool hands the same copy out again: it keeps 250.
    BallisticProjectile* third = FireRocket(npc, -1.0f);
    // The rest of the check means something only if this is the same copy. Another one would still
    // hold 200.
    ASSERT_EQ(third, second);
    ASSERT_GT(StepUntilBlast(), 0);
    EXPECT_FLOAT_EQ(BlastLog::blasts.back().damage, 250.0f);
    EXPECT_FLOAT_EQ(third->ProjectileDamage, kRocketHit);

    // The one-argument start: no explosion damage, the held hit damage.
    auto* plain = pools->GetFromPool<BallisticProjectile>(Engine::Templates::Get("Rocket"));
    plain->GetComponent<Engine::RigidBody>()->AddForce(Vector3(0, 0, 20), Engine::ForceMode::VelocityChange);
    plain->Init(npc);
    ASSERT_GT(StepUntilBlast(), 0);
    // This start sets the explosion damage to 0 outright, so neither the template's 200 nor the
    // 250 given earlier shows in the blast.
    EXPECT_FLOAT_EQ(BlastLog::blasts.back().damage, 0.0f);
    EXPECT_EQ(plain->HitDamageType, DamageType::Explosion);
}

TEST_F(ProjectileTest, ADirectHitUsesTheShootersDamageKindAndReductionThenBlasts) {
    // The feet are at y -1, so the box spans -1 to 1 in height and the rocket flying along y 0
    // meets the middle of its face.
    HitLog* target = Target(Vector3(0, -1, 6));
    BallisticProjectile* rocket = FireRocket(npc);
    ASSERT_TRUE(rocket->Trail->activeSelf()) << "the trail shows in flight";
    ASSERT_GT(StepUntilBlast(), 0);
    // The order counts: entry 0 must be the direct hit with the shooter's kind, and entry 1 the
    // blast, which is an explosion hit.
    ASSERT_GE(target->hits.size(), 2u) << "the direct hit, then the blast";
    const HitRecord& direct = target->hits.front();
    EXPECT_EQ(direct.type, DamageType::Bullet);
    EXPECT_FLOAT_EQ(direct.reduction, 0.3f);
    EXPECT_FLOAT_EQ(direct.damage, kRocketHit);
    EXPECT_EQ(direct.attacker, npc);
    EXPECT_NEAR(direct.at.z, 5.5f, 0.2f) << "at the contact, on the target's face";
    EXPECT_EQ(target->hits[1].type, DamageType::Explosion);
    EXPECT_EQ(target->hits[1].attacker, npc);
}

TEST_F(ProjectileTest, TheDetachedTrailStaysBehindTheImpactStillPlayingThenGoesBackCleared) {
    Wall(Vector3(0, 0, 5));
    BallisticProjectile* rocket = FireRocket(npc, -1.0f, "SmokingRocket");
    // Found below the rocket after Init, so this is the attached copy and not the "Smoke" template
    // itself. The pointer is kept because the trail leaves the rocket on impact.
    auto* trail = rocket->GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_NE(trail, nullptr) << "a pooled copy under the rocket";
    EXPECT_EQ(trail->transform()->localPosition(), Vector3::zero);
    EXPECT_TRUE(trail->isPlaying());
    ASSERT_GT(StepUntilBlast(), 0);
    const Vector3 impact = BlastLog::blasts.back().at;
    EXPECT_EQ(trail->transform()->parent(), nullptr) << "left where the rocket was";
    EXPECT_NEAR(Vector3::Distance(trail->transform()->position(), impact), 0.0f, 0.01f);
    EXPECT_TRUE(trail->isPlaying());
    EXPECT_TRUE(pools->IsInUse(trail->gameObject()));
    // The life time is 1 s: at 0.9 the trail must still be out, and at 1.1 it must be back in the
    // pool.
    RunFor(0.9);
    EXPECT_TRUE(pools->IsInUse(trail->gameObject()));
    RunFor(0.2);
    EXPECT_FALSE(pools->IsInUse(trail->gameObject())) << "back after its life time";
    EXPECT_EQ(trail->particleCount(), 0);
}

// --- missiles --------------------------------------------------------------------------------------------------------

TEST_F(ProjectileTest, AMissileClimbsToItsWaypointUntouchableThenReachesTheAimPoint25AwayAfter2Point5s) {
    // The shooter's own body all round the launch point: a collider on at launch would meet it.
    GameObject* shooter = CreateObject("Shooter");
    // Reaches 1 to each side of the origin, so the missile starts inside it.
    shooter->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(2, 2, 2));
    const Vector3 waypoint(0, 3, 2);
    // The aim point (feet + 1 up) 25 from the waypoint, straight ahead; no collider: only the steering counts.
    HitLog* target = Target(waypoint + Vector3(0, -1, 25), false);

    HomingProjectile* missile = TakeMissile();
    // Given as a Bullet with a hit damage of 60. The explosion damage of -1 keeps the template's.
    missile->Init(target, npc, -1.0f, 60.0f, DamageType::Bullet, 0.5f);
    EXPECT_EQ(missile->currentTargetPos, waypoint);
    int climb = 0;
    // The cap of 100 steps ends the loop if the waypoint is never reached, and the count of 18
    // below then fails.
    while (missile->homingToFirstPos && climb < 100) {
        EXPECT_FALSE(missile->sphereCollider->enabled()) << "step " << climb;
        Step();
        ++climb;
    }
    // At 0.2 a step, 17 steps cover 3.4 and leave 0.21, still outside 0.1. The 18th reaches 3.6
    // and leaves less than 0.01.
    EXPECT_EQ(climb, 18) << "sqrt(13) = 3.61 at 10 a second, within 0.1";
    EXPECT_TRUE(missile->homingToTarget);
    EXPECT_TRUE(missile->sphereCollider->enabled());
    EXPECT_TRUE(pools->IsInUse(missile->gameObject())) << "it touched nothing on the way up";
    const Vector3 legStart = missile->startPosition;
    EXPECT_LT(Vector3::Distance(legStart, waypoint), 0.1f);
    // Leg 2 began in the same step, turned to the target.
    EXPECT_NEAR(Vector3::Distance(missile->transform()->position(), legStart), 0.2f, 1e-4f);
    EXPECT_GT(Vector3::Dot(missile->transform()->forward(), Vector3::forward), 0.99f);

    const Vector3 aim = target->transform()->position() + Vector3(0, 1, 0);
    EXPECT_NEAR(Vector3::Distance(legStart, aim), 25.0f, 0.01f);
    // With the 0.2 already flown in the last climbing step, 124 steps make 24.8 of the 25, and one
    // more closes the gap.
    Step(123);
    EXPECT_NEAR(Vector3::Distance(missile->transform()->position(), aim), 0.2f, 0.01f) << "2.48 s into leg 2";
    Step();
    EXPECT_LT(Vector3::Distance(missile->transform()->position(), aim), 0.01f) << "2.5 s into leg 2";
}

TEST_F(ProjectileTest, APointIsReachedAtSpeedAndThenTheBodyCarriesTheMissile) {
    HomingProjectile* missile = TakeMissile();
    // 10 straight ahead of the waypoint (0, 3, 2), so leg 2 takes 50 steps, the first of them
    // inside the 18th climbing step.
    const Vector3 end(0, 3, 12);
    missile->Init(end, hero, 300.0f, -1.0f, DamageType::Bullet, 0.0f);
    EXPECT_FLOAT_EQ(missile->ExplosionDamage, 300.0f);
    EXPECT_FLOAT_EQ(missile->ProjectileDamage, kRocketHit) << "-1 keeps it";
    // Climb of 3.61 (18 steps, the last one also the first of leg 2), then 10 to go at 0.2 a step.
    Step(18 + 48);
    // After 1 + 48 steps of leg 2 the missile has flown 9.8, so it must still be steering. The
    // next step makes it 10.
    EXPECT_TRUE(missile->havePosition);
    Step();
    EXPECT_FALSE(missile->havePosition) << "the steering ends at the point";
    EXPECT_LT(Vector3::Distance(missile->transform()->position(), end), 0.01f);
    RunFor(1.0);
    EXPECT_LT(Vector3::Distance(missile->transform()->position(), end), 0.01f) << "left to its body (no gravity)";
    EXPECT_TRUE(pools->IsInUse(missile->gameObject())) << "the game sets it no lifetime";
}

// After 30 steps the missile is 2.6 into a second leg of 13, so the target disappears in
// mid-course. The 2 s that follow are 100 steps, more than the 52 still needed.
TEST_F(ProjectileTest, AMissileWhoseTargetVanishesFliesOnToTheLastAimPoint) {
    HitLog* target = Target(Vector3(0, 2, 15), false);
    HomingProjectile* missile = TakeMissile();
    missile->Init(target, npc, -1.0f, -1.0f, DamageType::Explosion, 0.0f);
    Step(30);
    // Taken before the target is destroyed, since the pointer must not be used afterwards.
    const Vector3 last = target->transform()->position() + Vector3(0, 1, 0);
    Engine::DestroyImmediate(target->gameObject());
    RunFor(2.0);
    const Vector3 at = missile->transform()->position();
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_LT(Vector3::Distance(at, last), 1e-3f);
}

TEST_F(ProjectileTest, AMissileWithoutWaypointOffsetGoesStraightToLegTwo) {
    HomingProjectile* missile = TakeMissile();
    // Set on this pooled copy, not on the template. The first leg now has length zero, where
    // normalising or dividing by the distance could give values that are not finite.
    missile->FirstPoint = Vector3::zero;
    missile->Init(Vector3(0, 0, 4), npc, -1.0f, -1.0f, DamageType::Explosion, 0.0f);
    Step();
    const Vector3 at = missile->transform()->position();
    ASSERT_TRUE(std::isfinite(at.z)) << "a leg of no length is covered, not divided by";
    EXPECT_TRUE(missile->homingToTarget);
    EXPECT_NEAR(at.z, 0.2f, 1e-4f);
}

// This overload takes no target: its first argument is the owner. The missile is pushed like a
// rocket and flies by its body.
TEST_F(ProjectileTest, ASimpleMissileArmsAfter1Point2AndHitsAsAPlainExplosionWithoutStats) {
    HitLog* target = Target(Vector3(0, -1, 6));
    HomingProjectile* missile = TakeMissile();
    // 25 a second is 0.5 a step, chosen against the arming distance: the positions seen are 0,
    // 0.5, 1.0 and 1.5, and the last is the first beyond 1.2.
    missile->GetComponent<Engine::RigidBody>()->AddForce(Vector3(0, 0, 25), Engine::ForceMode::VelocityChange);
    missile->Init(hero, 999.0f, -1.0f, DamageType::Bullet, 0.7f);
    EXPECT_FLOAT_EQ(missile->ProjectileDamage, kRocketHit) << "-1 keeps the damage: stored, it would heal";
    EXPECT_FLOAT_EQ(missile->ExplosionDamage, kRocketBlast) << "the simple start ignores the explosion damage";
    // Each step looks where the last one left it: 0, 0.5, 1.0, then 1.5.
    Step(3);
    EXPECT_FALSE(missile->sphereCollider->enabled()) << "1.0 from the start";
    Step();
    EXPECT_TRUE(missile->sphereCollider->enabled()) << "1.5 from the start";

    ASSERT_GT(StepUntilBlast(), 0);
    ASSERT_FALSE(target->hits.empty());
    // The Bullet kind and the 0.7 reduction passed to Init must not show up here: the hit comes as
    // Explosion with a reduction of 0.
    const HitRecord& direct = target->hits.front();
    EXPECT_EQ(direct.type, DamageType::Explosion) << "whatever the shooter's kind";
    EXPECT_FLOAT_EQ(direct.reduction, 0.0f);
    EXPECT_FLOAT_EQ(direct.damage, kRocketHit);
    EXPECT_EQ(direct.attacker, hero);
    EXPECT_FLOAT_EQ(BlastLog::blasts.back().damage, kRocketBlast) << "no hero multiplier on a missile";
    EXPECT_EQ(BlastLog::blasts.back().initiator, hero);
    EXPECT_FALSE(pools->IsInUse(missile->gameObject()));
    EXPECT_FALSE(missile->sphereCollider->enabled());
    // A flag left set would make the next user of this pooled copy steer by a flight that is over.
    EXPECT_FALSE(missile->isSimple || missile->havePosition || missile->homingToFirstPos || missile->homingToTarget ||
                 missile->haveTarget);
    EXPECT_EQ(missile->currentOwner.Get(), nullptr);
}

TEST_F(ProjectileTest, AHomingMissileHitsItsTargetAndTheWallEndsAnotherWithABlast) {
    HitLog* target = Target(Vector3(0, 0, 12));
    HomingProjectile* missile = TakeMissile();
    missile->Init(target, npc, -1.0f, 60.0f, DamageType::Bullet, 0.5f);
    ASSERT_GT(StepUntilBlast(300), 0);
    ASSERT_FALSE(target->hits.empty());
    EXPECT_FLOAT_EQ(target->hits.front().damage, 60.0f);
    EXPECT_EQ(target->hits.front().type, DamageType::Explosion);

    // In front of the first target at z 12, so that one cannot be struck again. The face is at
    // 9.75 and the missile's radius 0.1, so the blast is expected near 9.65.
    Wall(Vector3(0, 3, 10));
    HomingProjectile* second = TakeMissile();
    second->Init(Vector3(0, 3, 20), npc, -1.0f, -1.0f, DamageType::Explosion, 0.0f);
    ASSERT_GT(StepUntilBlast(300), 0);
    EXPECT_NEAR(BlastLog::blasts.back().at.z, 9.65f, 0.3f) << "at the wall";
}
