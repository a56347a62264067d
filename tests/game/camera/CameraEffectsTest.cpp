// Camera effects over the player loop: the fade timeline every kind shares, creation by kind and class, the
// springs (and their refusal without a positive mass), the sprint shake, the landing dip's cap, the fire
// kick, the nods, the smooth random source and the two small scene scripts.
#include "tests/game/camera/CameraRigFixture.h"
#include "tests/game/camera/PinnedMode.h"

#include "game/camera/CameraShake.h"
#include "game/camera/EffectManager.h"
#include "game/camera/ExplosionCFX.h"
#include "game/camera/Fall.h"
#include "game/camera/FerrisWheelCamera.h"
#include "game/camera/FireKick.h"
#include "game/camera/SmoothRandom.h"
#include "game/camera/SprintShake.h"
#include "game/camera/Stomp.h"
#include "game/camera/Yes.h"

#include "engine/core/Time.h"
#include "engine/input/InputSimulation.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Fx = Game::Character::CameraEffects;
using Engine::Quaternion;
using Engine::Vector3;
using Fx::EffectManager;
using Fx::FadeState;

namespace {

// Records what the base class tells a kind, frame by frame.
class Recorder : public Fx::CameraEffect {
    ENGINE_COMPONENT(Recorder)
public:
    // One entry for each OnUpdate call, so the number of entries is also the number of frames in
    // which the effect was updated.
    struct Frame {
        float t;
        FadeState state;
        float weight;
        bool playing;
    };
    std::vector<Frame> frames;
    int plays = 0, stops = 0;

    void OnPlay() override { ++plays; }
    void OnStop() override { ++stops; }
    // ByFade(1.0f) scales 1 by the current fade, which gives the weight itself.
    void OnUpdate() override { frames.push_back({timeout, fadeState, ByFade(1.0f), Playing()}); }
};

// The signed angle in degrees by which the camera looks above the horizon.
float Elevation(const Engine::Transform& t) {
    // Dividing the height by the horizontal length makes the result independent of the direction
    // the camera faces.
    const Vector3 f = t.forward();
    return std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)) * Engine::Mathf::Rad2Deg;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// PinnedMode is the start mode and, while pin is set, places the camera at a known pose every
// frame. What differs from that pose afterwards is the work of an effect. With pin off the camera
// keeps whatever pose the effects leave.
class CameraEffectsTest : public CameraRigFixture {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildRig([this](Engine::Transform* r) {
            pinned = Engine::GameObject::Create("Pinned", r)->AddComponent<PinnedMode>();
            startMode = pinned;
        });
        // Added to the rig's own object, where the effects made through it are expected to appear
        // too.
        effects = rig->AddComponent<EffectManager>();
        Step();
    }
    Vector3 pinnedForward() const { return Quaternion::Euler(pinned->euler) * Vector3::forward; }

    PinnedMode* pinned = nullptr;
    EffectManager* effects = nullptr;
};

}  // namespace

TEST_F(CameraEffectsTest, TheFadeTimelineOfAOneSecondEffectWithHalfSecondFades) {
    auto* effect = EffectManager::Create<Recorder>();
    ASSERT_NE(effect, nullptr);
    // The defaults are used here: a length of 1 s and 0.5 s for each fade.
    effect->Play();
    // Frames of 0.03 s never land on 0.5 exactly.
    for (int i = 0; i < 40; ++i) Frame(0.03);
    ASSERT_FALSE(effect->Playing());
    EXPECT_EQ(effect->plays, 1);
    EXPECT_EQ(effect->stops, 1);
    // 34 * 0.03 = 1.02 is the first time past 1. The loop above runs 40 frames, so the missing six
    // show that updates stop.
    ASSERT_EQ(effect->frames.size(), 34u) << "updates until the first frame after t passes 1, that one included";
    for (const Recorder::Frame& f : effect->frames) {
        // The two fades fill the whole second between them, so there is no time at full weight.
        ASSERT_NE(f.state, FadeState::Full) << "t " << f.t;
        if (f.t < 0.5f) {
            EXPECT_EQ(f.state, FadeState::FadeIn) << "t " << f.t;
            const float in = f.t / 0.5f;
            // The weight rises smoothly from 0 to 1. Half way through the fade, at in = 0.5, it is
            // 0.25 * 1.5 = 0.375.
            EXPECT_NEAR(f.weight, in * in * (2 - in), 1e-5f) << "t " << f.t;
        } else {
            EXPECT_EQ(f.state, FadeState::FadeOut) << "t " << f.t;
            const float out = (f.t - 0.5f) / 0.5f;
            // The same curve run backwards: with 1 - out in place of in, in * in * (2 - in)
            // becomes this expression.
            EXPECT_NEAR(f.weight, (1 - out) * (1 - out) * (1 + out), 1e-5f) << "t " << f.t;
        }
    }
    EXPECT_GT(effect->frames.back().t, 1.0f);
    EXPECT_FALSE(effect->frames.back().playing) << "the ending frame updates after the stop";
    EXPECT_TRUE(effect->frames[effect->frames.size() - 2].playing);
}

