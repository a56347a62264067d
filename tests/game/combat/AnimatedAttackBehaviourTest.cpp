// An NPC's animated attacker through the player loop: selecting an attack, its clip in the animator's attack
// slot and its conditions, one blow per clip length while it stays selected, stopping, results that close
// each blow; and an NPC beating the hero through his receiver until he is dead.
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/combat/attacks/AttackData.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/city/ai/NPCBehaviour.h"
#include "game/hero/AttackableHitEntity.h"

#include "tests/game/combat/AttackParties.h"
#include "tests/game/hero/HeroWorld.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

using Game::Character::CharacterController::AttackableHitEntity;
using Game::Character::CharacterController::HitEntity;

using namespace AttackTest;
using Vorbek::AttaskSystem::AnimatedAttackBehaviour;
using Vorbek::AttaskSystem::AnimatedAttackData;
using Vorbek::AttaskSystem::AnimatorControllerParameter;
using Vorbek::AttaskSystem::AttackManager;

namespace {

// An NPC animator: idle, and an attack state over the clip slot "AttackSlot", entered on the trigger "Attack"
// and left when "Attacking" goes off.
const char* kNpcController = R"({
  "name": "TestNpc",
  "clips": [{"name": "Idle", "loop": true, "length": 1}, {"name": "AttackSlot", "length": 1}],
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Attacking", "type": "bool"},
                 {"name": "AttackType", "type": "int"}, {"name": "Guard", "type": "float"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "motion": "Idle"},
               {"name": "Attack", "motion": "AttackSlot",
                "transitions": [{"to": "Idle", "duration": 0, "conditions": [{"parameter": "Attacking", "mode": "ifNot"}]}]}],
    "anyState": [{"to": "Attack", "duration": 0, "canTransitionToSelf": false,
                  "conditions": [{"parameter": "Attack", "mode": "if"}]}]}]
})";

// Attack data that counts how often each condition list is applied.
class CountingAttackData : public AnimatedAttackData {
public:
    // The counters tell apart the three moments of an attack. Each override counts first and then
    // calls the base, so the animator still receives its parameters and the state machine runs as
    // usual.
    int enters = 0, stays = 0, exits = 0;
    void EnterConditions(Engine::Animator* animator) override {
        ++enters;
        AnimatedAttackData::EnterConditions(animator);
    }
    void StayConditions(Engine::Animator* animator) override {
        ++stays;
        AnimatedAttackData::StayConditions(animator);
    }
    void ExitCondition(Engine::Animator* animator) override {
        ++exits;
        AnimatedAttackData::ExitCondition(animator);
    }
};

// An attacker that also keeps the results it hears.
class RecordingAttacker : public AnimatedAttackBehaviour {
    ENGINE_COMPONENT(RecordingAttacker)
public:
    std::vector<AttackResult> results;
    // Results are kept in the order heard, before the base class reacts to them by closing the
    // blow.
    void ResultHandler(AttackTest::Attack& attack, AttackResult result) override {
        results.push_back(result);
        AnimatedAttackBehaviour::ResultHandler(attack, result);
    }
};

std::unique_ptr<CountingAttackData> MakeAttack(const char* clipName, float length, float delay, int type) {
    auto data = std::make_unique<CountingAttackData>();
    data->m_MinDamage = 10;
    data->m_MaxDamage = 20;
    // Without a clip name the attack has no clip and the given length is not used, which leaves
    // its Length at 0.
    if (clipName) {
        data->m_AttackClip = std::make_shared<Engine::AnimationClip>(clipName);
        data->m_AttackClip->SetLength(length);
    }
    data->m_AttackDelay = delay;
    data->m_OverrideName = "AttackSlot";
    // The trigger enters the attack state and the bool holds it there, so both must be set
    // together: with "Attacking" off the state would be left again. The last entry is a default
    // parameter that names nothing, and applying the list has to cope with it.
    data->m_EnterConditions = {AnimatorControllerParameter::Trigger("Attack"), AnimatorControllerParameter::Bool("Attacking", true),
                               AnimatorControllerParameter::Int("AttackType", type), AnimatorControllerParameter{}};
    data->m_StayConditions = {AnimatorControllerParameter::Float("Guard", 0.5f)};
    // Switching "Attacking" off is what lets the animator leave the attack state for Idle.
    data->m_ExitConditions = {AnimatorControllerParameter::Bool("Attacking", false)};
    return data;
}

class AnimatedAttackTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        controller = Engine::AnimationJson::ParseController(kNpcController);
        // The fixture owns the attack data and the attacker only gets bare pointers, so the data
        // must stay alive for as long as the attacker may use it.
        punch = MakeAttack("Punch", 0.5f, 0.2f, 1);
        kick = MakeAttack("Kick", 0.8f, 0.3f, 2);
        Engine::GameObject* npc = CreateObject("Npc");
        animator = npc->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        attacker = npc->AddComponent<RecordingAttacker>();
        attacker->m_Animator = animator;
        // The order fixes the indices used by the tests: 0 is the punch, 1 is the kick.
        attacker->m_Attacks = {punch.get(), kick.get()};
        hero = CreateWith<ReceiverComponent>("Hero");
        // One step lets the components start before a test begins.
        Step();
    }

    std::shared_ptr<Engine::AnimatorController> controller;
    std::unique_ptr<CountingAttackData> punch, kick;
    Engine::Animator* animator = nullptr;
    RecordingAttacker* attacker = nullptr;
    ReceiverComponent* hero = nullptr;
};

}  // namespace

TEST_F(AnimatedAttackTest, SelectionKeepsToTheAttackList) {
    struct Case {
        int written, read;
    };
    const Case cases[] = {{1, 1}, {5, 1}, {-2, 1}, {2, 1}, {-1, -1}, {0, 0}};
    // The cases run on one attacker, so each builds on the one before. Writes of 5, -2 and 2 fall
    // outside the two-entry list and leave the earlier 1 in place, while -1 is accepted and means
    // no selection. The last case leaves 0 selected for the checks below.
    for (const Case& c : cases) {
        attacker->SetCurrentAttackIndex(c.written);
        EXPECT_EQ(attacker->CurrentAttackIndex(), c.read) << "after writing " << c.written;
    }
    EXPECT_EQ(attacker->CurrentAttackData(), punch.get());
    // Damage varies between the two bounds, so many draws are taken where a single one would prove
    // little.
    for (int i = 0; i < 200; ++i) {
        const float damage = attacker->Damage();
        ASSERT_GE(damage, 10);
        ASSERT_LE(damage, 20);
    }
    EXPECT_TRUE(attacker->CanAttack(hero));

    attacker->SetCurrentAttackIndex(1);
    attacker->SetAttacks({punch.get()});
    EXPECT_EQ(attacker->CurrentAttackIndex(), -1) << "an index the shorter list does not reach";
    EXPECT_EQ(attacker->CurrentAttackData(), nullptr);
    // With nothing selected, damage and modifiers still give an empty answer, so callers need not
    // test the index first.
    EXPECT_EQ(attacker->Damage(), 0);
    EXPECT_TRUE(attacker->Modifiers().empty());
}

