// Foot placement on the humanoid rig: in a state that asks for it, a mix of clips puts each foot at the
// mix of where every clip alone puts it, layers and masks decide how much of it applies, the game's IK call
// still has the last word, and a foot on the ground stays where it stands while the mix changes under it (but
// not across a jump of the pose or a spell of culling).
#include "AnimationTestWorld.h"

#include "engine/animation/Avatar.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/BlendTree.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace AnimationTest {
namespace {

using B = HumanBodyBones;

// The standard rig's leg: hip joint below and beside the hips, two 0.42 m bones, the ankle 0.08 m up.
constexpr float kHipDrop = 0.05f, kBone = 0.42f, kAnkle = 0.08f;

Vector3 HipJoint(int side, float hipsY) { return {side == 0 ? -0.1f : 0.1f, hipsY - kHipDrop, 0.0f}; }

// Local rotations of thigh, shin and foot that put the ankle at `ankle` (model frame, hips upright at the
// origin's x/z) with the knee forward and the sole flat.
std::array<Quaternion, 3> LegTo(int side, float hipsY, const Vector3& ankle) {
    const Vector3 hip = HipJoint(side, hipsY);
    const Vector3 d = ankle - hip;
    const float reach = std::min(d.magnitude(), 2.0f * kBone - 1e-4f);
    const Vector3 dir = d.normalized();
    Vector3 bend = Vector3::forward - dir * Vector3::Dot(Vector3::forward, dir);
    bend = bend.normalized();
    const float half = reach * 0.5f;
    const Vector3 knee = hip + dir * half + bend * std::sqrt(kBone * kBone - half * half);
    const Quaternion thigh = Quaternion::FromToRotation(Vector3::down, knee - hip);
    const Quaternion shinWorld = Quaternion::FromToRotation(Vector3::down, ankle - knee);
    const Quaternion shin = Quaternion::Inverse(thigh) * shinWorld;
    return {thigh, shin, Quaternion::Inverse(shinWorld)};
}

struct Stance {
    float hipsY = 0.97f;
    Vector3 left{-0.1f, kAnkle, 0.0f};
    Vector3 right{0.1f, kAnkle, 0.0f};
};

void Key(AnimationClip& clip, const std::vector<std::pair<float, Stance>>& keys) {
    std::vector<Vector3Key> hips;
    std::vector<QuaternionKey> legs[6];
    for (const auto& [time, s] : keys) {
        hips.push_back({time, {0.0f, s.hipsY, 0.0f}});
        for (int side = 0; side < 2; ++side) {
            const auto q = LegTo(side, s.hipsY, side == 0 ? s.left : s.right);
            for (int j = 0; j < 3; ++j) legs[side * 3 + j].push_back({time, q[static_cast<std::size_t>(j)]});
        }
    }
    clip.SetPositionKeys(BoneTarget::Human(B::Hips), hips);
    const B bones[6] = {B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot, B::RightUpperLeg, B::RightLowerLeg, B::RightFoot};
    for (int i = 0; i < 6; ++i) clip.SetRotationKeys(BoneTarget::Human(bones[i]), legs[i]);
}

// A pose held for a second (looping).
std::shared_ptr<AnimationClip> Hold(const std::string& name, const Stance& s) {
    auto clip = std::make_shared<AnimationClip>(name);
    Key(*clip, {{0.0f, s}, {1.0f, s}});
    clip->SetIsLooping(true);
    return clip;
}

// Feet together, standing tall; one foot well ahead with the hips lowered; a deep crouch.
Stance Tall() { return {}; }
Stance Stride() { return {0.93f, {-0.1f, kAnkle, 0.3f}, {0.1f, kAnkle, -0.2f}}; }
Stance Crouch() { return {0.75f, {-0.1f, kAnkle, 0.05f}, {0.1f, kAnkle, 0.05f}}; }

// A 1-D tree over "Forward" with one child per clip at thresholds 0, 1, 2 …
std::shared_ptr<BlendTree> Tree(const std::vector<std::shared_ptr<AnimationClip>>& clips) {
    auto tree = std::make_shared<BlendTree>();
    tree->blendParameter = "Forward";
    for (std::size_t i = 0; i < clips.size(); ++i) tree->AddChild(clips[i], static_cast<float>(i));
    return tree;
}

std::shared_ptr<AnimatorController> OneState(std::shared_ptr<Motion> motion, bool footIK) {
    auto c = std::make_shared<AnimatorController>("Feet");
    c->AddParameter("Forward", AnimatorControllerParameterType::Float);
    c->AddLayer("Base Layer").AddState("Move", std::move(motion)).iKOnFeet = footIK;
    return c;
}

Animator* MakeFigure(std::shared_ptr<AnimatorController> c, float forward = 0.0f) {
    GameObject* go = GameObject::Create("Figure");
    Animator* a = go->AddComponent<Animator>();
    HumanoidRig::Build(*go);
    a->SetRuntimeAnimatorController(std::move(c));
    a->SetFloat("Forward", forward);
    return a;
}

Transform* Foot(Animator* a, int side) { return a->GetBoneTransform(side == 0 ? B::LeftFoot : B::RightFoot); }

class FootPlacementTest : public World {
protected:
    struct Feet {
        Vector3 position[2];
        Quaternion rotation[2];
    };
    // Where a new figure's feet are after its first frame.
    Feet FirstFrame(std::shared_ptr<AnimatorController> c, float forward,
                    const std::function<void(Animator*)>& setUp = nullptr) {
        Animator* a = MakeFigure(std::move(c), forward);
        if (setUp) setUp(a);
        Frame(1.0 / 60.0);
        Feet f;
        for (int s = 0; s < 2; ++s) {
            f.position[s] = Foot(a, s)->position();
            f.rotation[s] = Foot(a, s)->rotation();
        }
        Object::DestroyImmediate(a->gameObject());
        return f;
    }
};

TEST_F(FootPlacementTest, AMixPutsEachFootAtTheMixOfWhereEveryClipPutsIt) {
    const auto clips = std::vector{Hold("tall", Tall()), Hold("stride", Stride()), Hold("crouch", Crouch())};
    const auto placed = OneState(Tree(clips), true);
    const auto plain = OneState(Tree(clips), false);
    Feet alone[3];
    for (int i = 0; i < 3; ++i) alone[i] = FirstFrame(placed, static_cast<float>(i));
    // Each clip alone: placement changes nothing.
    for (int i = 0; i < 3; ++i) {
        const Feet p = FirstFrame(plain, static_cast<float>(i));
        for (int s = 0; s < 2; ++s) EXPECT_LT(Vector3::Distance(p.position[s], alone[i].position[s]), 1e-4f);
    }
    struct Case {
        float forward;
        int a, b;
        float w;  // of b
    };
    for (const Case& tc : {Case{0.5f, 0, 1, 0.5f}, Case{0.25f, 0, 1, 0.25f}, Case{1.5f, 1, 2, 0.5f}, Case{1.8f, 1, 2, 0.8f}}) {
        SCOPED_TRACE(testing::Message() << "Forward " << tc.forward);
        const Feet mixed = FirstFrame(placed, tc.forward);
        const Feet rotated = FirstFrame(plain, tc.forward);
        float apart = 0.0f;
        for (int s = 0; s < 2; ++s) {
            const Vector3 want = Vector3::Lerp(alone[tc.a].position[s], alone[tc.b].position[s], tc.w);
            EXPECT_LT(Vector3::Distance(mixed.position[s], want), 1e-3f);
            // Flat on the ground in every clip, flat in the mix.
            EXPECT_LT(Quaternion::Angle(mixed.rotation[s], Quaternion::identity), 0.5f);
            apart = std::max(apart, Vector3::Distance(rotated.position[s], want));
        }
        // Mixed joint angles alone miss it (the fault placement mends): straighter legs, feet off the ground.
        EXPECT_GT(apart, 0.01f);
    }
}

TEST_F(FootPlacementTest, LayersAndMasksDecideHowMuchOfThePlacementApplies) {
    const auto base = Tree({Hold("tall", Tall()), Hold("stride", Stride())});
    const auto crouch = Hold("crouch", Crouch());
    const Feet mix = FirstFrame(OneState(base, true), 0.5f);
    const Feet crouched = FirstFrame(OneState(crouch, true), 0.0f);
    auto upperBody = std::make_shared<AvatarMask>();
    for (auto part : {AvatarMaskBodyPart::LeftLeg, AvatarMaskBodyPart::RightLeg, AvatarMaskBodyPart::Root})
        upperBody->SetHumanoidBodyPartActive(part, false);
    auto noLeftFootIK = std::make_shared<AvatarMask>();
    noLeftFootIK->SetHumanoidBodyPartActive(AvatarMaskBodyPart::LeftFootIK, false);
    struct Case {
        const char* name;
        std::shared_ptr<AvatarMask> mask;
        AnimatorLayerBlendingMode mode;
        float weight;
        bool footIK;
        float crouchShare[2];  // how far each foot goes from the base mix towards the crouch's place
    };
    const Case cases[] = {
        {"upper-body layer", upperBody, AnimatorLayerBlendingMode::Override, 1.0f, false, {0.0f, 0.0f}},
        {"half a placed crouch", nullptr, AnimatorLayerBlendingMode::Override, 0.5f, true, {0.5f, 0.5f}},
        {"a placed crouch over all", nullptr, AnimatorLayerBlendingMode::Override, 1.0f, true, {1.0f, 1.0f}},
        {"an unplaced crouch over all", nullptr, AnimatorLayerBlendingMode::Override, 1.0f, false, {1.0f, 1.0f}},
        {"additive", nullptr, AnimatorLayerBlendingMode::Additive, 1.0f, false, {0.0f, 0.0f}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto c = OneState(base, true);
        auto& layer = c->AddLayer("Over");
        layer.avatarMask = tc.mask;
        layer.blendingMode = tc.mode;
        layer.defaultWeight = tc.weight;
        layer.AddState("Crouch", crouch).iKOnFeet = tc.footIK;
        const Feet f = FirstFrame(c, 0.5f);
        for (int s = 0; s < 2; ++s) {
            const Vector3 want = Vector3::Lerp(mix.position[s], crouched.position[s], tc.crouchShare[s]);
            EXPECT_LT(Vector3::Distance(f.position[s], want), 1e-3f) << "side " << s;
        }
    }
    // An additive layer over one clip alone: the feet still go where that clip puts them.
    {
        SCOPED_TRACE("additive over one clip");
        const Feet tall = FirstFrame(OneState(base, true), 0.0f);
        // Additive clips count from their first key: from standing tall into the crouch at once.
        auto sink = std::make_shared<AnimationClip>("sink");
        Key(*sink, {{0.0f, Tall()}, {0.01f, Crouch()}, {1.0f, Crouch()}});
        auto c = OneState(base, true);
        auto& layer = c->AddLayer("Over");
        layer.blendingMode = AnimatorLayerBlendingMode::Additive;
        layer.defaultWeight = 1.0f;
        layer.AddState("Sink", sink);
        const Feet f = FirstFrame(c, 0.0f);
        for (int s = 0; s < 2; ++s) EXPECT_LT(Vector3::Distance(f.position[s], tall.position[s]), 1e-3f);
    }
    // A mask without the left foot's IK: the left leg takes the layer's joint angles, the right one its goal.
    auto c = OneState(base, true);
    auto& layer = c->AddLayer("Over");
    layer.avatarMask = noLeftFootIK;
    layer.defaultWeight = 0.5f;
    layer.AddState("Crouch", crouch).iKOnFeet = true;
    const Feet f = FirstFrame(c, 0.5f);
    EXPECT_LT(Vector3::Distance(f.position[1], Vector3::Lerp(mix.position[1], crouched.position[1], 0.5f)), 1e-3f);
    EXPECT_GT(Vector3::Distance(f.position[0], Vector3::Lerp(mix.position[0], crouched.position[0], 0.5f)), 0.005f);
}

struct LeftFootGoal : Behaviour {
    ENGINE_COMPONENT(LeftFootGoal)
public:
    Vector3 goal;
    Vector3 seen;  // where the animator said the foot was when the call came
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        seen = a->GetIKPosition(AvatarIKGoal::LeftFoot);
        a->SetIKPosition(AvatarIKGoal::LeftFoot, goal);
        a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    }
};

TEST_F(FootPlacementTest, TheGamesIKCallComesAfterAndHasTheLastWord) {
    auto c = OneState(Tree({Hold("tall", Tall()), Hold("stride", Stride())}), true);
    const Feet mix = FirstFrame(c, 0.5f);
    c->layers()[0].iKPass = true;
    Animator* a = MakeFigure(c, 0.5f);
    auto* ik = a->gameObject()->AddComponent<LeftFootGoal>();
    ik->goal = mix.position[0] + Vector3(0.05f, 0.25f, 0.1f);  // a raised step
    Frame(1.0 / 60.0);
    EXPECT_LT(Vector3::Distance(ik->seen, mix.position[0]), 1e-3f);  // the call starts from the placed foot
    EXPECT_LT(Vector3::Distance(Foot(a, 0)->position(), ik->goal), 0.01f);
    EXPECT_LT(Vector3::Distance(Foot(a, 1)->position(), mix.position[1]), 1e-3f);
}

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The left foot steps ahead in the mix: standing, the same foot 0.15 m ahead, and that foot lifted there.
std::shared_ptr<AnimatorController> StepAhead(bool footIK) {
    const Stance front{0.93f, {-0.1f, kAnkle, 0.15f}, {0.1f, kAnkle, 0.0f}};
    Stance lifted = front;
    lifted.left.y += 0.1f;
    return OneState(Tree({Hold("stand", Stance{0.95f, {-0.1f, kAnkle, 0.0f}, {0.1f, kAnkle, 0.0f}}),
                          Hold("front", front), Hold("lifted", lifted)}),
                    footIK);
}

class Stepping : public FootPlacementTest {
protected:
    static constexpr double kDt = 1.0 / 60.0;
    // Eases "Forward" from its value to `to` over `seconds`; returns how far the left foot got from where it
    // stood (horizontally) at the farthest.
    float Ease(Animator* a, float to, double seconds, const Vector3& from) {
        const float start = a->GetFloat("Forward");
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        float farthest = 0.0f;
        for (int f = 1; f <= frames; ++f) {
            a->SetFloat("Forward", start + (to - start) * static_cast<float>(f) / static_cast<float>(frames));
            Frame(kDt);
            farthest = std::max(farthest, Flat(Foot(a, 0)->position(), from));
        }
        return farthest;
    }
};

TEST_F(Stepping, AFootOnTheGroundStaysWhereItStandsWhileTheMixChanges) {
    Animator* a = MakeFigure(StepAhead(true));
    Frames(10, kDt);
    const Vector3 stood = Foot(a, 0)->position();
    // Stepping the foot ahead in the mix while it is down leaves it where it stands (give or take the slow
    // creep back to its animated place).
    EXPECT_LT(Ease(a, 1.0f, 0.5, stood), 0.025f);
    // Lifted, it goes to where the mix has it, and comes down there.
    Ease(a, 2.0f, 0.2, stood);
    Frames(20, kDt);
    const Vector3 lifted = Foot(a, 0)->position();
    EXPECT_NEAR(lifted.z - stood.z, 0.15f, 0.005f);
    EXPECT_NEAR(lifted.y - stood.y, 0.1f, 0.005f);
    Ease(a, 1.0f, 0.2, stood);
    EXPECT_NEAR(Foot(a, 0)->position().z - stood.z, 0.15f, 0.005f);
    EXPECT_NEAR(Foot(a, 0)->position().y, stood.y, 0.002f);

    // Without placement the same change drags the foot along the ground.
    Animator* plain = MakeFigure(StepAhead(false));
    Frames(10, kDt);
    EXPECT_GT(Ease(plain, 1.0f, 0.5, Foot(plain, 0)->position()), 0.1f);
}

TEST_F(Stepping, APoseThatJumpsOrAnEvaluationWithoutIKLetsGoOfTheHolds) {
    struct Case {
        const char* name;
        std::function<void(Animator*)> between;
        bool held;
    };
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();  // looking down +Z at the figure
    const Case cases[] = {
        {"played from a new time", [](Animator* a) { a->Play("Move", 0, 0.0f); }, false},
        // Out of view with CullUpdateTransforms: states and root motion run, no pose and no IK.
        {"culled a while",
         [&](Animator* a) {
             a->SetCullingMode(AnimatorCullingMode::CullUpdateTransforms);
             camera->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
             Frames(3, kDt);
             camera->transform()->SetRotation(Quaternion::identity);
         },
         false},
        {"evaluated without IK", [](Animator* a) { a->EngineEvaluate(static_cast<float>(kDt)); a->EngineRootMotion(); },
         false},
        {"updated by no time", [](Animator* a) { a->Update(0.0f); }, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Animator* a = MakeFigure(StepAhead(true));
        a->transform()->SetPosition(Vector3(0.0f, 0.0f, 3.0f));
        CreatePrimitive(PrimitiveType::Cube)->transform()->SetParent(a->GetBoneTransform(B::Hips), false);
        Frames(10, kDt);
        const Vector3 stood = Foot(a, 0)->position();
        Ease(a, 1.0f, 0.3, stood);
        tc.between(a);
        Frames(2, kDt);  // the first may still be culled: what is seen is known after a frame is drawn
        EXPECT_NEAR(Foot(a, 0)->position().z - stood.z, tc.held ? 0.0f : 0.15f, tc.held ? 0.02f : 0.005f);
        Object::DestroyImmediate(a->gameObject());
    }
}

// Root motion of 1 m/s over half a second; the left foot either planted under it (moving back in the model's
// frame as the body passes over it) or carried along (a clip whose foot slides), the right one in the air.
std::shared_ptr<AnimationClip> Glide(bool planted) {
    auto clip = std::make_shared<AnimationClip>(planted ? "glide" : "skate");
    std::vector<std::pair<float, Stance>> keys;
    for (int k = 0; k <= 30; ++k) {
        const float t = static_cast<float>(k) / 60.0f;
        keys.push_back({t, Stance{0.93f, {-0.1f, kAnkle, planted ? 0.25f - t : 0.1f}, {0.1f, kAnkle + 0.15f, 0.0f}}});
    }
    Key(*clip, keys);
    clip->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 0.5f}}});
    return clip;
}