TEST_F(CameraEffectsTest, FadesLongerThanTheEffectAreClampedOnPlay) {
    struct Case {
        float fadeIn, fadeOut, wantIn, wantOut;
    } cases[] = {{2.0f, 0.5f, 1.0f, 0.5f}, {0.5f, 3.0f, 0.5f, 1.0f}, {-1.0f, 0.2f, 0.0f, 0.2f}};
    // Each fade is held between 0 and the length of 1 s, apart from the other one, so the two may
    // still overlap.
    auto* effect = EffectManager::Create<Recorder>();
    for (const Case& c : cases) {
        // Play() writes the clamped values back into the fields, so both are set again for each
        // case.
        effect->FadeIn = c.fadeIn;
        effect->FadeOut = c.fadeOut;
        effect->Play();
        EXPECT_FLOAT_EQ(effect->FadeIn, c.wantIn) << c.fadeIn;
        EXPECT_FLOAT_EQ(effect->FadeOut, c.wantOut) << c.fadeOut;
    }
    // FadeIn 2 becomes the whole length; the fade-out still wins where they overlap.
    effect->FadeIn = 2.0f;
    effect->FadeOut = 0.5f;
    effect->frames.clear();
    effect->Play();
    RunFor(0.4);
    EXPECT_EQ(effect->frames.back().state, FadeState::FadeIn);
    // With the fade-in stretched to 1 s, t = 0.4 gives 0.16 * 1.6 = 0.256.
    EXPECT_NEAR(effect->frames.back().weight, 0.4f * 0.4f * (2 - 0.4f), 1e-4f);
    RunFor(0.3);
    // At 0.7 s both fades apply, the fade-in up to 1 s and the fade-out from 0.5 s on, and the
    // fade-out is the one reported.
    EXPECT_EQ(effect->frames.back().state, FadeState::FadeOut);
}

TEST_F(CameraEffectsTest, ALoopRestartsAtItsEndUntilStopped) {
    auto* effect = EffectManager::Create<Recorder>();
    effect->Loop = true;
    effect->Length = 0.2f;
    effect->Play();
    RunFor(0.5);
    EXPECT_TRUE(effect->Playing());
    EXPECT_EQ(effect->plays, 3) << "played, then restarted after 0.2 s and 0.4 s";
    // A restart calls OnPlay again without an OnStop before it, so a kind must be able to begin
    // anew from a running state.
    EXPECT_EQ(effect->stops, 0);
    effect->Stop();
    const std::size_t updates = effect->frames.size();
    RunFor(0.2);
    EXPECT_EQ(effect->frames.size(), updates);
    EXPECT_EQ(effect->stops, 1);
}

