// HitEntity: the damage road in its order (defence cut, record, twice the damage off health, the hero's armour
// and health kits, the events, death), the death road, revival, and hits that carry broken numbers.
#include "game/hero/damage/HitEntity.h"

#include "game/city/npc/EntityManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/city/world/RandomizeSinglePooler.h"
#include "game/interface/hud/AllFxManager.h"

#include "tests/game/hero/HeroWorld.h"

#include "engine/core/Templates.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Game::UI::AllFxManager;

using Game::Items::PlayerEquipmentItemDisplay;

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::HitEffectType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::EntityManager;

namespace {

// Adds nothing to the world; it only gives these tests a suite name of their own.
class HitEntityTest : public HeroTest::HeroWorld {};

// What a case leaves behind. Damage events carry the damage after the defence cut but before
// doubling, while health shows the doubled loss. Kits and armour belong to the hero and stay 0 in
// the cases that strike an entity.
struct Outcome {
    float health;
    std::vector<float> damageEvents;
    bool dead;
    int kits;
    float armour;
};

}  // namespace

// Each row runs in a scene of its own, so kits, armour and listeners of one case cannot colour the
// next.
TEST_F(HitEntityTest, DamageThroughThePlayerLoop) {
    enum class Target { Npc, DeadNpc, ImmortalNpc, Hero };
    struct Case {
        std::string what;
        Target target;
        float defence;       // Bullet multiplier of the target
        float armourPoints;  // the hero's armour
        int kits;
        DamageType type;
        float damage;  // < 0: Die()
        float reduction;
        Outcome expected;
    };
    // First row: the reduction leaves 0.25 - 0.1 = 0.15 of defence, so 100 becomes 85 and health
    // falls by 170 to 830. In the second, 0.25 - 0.3 stops at 0 instead of turning into extra
    // damage: 100 is reported and 200 lost. A 600 bullet costs 1200 of the hero's 1000, so one kit
    // goes and his health is full again; an explosion or Die() kills him with his kits unspent. A
    // single armour point swallows a whole 500 bullet, but water goes past 50 points.
    const Case cases[] = {
        {"defence 0.25 cut by 0.1", Target::Npc, 0.25f, 0, 0, DamageType::Bullet, 100, 0.1f, {830, {85}, false, 0, 0}},
        {"reduction above the defence", Target::Npc, 0.25f, 0, 0, DamageType::Bullet, 100, 0.3f, {800, {100}, false, 0, 0}},
        {"a dead entity", Target::DeadNpc, 0, 0, 0, DamageType::Bullet, 100, 0, {1000, {}, true, 0, 0}},
        {"an immortal entity", Target::ImmortalNpc, 0, 0, 0, DamageType::Bullet, 100, 0, {1000, {}, false, 0, 0}},
        {"Die on an entity", Target::Npc, 0, 0, 0, DamageType::Instant, -1, 0, {0, {2000}, true, 0, 0}},
        {"Die on a hero with kits", Target::Hero, 0, 0, 2, DamageType::Instant, -1, 0, {0, {2000}, true, 2, 0}},
        {"1 armour point takes a 500 bullet", Target::Hero, 0, 1, 0, DamageType::Bullet, 500, 0, {1000, {500}, false, 0, 0}},
        {"armour does not stop drowning", Target::Hero, 0, 50, 0, DamageType::Water, 10, 0, {980, {10}, false, 0, 50}},
        {"a bullet death with two kits", Target::Hero, 0, 0, 2, DamageType::Bullet, 600, 0, {1000, {600}, false, 1, 0}},
        {"a melee death with one kit", Target::Hero, 0, 0, 1, DamageType::MeleeHit, 600, 0, {1000, {600}, false, 0, 0}},
        {"an explosion death keeps both kits", Target::Hero, 0, 0, 2, DamageType::Explosion, 600, 0, {0, {600}, true, 2, 0}},
    };
    for (const Case& c : cases) {
        // Reassigns hero, shop, armour and the other handles, so everything below must read them
        // after this line.
        SetUp();  // a fresh scene per case
        SetKits(c.kits);
        armour->BodyArmor.Current = c.armourPoints;
        // The cast gives both branches the common type HitEntity*, which the conditional operator
        // needs.
        HitEntity* target = c.target == Target::Hero ? static_cast<HitEntity*>(hero) : MakeEntity();
        // Only the Bullet multiplier is set, which is why the rows with a defence are all bullets.
        target->Defence.SetValue(DamageType::Bullet, c.defence);
        target->Immortal = c.target == Target::ImmortalNpc;
        // Set by hand rather than through Die(), so health stays at 1000 and no event has fired:
        // what the row checks is only that a dead entity ignores the hit.
        target->Dead = c.target == Target::DeadNpc;
        std::vector<float> damageEvents;
        target->DamageEvent += [&](float damage, HitEntity*) { damageEvents.push_back(damage); };
        std::vector<std::pair<Game::Items::GameItem*, int>> announced;
        PlayerEquipmentItemDisplay::OnAmountChanged() += [&](Game::Items::GameItem* item, int n) { announced.emplace_back(item, n); };

        HitInStep([&] {
            if (c.damage < 0) {
                target->Die();
            } else {
                target->OnHit(c.type, nullptr, c.damage, {1, 2, 3}, {0, 0, 1}, c.reduction);
            }
        });

        EXPECT_FLOAT_EQ(target->Health.Current, c.expected.health) << c.what;
        EXPECT_EQ(damageEvents, c.expected.damageEvents) << c.what;
        EXPECT_EQ(target->Dead, c.expected.dead) << c.what;
        EXPECT_EQ(Kits(), c.expected.kits) << c.what;
        EXPECT_FLOAT_EQ(armour->BodyArmor.Current, c.expected.armour) << c.what;
        // A spent kit is announced exactly once, with the amount that is left: going from 2 kits
        // to 1 gives (healthKit, 1). When no kit is spent, nothing may be announced.
        if (c.expected.kits < c.kits) {
            ASSERT_EQ(announced.size(), 1u) << c.what;
            EXPECT_EQ(announced[0], std::make_pair(healthKit, c.expected.kits)) << c.what;
        } else {
            EXPECT_TRUE(announced.empty()) << c.what;
        }
        // An immortal entity still counts as struck: the effect shows and the hit is recorded,
        // though health and damage events stay untouched. Only the dead one is passed over
        // entirely.
        const bool recorded = c.target != Target::DeadNpc;
        EXPECT_EQ(blood->emitted.size(), recorded ? 1u : 0u) << c.what << ": the hit effect";
        // Die() is given no vector or type by the test, so these two are compared for real hits
        // alone.
        if (recorded && c.damage >= 0) {
            EXPECT_TRUE(target->LastHitVector.Equals({0, 0, 1})) << c.what;
            EXPECT_EQ(target->LastDamageType, c.type) << c.what;
        }
        TearDown();
    }
    SetUp();  // the fixture tears down once more
}

