// The grenade that leaves a damage area, through the player loop: on a wall and on an entity.
#include "game/combat/effects/EffectArea.h"
#include "game/combat/effects/EffectAreaProjectile.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"

#include "tests/game/combat/ProjectileParts.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::DamageOverTimeArea;

using namespace ProjectileParts;
using Game::Weapons::EffectAreaProjectile;

namespace {

// The Cloud template takes its duration from this value and the wall test waits by it, so changing
// it moves both together.
constexpr float kAreaSeconds = 2.0f;

class AreaProjectileTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The blast log is static and outlives each test. A record left by an earlier test would
        // make StepUntilBlast return after its first step.
        BlastLog::blasts.clear();
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        RegisterProjectileTemplates();
        Engine::Templates::Register("Cloud", [](GameObject& root) {
            // The root stays inactive while it is put together, so the collider and the area first
            // become active with their radius, trigger flag, duration and layers already set.
            root.SetActive(false);
            auto* sphere = root.AddComponent<Engine::SphereCollider>();
            sphere->SetRadius(2.0f);
            sphere->SetIsTrigger(true);
            auto* area = root.AddComponent<DamageOverTimeArea>();
            area->EffectDuration = kAreaSeconds;
            area->AffectedLayers = 1;
            root.SetActive(true);
        });
        // The builder looks up Cloud by name when it runs, so Cloud has to be registered by then.
        Engine::Templates::Register("ToxicGrenade", [](GameObject& root) {
            auto* grenade = root.AddComponent<EffectAreaProjectile>();
            ProjectileCommon(root, *grenade);
            grenade->AreaEffectPrefab = Engine::Templates::Get("Cloud");
        });
        thrower = CreateWith<HitEntity>("Thrower");
    }
    void TearDown() override {
        BlastLog::blasts.clear();
        TestWorld::TearDown();
    }
    // Takes a grenade from the pool at the origin, sends it along +z towards the targets at z = 5,
    // and names the thrower as its owner. The tests later look for that owner in the blast, the
    // area and the hits.
    EffectAreaProjectile* Throw() {
        auto* grenade = pools->GetFromPool<EffectAreaProjectile>(Engine::Templates::Get("ToxicGrenade"), Vector3::zero);
        grenade->GetComponent<Engine::RigidBody>()->AddForce(Vector3(0, 0, 20), Engine::ForceMode::VelocityChange);
        grenade->Init(thrower, -1.0f, -1.0f, DamageType::Explosion, 0.0f);
        return grenade;
    }
    // Returns the number of steps taken, counted from 1, or -1 when the limit passes without a
    // blast. Callers therefore assert a result above 0.
    int StepUntilBlast(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (!BlastLog::blasts.empty()) return i;
        }
        return -1;
    }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    HitEntity* thrower = nullptr;
};

}  // namespace

TEST_F(AreaProjectileTest, OnAWallItLeavesABlastAndAnAreaAndNoDirectHit) {
    GameObject* wall = CreateObject("Wall");
    wall->transform()->SetPosition(Vector3(0, 0, 5));
    // The wall is centred on z = 5 and is 0.5 deep, so its near face lies at 4.75, where the blast
    // is expected.
    wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(10, 10, 0.5f));
    HitLog* bystander = CreateWith<HitLog>("Bystander");

    EffectAreaProjectile* grenade = Throw();
    ASSERT_GT(StepUntilBlast(), 0);
    // This refers to an element inside the log, so it is read before any further step could add a
    // record.
    const BlastRecord& blast = BlastLog::blasts.back();
    EXPECT_EQ(blast.initiator, thrower);
    EXPECT_FLOAT_EQ(blast.damage, kRocketBlast);
    EXPECT_NEAR(blast.at.z, 4.75f, 0.3f) << "at the wall";
    EXPECT_TRUE(bystander->hits.empty());
    EXPECT_FALSE(grenade->gameObject()->activeSelf()) << "back in its pool in the step it hit";

    auto areas = Engine::Object::FindObjectsOfType<DamageOverTimeArea>();
    ASSERT_EQ(areas.size(), 1u);
    DamageOverTimeArea* area = areas[0];
    EXPECT_TRUE(area->IsActive());
    EXPECT_EQ(area->areaInitiator.Get(), thrower);
    EXPECT_NEAR(area->transform()->position().z, blast.at.z, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(area->transform()->up(), Vector3(0, 0, -1)), 1.0f, 1e-3f) << "standing on the wall";

    RunFor(kAreaSeconds + 0.1);
    EXPECT_FALSE(area->IsActive()) << "timed out";
    EXPECT_TRUE(area->gameObject()->activeSelf()) << "it lingers";
    // The 0.1 s margin from the previous wait carries over, so the area has had slightly more than
    // its duration plus the delay.
    RunFor(grenade->ReturnToPoolDelay);
    EXPECT_FALSE(area->gameObject()->activeSelf()) << "then goes back to its pool";
}

TEST_F(AreaProjectileTest, OnAnEntityItHitsItAndTheAreaHurtsItInTheThrowersName) {
    GameObject* go = CreateObject("Target");
    go->transform()->SetPosition(Vector3(0, 0, 5));
    go->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1, 2, 1));
    // A kinematic body is not pushed by the impact, so the target stays inside the area left at
    // the hit point.
    go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    auto* target = go->AddComponent<HitLog>();
    target->Initialization(true);

    Throw();
    ASSERT_GT(StepUntilBlast(), 0);
    ASSERT_FALSE(target->hits.empty());
    EXPECT_EQ(target->hits.front().damage, kRocketHit);
    EXPECT_EQ(target->hits.front().attacker, thrower);
    // The impact step may record more than one hit, so the count is taken here and later hits are
    // compared with it.
    const std::size_t afterImpact = target->hits.size();
    // 1.5 s is shorter than the area's 2 s, so the area is still running when its ticks are
    // checked.
    RunFor(1.5);
    EXPECT_GT(target->hits.size(), afterImpact) << "the area's ticks";
    EXPECT_EQ(target->hits.back().attacker, thrower);
    EXPECT_EQ(target->hits.back().damage, 100.0f);
}