TEST_F(CameraEffectsTest, KindsAreCreatedOnceOnTheManagersObject) {
    struct Case {
        Fx::Type type;
        const char* name;
    } cases[] = {{Fx::Type::Explosion, "ExplosionCFX"}, {Fx::Type::Stomp, "Stomp"}, {Fx::Type::Earthquake, "Earthquake"},
                 {Fx::Type::Yes, "Yes"},         {Fx::Type::No, "No"},       {Fx::Type::FireKick, "FireKick"},
                 {Fx::Type::SprintShake, "SprintShake"}};
    for (const Case& c : cases) {
        Fx::CameraEffect* effect = EffectManager::Create(c.type);
        ASSERT_NE(effect, nullptr) << c.name;
        EXPECT_EQ(effect->typeName(), c.name);
        EXPECT_EQ(effect->gameObject(), rig);
        // No frame has run since the creation: the camera is assigned inside Create().
        EXPECT_EQ(effect->viewCamera.Get(), camera) << c.name;
        EXPECT_EQ(EffectManager::Create(c.type), effect) << c.name << " is made once";
    }
    // Fall is asked for by class, and the same rule holds: the second call returns the first
    // component.
    EXPECT_EQ(EffectManager::Create<Fx::Fall>(), EffectManager::Create<Fx::Fall>());
    EXPECT_EQ(EffectManager::Create(static_cast<Fx::Type>(7)), nullptr);
    // Seven kinds from the table and Fall make eight, so the repeated calls added nothing.
    EXPECT_EQ(rig->GetComponents<Fx::CameraEffect>().size(), 8u);
}

TEST_F(CameraEffectsTest, AnEffectPlacedInTheSceneJoinsTheManagerAtItsFirstFrame) {
    auto* placed = rig->AddComponent<Recorder>();
    // A component added directly has no camera until its first frame, unlike one that came from
    // Create().
    EXPECT_EQ(placed->viewCamera.Get(), nullptr);
    Step();
    EXPECT_EQ(placed->viewCamera.Get(), camera);
    placed->Play();
    Step(3);
    EXPECT_EQ(placed->frames.size(), 3u);
    // Created by class before its first frame, it is ready at once and still joins only once.
    auto* early = rig->AddComponent<Fx::Stomp>();
    early->Mass = 1.0f;
    // Create() takes over the component already on the object instead of adding a second one.
    EXPECT_EQ(EffectManager::Create<Fx::Stomp>(), early);
    EXPECT_EQ(early->viewCamera.Get(), camera);
    auto* counter = EffectManager::Create<Recorder>();
    counter->frames.clear();
    counter->Play();
    Step(2);
    // Two frames, two updates. An effect registered twice would be updated twice a frame and give
    // four.
    EXPECT_EQ(counter->frames.size(), 2u);
}

TEST_F(CameraEffectsTest, WithoutAManagerNothingIsCreatedAndStopAllDoesNothing) {
    // Destroys the manager component alone; the rig and its camera stay.
    Engine::Object::DestroyImmediate(effects);
    EXPECT_EQ(EffectManager::Instance(), nullptr);
    EXPECT_EQ(EffectManager::Create(Fx::Type::FireKick), nullptr);
    EXPECT_EQ(EffectManager::Create<Fx::Fall>(), nullptr);
    EffectManager::StopAll();
}