TEST_F(HitEntityTest, TheHitEventDeathAndDamageEventComeInThatOrder) {
    // With 50 health a blow of 30 is deadly, since 60 comes off. That puts the death between the
    // other two events in one single hit.
    HitEntity* npc = MakeEntity("Npc", 50);
    HitEntity* attacker = MakeEntity("Attacker");
    std::vector<std::string> order;
    npc->OnHitEvent += [&](HitEntity* by) { order.push_back(by == attacker ? "hit by attacker" : "hit"); };
    npc->DiedEvent += [&] { order.push_back("died"); };
    npc->DamageEvent += [&](float damage, HitEntity* by) {
        order.push_back("damage " + std::to_string(static_cast<int>(damage)) + (by == attacker ? " by attacker" : ""));
    };
    HitInStep([&] { npc->OnHit(DamageType::MeleeHit, attacker, 30, {4, 0, 0}, {1, 0, 0}, 0); });
    // The damage event comes last, so its listeners can find the entity already dead. It carries
    // 30, the damage before doubling.
    EXPECT_EQ(order, (std::vector<std::string>{"hit by attacker", "died", "damage 30 by attacker"}));
    EXPECT_EQ(npc->LastHitOwner.Get(), attacker);
    EXPECT_FLOAT_EQ(npc->LastDamage, 30);
    ASSERT_EQ(blood->emitted.size(), 1u);
    EXPECT_TRUE(blood->emitted[0].Equals({4, 0, 0}));

    // Dead: a second hit changes nothing at all.
    npc->OnHit(DamageType::Bullet, nullptr, 10, {}, {0, 1, 0}, 0);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(npc->LastHitOwner.Get(), attacker);
    EXPECT_EQ(blood->emitted.size(), 1u);
}

