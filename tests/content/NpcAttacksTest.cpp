// The NPC attacks as authored: the punch, kick and heavy swing assets fit the fighter animator (its clip slot,
// its parameters), their clips strike where a blow lands, the growth modifiers rise with the arena, and a
// brawler made from its template fights through the player loop.
#include "content/templates/combat/NpcAttacks.h"

#include "content/ContentRegistry.h"
#include "content/animation/HumanoidClips.h"

#include "game/city/ai/NPCBehaviour.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/combat/attacks/AttackData.h"
#include "game/combat/attacks/AttackModifier.h"
#include "game/hero/AttackableHitEntity.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/SurvivalTimer.h"

#include "tests/game/combat/AttackParties.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Game::Missions::ArenaWave;
using Game::Missions::SurvivalTimer;

using Game::Character::CharacterController::AttackableHitEntity;
using Game::Character::CharacterController::HitEntity;

namespace {

using Content::Combat::NpcAttacks;
using Vorbek::AttaskSystem::AnimatedAttackBehaviour;
using Vorbek::AttaskSystem::AnimatedAttackData;
using Vorbek::AttaskSystem::AnimatorControllerParameter;
using Vorbek::AttaskSystem::SurvivalAttackModifier;
using Vorbek::AttaskSystem::WaveAttackModifier;

// Checks the NPC attack assets in four steps: their numbers and animator conditions, the pose at
// the moment of impact, the growth scales, and a whole fight. SetUp registers the content after
// the base world is up, and the tests then fetch assets and templates by name. Data() is the
// shared lookup, while PoseAt() and Bone() turn an attack and a time into world positions to
// measure. The last test uses no posing helper: it drives a brawler by its own Attack and
// StopAttack and counts the hits on a target.
class NpcAttacksTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    // A fixture member, so it is built before SetUp and destroyed after TearDown, once for each
    // test.
    AttackTest::ArenaClocksReset clocks;

    // The callers dereference the result unchecked, so a name passed here has to be registered
    // under exactly this asset type.
    static AnimatedAttackData* Data(const char* name) { return Engine::DataAssets::Get<AnimatedAttackData>(name); }

    // The brawler's model with an attack's clip in the slot, posed at that second of it.
    Engine::GameObject* PoseAt(const char* attack, float seconds) {
        // A new figure for each call, so poses taken earlier in a test stay as they were and can
        // still be measured.
        Engine::GameObject* brawler = Engine::Object::Instantiate(Engine::Templates::Get(NpcAttacks::kBrawlerTemplate));
        auto* animator = brawler->GetComponentInChildren<Engine::Animator>();
        // The override wraps the fighter controller and swaps only the clip in the attack slot, so
        // the states stay those a real fight uses.
        auto slot = std::make_shared<Engine::AnimatorOverrideController>(NpcAttacks::FighterController());
        slot->Set(NpcAttacks::kAttackSlot, Data(attack)->Clip());
        animator->SetRuntimeAnimatorController(slot);
        // Play takes a fraction of the clip, not seconds: 0.25 s of the 0.7 s punch becomes about
        // 0.357.
        animator->Play("Attack", 0, seconds / Data(attack)->Length());
        // A zero-length update applies the pose without moving time on, so the bones are read at
        // exactly the second asked for.
        animator->Update(0.0f);
        return brawler;
    }

    // Searches inactive children too and returns the first match, in world space. The name is
    // given without its rig prefix.
    static Engine::Vector3 Bone(Engine::GameObject* figure, const char* bone) {
        for (Engine::Transform* t : figure->GetComponentsInChildren<Engine::Transform>(true))
            if (t->gameObject()->name() == std::string("mixamorig:") + bone) return t->position();
        // FAIL() can't be used in a function that returns a value. This marks the test failed and
        // carries on with a zero vector, so the caller's own checks may then fail as well.
        ADD_FAILURE() << "no bone " << bone;
        return {};
    }
};

}  // namespace