TEST_F(CameraEffectsTest, ASpringWithoutAPositiveMassRefusesToPlayAndLogs) {
    // NaN is listed because every ordered comparison with it is false, so a test for mass <= 0
    // alone would let it through.
    const float masses[] = {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()};
    auto* fall = EffectManager::Create<Fx::Fall>();
    auto* stomp = EffectManager::Create<Fx::Stomp>();
    auto* blast = EffectManager::Create<Fx::ExplosionCFX>();
    // Set apart from the camera, since a blast at the camera's own position has no direction and
    // would not move it even with a good mass.
    blast->position = pinned->position + Vector3(3, 0, 0);
    // The dip of Fall is limited by the impact speed, and with an impact of 0 it could not go down
    // at all.
    fall->ImpactVelocity = 20.0f;
    for (Fx::SpringEffect* effect : std::initializer_list<Fx::SpringEffect*>{fall, stomp, blast}) {
        effect->Distance = 1.0f;
        effect->Strength = 30.0f;
        effect->Damping = 1.0f;
        for (float mass : masses) {
            // A new capture for each mass, so that an error from the previous one cannot satisfy
            // the check.
            Engine::Testing::LogCapture log;
            effect->Mass = mass;
            effect->Play();
            EXPECT_FALSE(effect->Playing()) << effect->typeName() << " mass " << mass;
            EXPECT_TRUE(log.Contains(std::string("Camera effect ") + std::string(effect->typeName()),
                                     Engine::LogLevel::Error));
            RunFor(0.1);
            EXPECT_TRUE(Finite(cam()->position()));
            EXPECT_LT(Vector3::Distance(cam()->position(), pinned->position), 1e-5f) << effect->typeName();
        }
        // The counter-check: the same effect with a mass of 1 does play and moves the camera, so
        // the stillness above was due to the mass.
        effect->Mass = 1.0f;
        effect->Play();
        EXPECT_TRUE(effect->Playing()) << effect->typeName();
        RunFor(0.1);
        EXPECT_GT(Vector3::Distance(cam()->position(), pinned->position), 1e-3f) << effect->typeName() << " moves it";
        effect->Stop();
    }
    // A looping spring whose mass is taken away stops at its next restart instead of going on.
    stomp->Loop = true;
    stomp->Play();
    // Taken away while the effect is playing. The check comes with the restart after 1 s, which
    // the 1.1 s run passes.
    stomp->Mass = 0.0f;
    RunFor(1.1);
    EXPECT_FALSE(stomp->Playing());
    EXPECT_TRUE(Finite(cam()->position()));
}

TEST_F(CameraEffectsTest, TheSpringKindsMoveTheCameraAlongTheirLine) {
    struct Case {
        const char* what;
        Fx::SpringEffect* effect;
        Vector3 along;  // the camera moves by x along this for a positive displacement x
    };
    auto* blast = EffectManager::Create<Fx::ExplosionCFX>();
    blast->position = pinned->position + Vector3(4, 0, 0);
    blast->Size = 0.0f;  // no rotation shake: only the push
    auto* fall = EffectManager::Create<Fx::Fall>();
    // High enough that the dip limit stays out of the way; an impact of 20 already allows 2 m.
    fall->ImpactVelocity = 100.0f;
    const Case cases[] = {{"Stomp", EffectManager::Create<Fx::Stomp>(), Vector3::up},
                          {"ExplosionCFX", blast, Vector3(1, 0, 0)},
                          {"Fall", fall, Vector3::down}};
    for (const Case& c : cases) {
        c.effect->Mass = 1.0f;
        c.effect->Distance = 0.5f;
        c.effect->Strength = 40.0f;
        c.effect->Damping = 2.0f;
        c.effect->FadeIn = c.effect->FadeOut = 0.0f;  // full weight: the camera moves by x itself
        c.effect->Play();
        float lowest = 0.0f, highest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            Step();
            // The pinned mode sets the camera anew each frame, so this difference is the
            // displacement of the current frame and does not add up.
            const Vector3 moved = cam()->position() - pinned->position;
            const float x = Vector3::Dot(moved, c.along);
            // What remains after removing the part along the line must be nearly zero.
            ASSERT_LT((moved - c.along * x).magnitude(), 1e-4f) << c.what << " moves off its line";
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        EXPECT_GT(highest, 0.3f) << c.what;
        EXPECT_LT(lowest, -0.1f) << c.what << " swings back through its rest";
        c.effect->Stop();
        // One frame without the effect, so that the next kind starts from the pinned pose.
        Step();
    }
    // A blast right at the camera has no direction to push along.
    blast->position = pinned->position;
    blast->Play();
    RunFor(0.3);
    // This also catches a division by the zero distance: NaN would fail the comparison.
    EXPECT_LT(Vector3::Distance(cam()->position(), pinned->position), 1e-5f);
}

