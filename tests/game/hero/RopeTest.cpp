// The rope visual: the helix it flies out as, and a shot's stages through the player loop (extension with
// "_Progress", straightening, hanging from the hand to a fixed or moving hook point, retraction), the failed
// shot, and the shots that do nothing.
#include "game/hero/Rope.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector3;
using RopeNamespace::CPoint;
using RopeNamespace::Rope;
using RopeNamespace::RopePointsMaker;
using RopeNamespace::State;

namespace {

// Uses the constants of Rope itself, so the numbers checked below are those of the rope in play,
// and a change to one of them shows up here.
RopePointsMaker RopeMaker() { return RopePointsMaker(Rope::PhiSpeed, Rope::MaxR, Rope::MaxL, Rope::Dz); }
bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-5f; }
// A stage timed in float seconds ends in the first frame at its time, or, by rounding, the next one.
::testing::AssertionResult EndsAfter(double took, double seconds) {
    // The window is one frame wide because stages end on whole frames. For 0.3 s it accepts from
    // 0.3 to 0.3 + kStep, and the 1e-6 absorbs rounding in the summed times.
    if (took >= seconds - 1e-6 && took <= seconds + Engine::Testing::TestWorld::kStep + 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "took " << took << " s, not " << seconds << " s";
}

}  // namespace

TEST(CPointTest, CylindricalCoordinates) {
    // The cosine of a float PI / 2 is close to 0 but not exactly 0, hence Near.
    const CPoint p(0.5f, Engine::Mathf::PI / 2, 3.0f);
    EXPECT_TRUE(Near(p.ToVector3(), {0.0f, 0.5f, 3.0f})) << "x = r cos phi, y = r sin phi, z along the rope";
    // The argument is the fraction taken off, not a length: 0.5 * (1 - 0.25) = 0.375, where a
    // subtraction would give 0.25. The result is a new point and p keeps its radius.
    const CPoint half = p.decreaseR(0.25f);
    EXPECT_FLOAT_EQ(half.r, 0.375f);
    EXPECT_FLOAT_EQ(half.phi, p.phi);
    EXPECT_FLOAT_EQ(half.z, 3.0f);
    // 0.5 * (1 - 1.5) would be -0.25, which would put the point on the opposite side of the axis.
    EXPECT_FLOAT_EQ(p.decreaseR(1.5f).r, 0.0f) << "a radius below 0 is stored as 0";
    CPoint q;
    q.SetR(-2.0f);
    EXPECT_FLOAT_EQ(q.r, 0.0f);
}

