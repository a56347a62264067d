// Animator culling: what runs while no renderer under the animator is inside a camera's view (the cameras cull
// without a window too, so these run headless).
#include "engine/animation/HumanoidRig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/engine/animation/AnimationTestWorld.h"

namespace AnimationTest {
namespace {

struct Footsteps : Behaviour {
    ENGINE_COMPONENT(Footsteps)
public:
    int steps = 0;
    int ikCalls = 0;
    void Step() { ++steps; }
    void OnAnimatorIK(int) override { ++ikCalls; }
    static void DeclareMessages(MessageTable& m) { m.Add("Step", &Footsteps::Step); }
};

class Culling : public World {
protected:
    void SetUp() override {
        World::SetUp();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();  // at the origin, looking down +Z
        camera->SetFarClipPlane(100);
        // A 1 s walking loop: the marker swings from x = 0 to 1, the root walks 1 m a second, a step at 0.5 s.
        auto clip = std::make_shared<AnimationClip>("walk");
        clip->SetPositionKeys(BoneTarget::Path("Marker"), {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}});
        clip->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 1}}});
        clip->SetIsLooping(true);
        AnimationEvent step;
        step.time = 0.5f;
        step.functionName = "Step";
        clip->AddEvent(step);
        controller = std::make_shared<AnimatorController>("Walker");
        auto& layer = controller->AddLayer("Base Layer");
        layer.iKPass = true;
        layer.AddState("Walk", clip);
    }

    // A humanoid walker whose body (a box on its marker bone) stands at `position`.
    Animator* Walker(const Vector3& position, AnimatorCullingMode mode) {
        Animator* a = MakeAnimated(controller, "Walker");
        HumanoidRig::Build(*a->gameObject());
        a->SetAvatar(HumanoidRig::StandardAvatar());
        a->transform()->SetPosition(position);
        GameObject* body = CreatePrimitive(PrimitiveType::Cube);
        body->transform()->SetParent(Marker(a), false);
        a->SetApplyRootMotion(true);
        a->SetCullingMode(mode);
        a->gameObject()->AddComponent<Footsteps>();
        return a;
    }

    Camera* camera = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(Culling, EachModeOnAndOffScreen) {
    struct Case {
        AnimatorCullingMode mode;
        bool onScreen;
        bool poses, moves, steps, ik;
    };
    const Case cases[] = {
        {AnimatorCullingMode::AlwaysAnimate, false, true, true, true, true},
        {AnimatorCullingMode::CullUpdateTransforms, true, true, true, true, true},
        {AnimatorCullingMode::CullUpdateTransforms, false, false, true, true, false},
        {AnimatorCullingMode::CullCompletely, true, true, true, true, true},
        {AnimatorCullingMode::CullCompletely, false, false, false, false, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(tc.mode) << (tc.onScreen ? " on" : " off")
                                          << " screen");
        const Vector3 start(0, 0, tc.onScreen ? 10.0f : -10.0f);
        Animator* a = Walker(start, tc.mode);
        Frames(40, 0.02);  // 0.8 s: past the step, the marker well away from 0
        EXPECT_EQ(MarkerX(a) > 0.5f, tc.poses) << "marker at " << MarkerX(a);
        EXPECT_EQ(a->transform()->position().z - start.z > 0.7f, tc.moves) << "walked to " << a->transform()->position().z;
        auto* feet = a->GetComponent<Footsteps>();
        EXPECT_EQ(feet->steps == 1, tc.steps) << feet->steps << " steps";
        EXPECT_EQ(feet->ikCalls > 0, tc.ik);
        EXPECT_EQ(a->culledLastFrame(), !tc.poses);
        Destroy(a->gameObject());
        Frame(0.0);
    }
}

TEST_F(Culling, RootMotionMovesACulledFigureIntoViewWhereItPosesAgain) {
    // Walking towards the camera's view from behind it: culled at first, posed once its body is seen.
    Animator* a = Walker(Vector3(0, 0, -2.0f), AnimatorCullingMode::CullUpdateTransforms);
    a->transform()->SetRotation(Quaternion::identity);
    camera->SetNearClipPlane(0.3f);
    Frames(25, 0.02);
    EXPECT_TRUE(a->culledLastFrame());
    EXPECT_EQ(MarkerX(a), 0.0f) << "no pose written while unseen";
    Frames(150, 0.02);  // 3 s more: 1 m a second brings it 1 m in front of the camera
    EXPECT_GT(a->transform()->position().z, 0.9f);
    EXPECT_FALSE(a->culledLastFrame());
    EXPECT_GT(MarkerX(a), 0.0f);
}

TEST_F(Culling, AnExplicitUpdatePosesWhateverTheCulling) {
    Animator* a = Walker(Vector3(0, 0, -10), AnimatorCullingMode::CullCompletely);
    Frames(5, 0.02);
    EXPECT_EQ(MarkerX(a), 0.0f);
    a->Update(0.5f);
    EXPECT_GT(MarkerX(a), 0.4f);
}

// The renderers under a figure change when it takes up or drops something; each change counts from the next
// frame (the render pass after it decides what is seen).
TEST_F(Culling, RenderersTakenUpOrDroppedCountFromTheNextFrame) {
    Animator* a = MakeAnimated(controller, "Bare");
    a->transform()->SetPosition(Vector3(0, 0, 10));
    a->SetCullingMode(AnimatorCullingMode::CullUpdateTransforms);
    Frames(40, 0.02);
    EXPECT_TRUE(a->culledLastFrame()) << "no renderer at all: never seen";

    GameObject* box = CreatePrimitive(PrimitiveType::Cube);
    box->transform()->SetPosition(Vector3(0, 0, 10));
    Frames(40, 0.02);
    EXPECT_TRUE(a->culledLastFrame()) << "a box beside the figure is not its own";
    box->transform()->SetParent(Marker(a), true);
    Frames(2, 0.02);
    EXPECT_FALSE(a->culledLastFrame()) << "taken up";

    box->transform()->SetParent(nullptr, true);  // dropped where it is, still in view
    Frames(2, 0.02);
    EXPECT_TRUE(a->culledLastFrame()) << "dropped";

    // A renderer added to a bone that was there all along.
    GameObject* bare = GameObject::Create("Bare bone", Marker(a));
    Frames(40, 0.02);
    bare->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
    bare->AddComponent<MeshRenderer>();
    Frames(2, 0.02);
    EXPECT_FALSE(a->culledLastFrame()) << "a renderer added to a bone";

    Object::DestroyImmediate(bare->GetComponent<MeshRenderer>());
    Frames(2, 0.02);
    EXPECT_TRUE(a->culledLastFrame()) << "its renderer taken off";
}

}  // namespace
}  // namespace AnimationTest
