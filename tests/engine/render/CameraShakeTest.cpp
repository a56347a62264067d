// Trauma shake on a camera and impulse sources, through the player loop (no window needed).
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

using Testing::TestWorld;

// Puts a camera and its shake on one game object. The limits differ on each axis, so mixing up
// axes would break the bounds checks.
class CameraShakeTest : public TestWorld {
protected:
    void SetUp() override {
        // The base set-up comes first, before any object is created in the world.
        TestWorld::SetUp();
        camera = CreateWith<Camera>("Main Camera");
        shake = camera->gameObject()->AddComponent<CameraShake>();
        shake->SetMaxOffset(Vector3(0.5f, 0.3f, 0.2f));
        shake->SetMaxAngles(Vector3(3, 5, 8));
    }

    Camera* camera = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, TraumaDecaysToZeroInTheSetTime) {
    shake->SetTraumaDecay(0.5f);  // from 1 to 0 in 2 s
    shake->SetTrauma(1.0f);
    // The decay is linear: 1 - 0.5 * 1.0 leaves 0.5.
    RunFor(1.0);
    EXPECT_NEAR(shake->trauma(), 0.5f, 1e-4f);
    // At 1.96 s about 0.02 is left. The next 0.06 s passes the 2 s mark, where trauma must stop at
    // exactly 0 and not go negative.
    RunFor(0.96);
    EXPECT_GT(shake->trauma(), 0.0f);
    RunFor(0.06);
    EXPECT_EQ(shake->trauma(), 0.0f);
    EXPECT_EQ(shake->positionOffset(), Vector3::zero);
    EXPECT_EQ(shake->angleOffset(), Vector3::zero);
    EXPECT_EQ(camera->viewPosition(), camera->transform()->position()) << "no trauma, no offset";
}

TEST_F(CameraShakeTest, OffsetsStayInsideTheLimitsScaledByTraumaSquared) {
    // Without decay the trauma, and with it the limit, stays constant over the sampled frames.
    shake->SetTraumaDecay(0.0f);
    for (const float trauma : {1.0f, 0.5f}) {
        shake->SetTrauma(trauma);
        // At trauma 0.5 the factor is 0.25, so the x offset may reach 0.5 * 0.25 = 0.125 and the x
        // angle 3 * 0.25 = 0.75.
        const float k = trauma * trauma;
        Vector3 largest, largestAngles;
        for (int i = 0; i < 500; ++i) {
            Step(1);
            const Vector3 p = shake->positionOffset(), a = shake->angleOffset();
            for (int c = 0; c < 3; ++c) {
                // The 1e-6 only absorbs float rounding at the limit.
                ASSERT_LE(std::abs(p[c]), shake->maxOffset()[c] * k + 1e-6f) << "axis " << c << " at " << trauma;
                ASSERT_LE(std::abs(a[c]), shake->maxAngles()[c] * k + 1e-6f) << "angle " << c << " at " << trauma;
                largest[c] = std::max(largest[c], std::abs(p[c]));
                largestAngles[c] = std::max(largestAngles[c], std::abs(a[c]));
            }
        }
        // The noise really uses its range: every axis moves by more than a third of its limit.
        for (int c = 0; c < 3; ++c) {
            // Without this lower bound a shake that never moved would pass the limit checks above.
            EXPECT_GT(largest[c], shake->maxOffset()[c] * k / 3) << "axis " << c;
            EXPECT_GT(largestAngles[c], shake->maxAngles()[c] * k / 3) << "angle " << c;
        }
    }
}

TEST_F(CameraShakeTest, TheViewMovesSmoothlyAndTheTransformStays) {
    shake->SetTraumaDecay(0.0f);
    shake->SetTrauma(1.0f);
    shake->SetFrequency(2.0f);
    const Vector3 where = camera->transform()->position();
    const Vector3 target(0, 0, 10);
    // One frame first, so that the starting view already includes the shake and the first
    // comparison does not measure its onset.
    Step(1);
    Vector3 before = camera->WorldToViewportPoint(target);
    float steps = 0;
    int moved = 0;
    for (int i = 0; i < 50; ++i) {
        Step(1);
        const Vector3 now = camera->WorldToViewportPoint(target);
        // Keeps the largest jump between two neighbouring frames, not the distance from the start.
        steps = std::max(steps, (now - before).magnitude());
        if ((now - before).sqrMagnitude() > 0) ++moved;
        before = now;
        EXPECT_EQ(camera->transform()->position(), where);
    }
    // Out of 50 frames, a few may repeat the same view.
    EXPECT_GT(moved, 45) << "the view moves every frame";
    EXPECT_LT(steps, 0.01f) << "smooth noise: at 2 cycles a second no frame jumps by 1% of the view";
    // No frame is run after this, so the offset must vanish from the view at once.
    shake->SetEnabled(false);
    EXPECT_EQ(camera->viewPosition(), where) << "a switched-off shake leaves the view where the transform is";
}

