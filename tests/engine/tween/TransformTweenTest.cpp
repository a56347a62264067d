// Tweens of transforms and materials, kills by target, and what happens when a target goes away.
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    // Measures the distance between the points, with the limit itself still passing, and prints
    // both vectors on failure, which a bare EXPECT_TRUE on a bool could not do.
    if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// Supplies the transforms that the tests tween. Steps are 0.02 s, so the common 0.2 s tween is
// halfway after Step(5) and done after Step(10).
class TransformTweenTest : public TestWorld {
protected:
    // The position is local to the parent: at (1, 0, 0) under a parent at x = 10 the object stands
    // at world x = 11. Without a parent, local and world position agree.
    Transform* Make(const char* name, const Vector3& at = Vector3::zero, Transform* parent = nullptr) {
        GameObject* go = CreateObject(name, parent ? parent->gameObject() : nullptr);
        go->transform()->SetLocalPosition(at);
        return go->transform();
    }
};

TEST_F(TransformTweenTest, MovesReachTheirEndInWorldOrLocalSpace) {
    Transform* parent = Make("parent", Vector3(10, 0, 0));
    Transform* a = Make("a", Vector3(1, 0, 0), parent);
    Transform* b = Make("b", Vector3(1, 0, 0), parent);
    Transform* c = Make("c");
    // Starts from the world position (11, 0, 0), so halfway to (0, 5, 0) is (5.5, 2.5, 0). The
    // same end given to DOLocalMove is offset by the parent and lands on (10, 5, 0).
    DOMove(a, Vector3(0, 5, 0), 0.2f).SetEase(Ease::Linear);
    DOLocalMove(b, Vector3(0, 5, 0), 0.2f).SetEase(Ease::Linear);
    DOMoveY(c, 3.0f, 0.2f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_TRUE(Near(a->position(), Vector3(5.5f, 2.5f, 0)));
    EXPECT_TRUE(Near(c->position(), Vector3(0, 1.5f, 0)));
    Step(5);
    EXPECT_TRUE(Near(a->position(), Vector3(0, 5, 0)));
    EXPECT_TRUE(Near(b->position(), Vector3(10, 5, 0)));
    EXPECT_TRUE(Near(c->position(), Vector3(0, 3, 0)));
}

TEST_F(TransformTweenTest, FastRotationTakesTheShortWayAndBeyond360DoesNot) {
    Transform* fast = Make("fast");
    Transform* full = Make("full");
    fast->SetEulerAngles(Vector3(0, 350, 0));
    // From 350 to 10 the short way is 20 degrees through 0, so half time shows 0; the long way
    // would show 180.
    DORotate(fast, Vector3(0, 10, 0), 0.2f).SetEase(Ease::Linear);
    // A turn of 360 ends in the orientation it started from, so a shortest-way blend would not
    // move at all. This mode goes through the whole angle and stands at 180 halfway.
    DORotate(full, Vector3(0, 360, 0), 0.2f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(5);
    // Rotations are compared by the angle between them because one orientation has many Euler
    // triples, such as 0 and 360 degrees.
    EXPECT_NEAR(Quaternion::Angle(fast->rotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(full->rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f);
    Step(5);
    EXPECT_NEAR(Quaternion::Angle(fast->rotation(), Quaternion::Euler(0, 10, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(full->rotation(), Quaternion::identity), 0.0f, 0.05f);
}

TEST_F(TransformTweenTest, AxisAddTurnsOnTopOfTheCurrentRotation) {
    Transform* t = Make("axe");
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    // The added turn is about the object's own axis, hence the product with the new rotation on
    // the right. Multiplying on the left would turn about the world axis and end elsewhere.
    DORotate(t, Vector3(90, 0, 0), 0.2f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Step(10);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)), 0.0f, 0.05f);
    // Endless incremental spin keeps turning.
    Transform* spin = Make("spin");
    // An incremental loop begins where the previous one ended, so three loops of 90 degrees add up
    // to 270 instead of snapping back to 0.
    DORotate(spin, Vector3(0, 90, 0), 0.1f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Step(15);  // 0.3 s: 270 degrees
    EXPECT_NEAR(Quaternion::Angle(spin->rotation(), Quaternion::Euler(0, 270, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweenTest, LookAtEndsFacingThePoint) {
    Transform* t = Make("fighter");
    Transform* flat = Make("turret");
    DOLookAt(t, Vector3(5, 5, 0), 0.2f);
    // The constraint leaves the height of the point out: the free transform tilts up to (1, 1, 0)
    // normalized, while this one stays level at (1, 0, 0).
    DOLookAt(flat, Vector3(5, 5, 0), 0.2f, AxisConstraint::Y);
    Step(10);
    EXPECT_TRUE(Near(t->forward(), Vector3(1, 1, 0).normalized()));
    EXPECT_TRUE(Near(flat->forward(), Vector3(1, 0, 0))) << "turns about Y only";
}

TEST_F(TransformTweenTest, ScaleLoopingBackAndForth) {
    Transform* button = Make("accept");
    button->SetLocalScale(Vector3(1, 1, 0));
    DOScale(button, Vector3(1.2f, 1.2f, 0.0f), 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 0.12 of 0.3 s is 40 % of the way back: 1.2 - 0.4 * 0.2 = 1.12. Nine more steps make 0.6 s,
    // one full round trip.
    Step(21);  // 0.42: 0.12 s into the way back
    EXPECT_TRUE(Near(button->localScale(), Vector3(1.12f, 1.12f, 0)));
    Step(9);
    EXPECT_TRUE(Near(button->localScale(), Vector3(1, 1, 0)));
}

TEST_F(TransformTweenTest, ShakesAndPunchesMoveAboutAndComeBack) {
    Transform* cam = Make("cam", Vector3(1, 2, 3));
    Transform* coin = Make("coin");
    DOShakePosition(cam, 0.5f, 0.5f);
    DOPunchScale(coin, Vector3(0.5f, 0.5f, 0.5f), 0.4f);
    float furthest = 0.0f;
    // 24 steps reach 0.48 s, just before the shake ends at 0.5, so the loop sees it while it is
    // moving.
    for (int i = 0; i < 24; ++i) {
        Step();
        furthest = std::max(furthest, (cam->localPosition() - Vector3(1, 2, 3)).magnitude());
        // If an axis may stray by up to 0.5, the offset can be as long as 0.5 * sqrt(3), about
        // 0.866.
        ASSERT_LE((cam->localPosition() - Vector3(1, 2, 3)).magnitude(), 0.5f * 1.7321f + 1e-3f);
    }
    EXPECT_GT(furthest, 0.1f);
    Step(2);
    EXPECT_TRUE(Near(cam->localPosition(), Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(coin->localScale(), Vector3(1, 1, 1)));
}

TEST_F(TransformTweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    bool aCompleted = false;
    DOMove(a, Vector3(1, 0, 0), 0.2f).OnComplete([&] { aCompleted = true; });
    DOScale(a, 2.0f, 0.2f);
    Tween other = DOMove(b, Vector3(1, 0, 0), 0.2f);
    Step(2);
    EXPECT_TRUE(DOTween::IsTweening(a));
    // Counts the tweens killed: the move and the scale of a. The tween of b runs on, finishes at
    // 0.2 s and is then killed by its own completion.
    EXPECT_EQ(DOKill(a), 2);
    const Vector3 stopped = a->position();
    Step(10);
    EXPECT_EQ(a->position(), stopped);
    EXPECT_FALSE(aCompleted);
    EXPECT_FALSE(DOTween::IsTweening(a));
    EXPECT_TRUE(Near(b->position(), Vector3(1, 0, 0)));
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TransformTweenTest, KillWithChildrenReachesEveryDescendantAndSequences) {
    // The debris of the landing shot: a parent whose children are all tweening.
    Transform* debris = Make("debris");
    Transform* piece1 = Make("piece1", Vector3::zero, debris);
    // A grandchild of debris, so the search has to go deeper than direct children.
    Transform* piece2 = Make("piece2", Vector3::zero, piece1);
    Transform* outside = Make("outside");
    DOMove(piece1, Vector3(0, 1, 0), 1.0f);
    Sequence s = DOTween::Sequence();
    s.Append(DOLocalMove(piece2, Vector3(0, 1, 0), 1.0f)).Append(DOScale(outside, 2.0f, 1.0f));
    Tween keep = DOMove(outside, Vector3(1, 1, 1), 1.0f);
    Step(5);
    // One is the move of piece1, the other the sequence that holds the move of piece2. The scale
    // of outside goes with that sequence, while the separate tween on the same transform stays.
    EXPECT_EQ(DOTween::KillWithChildren(debris), 2);
    EXPECT_FALSE(s.IsActive()) << "a sequence animating a child goes too";
    EXPECT_TRUE(keep.IsActive());
    const Vector3 p1 = piece1->position();
    Step(10);
    EXPECT_EQ(piece1->position(), p1);
}

TEST_F(TransformTweenTest, DestroyedTargetEndsTheTweenQuietly) {
    Transform* t = Make("doomed");
    bool called = false;
    Tween tw = DOMove(t, Vector3(5, 0, 0), 1.0f).OnComplete([&] { called = true; }).OnUpdate([&] {
        if (t->position().x > 1.0f) called = called || false;
    });
    Step(3);
    Destroy(t->gameObject());
    Step();
    EXPECT_FALSE(tw.IsActive()) << "reads inactive as soon as the target is gone";
    // Runs 1.2 s, past the moment at which the one-second tween would have completed.
    Step(60);
    EXPECT_FALSE(called);
}

TEST_F(TransformTweenTest, NullTargetsGiveAnEmptyHandle) {
    LogCapture log;
    // A null target still returns a handle, so the chained setters, Kill and Restart can be called
    // on it and do nothing.
    Tween t = DOMove(nullptr, Vector3::one, 1.0f).SetEase(Ease::InQuad).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    t.Restart();
    EXPECT_TRUE(log.Contains("DOMove was given no transform", LogLevel::Warning));
    EXPECT_EQ(DOKill(nullptr), 0);
    // The typed null pointer selects the material overload of DOFade, which also exists for
    // interface elements.
    EXPECT_FALSE(DOFade(std::shared_ptr<Material>{}, 0.0f, 1.0f).IsActive());
}

TEST_F(TransformTweenTest, MaterialFadeAndAMaterialNobodyKeeps) {
    auto mat = Material::Create("Standard");
    mat->SetColor(Color(1, 0, 0, 1));
    // Changes alpha and leaves the other channels alone. InExpo at half time is 2^-5, so alpha is
    // still about 0.969 there.
    DOFade(mat, 0.0f, 0.2f).SetEase(Ease::InExpo);
    DOFloat(mat, 4.0f, "_Glossiness", 0.2f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(mat->color().a, 1.0f - EaseCurve::Evaluate(Ease::InExpo, 0.5f), 1e-4f);
    EXPECT_FLOAT_EQ(mat->color().r, 1.0f);
    Step(5);
    EXPECT_FLOAT_EQ(mat->color().a, 0.0f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glossiness"), 4.0f);

    // The one shared_ptr here is a temporary that is gone at the end of the statement, so the next
    // step finds no material.
    Tween orphan = DOColor(Material::Create("Standard"), Color::green, 1.0f);
    Step();
    EXPECT_FALSE(orphan.IsActive()) << "the tween does not keep the material alive";
}

}  // namespace