TEST_F(CameraEffectsTest, FallCapsTheDipByTheImpactSpeed) {
    struct Case {
        float impact, cap;
    } cases[] = {{20.0f, 2.0f}, {5.0f, 1.0f}, {0.0f, 0.0f}, {-3.0f, 0.0f}};
    auto* fall = EffectManager::Create<Fx::Fall>();
    fall->Mass = 1.0f;
    fall->Strength = 20.0f;
    fall->Damping = 1.0f;
    // The figure follows from the undamped spring: a push speed of 30 over an angular frequency of
    // √(20 / 1) ≈ 4.47 gives about 6.7. It is far above each cap below, so the cap and not the
    // spring decides how deep the dip goes.
    fall->Force = 30.0f;  // one push: about 6.7 m of swing each way without the cap
    fall->ForceFrames = 1;
    fall->FadeIn = fall->FadeOut = 0.0f;
    for (const Case& c : cases) {
        fall->ImpactVelocity = c.impact;
        fall->Play();
        // The dip is measured downward, so deepest is the largest value, and highest, the top of
        // the rebound, is the smallest and turns negative above the rest position.
        float deepest = -1e9f, highest = 1e9f;
        while (fall->Playing()) {
            Step();
            const float dip = pinned->position.y - cam()->position().y;
            deepest = std::max(deepest, dip);
            highest = std::min(highest, dip);
        }
        EXPECT_FLOAT_EQ(fall->DistanceMax, c.cap) << c.impact;
        // A zero or negative impact gives a cap of 0: the camera does not go below its rest,
        // though it still rebounds above it.
        EXPECT_NEAR(deepest, c.cap, 1e-4f) << "impact " << c.impact;
        EXPECT_LT(highest, -1.0f) << "impact " << c.impact << ": the rebound above is not capped";
    }
}

TEST_F(CameraEffectsTest, TheSprintShakeTurnsTheCameraAndRestartsAndStops) {
    pinned->pin = false;  // the shake shows on the pose the camera keeps
    const Quaternion rest = cam()->rotation();
    auto* shake = EffectManager::Create<Fx::SprintShake>();
    shake->Loop = true;
    shake->Play();
    float largest = 0.0f;
    // 75 frames are 1.5 s, past the first round of 1 s and half way through the second, where the
    // shake is near its full size.
    for (int i = 0; i < 75; ++i) {
        Step();
        const float off = Vector3::Angle(cam()->forward(), rest * Vector3::forward);
        largest = std::max(largest, off);
        ASSERT_LT(off, 4.0f) << "frame " << i;
    }
    EXPECT_TRUE(shake->Playing()) << "a loop goes past its length";
    EXPECT_GT(largest, 0.05f) << "the view wanders";
    EXPECT_GT(shake->size, 0.9f) << "near the middle of a round";

    shake->Play();
    EXPECT_FLOAT_EQ(shake->timeout, 0.0f);
    Step();
    EXPECT_EQ(shake->fadeState, FadeState::FadeIn) << "playing again starts over";
    EXPECT_LT(shake->size, 0.01f);

    // Pinned again before the stop, so that the next frame replaces the turned pose that the
    // camera would otherwise keep.
    pinned->pin = true;
    shake->Stop();
    Step();
    EXPECT_FALSE(shake->Playing());
    EXPECT_LT(Vector3::Distance(cam()->forward(), pinnedForward()), 1e-6f) << "the mode's pose, untouched";
}

TEST_F(CameraEffectsTest, TheFireKickPitchesTheViewUpAndSettlesBack) {
    // KickTime is how long the view takes to rise. With 0 the peak is in the first frame, at 0.02
    // s; with 0.25 it is in the first frame past that time, at 0.26 s; with 5, longer than the
    // effect, it comes just before the end, at 0.98 s.
    struct Case {
        float kickTime;
        double peakAt;  // seconds after the shot
    } cases[] = {{0.0f, 0.02}, {0.25f, 0.26}, {5.0f, 0.98}};
    pinned->pin = false;
    auto* kick = EffectManager::Create<Fx::FireKick>();
    for (const Case& c : cases) {
        // Measured anew for each case, since the unpinned camera starts from where the last kick
        // left it.
        const float rest = Elevation(*cam());
        kick->KickAngle = 3.0f;
        kick->KickTime = c.kickTime;
        kick->Play();
        float peak = 0.0f;
        double peakTime = 0.0;
        for (int i = 1; kick->Playing(); ++i) {
            Step();
            const float up = Elevation(*cam()) - rest;
            ASSERT_TRUE(std::isfinite(up));
            if (up > peak) {
                peak = up;
                peakTime = i * 0.02;
            }
            // Frame 25 is 0.5 s. With no rise, the 3° fall evenly over the whole second, which
            // leaves 1.5°.
            if (i == 25 && c.kickTime == 0.0f) {
                EXPECT_NEAR(up, 1.5f, 0.05f) << "half way down at half the length";
            }
        }
        EXPECT_NEAR(peak, 3.0f, 0.05f) << "kick time " << c.kickTime;
        EXPECT_NEAR(peakTime, c.peakAt, 0.03) << "kick time " << c.kickTime;
        EXPECT_NEAR(Elevation(*cam()), rest, 0.01f) << "kick time " << c.kickTime << ": back after the length";
    }
    // Under a mode that places the camera every frame, the first frame shows the whole kick.
    pinned->pin = true;
    Step();
    kick->KickTime = 0.0f;
    kick->Play();
    Step();
    // A positive pitch in the Euler angles looks down, so the pinned elevation is -euler.x, and
    // the kick adds its 3° to that.
    EXPECT_NEAR(Elevation(*cam()), -pinned->euler.x + 3.0f, 0.01f);
}