TEST_F(FootPlacementTest, HoldsLiveInTheAnimationsOwnFrame) {
    struct Case {
        const char* name;
        bool planted, rootMotion;
        float worldSpeed;  // of the left foot, along +Z
    };
    const Case cases[] = {
        {"planted, moved", true, true, 0.0f},
        // Root motion not applied: the body stays and the foot walks back under it as authored.
        {"planted, in place", true, false, -1.0f},
        // A clip whose planted foot slides along with the body: held where the clip's own motion leaves it,
        // so on the ground when the motion is applied and walking back under a body that stays.
        {"sliding, moved", false, true, 0.0f},
        {"sliding, in place", false, false, -1.0f},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Animator* a = MakeFigure(OneState(Glide(tc.planted), true));
        a->SetApplyRootMotion(tc.rootMotion);
        Frame(1.0 / 60.0);
        const Vector3 start = Foot(a, 0)->position();
        float fastest = 0.0f;
        Vector3 before = start;
        for (int f = 0; f < 12; ++f) {
            Frame(1.0 / 60.0);
            const Vector3 now = Foot(a, 0)->position();
            fastest = std::max(fastest, std::fabs((now.z - before.z) * 60.0f - tc.worldSpeed));
            before = now;
        }
        EXPECT_LT(fastest, 0.1f);
        EXPECT_NEAR((before.z - start.z) / 0.2f, tc.worldSpeed, 0.05f);
        Object::DestroyImmediate(a->gameObject());
    }
}

