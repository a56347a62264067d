// The visuals of buffs and damage areas through the player loop: the shared end-time rule, what each kind shows
// and hides on a start and a stop (also its own), and the area visual that follows a radius.
#include "game/combat/effects/AreaVFX.h"
#include "game/combat/effects/BaseFX.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;
using Game::Character::Extras::AreaVFX;
using Game::Character::Extras::BaseFX;
using Game::Character::Extras::BaseGameObjectsVFX;
using Game::Character::Extras::BaseParticlesVFX;
using Game::Character::Extras::TrailedComboVFX;

// Runs buff, combo and area visuals frame by frame and checks the state they leave on particle
// systems and game objects. Each test builds its own objects, fills the effect's public fields and
// then starts it; the area visual starts by itself on the first Step, so its fields must be set
// before that. Run times come from SecondsUntilStopped, which polls IsActive, and are compared
// with a tolerance of one 0.02 s step plus rounding. Particle systems come from MakeParticles
// silent and without emission, so a change in isPlaying or particleCount is the doing of the
// effect or of the test.
class VisualEffectsTest : public Engine::Testing::TestWorld {
protected:
    ParticleSystem* MakeParticles(const std::string& name, GameObject* parent = nullptr) {
        auto* ps = CreateObject(name, parent)->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        // The long lifetime keeps an emitted particle alive for the whole test, so counts from
        // separate starts add up: 1 after the first, 2 after one a second later.
        ps->main().startLifetime = 30.0f;
        // With a rate of 0 a playing system adds no particles of its own, which leaves
        // particleCount to the one-shot emissions.
        ps->emission().rateOverTime = 0.0f;
        ps->Stop();  // it played on creation, before playOnAwake was switched off
        return ps;
    }
    // Seconds from now until the effect stops by itself (frames of one physics step), or -1 within `limit`.
    double SecondsUntilStopped(const BaseFX& fx, double limit = 30.0) {
        return SecondsUntil([&] { return !fx.IsActive(); }, limit);
    }
};

TEST_F(VisualEffectsTest, StartsSetTheEndByTheDurationAndStackingRule) {
    // Worked times for a second start at 1 s with a duration of 5 s: stacking adds 5 to the old
    // end, 5 + 5 = 10; without stacking the end is counted anew, 1 + 5 = 6.
    const struct {
        const char* what;
        bool stackable;
        float duration;
        double expected;  // seconds after the first start; -1: still running after 30 s
    } cases[] = {
        {"stackable, started again after 1 s", true, 5.0f, 10.0},
        {"not stackable, started again after 1 s", false, 5.0f, 6.0},
        {"duration 0 runs until stopped", false, 0.0f, -1.0},
        {"duration 0 stacked changes nothing", true, 0.0f, -1.0},
    };
    for (const auto& c : cases) {
        // gtest has already called SetUp before the body, so it runs again here for each row with
        // no TearDown in between; it has to bear that repetition.
        SetUp();
        ParticleSystem* ps = MakeParticles("Aura");
        auto* fx = CreateWith<BaseParticlesVFX>("Buff");
        fx->ParticleEffects = {ps};
        fx->StackableDuration = c.stackable;
        fx->EffectDuration = c.duration;
        fx->StartEffect();
        EXPECT_TRUE(ps->isPlaying()) << c.what;
        RunFor(1.0);
        fx->StartEffect();
        // The limit is 29 because 1 s has already passed, which makes up the 30 s named in the
        // table. The same second is added back below: 9 measured means an end at 10.
        const double stopped = SecondsUntilStopped(*fx, 29.0);
        if (c.expected < 0) {
            EXPECT_LT(stopped, 0.0) << c.what;
            EXPECT_TRUE(ps->isPlaying()) << c.what;
            // The unlimited rows need this explicit stop, so that the checks below hold for both
            // ways of ending.
            fx->StopEffect();
        } else {
            EXPECT_NEAR(stopped + 1.0, c.expected, 0.021) << c.what;
        }
        EXPECT_FALSE(fx->IsActive()) << c.what;
        EXPECT_EQ(fx->timeToStop, 0.0f) << c.what;
        EXPECT_TRUE(ps->isStopped()) << c.what << ": its own stop stops the particles too";
    }
}

TEST_F(VisualEffectsTest, AGameObjectVisualShowsItsObjectsWhileItRuns) {
    GameObject* shield = CreateObject("Shield");
    GameObject* glow = CreateObject("Glow");
    // Both objects are hidden first, so that finding them active proves the start showed them.
    shield->SetActive(false);
    glow->SetActive(false);
    auto* fx = CreateWith<BaseGameObjectsVFX>("ShieldFX");
    // The null entry checks that showing and hiding step over an empty reference.
    fx->GameObjects = {shield, glow, nullptr};
    fx->EffectDuration = 2.0f;

    fx->StartEffect();
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_NEAR(SecondsUntilStopped(*fx), 2.0, 0.021);
    EXPECT_FALSE(shield->activeSelf()) << "its own end time hides them as well";
    EXPECT_FALSE(glow->activeSelf());

    // A second run after the first has ended by itself: the effect can be reused, and a stop at
    // 0.5 s of 2 s hides the objects early.
    fx->StartEffect();
    RunFor(0.5);
    fx->StopEffect();
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(fx->IsActive());
}