TEST_F(NpcAttacksTest, EachAttackFitsTheFighterAnimator) {
    struct Case {
        const char* name;
        float minDamage, maxDamage, length, delay;
        int type;
    };
    // Columns are least and greatest damage, clip length and blow delay in seconds, and the attack
    // type the animator is given. The delays must agree with the times posed in the next test.
    const Case cases[] = {{NpcAttacks::kPunch, 8, 12, 0.7f, 0.25f, 0},
                          {NpcAttacks::kKick, 12, 18, 0.9f, 0.4f, 1},
                          {NpcAttacks::kHeavySwing, 25, 35, 1.4f, 0.75f, 2}};
    auto controller = NpcAttacks::FighterController();
    const auto clips = controller->animationClips();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedAttackData* data = Data(c.name);
        EXPECT_EQ(data->m_MinDamage, c.minDamage);
        EXPECT_EQ(data->m_MaxDamage, c.maxDamage);
        ASSERT_TRUE(data->Clip());
        EXPECT_TRUE(data->Clip()->isLooping()) << "blow after blow while the attack stays selected";
        EXPECT_FLOAT_EQ(data->Length(), c.length);
        EXPECT_FLOAT_EQ(data->Delay(), c.delay);
        // An override finds its slot by the name of the original clip, so a name the controller
        // lacks would leave the attack without its animation.
        EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [&](auto* clip) { return clip->name() == data->OverrideName(); }))
            << "the slot '" << data->OverrideName() << "' is a clip of the animator";
        // Each condition must name an existing parameter of the same type. The assert on the
        // iterator comes first because the type check dereferences it.
        for (const auto* list : {&data->m_EnterConditions, &data->m_StayConditions, &data->m_ExitConditions}) {
            for (const AnimatorControllerParameter& p : *list) {
                const auto& params = controller->parameters();
                const auto it = std::find_if(params.begin(), params.end(), [&](const auto& q) { return q.name == p.Name(); });
                ASSERT_NE(it, params.end()) << p.Name();
                EXPECT_EQ(it->type, p.Type()) << p.Name();
            }
        }
        // The first enter condition carries the number that tells the attacks apart: 0 punch, 1
        // kick, 2 heavy swing.
        EXPECT_EQ(data->m_EnterConditions[0].IntValue(), c.type);
        // Sampled fifty times because one value inside the range would say little about the
        // limits. Both ends are allowed.
        for (int i = 0; i < 50; ++i) {
            const float damage = data->Damage();
            ASSERT_GE(damage, c.minDamage);
            ASSERT_LE(damage, c.maxDamage);
        }
        EXPECT_EQ(data->Modifiers().size(), 2u) << "both growth modifiers on every blow";
    }
}

TEST_F(NpcAttacksTest, TheClipsStrikeWhereTheirBlowLands) {
    // Posed at the punch's delay, so the fist must be out at the very time the damage is dealt.
    // The kick at 0.4 s and the smash at 0.75 s follow the same rule.
    Engine::GameObject* punch = PoseAt(NpcAttacks::kPunch, 0.25f);
    const Engine::Vector3 fist = Bone(punch, "RightHand");
    EXPECT_GT(fist.z, 0.5f) << "the right fist straight out in front";
    EXPECT_NEAR(fist.y, 1.4f, 0.15f) << "at head height";
    // The start of the same clip is the counterpart: the hand must be nearer than 0.4 here and
    // beyond 0.5 at the blow, so a motionless pose can't pass both.
    Engine::GameObject* guard = PoseAt(NpcAttacks::kPunch, 0.0f);
    EXPECT_LT(Bone(guard, "RightHand").z, 0.4f);
    EXPECT_GT(Bone(guard, "RightHand").y, 1.2f) << "the guard holds the fists up";

    Engine::GameObject* kick = PoseAt(NpcAttacks::kKick, 0.4f);
    const Engine::Vector3 foot = Bone(kick, "RightFoot");
    EXPECT_GT(foot.z, 0.6f) << "the right foot out in front";
    EXPECT_GT(foot.y, 0.7f) << "at hip height";
    EXPECT_LT(Bone(kick, "LeftFoot").y, 0.15f) << "standing on the left";

    // 0.45 s is the wind-up, before the 0.75 s blow. The fists are compared with this figure's own
    // head in the same pose, not with a fixed height.
    Engine::GameObject* raised = PoseAt(NpcAttacks::kHeavySwing, 0.45f);
    const float headTop = Bone(raised, "HeadTop_End").y;
    EXPECT_GT(Bone(raised, "LeftHand").y, headTop) << "both fists raised above the head";
    EXPECT_GT(Bone(raised, "RightHand").y, headTop);
    Engine::GameObject* smash = PoseAt(NpcAttacks::kHeavySwing, 0.75f);
    for (const char* hand : {"LeftHand", "RightHand"}) {
        EXPECT_GT(Bone(smash, hand).z, 0.4f) << hand << " brought down in front";
        EXPECT_LT(Bone(smash, hand).y, 1.2f) << hand;
    }
}

