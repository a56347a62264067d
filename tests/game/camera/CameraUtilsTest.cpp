// The camera kit's helpers: the smooth-damp law every camera smoothing follows, the blend curves, the
// spherical helpers and the camera root with its helper objects.
#include "game/camera/CameraInstance.h"
#include "game/camera/Interpolation.h"
#include "game/camera/Math.h"
#include "game/camera/TransparencyManager.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Character::CameraInstance;
using Game::Character::TransparencyManager;
using Game::Character::Utils::Interpolation;
using Game::Character::Utils::Math;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The law written out once more, step by step, in double precision.
double ReferenceDamp(double current, double target, double& velocity, double smoothTime, double dt) {
    // The floor keeps the division below defined: a smoothing time of 0 gives omega = 20000 rather
    // than infinity.
    const double t = std::max(0.0001, smoothTime);
    const double omega = 2.0 / t;
    const double x = omega * dt;
    const double k = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double c = current - target;
    // Equals the target here, because this version has no speed limit that would shorten c.
    const double g = current - c;
    // Has to be computed from the old velocity, before the next line replaces it. In the first
    // frame from 0 to 10, c is -10 and temp is -0.8; the velocity becomes about 2.95 and the value
    // about 0.03.
    const double temp = (velocity + omega * c) * dt;
    velocity = (velocity - omega * temp) * k;
    double out = g + (c + temp) * k;
    // True when the result has passed the target from either side. When rising, that means out >
    // target; when falling or at rest, out <= target. Snapping also clears the velocity, so no
    // leftover speed carries the value on in the next frame.
    if ((target - current > 0.0) == (out > target)) {
        out = target;
        velocity = 0.0;
    }
    return out;
}

}  // namespace

TEST(CameraMath, SmoothDampFollowsTheLawFrameByFrame) {
    // Covers a rise, a fall at another frame length, a short smoothing time, and a time of 0 that
    // exercises the floor.
    struct Case {
        float from, to, smoothTime, dt;
    } cases[] = {{0, 10, 0.5f, 0.02f}, {5, -3, 0.2f, 1.0f / 30}, {1, 1.5f, 0.05f, 0.02f}, {0, 1, 0.0f, 0.02f}};
    for (const Case& c : cases) {
        float value = c.from, velocity = 0;
        double ref = c.from, refVelocity = 0;
        for (int frame = 0; frame < 60; ++frame) {
            value = Math::SmoothDamp(value, c.to, velocity, c.smoothTime, Math::Unbounded, c.dt);
            ref = ReferenceDamp(ref, c.to, refVelocity, c.smoothTime, c.dt);
            // Each side feeds its own result back in, so drift over the 60 frames would show; the
            // tolerance leaves room for float against double.
            ASSERT_NEAR(value, ref, 1e-4) << "from " << c.from << " frame " << frame;
            // It approaches from one side and never passes the target.
            ASSERT_GE((value - c.to) * (c.from - c.to), -1e-6f);
        }
    }
}