TEST_F(CameraEffectsTest, StopAllDuringANodLeavesTheCameraWhereTheNodPutIt) {
    pinned->pin = false;
    auto* yes = EffectManager::Create<Fx::Yes>();
    yes->Angle = 5.0f;
    const float rest = Elevation(*cam());
    yes->Play();
    float swing = 0.0f;
    // 15 frames are 0.3 s, so the nod is still under way when StopAll() comes.
    for (int i = 0; i < 15; ++i) {
        Step();
        swing = std::max(swing, std::fabs(Elevation(*cam()) - rest));
    }
    EXPECT_GT(swing, 1.0f) << "the view nods";
    const Vector3 position = cam()->position();
    const Quaternion rotation = cam()->rotation();
    EffectManager::StopAll();
    EXPECT_FALSE(yes->Playing());
    // Nothing places the camera while pin is off, so a change here could only come from the
    // stopped effect.
    RunFor(0.2);
    EXPECT_EQ(cam()->position(), position);
    // The dot product of the kept rotation with itself is the reference, so the check does not
    // rely on its length being exactly 1.
    EXPECT_EQ(Quaternion::Dot(cam()->rotation(), rotation), Quaternion::Dot(rotation, rotation));
    // Once the mode moves the camera again, it is the mode's.
    pinned->pin = true;
    Step();
    EXPECT_LT(Vector3::Distance(cam()->forward(), pinnedForward()), 1e-6f);
}

TEST_F(CameraEffectsTest, TheHeadShakeHoldsTheCameraWhereItBeganUntilItFadesOut) {
    pinned->velocity = Vector3(2, 0, 0);  // the mode drifts the camera sideways
    Step();
    auto* no = EffectManager::Create<Fx::No>();
    no->Play();
    // Read right after Play(), before another frame can move the camera.
    const Vector3 held = cam()->position();
    // At 2 m/s the mode moves on by 0.04 m a frame, about 0.96 m over these 24 frames, while the
    // camera must not follow.
    for (int i = 0; i < 24; ++i) {
        Step();
        ASSERT_LT(Vector3::Distance(cam()->position(), held), 1e-5f) << "frame " << i;
    }
    while (no->Playing()) Step();
    Step();
    EXPECT_LT(Vector3::Distance(cam()->position(), pinned->position), 1e-5f) << "the mode's place once it is over";
}