TEST(RopePointsMakerTest, TheHelixTurnsOnceAMetreAndEndsAtTwentyMetres) {
    // Points lie 0.1 m apart from z = 0, and the target is added last. 2.35 m gives 24 helix
    // points (0 to 2.3) plus the target, 25. 30 m stops at 20 m with 201 helix points plus the
    // target, 202. At 20 m the last helix point and the target coincide but both stay, and a rope
    // of length 0 still has its two ends.
    struct Case {
        float distance;
        std::size_t points;
        float helixEnd;  // z of the last helix point
    } cases[] = {{2.35f, 25, 2.3f}, {30.0f, 202, 20.0f}, {20.0f, 202, 20.0f}, {0.05f, 2, 0.0f}, {0.0f, 2, 0.0f}};
    for (const Case& c : cases) {
        RopePointsMaker maker = RopeMaker();
        const std::vector<Vector3> points = maker.CreateCurve(c.distance);
        ASSERT_EQ(points.size(), c.points) << c.distance;
        ASSERT_EQ(maker.size(), c.points);
        EXPECT_TRUE(points.front().Equals(Vector3::zero)) << "from the hand";
        EXPECT_TRUE(points.back().Equals({0, 0, c.distance})) << "to the target, straight on beyond 20 m";
        // The last point is the target, so the helix ends one before it. With two points this is
        // the hand itself, at z = 0.
        EXPECT_NEAR(points[c.points - 2].z, c.helixEnd, 1e-3f) << c.distance;
        const float length = std::min(c.distance, 20.0f);
        // Both ends are left out: they lie on the axis and were checked above, while the radius
        // formula would give the hand point a radius above 0.
        for (std::size_t i = 1; i + 1 < c.points; ++i) {
            ASSERT_NEAR(maker[i].z, 0.1f * static_cast<float>(i), 1e-3f);
            // The radius shrinks linearly to 0 at the helix's end: about 0.1 at the hand of a 20 m rope.
            ASSERT_NEAR(maker[i].r, std::tan(0.1f / 20.0f) * (length - maker[i].z), 1e-5f);
        }
    }
    RopePointsMaker maker = RopeMaker();
    maker.CreateCurve(30.0f);
    // 0.005 * (20 - 0.1) = 0.0995: the radius is measured from the helix's end at 20 m, not from
    // the target at 30 m.
    EXPECT_NEAR(maker[1].r, 0.0995f, 1e-4f);
    // Ten points make a turn: every tenth point lies on the +x side of the axis again.
    for (std::size_t i = 10; i < 200; i += 10) {
        // The loop stops at 190. Point 200 is the helix's end, where the radius is 0 and x could
        // not be above 0.
        ASSERT_GT(maker[i].x(), 0.0f);
        ASSERT_NEAR(maker[i].y(), 0.0f, 1e-5f) << i;
    }
    // The argument is how far the flattening has come: 0 would leave the helix as it is, 1 puts
    // every point on the axis. Only the radius shrinks, z stays.
    const std::vector<Vector3> straight = maker.straighteningPoints(1.0f);
    for (const Vector3& p : straight) ASSERT_NEAR(p.x * p.x + p.y * p.y, 0.0f, 1e-12f);
    const std::vector<Vector3> half = maker.straighteningPoints(0.5f);
    EXPECT_NEAR(std::hypot(half[1].x, half[1].y), maker[1].r * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(half[1].z, maker[1].z);
}

// Each test gets a fresh hand at (0, 1, 0) and a rope that has already run one frame without a
// shot. The tests then fire a shot, step the world and read the state, the line's points and the
// material.
class RopeTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        hand = CreateObject("Hand")->transform();
        hand->SetPosition(Vector3(0, 1, 0));
        Engine::GameObject* go = CreateObject("Rope");
        line = go->AddComponent<Engine::LineRenderer>();
        // The line's points are in the rope's own space, with z along the rope. LineEnd therefore
        // has to transform them before they can be compared with world positions.
        line->SetUseWorldSpace(false);
        material = Engine::Material::Create("Unlit/Color");
        line->SetSharedMaterial(material);
        rope = go->AddComponent<Rope>();
        rope->HookPlaceholder = hand;
        // Lets the rope's start run before a test shoots. The last test covers a shot fired before
        // that.
        Step();
    }
    // Reads the material the test made and the line shares, so it sees what the rope writes for
    // drawing: 0 is hidden, 1 is fully extended.
    float Progress() const { return material->GetFloat("_Progress"); }
    // The line's far end in the world.
    Vector3 LineEnd() const { return rope->transform()->TransformPoint(line->GetPosition(line->positionCount() - 1)); }
    // Frames until the state leaves `from` (at most `limit`), in seconds.
    double TimeIn(State from, int limit = 100) {
        // Returns 0 if the state has already been left. The limit keeps a stuck stage from hanging
        // the test; the long time returned then fails EndsAfter.
        int frames = 0;
        while (rope->state == from && frames < limit) {
            Step();
            ++frames;
        }
        return frames * kStep;
    }

    Engine::Transform* hand = nullptr;
    Engine::LineRenderer* line = nullptr;
    std::shared_ptr<Engine::Material> material;
    Rope* rope = nullptr;
};

