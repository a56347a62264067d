// Melee weapons through the player loop: the damage window of a move and the attack speed, one hit per
// victim per window, hits on body parts and ragdoll parts reaching their owners, the wielder's side spared,
// the random move and the cooldown, and the animator's melee state handing the move over.
#include "tests/game/combat/WeaponWorld.h"

#include "game/city/npc/BodyPartDamageReciever.h"
#include "game/city/npc/RagdollDamageReciever.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/combat/weapons/MeleeHitAssistant.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>

using Game::Enemy::RagdollStatus;

using Game::Enemy::BodyPartDamageReciever;
using Game::Enemy::RagdollDamageReciever;

using Game::Character::CharacterController::HitEntity;
using Game::Character::Stats::StatsList;

using namespace WeaponTest;

// Puts a knife in slot 1, starts a move through the player's weapon controller and steps the
// world, then reads the blade's collider switch, the list of recorded hits or the victim's health.
// Each test takes its knife after any stat it needs, because the attack speed is applied while the
// knife starts.
class MeleeWeaponTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // Reach() is a fixed world point, so the hero has to stand at the origin for the blade to
        // pass through it.
        hero->transform()->SetPosition(Engine::Vector3::zero);
    }

    MeleeWeapon* TakeKnife() {
        auto* knife = Hold<MeleeWeapon>("Knife", 1);
        Step();  // its start: the upgrades and the closed triggers
        return knife;
    }
    // Returns the collider behind the first animation's damage trigger. Its enabled flag is the
    // damage window itself: on while the move can hurt, off otherwise.
    static Engine::Collider* Blade(MeleeWeapon* knife) {
        return knife->MeleeAnimations[0].DamageTrigger->DamageTrigger.Get();
    }
    // Steps until the blade's switch changes (or `limit` seconds pass); returns the time that took.
    double UntilBladeIs(MeleeWeapon* knife, bool open, double limit = 2.0) {
        double waited = 0.0;
        // Returns 0 without stepping when the blade is already in the wanted state. The limit
        // turns a blade that never switches into a failed time check instead of an endless loop.
        while (Blade(knife)->enabled() != open && waited < limit) {
            Step();
            waited += kStep;
        }
        return waited;
    }
    // The blade's point, where a victim stands to be cut.
    static Engine::Vector3 Reach() { return Engine::Vector3(0, 0, 1); }
};

// Each case takes a new knife at one attack speed and times the window from the attack call. Time
// is counted in whole steps, so the expected values have to be multiples of kStep to fit the 1e-6
// tolerance.
TEST_F(MeleeWeaponTest, TheWindowOpensAtAFifthOfTheMoveAndClosesAtItsEnd) {
    struct Case {
        float speed;
        double opens, closes, cooldown;
    };
    // At speed 1 the move lasts 0.8 s and opens at 0.8 / 5 = 0.16 s. Speed 2 halves all three
    // times: 0.4 s, 0.08 s and a cooldown of 0.25 s.
    const Case cases[] = {{1.0f, 0.16, 0.8, 0.5}, {2.0f, 0.08, 0.4, 0.25}};
    for (const Case& c : cases) {
        SetStat(StatsList::MeleeWeaponAttackSpeed, c.speed);
        weapons->UnEquipWeapon(1);
        MeleeWeapon* knife = TakeKnife();
        weapons->UpdatePlayerStats();
        EXPECT_FLOAT_EQ(knife->AttackDelay, static_cast<float>(c.cooldown)) << c.speed;
        ASSERT_FALSE(Blade(knife)->enabled());
        weapons->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::StabRight1));
        EXPECT_TRUE(knife->IsOnCooldown());
        EXPECT_NEAR(UntilBladeIs(knife, true), c.opens, 1e-6) << c.speed;
        // The second wait starts when the blade opens, so the opening time is added back: 0.64 +
        // 0.16 = 0.8 s after the attack.
        EXPECT_NEAR(UntilBladeIs(knife, false) + c.opens, c.closes, 1e-6) << c.speed;
        RunFor(c.cooldown);
    }
}