TEST_F(VisualEffectsTest, ATrailedVisualEmitsItsOneShotsAtEveryStartAndHidesItsTrailsOnStop) {
    GameObject* owner = CreateObject("Fists");
    ParticleSystem* loop = MakeParticles("Flames", owner);
    ParticleSystem* oneShot = MakeParticles("Flash", owner);
    GameObject* trailObject = CreateObject("Trail", owner);
    auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
    trailObject->SetActive(false);
    auto* fx = owner->AddComponent<TrailedComboVFX>();
    fx->ParticleEffects = {loop};
    fx->OneshotParticles = {oneShot};
    fx->Trails = {trail};
    fx->EffectDuration = 3.0f;

    fx->StartEffect();
    EXPECT_EQ(oneShot->particleCount(), 1);
    EXPECT_TRUE(oneShot->isStopped()) << "a one-shot system emits, it is not played";
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(trailObject->activeSelf());
    RunFor(1.0);
    fx->StartEffect();
    EXPECT_EQ(oneShot->particleCount(), 2) << "one more at every start";

    // The 3 s count from the second start. Had the durations stacked, the end would be at 6 s and
    // 5 s would remain here.
    EXPECT_NEAR(SecondsUntilStopped(*fx), 3.0, 0.021);
    EXPECT_TRUE(loop->isStopped());
    EXPECT_FALSE(trailObject->activeSelf());
}

TEST_F(VisualEffectsTest, AnAreaVisualGrowsUntilTheFirstStepPastItsBound) {
    GameObject* fire = CreateObject("Fire");
    ParticleSystem* flames = MakeParticles("Flames", fire);
    ParticleSystem* smoke = MakeParticles("Smoke", fire);
    GameObject* bare = CreateObject("NoParticles", fire);
    auto* fx = fire->AddComponent<AreaVFX>();
    fx->GameObjects = {flames->gameObject(), bare, smoke->gameObject(), nullptr};
    fx->GrowPerSecond = 2.0f;
    fx->MinRadius = 1.0f;
    fx->MaxRadius = 3.0f;
    // A 0 leaves that axis at scale 1 instead of flattening it: a radius of 2 gives {2, 1, 4}.
    fx->ScaleMultiplier = {1, 0, 2};
    Step();
    ASSERT_EQ(fx->particleSystems.size(), 2u) << "only the objects that carry a particle system";
    EXPECT_TRUE(fx->IsActive()) << "it runs from its start, without an end time";
    EXPECT_EQ(fx->defaultRadius, 1.0f);

    // Growth from the minimum: 1 + 0.5 * 2 = 2. The tolerance of 0.05 covers one step's growth, 2
    // * 0.02 = 0.04.
    RunFor(0.5);
    EXPECT_NEAR(fx->currRadius, 2.0f, 0.05f);
    EXPECT_TRUE(flames->transform()->localScale().Equals({fx->currRadius, 1, 2 * fx->currRadius}));
    EXPECT_TRUE(bare->transform()->localScale().Equals(Vector3::one));
    // Unbounded growth would reach about 6. The bound stops further growth but does not clamp, so
    // the radius rests between 3 and 3.04.
    RunFor(2.0);
    EXPECT_GT(fx->currRadius, 3.0f);
    EXPECT_LE(fx->currRadius, 3.0f + 2.0f * 0.02f + 1e-4f) << "it overshoots by at most one step";
    EXPECT_TRUE(smoke->transform()->localScale().Equals({fx->currRadius, 1, 2 * fx->currRadius}));

    // The owner's start and stop only move the running state: no show or hide, and no growth while stopped.
    flames->Play();
    fx->StopEffect();
    EXPECT_TRUE(flames->isPlaying());
    // Below MaxRadius on purpose: at the bound the radius would stand still anyway and the check
    // would prove nothing.
    fx->currRadius = 1.5f;
    RunFor(0.2);
    EXPECT_EQ(fx->currRadius, 1.5f);
    fx->EffectDuration = 0.5f;
    // A restart goes on from the present radius, not from MinRadius: 1.5 + 0.5 * 2 = 2.5 at the
    // end.
    fx->StartEffect();
    EXPECT_EQ(fx->currRadius, 1.5f);
    EXPECT_NEAR(SecondsUntilStopped(*fx), 0.5, 0.021);
    EXPECT_NEAR(fx->currRadius, 2.5f, 0.05f);
}

TEST_F(VisualEffectsTest, AnAreaVisualWithASampleColliderFollowsItsRadius) {
    GameObject* area = CreateObject("Area");
    auto* sample = area->AddComponent<Engine::SphereCollider>();
    sample->SetIsTrigger(true);
    sample->SetRadius(2.0f);
    ParticleSystem* flames = MakeParticles("Flames", area);
    auto* fx = area->AddComponent<AreaVFX>();
    fx->GameObjects = {flames->gameObject()};
    fx->SampleCollider = sample;
    // If this rate applied, the radius would be 2 + 0.5 * 10 = 7 after half a second, well under
    // MaxRadius, so the bound cannot hide a mistake.
    fx->GrowPerSecond = 10.0f;
    fx->MaxRadius = 20.0f;
    Step();
    EXPECT_EQ(fx->defaultRadius, 2.0f) << "the start radius is the collider's";
    EXPECT_TRUE(flames->transform()->localScale().Equals({2, 2, 2}));
    RunFor(0.5);
    EXPECT_EQ(fx->currRadius, 2.0f) << "GrowPerSecond is ignored";
    // The collider is read again while the visual runs, so a change shows after a single step.
    // With ScaleMultiplier left at its default, the three axes take the radius itself.
    sample->SetRadius(4.5f);
    Step();
    EXPECT_EQ(fx->currRadius, 4.5f);
    EXPECT_TRUE(flames->transform()->localScale().Equals({4.5f, 4.5f, 4.5f}));
}