TEST_F(AnimatedAttackTest, StartingPlaysTheClipInTheSlotAppliesTheConditionsAndSchedulesTheBlow) {
    // Read before the call, because the blow is scheduled at an absolute time: start plus the
    // kick's delay of 0.3 s.
    const float start = Engine::Time::time();
    attacker->Attack(hero, 1);
    auto override = std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
    ASSERT_NE(override, nullptr) << "the animator now plays an override of its controller";
    EXPECT_EQ(override->runtimeAnimatorController(), controller);
    // The controller's own clip stays as it was. The kick is put over the slot's name in the
    // override, so the states need not know which attack plays.
    EXPECT_EQ(override->Get("AttackSlot"), kick->m_AttackClip.get());
    EXPECT_EQ(attacker->AnimatorController(), override) << "made once, then kept";
    EXPECT_EQ(kick->enters, 1);
    auto pending = AttackManager::Instance()->NeedInvokeAttackStack.GetAttacks();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_FLOAT_EQ(AttackManager::Instance()->NeedInvokeAttackStack.GetTime(pending[0].get()), start + 0.3f);
    // The damage is already present on the waiting blow, before it lands.
    EXPECT_GE(pending[0]->Damage(), 10);

    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    ASSERT_FALSE(animator->GetCurrentAnimatorClipInfo(0).empty());
    // The state reports the kick's clip and not the placeholder, so the override really is what
    // plays.
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip, kick->m_AttackClip.get());
    EXPECT_TRUE(animator->GetBool("Attacking"));
    EXPECT_EQ(animator->GetInteger("AttackType"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Guard"), 0.5f) << "stay conditions every frame";
    EXPECT_GE(kick->stays, 1);

    // Together with the step above this passes 0.3 s, when the blow lands, but stays well short of
    // 0.8 s, when the kick would repeat.
    RunFor(0.3);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(kick->exits, 1) << "the resolved blow applies the exit conditions";
    EXPECT_FALSE(animator->GetBool("Attacking"));
    // The exit conditions only change a parameter. The animator needs a further step to act on it
    // and return to Idle.
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatedAttackTest, AnAnimatorThatAlreadyPlaysAnOverrideKeepsIt) {
    auto own = std::make_shared<Engine::AnimatorOverrideController>(controller);
    animator->SetRuntimeAnimatorController(own);
    attacker->Attack(hero, 0);
    // The override is used as it stands instead of being wrapped in another, and the punch goes
    // into its slot.
    EXPECT_EQ(animator->runtimeAnimatorController(), own);
    EXPECT_EQ(own->Get("AttackSlot"), punch->m_AttackClip.get());
}

TEST_F(AnimatedAttackTest, ASelectedAttackLandsOncePerClipLengthUntilStopped) {
    attacker->Attack(hero, 0);  // 0.5 s clip, blow 0.2 s in
    RunFor(2.0);
    // Blows are scheduled at 0, 0.5, 1.0 and 1.5 s and land 0.2 s later, at 0.2, 0.7, 1.2 and 1.7
    // s, so four fall within the two seconds.
    ASSERT_EQ(hero->hits.size(), 4u);
    for (std::size_t i = 1; i < hero->hits.size(); ++i) {
        EXPECT_NEAR(hero->hits[i].time - hero->hits[i - 1].time, 0.5f, 0.021f);
    }
    EXPECT_EQ(punch->enters, 1) << "repeats start no new enter step";
    // Each landed blow applies the exit conditions once, although the attack stays selected.
    EXPECT_EQ(punch->exits, 4);
    EXPECT_EQ(attacker->results.size(), 4u);

    // The fifth blow was scheduled at 2.0 s and lands at 2.2 s: stopping now keeps it.
    attacker->Stop();
    EXPECT_EQ(attacker->CurrentAttackIndex(), -1);
    // Stop applies the exit conditions itself, at once. The fifth blow does so again when it
    // lands, which brings the count to 6.
    EXPECT_EQ(punch->exits, 5);
    RunFor(2.0);
    EXPECT_EQ(hero->hits.size(), 5u) << "the blow in flight still lands, no new one follows";
    EXPECT_EQ(punch->exits, 6);
    // The count is taken after the last blow, so the step that follows would show a stay condition
    // still being applied.
    const int stays = punch->stays;
    Step();
    EXPECT_EQ(punch->stays, stays) << "nothing selected, no stay conditions";
}

TEST_F(AnimatedAttackTest, AnAttackWithoutAClipLandsOncePerStart) {
    // A length of 0 gives no interval for repeating. If it were treated as already elapsed, a new
    // blow would follow in each step.
    auto clipless = MakeAttack(nullptr, 0, 0.1f, 3);
    EXPECT_EQ(clipless->Length(), 0);
    attacker->m_Attacks = {clipless.get()};
    attacker->Attack(hero, 0);
    RunFor(1.0);
    EXPECT_EQ(hero->hits.size(), 1u) << "no length to repeat by: no blow every physics step";
    EXPECT_EQ(AttackManager::Instance()->NeedInvokeAttackStack.Count(), 0);
    // The attack may be started again by hand, and each start brings exactly one blow.
    attacker->Attack(hero, 0);
    RunFor(1.0);
    EXPECT_EQ(hero->hits.size(), 2u);
}

TEST_F(AnimatedAttackTest, ReplacingTheAttacksWithAShorterListEndsTheRepeats) {
    attacker->Attack(hero, 1);
    // The kick lands at 0.3 s and would be scheduled again at 0.8 s, so the list is changed
    // between the two.
    RunFor(0.4);
    attacker->SetAttacks({punch.get()});
    attacker->Stop();
    EXPECT_EQ(kick->exits, 1) << "only the resolved blow: Stop finds nothing selected";
    // Three seconds are enough for several repeats of 0.8 s, had the selection survived the
    // shorter list.
    RunFor(3);
    EXPECT_EQ(hero->hits.size(), 1u);
}

TEST_F(AnimatedAttackTest, BlowsInFlightEachCloseOnce) {
    auto slow = MakeAttack("Slow", 0.3f, 1.0f, 4);  // the next blow is scheduled before the first lands
    attacker->m_Attacks = {slow.get()};
    attacker->Attack(hero, 0);
    // By 0.32 s the blows of 0 s and 0.3 s are both waiting. They land at 1.0 s and 1.3 s, within
    // the run after the stop.
    RunFor(0.32);
    attacker->Stop();
    EXPECT_EQ(AttackManager::Instance()->NeedInvokeAttackStack.Count(), 2);
    EXPECT_EQ(slow->exits, 1);
    RunFor(1.5);
    EXPECT_EQ(hero->hits.size(), 2u);
    // One exit comes from Stop and one from each of the two blows. A blow that closed its
    // neighbour too would raise the count above 3.
    EXPECT_EQ(slow->exits, 3) << "each result once";

    // A result for an attack this attacker did not make changes nothing.
    Attack stranger(1, hero, attacker);
    // This attack names the attacker as its own but was built outside it. Its result must not
    // apply exit conditions, so the owner alone does not make a blow count as the attacker's.
    stranger.Invoke();
    EXPECT_EQ(slow->exits, 3);
}

TEST_F(AnimatedAttackTest, WithoutAnAnimatorOrASelectionNothingStarts) {
    attacker->SetCurrentAttackIndex(-1);
    // Without an index the call uses the current selection, which is none here.
    attacker->Attack(hero);
    attacker->m_Animator = nullptr;
    attacker->Attack(hero, 0);
    // Both lists are added up, so a blow that was created but not yet due for invoking would show
    // as well.
    EXPECT_EQ(AttackManager::Instance()->AllAttackStack.Count() + AttackManager::Instance()->NeedInvokeAttackStack.Count(), 0);
    EXPECT_EQ(punch->enters, 0);
    EXPECT_EQ(attacker->AnimatorController(), nullptr);
}

TEST_F(AnimatedAttackTest, TheRepeatsStopWhenTheReceiverIsDestroyed) {
    attacker->Attack(hero, 0);
    // The first blow has landed at 0.2 s and the next is due to be scheduled at 0.5 s, so the
    // receiver disappears between two blows and the repeat timer is what has to notice.
    RunFor(0.3);
    Engine::Destroy(hero->gameObject());
    RunFor(2);
    EXPECT_EQ(AttackManager::Instance()->NeedInvokeAttackStack.Count(), 0);
    EXPECT_LT(attacker->RepeatAttackTimer, 0) << "idle";
}

namespace {

class NpcAttacksHeroTest : public HeroTest::HeroWorld {};

}  // namespace

TEST_F(NpcAttacksHeroTest, AnNpcDealsOneBlowPerClipLengthAndMissesOnceTheHeroIsDead) {
    SetKits(0);
    // With 300 health and 100 taken by each blow, the third one kills.
    hero->Health.Setup(300, 300);
    auto* receiver = hero->gameObject()->AddComponent<AttackableHitEntity>();
    receiver->m_HitEntity = hero;

    auto blow = MakeAttack("Swing", 0.6f, 0.25f, 1);
    blow->m_MinDamage = blow->m_MaxDamage = 50;  // OnHit takes twice that from his health
    Engine::GameObject* npcObject = CreateObject("Brawler");
    auto* animator = npcObject->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Engine::AnimationJson::ParseController(kNpcController));
    auto* npcEntity = npcObject->AddComponent<HitEntity>();
    npcEntity->Initialization(true);
    auto* attacker = npcObject->AddComponent<RecordingAttacker>();
    attacker->m_Animator = animator;
    attacker->m_Attacks = {blow.get()};
    auto* npc = npcObject->AddComponent<Vorbek::AI::NPC::NPCBehaviour>();
    npc->m_Attacker = attacker;
    npc->HitEntity = npcEntity;

    std::vector<float> hitTimes;
    hero->DamageEvent += [&hitTimes](float, HitEntity*) { hitTimes.push_back(Engine::Time::time()); };
    HitInStep([&] { npc->Attack(0, receiver); });
    RunFor(1.0);
    // A blow comes 0.25 s into each clip of 0.6 s. Two fall within the first second and leave 100
    // health; the third, at about 1.45 s, takes the rest.
    EXPECT_EQ(hitTimes.size(), 2u) << "at 0.25 s and 0.85 s";
    EXPECT_FLOAT_EQ(hero->Health.Current, 100);
    // The hero records the NPC's hit entity as the one who struck him, not the attacker component
    // that timed the blow.
    EXPECT_EQ(hero->LastHitOwner.Get(), npcEntity);
    RunFor(0.9);
    ASSERT_EQ(hitTimes.size(), 3u);
    EXPECT_NEAR(hitTimes[1] - hitTimes[0], 0.6f, 0.021f);
    EXPECT_NEAR(hitTimes[2] - hitTimes[1], 0.6f, 0.021f);
    EXPECT_TRUE(hero->Dead);
    EXPECT_EQ(attacker->results, (std::vector<AttackResult>{AttackResult::Damage, AttackResult::Damage, AttackResult::Death}));

    // He stops with a fourth blow in flight: it lands on a dead hero.
    npc->StopAttack();
    // The fourth blow was scheduled at about 1.8 s, shortly before the stop, and is due at about
    // 2.05 s. It still lands and reports a miss, but raises no damage event, so the number of hit
    // times stays at 3.
    RunFor(2);
    EXPECT_EQ(attacker->results,
              (std::vector<AttackResult>{AttackResult::Damage, AttackResult::Damage, AttackResult::Death, AttackResult::Miss}));
    EXPECT_EQ(hitTimes.size(), 3u);
}