// Taking the knife applies speed 2 and shortens the move from 0.8 s to 0.4 s. A later 1.25 would
// give 0.64 s, but the faster value stays.
TEST_F(MeleeWeaponTest, ALowerSpeedAfterAHigherOneIsNotApplied) {
    SetStat(StatsList::MeleeWeaponAttackSpeed, 2.0f);
    MeleeWeapon* knife = TakeKnife();
    SetStat(StatsList::MeleeWeaponAttackSpeed, 1.25f);
    weapons->UpdatePlayerStats();
    EXPECT_FLOAT_EQ(knife->meleeWeaponPlayerAttackSpeed, 2.0f);
    EXPECT_FLOAT_EQ(knife->MeleeAnimations[0].AnimationLength, 0.4f);
    SetStat(StatsList::MeleeWeaponAttackSpeed, 4.0f);
    weapons->UpdatePlayerStats();
    // 0.8 / 4 = 0.2 s. Dividing the already shortened 0.4 s again would give 0.1 s.
    EXPECT_FLOAT_EQ(knife->MeleeAnimations[0].AnimationLength, 0.2f) << "from the editor length, not the last one";
}

TEST_F(MeleeWeaponTest, AVictimInsideTheWindowIsHitOncePerSwing) {
    MeleeWeapon* knife = TakeKnife();
    HitEntity* victim = Dummy(Reach(), Faction::Gang, 1000.0f);
    RunFor(3.0);  // the victim stood there long before the swing
    weapons->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::StabRight1));
    RunFor(0.8);
    // A swing costs 20 health here, so one hit leaves 980. A hit on every step of the open window
    // would take far more.
    EXPECT_FLOAT_EQ(victim->Health.Current, 1000.0f - 2.0f * 10.0f) << "once, though it stayed inside";
    EXPECT_EQ(knife->MeleeAnimations[0].DamageTrigger->hitedObjectsList.size(), 1u);
    // Together with the 0.8 s above this is 1 s since the attack, past the 0.5 s cooldown and the
    // end of the first window.
    RunFor(0.2);
    weapons->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::StabRight1));
    RunFor(0.8);
    // The victim never left the blade, so this second hit shows that being recorded in one swing
    // does not shield it from the next.
    EXPECT_FLOAT_EQ(victim->Health.Current, 1000.0f - 4.0f * 10.0f) << "the next swing hits again";

    // A move the weapon has no animation for opens nothing.
    RunFor(0.5);
    weapons->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::PunchLeft1));
    RunFor(0.8);
    EXPECT_FLOAT_EQ(victim->Health.Current, 960.0f);
}

TEST_F(MeleeWeaponTest, BodyPartsAndRagdollPartsHandTheHitToTheirOwners) {
    TakeKnife();
    // The owner stands 20 units away, out of the blade's reach, so any health it loses must have
    // come through the arm.
    HitEntity* npc = Dummy(Engine::Vector3(20, 0, 0), Faction::Gang, 1000.0f, "Npc");
    Engine::GameObject* arm = CreateObject("Arm");
    arm->SetLayer(kCharacter);
    arm->transform()->SetPosition(Reach() + Engine::Vector3(0, 1, 0));
    arm->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.3f, 0.3f, 0.3f));
    arm->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    auto* part = arm->AddComponent<BodyPartDamageReciever>();
    part->RerouteEntity = npc;

    weapons->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::StabRight1));
    RunFor(0.8);
    EXPECT_FLOAT_EQ(npc->Health.Current, 1000.0f - 20.0f);
    // The arm goes before the ragdoll bone takes the same place, so the second swing meets the
    // bone alone.
    Engine::DestroyImmediate(arm);

    Engine::GameObject* ragdoll = CreateObject("Ragdoll");
    auto* status = ragdoll->AddComponent<RagdollStatus>();
    status->Faction = Faction::Gang;
    status->Initialization(true);
    // Health is set after Initialization, so the swing is measured from exactly 500.
    status->Health.Setup(500.0f, 500.0f);
    Engine::GameObject* bone = CreateObject("Bone", ragdoll);
    bone->SetLayer(kCharacter);
    bone->transform()->SetPosition(Reach() + Engine::Vector3(0, 1, 0));
    bone->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.3f, 0.3f, 0.3f));
    bone->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    bone->AddComponent<RagdollDamageReciever>()->RdStatus = status;
    RunFor(0.5);
    weapons->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::StabRight1));
    RunFor(0.8);
    EXPECT_FLOAT_EQ(status->Health.Current, 500.0f - 20.0f);
}

