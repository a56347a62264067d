// The damage vocabulary linked alone, without the floors above it: no rule of theirs is installed, and a hit
// entity still takes its whole damage road (defence, twice the reduced damage, the events, death, revival).
#include "game/hero/damage/HitEntity.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;

namespace {
class HitEntityAloneTest : public Engine::Testing::TestWorld {};
}  // namespace

TEST_F(HitEntityAloneTest, TheDamageRoadNeedsNoFloorAboveIt) {
    for (bool installed :
         {HitEntity::CameAlive.Installed(), HitEntity::Died.Installed(), HitEntity::HeroLandedHit.Installed(),
          HitEntity::ShowHitEffect.Installed(), HitEntity::DeathReported.Installed()})
        EXPECT_FALSE(installed) << "nothing above the damage floor is linked here";

    auto* entity = CreateWith<HitEntity>("Entity");
    entity->Health.Setup(100.0f, 100.0f);
    entity->Defence.SetValue(DamageType::Bullet, 0.5f);
    std::vector<float> damages;
    int deaths = 0;
    entity->DamageEvent += [&](float damage, HitEntity*) { damages.push_back(damage); };
    entity->DiedEvent += [&] { ++deaths; };

    entity->OnHit(DamageType::Bullet, nullptr, 20.0f, {}, {0, 0, 1}, 0.0f);
    EXPECT_FLOAT_EQ(entity->LastDamage, 10.0f) << "half cut by the defence";
    EXPECT_FLOAT_EQ(entity->Health.Current, 80.0f) << "twice the reduced damage";
    entity->OnHit(DamageType::MeleeHit, nullptr, 45.0f, {}, {0, 0, 1}, 0.0f);
    EXPECT_TRUE(entity->IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damages, (std::vector<float>{10.0f, 45.0f}));

    entity->Resurrect();
    EXPECT_FALSE(entity->IsDead());
    EXPECT_FLOAT_EQ(entity->Health.Current, 100.0f);
}