TEST_F(HitEntityTest, AnNpcDeathIsReportedOnceAndTheHerosNever) {
    HitEntity* npc = MakeEntity("Npc", 10);
    npc->Faction = Faction::Gang;
    npc->transform()->SetPosition({5, 0, 9});
    int npcDied = 0;
    npc->DiedEvent += [&] { ++npcDied; };
    int killsByHero = 0;
    // Raised by the entity registry, apart from the kill report to the quest hub; a kill by the
    // hero has to reach both.
    EntityManager::Instance().PlayerKillEvent += [&](HitEntity*) { ++killsByHero; };
    npc->OnHit(DamageType::Bullet, hero, 100, {}, {}, 0);
    // The hit above has already run the death, so this second call must add neither a DiedEvent
    // nor a kill report.
    npc->OnDieEventCaller();  // once only
    EXPECT_EQ(npcDied, 1);
    ASSERT_EQ(events->kills.size(), 1u);
    EXPECT_TRUE(events->kills[0].position.Equals({5, 0, 9}));
    EXPECT_EQ(events->kills[0].faction, Faction::Gang);
    EXPECT_EQ(events->kills[0].victim, npc);
    EXPECT_EQ(events->kills[0].killer, hero);
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(npc));
    EXPECT_EQ(killsByHero, 1);

    int heroDied = 0;
    hero->DiedEvent += [&] { ++heroDied; };
    std::vector<float> deathTimes;
    deaths->PlayerDiedEvent += [&](float t) { deathTimes.push_back(t); };
    // Deadly at once, and an explosion is not answered with a health kit. The Die() that follows
    // strikes a hero who is already dead and must not start a second death.
    hero->OnHit(DamageType::Explosion, npc, 5000, {}, {}, 0);
    hero->Die();
    EXPECT_TRUE(hero->Dead);
    // The hero's own DiedEvent stays silent; his death is told through PlayerDiedEvent of the
    // death manager instead.
    EXPECT_EQ(heroDied, 0);
    EXPECT_EQ(events->kills.size(), 1u) << "no kill report for the hero";
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(hero));
    EXPECT_EQ(deathTimes.size(), 1u) << "the death manager takes over, once";
}

TEST_F(HitEntityTest, ReviveAndReinitialise) {
    HitEntity* npc = MakeEntity("Npc", 100);
    int resurrected = 0;
    npc->ResurrectedEvent += [&] { ++resurrected; };
    // On a living entity this does nothing, not even the event.
    npc->Resurrect();
    EXPECT_EQ(resurrected, 0) << "only the dead come back";
    int died = 0;
    npc->DiedEvent += [&] { ++died; };
    npc->Die();
    ASSERT_TRUE(EntityManager::Instance().EntityWasKilled(npc));
    // Brings back full health, takes the entity off the list of the killed and keeps its
    // listeners, which is why the next Die() raises the count to 2.
    npc->Resurrect();
    EXPECT_EQ(resurrected, 1);
    EXPECT_FALSE(npc->Dead);
    EXPECT_FLOAT_EQ(npc->Health.Current, 100);
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(npc)) << "registered again";

    // Initialization drops the death listeners (a pooled entity starts over).
    npc->Die();
    EXPECT_EQ(died, 2);
    // Unlike Resurrect, this also removes the DiedEvent listeners, so the third death leaves the
    // count at 2.
    npc->Initialization(true);
    EXPECT_FALSE(npc->Dead);
    EXPECT_EQ(npc->LastDamageType, DamageType::Instant);
    npc->Die();
    EXPECT_EQ(died, 2);
}

TEST_F(HitEntityTest, HealthPickupsHealOnlyTheHurtAndTheLiving) {
    HitEntity* npc = MakeEntity("Npc", 100);
    // Already at the maximum of 100, so the 20 points are not added on top.
    EXPECT_FALSE(npc->OnHealthPickUp(20));
    EXPECT_FLOAT_EQ(npc->Health.Current, 100);
    npc->Health.Current = 50;
    EXPECT_FALSE(npc->OnHealthPickUp(20)) << "always false";
    EXPECT_FLOAT_EQ(npc->Health.Current, 70);
    npc->Die();
    // A pickup does not raise the dead: health stays at 0.
    npc->OnHealthPickUp(20);
    EXPECT_FLOAT_EQ(npc->Health.Current, 0);
}

