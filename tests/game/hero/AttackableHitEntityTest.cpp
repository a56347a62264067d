// The attack system's receiver over a hit entity: a timed attack lands as a melee hit at the body's centre
// of mass, and the result says what it did.
#include "game/hero/AttackableHitEntity.h"

#include "tests/game/hero/HeroWorld.h"

#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Game::Character::CharacterController::AttackableHitEntity;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Vorbek::AttaskSystem::Attack;
using Vorbek::AttaskSystem::AttackResult;
using Vorbek::AttaskSystem::IAttackSource;

namespace {

// An attacker that is not a component (a scripted hazard, say).
class PlainSource : public IAttackSource {
public:
    // Permission, damage and modifiers are all neutral here, so what an attack does in these tests
    // comes from the Attack itself and from the entity hit.
    bool CanAttack(Vorbek::AttaskSystem::IAttackReceiver*) override { return true; }
    float Damage() override { return 0; }
    std::vector<Vorbek::AttaskSystem::AttackModifier*> Modifiers() override { return {}; }
    void ResultHandler(Attack&, AttackResult) override {}
};

// An attacker on an NPC's object.
class NpcSource : public Engine::Behaviour, public PlainSource {
    // Being a component gives this source a game object, and through it the hit can be credited to
    // the HitEntity on the same object.
    ENGINE_COMPONENT(NpcSource)
};

// A hit entity whose damage road breaks.
class BrokenEntity : public HitEntity {
    ENGINE_COMPONENT(BrokenEntity)
public:
    // The throw stands for any failure during a hit. ProcessDamage has to catch it and answer
    // Fail, or the exception would leave the attack system's call.
    void OnHit(DamageType, HitEntity*, float, const Engine::Vector3&, const Engine::Vector3&, float) override {
        throw std::runtime_error("broken");
    }
};

class AttackableHitEntityTest : public HeroTest::HeroWorld {
protected:
    // Puts the receiver on the entity's own object and sets the link by hand. Without that link
    // each attack fails, as the unlinked receiver further down shows.
    AttackableHitEntity* Receiver(HitEntity* entity) {
        auto* receiver = entity->gameObject()->AddComponent<AttackableHitEntity>();
        receiver->m_HitEntity = entity;
        return receiver;
    }
};

}  // namespace

TEST_F(AttackableHitEntityTest, AnAttackLandsAsAMeleeHitAtTheCentreOfMass) {
    Engine::GameObject* go = CreateObject("Boss");
    go->transform()->SetPosition({2, 0, 0});
    // The collider's centre is 1 m above the object at (2, 0, 0), so the centre of mass is (2, 1,
    // 0). A hit placed at the object's origin instead would be caught by the blood check.
    go->AddComponent<Engine::SphereCollider>()->SetCenter({0, 1, 0});
    go->AddComponent<Engine::RigidBody>()->SetUseGravity(false);
    auto* boss = go->AddComponent<HitEntity>();
    boss->Initialization(true);
    boss->Health.Setup(100, 100);
    AttackableHitEntity* receiver = Receiver(boss);

    PlainSource plain;
    Attack first(10, receiver, &plain);
    EXPECT_TRUE(receiver->CanBeAttaked(&plain));
    EXPECT_EQ(receiver->ProcessDamage(first), AttackResult::Damage);
    // An attack of 10 costs 20 health: 100 becomes 80. The source brings no modifiers, so the
    // doubling happens on the receiving side.
    EXPECT_FLOAT_EQ(boss->Health.Current, 80);
    EXPECT_EQ(boss->LastDamageType, DamageType::MeleeHit);
    EXPECT_EQ(boss->LastHitOwner.Get(), nullptr) << "a source that is not a component names no attacker";
    ASSERT_EQ(blood->emitted.size(), 1u);
    EXPECT_TRUE(blood->emitted[0].Equals({2, 1, 0})) << "the body's world centre of mass";
    EXPECT_TRUE(boss->LastHitVector.Equals({}));

    HitEntity* npc = MakeEntity("Npc");
    auto* source = npc->gameObject()->AddComponent<NpcSource>();
    // With the same doubling 45 takes 90 from the remaining 80 and kills. Undoubled it would leave
    // 35, so the Death result also guards the factor.
    Attack second(45, receiver, source);
    EXPECT_EQ(receiver->ProcessDamage(second), AttackResult::Death);
    EXPECT_EQ(boss->LastHitOwner.Get(), npc);
    EXPECT_TRUE(boss->Dead);

    Attack third(10, receiver, source);
    EXPECT_FALSE(receiver->CanBeAttaked(source));
    EXPECT_EQ(receiver->ProcessDamage(third), AttackResult::Miss);
    // The two blood spots are those of the first two attacks; the attack on the dead boss adds
    // none.
    EXPECT_EQ(blood->emitted.size(), 2u) << "a miss changes nothing";
}

TEST_F(AttackableHitEntityTest, ImmortalsTakeDamageResultsAndBrokenOnesFail) {
    HitEntity* statue = MakeEntity("Statue", 100);
    statue->Immortal = true;
    AttackableHitEntity* receiver = Receiver(statue);
    PlainSource plain;
    Attack blow(500, receiver, &plain);
    // 500 is five times the statue's health, yet the result is Damage and not Death, and the
    // health stays at 100.
    EXPECT_EQ(receiver->ProcessDamage(blow), AttackResult::Damage);
    EXPECT_FLOAT_EQ(statue->Health.Current, 100);
    EXPECT_TRUE(blood->emitted[0].Equals({})) << "no body: the world origin";

    // The capture must exist before both failing calls, since the count of 2 at the end covers the
    // throwing entity and the receiver without one.
    Engine::Testing::LogCapture log;
    auto* broken = CreateWith<BrokenEntity>("Broken");
    EXPECT_EQ(Receiver(broken)->ProcessDamage(blow), AttackResult::Fail);
    auto* unlinked = CreateWith<AttackableHitEntity>("Unlinked");
    EXPECT_EQ(unlinked->ProcessDamage(blow), AttackResult::Fail);
    EXPECT_FALSE(unlinked->CanBeAttaked(&plain));
    EXPECT_EQ(log.Count("attack failed", Engine::LogLevel::Error), 2);

    // One null entry is enough to give the list a size; clearing the returned list must leave that
    // entry in the receiver.
    receiver->m_Protectors = {nullptr};
    auto copy = receiver->Protectors();
    copy.clear();
    EXPECT_EQ(receiver->m_Protectors.size(), 1u) << "callers get a copy";
}