TEST_F(CameraEffectsTest, TheSmoothRandomWandersSmoothlyAndStaysFinite) {
    Vector3 previous = Fx::SmoothRandom::GetVector3(10.0f);
    float moved = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Step();
        const Vector3 v = Fx::SmoothRandom::GetVector3(10.0f);
        ASSERT_TRUE(Finite(v));
        // Together with the total below this sets both limits: small steps from frame to frame,
        // yet more movement overall than a constant source would give.
        ASSERT_LT((v - previous).magnitude(), 0.1f) << "frame " << i << ": no jumps between frames";
        moved += (v - previous).magnitude();
        previous = v;
    }
    EXPECT_GT(moved, 0.05f);
    // Equal components would mean that the axes share one noise curve and the view moves along a
    // diagonal.
    EXPECT_NE(previous.x, previous.y);
    EXPECT_TRUE(std::isfinite(Fx::SmoothRandom::Get(10.0f)));
    // Far along the clock too (a day of play at speed 10 reads the noise near 8640).
    const Fx::FractalNoise noise(1.27f, 2.04f, 8.36f);
    for (float t : {8640.0f, 50000.0f}) {
        EXPECT_TRUE(std::isfinite(noise.HybridMultifractal(t, 15.73f, 0.0f))) << t;
    }
}

TEST(CameraPerlin, ARandomSourceDrawingOnlyZeroGradientsStillGivesNumbers) {
    // A gradient of length 0 cannot be scaled to length 1 without dividing by zero, so this source
    // checks that the noise still comes out finite.
    const Fx::Perlin flat([](int n) { return n / 2; });  // every gradient component drawn as 0
    for (float x : {0.25f, 1.5f, -3.7f, 100.1f}) EXPECT_TRUE(std::isfinite(flat.Noise(x, 0.3f))) << x;
    const Fx::Perlin noise([](int n) { return (n * 7 + 3) % n; });
    // On whole coordinates the offset to the lattice point is 0, and so is its product with the
    // gradient, whatever the gradients are.
    EXPECT_FLOAT_EQ(noise.Noise(2.0f, 5.0f), 0.0f) << "gradient noise is 0 on the lattice";
}

TEST_F(CameraEffectsTest, CameraShakeJittersItsObjectAndPutsItBack) {
    auto* shaker = CreateObject("Shaker")->AddComponent<Game::Character::CameraShake>();
    shaker->transform()->SetLocalPosition(Vector3(1, 2, 3));
    // The first jitter is applied before the call returns: the loop reads the position before it
    // runs its first frame.
    shaker->StartRoutine(shaker->Shake(0.2f, 0.5f));
    // The last of the eight readings is at 0.14 s, inside the 0.2 s of the shake.
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = shaker->transform()->localPosition();
        // While shaking, the local z is held at -10 whatever it was before; the object started at
        // 3.
        EXPECT_FLOAT_EQ(p.z, -10.0f);
        EXPECT_LE(std::fabs(p.x), 0.5f);
        EXPECT_LE(std::fabs(p.y), 0.5f);
        Step();
    }
    RunFor(0.2);
    // All three components come back, z included, so the start position must have been kept from
    // before the first jitter.
    EXPECT_EQ(shaker->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(CameraEffectsTest, TheFerrisWheelCameraFollowsTheMouseWithinItsLimits) {
    auto* wheel = CreateObject("Wheel")->AddComponent<Game::Character::FerrisWheelCamera>();
    wheel->minX = -30.0f;
    wheel->maxX = 30.0f;
    wheel->minY = 10.0f;
    wheel->maxY = 60.0f;
    wheel->mouseSens = 0.5f;
    Engine::InputSimulation::MoveMouseBy(Engine::Vector2(100, 50));  // "Mouse X" 10, "Mouse Y" 5
    Step();
    EXPECT_FLOAT_EQ(wheel->currentX, 10.0f);
    EXPECT_FLOAT_EQ(wheel->currentY, 40.0f);
    // The sensitivity scales the rotation and not the stored angles: 40 * 0.5 = 20 of pitch and 10
    // * 0.5 = 5 of yaw.
    EXPECT_LT(Quaternion::Angle(wheel->transform()->rotation(), Quaternion::Euler(20, 5, 0)), 1e-3f);
    Engine::InputSimulation::MoveMouseBy(Engine::Vector2(1000, -1000));
    Step();
    // The limits apply to the stored angles before the sensitivity: 10 + 100 is cut to 30.
    EXPECT_FLOAT_EQ(wheel->currentX, 30.0f);
    // Mouse Y is subtracted, so moving the mouse down raises the angle: 40 + 100 is cut to 60.
    EXPECT_FLOAT_EQ(wheel->currentY, 60.0f);
}