TEST_F(NpcAttacksTest, TheGrowthModifiersRiseWithTheArena) {
    auto* wave = Engine::DataAssets::Get<WaveAttackModifier>(NpcAttacks::kWaveModifier);
    struct WaveCase {
        int number;
        float scale;
    };
    // Waves -1 and 0 must leave damage unscaled. From wave 10 to 20 the scale gains 1.2, which is
    // 0.12 a wave along a straight line.
    for (const WaveCase& c : {WaveCase{-1, 1.0f}, WaveCase{0, 1.0f}, WaveCase{5, 1.5f}, WaveCase{10, 2.2f}, WaveCase{20, 3.4f}}) {
        ArenaWave::SetNumber(c.number);
        EXPECT_NEAR(wave->Scale(), c.scale, 1e-4f) << "wave " << c.number;
    }
    // Guards the join: if the line's offset or slope is edited without the curve, damage would
    // jump at the hand-over.
    EXPECT_NEAR(wave->InfiniteOffset + wave->InfiniteCoef * wave->LastCurveTime, wave->MultiplayCurve.Evaluate(10), 1e-4f)
        << "the line carries on from the curve's end";
    // Wave 7 lies between the checked waves 5 and 10, so only the bounds are tested and the
    // curve's shape between them stays free.
    ArenaWave::SetNumber(7);
    const float seven = wave->Scale();
    EXPECT_GT(seven, 1.5f);
    EXPECT_LT(seven, 2.2f);

    auto* survival = Engine::DataAssets::Get<SurvivalAttackModifier>(NpcAttacks::kSurvivalModifier);
    // Has to be read before the timer starts, as it covers the case with no run under way.
    EXPECT_FLOAT_EQ(survival->Scale(), 1.0f) << "no run";
    EXPECT_NEAR(survival->InfiniteOffset + survival->InfiniteCoef * survival->LastCurveTime, survival->MultiplayCurve.Evaluate(8),
                1e-4f);
    SurvivalTimer::Start();
    RunFor(180, 0.25);
    EXPECT_NEAR(survival->Scale(), 1.4f, 1e-3f) << "three minutes in";
}

TEST_F(NpcAttacksTest, ABrawlerPunchesUntilToldToStop) {
    auto* brawler = Engine::Object::Instantiate(Engine::Templates::Get(NpcAttacks::kBrawlerTemplate))
                        ->GetComponent<Vorbek::AI::NPC::NPCBehaviour>();
    ASSERT_NE(brawler, nullptr);
    auto* animator = brawler->gameObject()->GetComponentInChildren<Engine::Animator>();
    Engine::GameObject* target = CreateObject("Target");
    // Within reach straight ahead, on the +Z side where the punch clip puts the fist.
    target->transform()->SetPosition({0, 0, 0.8f});
    auto* entity = target->AddComponent<HitEntity>();
    entity->Initialization(true);
    // Far more health than three punches of about 12 can take, so the target outlives the test and
    // every blow is counted.
    entity->Health.Setup(1000, 1000);
    auto* receiver = target->AddComponent<AttackableHitEntity>();
    receiver->m_HitEntity = entity;
    int hits = 0;
    entity->DamageEvent += [&hits](float, HitEntity*) { ++hits; };

    Step();
    brawler->Attack(0, receiver);
    // Just past the 0.25 s delay, so exactly one blow has landed.
    RunFor(0.3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    ASSERT_FALSE(animator->GetCurrentAnimatorClipInfo(0).empty());
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip, Data(NpcAttacks::kPunch)->Clip().get());
    EXPECT_EQ(hits, 1);
    RunFor(1.5);
    // 1.8 s have passed since the attack began: blows fall at 0.25, 0.95 and 1.65 s, and the next
    // would be at 2.35 s.
    EXPECT_EQ(hits, 3) << "0.25 s in, then a punch every 0.7 s";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack")) << "the clip loops from blow to blow";
    EXPECT_EQ(entity->LastHitOwner.Get(), brawler->HitEntity.Get());

    brawler->StopAttack();
    // The stop comes at 1.8 s, inside the cycle that ends at 2.1 s, so one second is enough to
    // finish it and return to the ground state.
    RunFor(1.0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Grounded")) << "back to its feet at the end of the cycle";
    // Counted only after the wind-down. The two seconds that follow would hold at least two more
    // punches if the attack were still running.
    const int landed = hits;
    RunFor(2);
    EXPECT_EQ(hits, landed) << "no blow after the stop";
}