TEST_F(RopeTest, AtStartItIsHidden) {
    EXPECT_EQ(rope->state, State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
    EXPECT_EQ(rope->mat, material) << "the line's shared material";
}

TEST_F(RopeTest, AShotAtAFixedPointExtendsStraightensAndHangsUntilReleased) {
    // The hand is at (0, 1, 0), so the hook is 10 m up and 10 m ahead, about 14.14 m away. That is
    // under 20 m, so the helix runs the whole way.
    const Vector3 hook(0, 11, 10);
    rope->ShootTarget(hook, 0.3f, 0.2f, true);
    EXPECT_TRUE(rope->RopeEnabled());
    EXPECT_EQ(rope->state, State::increasing);
    EXPECT_EQ(line->positionCount(), 143) << "a helix of 14.1 m: 141 steps and its two ends";
    EXPECT_TRUE(Near(rope->transform()->forward(), (hook - hand->position()).normalized()));

    RunFor(0.1);
    EXPECT_NEAR(Progress(), 1.0f / 3.0f, 1e-3f) << "a third of the 0.3 s extension";
    // Counts from the shot: the 0.1 s already run plus the frames still spent extending.
    const double extended = 0.1 + TimeIn(State::increasing);
    EXPECT_TRUE(EndsAfter(extended, 0.3));
    EXPECT_FLOAT_EQ(Progress(), 1.0f);
    EXPECT_EQ(rope->state, State::straightening);
    RunFor(0.1);
    // Halfway through the 0.2 s stage t is near 0.5. The wide bounds allow for a frame more or
    // less, yet make sure the check below sees a helix partly flattened.
    ASSERT_GT(rope->t, 0.3f);
    ASSERT_LT(rope->t, 0.8f);
    EXPECT_NEAR(std::hypot(line->GetPosition(1).x, line->GetPosition(1).y), rope->maker->at(1).r * (1.0f - rope->t), 1e-5f)
        << "flattening";
    // Attached 0.5 s after the shot.
    EXPECT_TRUE(EndsAfter(extended + 0.1 + TimeIn(State::straightening), 0.5));
    EXPECT_EQ(rope->state, State::decreasing);
    // A straight rope needs no more than its two ends, so the helix points are dropped.
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(line->GetPosition(0).Equals(Vector3::zero));

    // Hanging: from the hand, wherever it goes, to the hook point.
    hand->SetPosition(Vector3(3, 2, 1));
    // The rope takes up the hand's new place during a frame, not when the hand is moved.
    Step();
    EXPECT_TRUE(rope->transform()->position().Equals(hand->position()));
    EXPECT_LT(Vector3::Distance(LineEnd(), hook), 1e-4f);

    rope->Decrease();
    EXPECT_EQ(rope->state, State::dragDecreasing);
    RunFor(0.04);
    // 0.04 s of 0.1 s is gone, so 1 - 0.4 is left.
    EXPECT_NEAR(Progress(), 0.6f, 1e-3f) << "retracting over 0.1 s";
    EXPECT_TRUE(EndsAfter(0.04 + TimeIn(State::dragDecreasing), 0.1));
    EXPECT_EQ(rope->state, State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
    EXPECT_FLOAT_EQ(Progress(), 0.0f);
}

TEST_F(RopeTest, AMovingHookPointCarriesTheRopesEnd) {
    Engine::Transform* car = CreateObject("Car")->transform();
    car->SetPosition(Vector3(5, 0, 5));
    rope->ShootMovingTarget(car, Vector3(0, 1, 0), 0.1f, 0.1f, false);
    // The hook point is the car's position plus the offset, (5, 1, 5), about 7.07 m from the hand.
    // In the rope's own space that distance is the z of the last point.
    EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).z, Vector3::Distance(hand->position(), Vector3(5, 1, 5)), 1e-4f);
    // Longer than the two 0.1 s stages together, even if each ends a frame late.
    RunFor(0.3);
    ASSERT_EQ(rope->state, State::decreasing);
    car->SetPosition(Vector3(-4, 0, 8));
    Step();
    // The car alone moved, so the rope has to work the hook point out again each frame: (-4, 0, 8)
    // + (0, 1, 0).
    EXPECT_LT(Vector3::Distance(LineEnd(), Vector3(-4, 1, 8)), 1e-4f);
    EXPECT_TRUE(rope->target().Equals({-4, 1, 8}));
}