TEST_F(MeleeWeaponTest, TheWieldersSideAndTheWielderAreSpared) {
    MeleeWeapon* knife = TakeKnife();
    HitEntity* pal = Dummy(Reach(), Faction::Player, 100.0f, "Pal");
    // The hero's own body overlaps his blade too.
    hero->gameObject()->SetLayer(kCharacter);
    auto* body = hero->gameObject()->AddComponent<Engine::BoxCollider>();
    // With its centre at height 1 the box spans -1.5 to 1.5 in z and 0 to 2 in y, which covers the
    // blade's point at z = 1.
    body->SetSize(Engine::Vector3(1, 2, 3));
    body->SetCenter(Engine::Vector3(0, 1, 0));
    weapons->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::StabRight1));
    RunFor(0.8);
    EXPECT_EQ(pal->Health.Current, 100.0f);
    EXPECT_EQ(hero->Health.Current, hero->Health.Max);
    EXPECT_TRUE(knife->MeleeAnimations[0].DamageTrigger->hitedObjectsList.empty()) << "friends are not even recorded";
}

// Three answers are told apart: a move when the weapon is ready, Idle during the cooldown, and
// None when it is ready but has no animation to draw from.
TEST_F(MeleeWeaponTest, MovesAreDrawnFromTheAnimationsOffCooldown) {
    MeleeWeapon* knife = TakeKnife();
    RunFor(0.5);
    EXPECT_EQ(knife->GetMeleeAttackState(), MeleeAttackState::StabRight1);
    // Stamping the current time puts the knife on cooldown without a swing.
    knife->lastAttackTime = Engine::Time::time();
    EXPECT_EQ(knife->GetMeleeAttackState(), MeleeAttackState::Idle);
    auto* bare = CreateObject("Bare")->AddComponent<MeleeWeapon>();
    // A time well in the past takes the cooldown out of play, so the empty animation list decides
    // the answer.
    bare->lastAttackTime = -10.0f;
    EXPECT_EQ(bare->GetMeleeAttackState(), MeleeAttackState::None);
    bare->lastAttackTime = Engine::Time::time();
    EXPECT_EQ(bare->GetMeleeAttackState(), MeleeAttackState::Idle) << "the cooldown is asked first";
}

TEST_F(MeleeWeaponTest, TheAnimatorsMeleeStateHandsItsMoveToTheWeaponOnce) {
    MeleeWeapon* knife = TakeKnife();
    HitEntity* victim = Dummy(Reach(), Faction::Gang, 1000.0f);
    auto controller = std::make_shared<Engine::AnimatorController>("Melee");
    controller->AddParameter("Melee", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base");
    auto clip = std::make_shared<Engine::AnimationClip>("Stab");
    clip->SetLength(0.8f);
    layer.AddState("Idle");
    // The behaviour sits on the Stab state, so playing that state is what starts the weapon's
    // attack. The test itself never calls MeleeWeaponAttack.
    layer.AddState("Stab", clip).AddStateMachineBehaviour<Game::Weapons::MeleeHitAssistant>();
    auto* animator = hero->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    Step();
    animator->SetInteger("Melee", static_cast<int>(MeleeAttackState::StabRight1));
    animator->Play("Stab");
    // Long enough for the window that opens at 0.16 s, yet shorter than the 0.8 s clip, so the
    // state is entered just once.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(victim->Health.Current, 980.0f) << "one swing for the state's entry";
    EXPECT_GT(knife->lastAttackTime, 0.0f);
}