TEST_F(CameraShakeTest, ImpulsesReachListenersInsideTheirRadiusByTheFallOff) {
    shake->SetTraumaDecay(0.0f);
    camera->transform()->SetPosition(Vector3::zero);
    auto* source = CreateWith<CameraShakeImpulseSource>("Blow");
    source->SetRadius(30);
    source->SetAmplitudeGain(0.8f);

    // The distance is 50 against a radius of 30.
    source->transform()->SetPosition(Vector3(0, 0, 50));
    source->GenerateImpulse();
    EXPECT_EQ(shake->trauma(), 0.0f) << "50 m is out of reach";

    source->transform()->SetPosition(Vector3(3, 0, 4));  // 5 m
    source->GenerateImpulse();
    // The fall-off is quadratic: 5 / 30 squared is about 0.028, so 0.8 * 0.972 gives about 0.778.
    // A linear one would give 0.667.
    const float expected = 0.8f * (1.0f - (5.0f / 30.0f) * (5.0f / 30.0f));
    EXPECT_NEAR(shake->trauma(), expected, 1e-5f);

    // Trauma adds up and saturates at 1; a shake that does not listen gets nothing.
    for (int i = 0; i < 3; ++i) source->GenerateImpulse();
    // Four impulses of about 0.778 would add up to 3.1 without the cap.
    EXPECT_EQ(shake->trauma(), 1.0f);
    auto* other = CreateWith<Camera>("Deaf")->gameObject()->AddComponent<CameraShake>();
    other->SetListenToImpulses(false);
    // Fires at the given point, independent of the source's own position.
    source->GenerateImpulseAt(Vector3::zero);
    EXPECT_EQ(other->trauma(), 0.0f);

    // No radius or a gain that is not a number adds nothing.
    shake->SetTrauma(0);
    source->SetRadius(0);
    source->GenerateImpulse();
    // The radius is restored so that the NaN gain is the only reason for the next impulse to add
    // nothing.
    source->SetRadius(30);
    source->SetAmplitudeGain(std::nanf(""));
    source->GenerateImpulse();
    EXPECT_EQ(shake->trauma(), 0.0f);
}

TEST_F(CameraShakeTest, TimeScaleZeroFreezesAScaledShakeButNotAnUnscaledOne) {
    shake->SetTraumaDecay(0.5f);
    shake->SetTrauma(1.0f);
    // Lets the shake build up an offset before time stops.
    Step(5);
    Time::SetTimeScale(0.0f);
    // The reference values are taken after a frame at scale 0, so they belong to the frozen state.
    Step(1);
    const float trauma = shake->trauma();
    const Vector3 offset = shake->positionOffset();
    Step(20);
    EXPECT_EQ(shake->trauma(), trauma);
    EXPECT_EQ(shake->positionOffset(), offset) << "the view holds still";

    // The time scale is still 0 here, so any further movement must come from the unscaled clock.
    shake->SetUseUnscaledTime(true);
    Step(20);
    EXPECT_LT(shake->trauma(), trauma);
    EXPECT_NE(shake->positionOffset(), offset);
    // The scale is set through a static call and not on this fixture's objects, so it is put back
    // to normal.
    Time::SetTimeScale(1.0f);
}

TEST_F(CameraShakeTest, BadTraumaIsRefused) {
    shake->SetTrauma(0.4f);
    shake->AddTrauma(std::nanf(""));
    shake->SetTrauma(INFINITY);
    // NaN and infinity are ignored and the old 0.4 stays. Finite values that overshoot are clamped
    // instead: 0.4 + 5 becomes 1, and 1 - 3 becomes 0.
    EXPECT_EQ(shake->trauma(), 0.4f);
    shake->AddTrauma(5);
    EXPECT_EQ(shake->trauma(), 1.0f);
    shake->AddTrauma(-3);
    EXPECT_EQ(shake->trauma(), 0.0f);
    // A negative decay would make trauma grow with time, so it is stored as 0.
    shake->SetTraumaDecay(-1);
    EXPECT_EQ(shake->traumaDecay(), 0.0f);
}

}  // namespace
}  // namespace Engine