TEST_F(RopeTest, AFailedShotKeepsItsWorldDirectionAndIsGoneOnceStraight) {
    // A failed shot has a direction and a length instead of a hook point. 15 m gives 150 steps, so
    // 151 helix points and the end.
    rope->ShootFail(Vector3(1, 0, 0), 15.0f, 0.3f, 0.2f, false);
    EXPECT_TRUE(rope->failShoot);
    EXPECT_EQ(line->positionCount(), 152) << "a 15 m helix";
    // Moved in mid-flight: the end has to shift along with the hand, to (15, 4, -3), instead of
    // staying where the shot was aimed.
    hand->SetPosition(Vector3(0, 4, -3));
    RunFor(0.2);
    EXPECT_TRUE(rope->transform()->position().Equals(hand->position()));
    EXPECT_TRUE(Near(rope->transform()->forward(), Vector3(1, 0, 0))) << "still along the shot";
    EXPECT_TRUE(Near(rope->target(), hand->position() + Vector3(15, 0, 0)));
    EXPECT_TRUE(EndsAfter(0.2 + TimeIn(State::increasing) + TimeIn(State::straightening), 0.5));
    EXPECT_EQ(rope->state, State::dragDecreasing) << "not attached";
    Step();
    EXPECT_EQ(rope->state, State::disabled) << "the retraction's time ran from the shot";
    EXPECT_FALSE(rope->RopeEnabled());
}

TEST_F(RopeTest, ShotsThatDoNothing) {
    // The limit of 1 m itself still counts as too near. The target lies straight along z from the
    // hand, so the distance carries no rounding that could tip it over the limit.
    for (float distance : {0.8f, 1.0f}) {
        rope->ShootTarget(hand->position() + Vector3(0, 0, distance), 0.3f, 0.2f, false);
        EXPECT_EQ(rope->state, State::disabled) << distance << " m";
        EXPECT_FALSE(rope->RopeEnabled());
        // A frame later the rope is still hidden, so the shot was dropped and not merely put off.
        Step();
        EXPECT_FALSE(rope->RopeEnabled());
    }
    rope->ShootMovingTarget(nullptr, Vector3::zero, 0.3f, 0.2f, false);
    EXPECT_EQ(rope->state, State::disabled) << "no object to hook";
}

TEST_F(RopeTest, StagesWithoutTimeEndAtOnceAndDisableHidesAtAnyStage) {
    rope->ShootTarget(Vector3(0, 1, 10), 0.0f, 0.0f, false);
    Step(2);
    EXPECT_EQ(rope->state, State::decreasing) << "no stuck stage";
    // The share of a stage that lasts 0 s would be 0 / 0, and a NaN would then go on to the
    // material.
    EXPECT_FALSE(std::isnan(Progress()));
    // The first round shoots while the rope still hangs from the shot above, the later ones after
    // Disable, so a new shot has to work from both.
    for (State stage : {State::increasing, State::straightening, State::decreasing, State::dragDecreasing}) {
        rope->ShootTarget(Vector3(0, 1, 10), 0.1f, 0.1f, false);
        // A rope that holds does not retract by itself, so waiting would not reach this stage.
        if (stage == State::dragDecreasing) {
            RunFor(0.2);
            rope->Decrease();
        } else {
            // For the first stage no frame is run, as the shot itself sets it. The bound of 20
            // frames ends the wait if a stage is skipped, and the assertion below then fails.
            for (int i = 0; i < 20 && rope->state != stage; ++i) Step();
        }
        ASSERT_EQ(rope->state, stage);
        rope->Disable();
        EXPECT_EQ(rope->state, State::disabled);
        EXPECT_FALSE(rope->RopeEnabled());
        Step();
        EXPECT_FALSE(rope->RopeEnabled());
    }
}

TEST_F(RopeTest, AShotInTheFrameTheRopeIsMadeIsNotUndoneByItsStart) {
    Engine::GameObject* go = CreateObject("SecondRope");
    auto* second = go->AddComponent<Engine::LineRenderer>();
    second->SetSharedMaterial(material);
    Rope* fresh = go->AddComponent<Rope>();
    fresh->HookPlaceholder = hand;
    // No frame has run since the component was added, so the rope's start comes after this shot,
    // in the Step below. Were it to hide the rope then, the shot would be lost.
    fresh->ShootTarget(Vector3(0, 1, 8), 0.3f, 0.2f, false);
    Step();
    EXPECT_EQ(fresh->state, State::increasing);
    EXPECT_TRUE(fresh->RopeEnabled());
}