TEST_F(HitEntityTest, TheHerosBlowsShowTheCombatMarkButHisBulletsDoNot) {
    Engine::Templates::Register("CombatMark", [](Engine::GameObject& root) {
        auto* number = root.AddComponent<Engine::UI::FloatingNumber>();
        number->text = root.AddComponent<Engine::UI::Text>();
    });
    auto* fx = CreateWith<AllFxManager>("Fx");
    // The mark is copied from this template component; without it only an error is logged, as the
    // next test shows.
    fx->d_hitPoints = Engine::Templates::Get("CombatMark")->GetComponent<Engine::UI::FloatingNumber>();
    auto* pooler = fx->gameObject()->AddComponent<Game::World::RandomizeSinglePooler>();
    Engine::GameObject* group = CreateObject("HitSparks");
    Engine::GameObject* spark = CreateObject("Spark", group);
    // Starts hidden, so finding it active later proves that the pooler showed it.
    spark->SetActive(false);
    // The pooler is given the group, and the particle to show is a child of that group.
    pooler->allP = {group->transform()};
    fx->hitEffectsPooler = pooler;
    HitEntity* npc = MakeEntity();
    npc->HitEffect = HitEffectType::Sparks;
    // He is already enabled from SetUp, so he is switched off first to make the enabling happen
    // again.
    hero->SetEnabled(false);  // enabling him makes him the owner of player hits
    hero->SetEnabled(true);
    ASSERT_EQ(HitEntity::playerOwner_.Get(), hero);

    // Three hits in a row: the hero's bullet, a blow from nobody and the hero's blow. Each shows
    // the entity's own sparks, hence 3 at the end, but only the last meets both conditions for the
    // mark, a melee hit and the hero as attacker.
    npc->OnHit(DamageType::Bullet, hero, 1, {1, 0, 0}, {}, 0);
    EXPECT_EQ(fx->temp.Get(), nullptr) << "no marks for bullets";
    EXPECT_FALSE(spark->activeSelf());
    npc->OnHit(DamageType::MeleeHit, nullptr, 1, {1, 0, 0}, {}, 0);
    EXPECT_EQ(fx->temp.Get(), nullptr) << "no marks without an attacker";
    EXPECT_FALSE(spark->activeSelf());
    npc->OnHit(DamageType::MeleeHit, hero, 1, {2, 0, 0}, {}, 0);
    ASSERT_NE(fx->temp.Get(), nullptr);
    EXPECT_TRUE(fx->temp->gameObject()->activeSelf());
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_TRUE(spark->transform()->position() == Engine::Vector3(2, 0, 0)) << "the particle where the blow lands";
    EXPECT_EQ(sparks->emitted.size(), 3u) << "sparks for a sparks entity";
    EXPECT_TRUE(blood->emitted.empty());
}

TEST_F(HitEntityTest, AFxManagerWithoutItsCombatTemplateCostsTheMarkNotTheHit) {
    auto* fx = CreateWith<AllFxManager>("Fx");
    HitEntity* npc = MakeEntity("Npc", 100);
    hero->SetEnabled(false);
    hero->SetEnabled(true);
    // Listens before the hit, because the error is logged while the hit runs.
    Engine::Testing::LogCapture log;
    npc->OnHit(DamageType::MeleeHit, hero, 10, {2, 0, 0}, {}, 0);
    // Checks only that health went down; the exact amount is the business of the damage table
    // above.
    EXPECT_LT(npc->Health.Current, 100) << "the blow still lands";
    EXPECT_TRUE(log.Contains("d_hitPoints", Engine::LogLevel::Error));
    EXPECT_EQ(fx->temp.Get(), nullptr);
}

// Such numbers must be stopped before the arithmetic. Comparisons with NaN are false, so a NaN
// health would never count as used up, and taking off negative infinity would leave infinite
// health.
TEST_F(HitEntityTest, NonFiniteDamageOrHitVectorsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float damage;
        Engine::Vector3 vector;
    };
    for (const Case& c : {Case{"NaN damage", nan, {0, 0, 1}}, Case{"infinite damage", inf, {0, 0, 1}},
                          Case{"negative infinite damage", -inf, {0, 0, 1}}, Case{"NaN hit vector", 10, {nan, 0, 0}}}) {
        Engine::Testing::LogCapture log;
        HitEntity* npc = MakeEntity("Npc", 100);
        int events = 0;
        npc->DamageEvent += [&](float, HitEntity*) { ++events; };
        npc->OnHit(DamageType::Bullet, nullptr, c.damage, {}, c.vector, 0);
        EXPECT_FLOAT_EQ(npc->Health.Current, 100) << c.what;
        EXPECT_FALSE(npc->Dead) << c.what;
        EXPECT_EQ(events, 0) << c.what;
        // A bad vector refuses the whole hit, including its sound damage of 10, and a bad damage
        // keeps even the good vector (0, 0, 1) from being recorded.
        EXPECT_TRUE(npc->LastHitVector.Equals({})) << c.what << ": nothing recorded";
        EXPECT_TRUE(log.Contains("ignored", Engine::LogLevel::Error)) << c.what;
    }
}

TEST_F(HitEntityTest, TheAimOffsetTurnsWithTheEntity) {
    HitEntity* npc = MakeEntity();
    npc->SetNPCShootVectorOffset({1, 2, 0});
    npc->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // A quarter turn about y takes local +x to world -z, so (1, 2, 0) becomes (0, 2, -1); the
    // height is unaffected. The tolerance covers the rounding of the rotation.
    const Engine::Vector3 world = npc->NPCShootVectorOffset();
    EXPECT_NEAR(world.x, 0, 1e-5f);
    EXPECT_NEAR(world.y, 2, 1e-5f);
    EXPECT_NEAR(world.z, -1, 1e-5f);
    // Compares with the 1000 health directly: exactly 1000 is deadly and 999 is not, so the
    // doubling that OnHit applies is not part of this question.
    EXPECT_TRUE(npc->DeadByDamage(1000));
    EXPECT_FALSE(npc->DeadByDamage(999));
}