// A figure hidden in the middle of a pose (knees drawn up, an arm raised) and shown again binds anew: its
// feet still stand on the ground of its rest pose and the bones no clip keys go back to rest, not to the pose it
// was hidden in.
TEST_F(FootPlacementTest, AFigureHiddenInAPoseAndShownAgainKeepsItsRestPose) {
    Animator* a = MakeFigure(OneState(Hold("tall", Tall()), true));
    Frame(1.0 / 60.0);
    const float ankles = Foot(a, 0)->position().y;
    Transform* arm = a->GetBoneTransform(B::LeftUpperArm);
    const Quaternion armRest = arm->localRotation();
    // The pose it is hidden in.
    const B legs[2][3] = {{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot}, {B::RightUpperLeg, B::RightLowerLeg, B::RightFoot}};
    for (int side = 0; side < 2; ++side) {
        const auto tucked = LegTo(side, Tall().hipsY, {side == 0 ? -0.1f : 0.1f, 0.5f, 0.2f});
        for (int j = 0; j < 3; ++j) a->GetBoneTransform(legs[side][j])->SetLocalRotation(tucked[static_cast<std::size_t>(j)]);
    }
    arm->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 80.0f));
    a->gameObject()->SetActive(false);
    Frame(1.0 / 60.0);
    a->gameObject()->SetActive(true);
    Frames(3, 1.0 / 60.0);
    EXPECT_NEAR(Foot(a, 0)->position().y, ankles, 1e-3f) << "on the ground of the rest pose";
    EXPECT_LT(Quaternion::Angle(arm->localRotation(), armRest), 0.5f) << "the unkeyed arm at rest";
}

}  // namespace
}  // namespace AnimationTest