TEST(CameraMath, SmoothDampSnapsAtTheTargetAndKeepsStillAtRest) {
    float velocity = 0.0f;
    EXPECT_EQ(Math::SmoothDamp(2.0f, 2.0f, velocity, 0.3f, Math::Unbounded, 0.02f), 2.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Moving up past the target snaps onto it and stops.
    velocity = 500.0f;
    // Without the snap this step would end near 8.8: the velocity of 500 adds almost 10 in 0.02 s,
    // far beyond the target at 1.
    EXPECT_EQ(Math::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, Math::Unbounded, 0.02f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A huge step lands on the target.
    velocity = 0.0f;
    EXPECT_NEAR(Math::SmoothDamp(0.0f, 1.0f, velocity, 0.0f, Math::Unbounded, 10.0f), 1.0f, 1e-6f);

    Vector3 v;
    const Vector3 out = Math::SmoothDamp(Vector3(0, 0, 0), Vector3(4, 0, 3), v, 0.5f, Math::Unbounded, 0.02f);
    // Damping scales all components of the gap alike, so x and z keep the 4 to 3 ratio of the
    // target.
    EXPECT_NEAR(out.x / out.z, 4.0f / 3.0f, 1e-4f) << "a vector moves along the straight way";
    EXPECT_LT(out.magnitude(), 5.0f);
}

TEST(CameraMath, AnglesDampAlongTheShortWay) {
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Math::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Math::DeltaAngle(0.0f, 180.0f), 180.0f);
    // Both half turns come out as +180, so the range leaves out -180 and the direction of a half
    // turn does not depend on how it is written.
    EXPECT_FLOAT_EQ(Math::DeltaAngle(0.0f, -180.0f), 180.0f);
    float velocity = 0.0f;
    const float a = Math::SmoothDampAngle(350.0f, 10.0f, velocity, 0.1f, Math::Unbounded, 0.02f);
    // The result is not wrapped back below 360: the target is treated as 370, and callers may
    // receive angles above a full turn.
    EXPECT_GT(a, 350.0f) << "350° toward 10° goes up through 360°";
}

TEST(CameraMath, BlendCurves) {
    EXPECT_FLOAT_EQ(Interpolation::LerpS2(0.0f, 1.0f, 0.5f), 0.625f);
    EXPECT_FLOAT_EQ(Interpolation::LerpS2(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(Interpolation::LerpS3(0.0f, 1.0f, 0.5f), 0.375f);
    // LerpS3 runs backwards, from b at t = 0 to a at t = 1. Swapping it for LerpS2 without
    // swapping the ends would reverse a blend. At t = 0.5 it is 0.625 of the way toward a, which
    // gives the 0.375 above.
    EXPECT_FLOAT_EQ(Interpolation::LerpS3(3.0f, 7.0f, 0.0f), 7.0f) << "b at t = 0";
    EXPECT_FLOAT_EQ(Interpolation::LerpS3(3.0f, 7.0f, 1.0f), 3.0f) << "a at t = 1";
    EXPECT_FLOAT_EQ(Interpolation::LerpS(0.0f, 1.0f, 0.5f), 0.5f);
    // The smoothstep value 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Interpolation::LerpS(0.0f, 1.0f, 0.25f), 0.15625f);
    const Vector3 v = Interpolation::LerpS2(Vector3(0, 0, 0), Vector3(2, 4, 8), 0.5f);
    // The same 0.625 is applied to each component: 2, 4 and 8 become 1.25, 2.5 and 5.
    EXPECT_TRUE(v.Equals(Vector3(1.25f, 2.5f, 5.0f)));
    const Vector2 w = Interpolation::LerpS2(Vector2(0, 0), Vector2(8, 0), 0.5f);
    EXPECT_FLOAT_EQ(w.x, 5.0f);
}

TEST(CameraMath, SphericalHelpers) {
    struct {
        float yaw, pitch;
    } angles[] = {{0, 0}, {1.2f, 0.3f}, {-2.5f, -1.1f}, {3.0f, 1.5f}};
    // The round trip can only return the same pair while yaw stays within ±pi and pitch within
    // ±pi/2; 1.5 is close to the pole, where little horizontal length is left to recover yaw from.
    for (const auto& a : angles) {
        float yaw, pitch;
        Math::ToSpherical(Math::ToCartesian(a.yaw, a.pitch), yaw, pitch);
        EXPECT_NEAR(yaw, a.yaw, 1e-5f);
        EXPECT_NEAR(pitch, a.pitch, 1e-5f);
    }
    EXPECT_TRUE(Math::ToCartesian(0, 0).Equals(Vector3(0, 0, 1)));
    EXPECT_TRUE(Math::VectorXZ(Vector3(0, 5, 0)).Equals(Vector3::zero));
    // A horizontal part this short counts as none, so its noise is not blown up into a unit
    // direction. The next case divides (3, 4) by its length of 5.
    EXPECT_TRUE(Math::VectorXZ(Vector3(0.000005f, 1, 0)).Equals(Vector3::zero));
    EXPECT_TRUE(Math::VectorXZ(Vector3(3, 7, 4)).Equals(Vector3(0.6f, 0, 0.8f)));

    Engine::Quaternion rolled = Engine::Quaternion::Euler(20, 40, 30);
    const Vector3 forward = rolled * Vector3::forward;
    // Changes the rotation in place, which is why the forward direction is saved beforehand. Only
    // the roll may go: forward stays put and the right axis becomes level.
    Math::CorrectRotationUp(rolled);
    EXPECT_NEAR(Vector3::Distance(rolled * Vector3::forward, forward), 0.0f, 1e-5f);
    EXPECT_NEAR((rolled * Vector3::right).y, 0.0f, 1e-5f) << "no roll left";
}

class CameraInstanceTest : public Engine::Testing::TestWorld {};

TEST_F(CameraInstanceTest, TheRootIsFoundOrMadeAndHelpersAreMadeOnce) {
    Engine::GameObject* authored = CreateObject("GameCamera");
    EXPECT_EQ(CameraInstance::GetCameraRoot(), authored);

    auto* first = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    // The lookup goes by component type, so the different name is ignored and the object keeps the
    // one it was first given.
    auto* second = CameraInstance::CreateInstance<TransparencyManager>("SomethingElse");
    EXPECT_EQ(first, second) << "the existing one, not a second";
    EXPECT_EQ(first->transform()->parent(), authored->transform());
    EXPECT_EQ(first->gameObject()->name(), "TransparencyManager");

    // Destroys at once, so the next lookup cannot find the old root and has to make a new one
    // under the same name.
    Engine::Object::DestroyImmediate(authored);
    Engine::GameObject* made = CameraInstance::GetCameraRoot();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "GameCamera");
}
