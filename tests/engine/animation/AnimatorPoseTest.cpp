// Poses on real bones: layer masks, clip events, root motion, IK on the humanoid rig, field curves,
// and the legacy single-clip player.
#include "AnimationTestWorld.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <cmath>
#include <string>
#include <vector>

namespace AnimationTest {
namespace {

// Each test builds clips and a controller in code, gives them to an Animator, steps frames of a
// chosen length and then reads bone transforms, root movement or recorded calls. The small
// Behaviours between the tests receive the animator's callbacks and clip events, so a test puts
// them on the same GameObject as the player. The rigged tests go through HumanoidRig, while the
// others pose a single child called Marker.
class Poses : public World {};

// Turns about the same axis simply add and subtract, so the blend halfway between Yaw(10) and
// Yaw(80) is Yaw(45).
Quaternion Yaw(float degrees) { return Quaternion::Euler(0.0f, degrees, 0.0f); }

// Both layers key the same arm and leg. The arm must show the upper layer's 80 degrees, while the
// leg, switched off in that layer's mask, must keep the base layer's 20.
TEST_F(Poses, LayerMaskKeepsUnmaskedBones) {
    auto base = std::make_shared<AnimationClip>("base");
    // Both keys hold the same rotation, so the expected pose does not depend on how far the clip
    // has played.
    base->SetRotationKeys(BoneTarget::Human(HumanBodyBones::LeftUpperArm), {{0, Yaw(10)}, {1, Yaw(10)}});
    base->SetRotationKeys(BoneTarget::Human(HumanBodyBones::LeftUpperLeg), {{0, Yaw(20)}, {1, Yaw(20)}});
    auto wave = std::make_shared<AnimationClip>("wave");
    wave->SetRotationKeys(BoneTarget::Human(HumanBodyBones::LeftUpperArm), {{0, Yaw(80)}, {1, Yaw(80)}});
    wave->SetRotationKeys(BoneTarget::Human(HumanBodyBones::LeftUpperLeg), {{0, Yaw(70)}, {1, Yaw(70)}});
    auto c = std::make_shared<AnimatorController>("Masked");
    c->AddLayer("Base Layer").AddState("Idle", base);
    auto& upper = c->AddLayer("Arms");
    // At full weight the second layer replaces the base layer wherever its mask lets it, so the
    // arm reads 80 and not a mix with 10.
    upper.defaultWeight = 1.0f;
    auto mask = std::make_shared<AvatarMask>();
    mask->SetHumanoidBodyPartActive(AvatarMaskBodyPart::LeftLeg, false);
    upper.avatarMask = mask;
    upper.AddState("Wave", wave);

    GameObject* go = GameObject::Create("Hero");
    // The bones have to exist as child objects before the avatar can lead from a human bone id to
    // a Transform.
    HumanoidRig::Build(*go);
    Animator* a = go->AddComponent<Animator>();
    a->SetAvatar(HumanoidRig::StandardAvatar());
    a->SetRuntimeAnimatorController(c);
    Frame(0.1f);
    Transform* arm = a->GetBoneTransform(HumanBodyBones::LeftUpperArm);
    Transform* leg = a->GetBoneTransform(HumanBodyBones::LeftUpperLeg);
    // The lines below dereference both pointers, so a missing bone has to end the test here.
    ASSERT_TRUE(arm && leg);
    EXPECT_EQ(arm->gameObject()->name(), "mixamorig:LeftArm");
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Yaw(80)), 0.0f, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(leg->localRotation(), Yaw(20)), 0.0f, 0.1f);  // masked off: base layer's
    // Half weight blends the arm between the layers: 10 + (80 - 10) * 0.5 = 45 degrees.
    a->SetLayerWeight(1, 0.5f);
    Frame(0.1f);
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Yaw(45)), 0.0f, 0.5f);
    a->SetLayerWeight(0, 0.0f);  // the first layer always plays fully
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
}

// Receives clip events and records them. Its three methods take a string, a float and nothing,
// which covers the ways an event value can be passed on or dropped.
struct Steps : Behaviour {
    ENGINE_COMPONENT(Steps)
public:
    std::vector<std::string> calls;
    std::vector<float> values;
    void Step(std::string foot) { calls.push_back(foot); }
    void Hit(float power) { values.push_back(power); }
    void Ping() { calls.push_back("ping"); }
    // Clip events find their method by name, so the strings registered here must match the
    // functionName of the events that the tests add.
    static void DeclareMessages(MessageTable& m) {
        m.Add("Step", &Steps::Step);
        m.Add("Hit", &Steps::Hit);
        m.Add("Ping", &Steps::Ping);
    }
};

// A one second loop with two events, added out of time order: the one at 0.5 s goes in before the
// one at 0 s.
std::shared_ptr<AnimationClip> EventClip() {
    auto clip = World::MarkerClip("walk", 0.0f, 1.0f, true);
    AnimationEvent e;
    e.time = 0.5f;
    e.functionName = "Step";
    // This choice decides which value field of the event reaches the method, so Step receives
    // "left" from stringParameter.
    e.parameter = AnimationEventParameter::String;
    e.stringParameter = "left";
    clip->AddEvent(e);
    AnimationEvent hit;
    hit.time = 0.0f;
    hit.functionName = "Hit";
    hit.parameter = AnimationEventParameter::Float;
    hit.floatParameter = 2.5f;
    clip->AddEvent(hit);
    return clip;
}

// The number of calls must follow from the time covered and not from the number of frames, so a
// frame that jumps over an event still fires it, once for each pass.
TEST_F(Poses, EventFiresOncePerLoopEvenWhenAFrameSkipsIt) {
    struct Case {
        const char* name;
        float dt;
        int frames;
        std::size_t steps;  // events at 0.5 s of a 1 s loop
    };
    // The single 2.2 s frame crosses 0.5 and 1.5 but not 2.5, so it owes two calls. The 0.7 s
    // frame crosses 0.5 without landing on it and owes one.
    const Case cases[] = {
        {"small frames", 0.1f, 24, 2},       // 2.4 s: passes 0.5 and 1.5
        {"frame lands on it", 0.25f, 2, 1},  // 0.5 exactly
        {"frame skips it", 0.7f, 1, 1},
        {"frame skips loops", 2.2f, 1, 2},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Time::SetMaximumDeltaTime(5.0f);  // let one frame be longer than a loop
        auto c = std::make_shared<AnimatorController>("Walk");
        c->AddLayer("Base Layer").AddState("Walk", EventClip());
        Animator* a = MakeAnimated(c);
        Steps* s = a->gameObject()->AddComponent<Steps>();
        Frames(tc.frames, tc.dt);
        // Hit writes to values and not to calls, so the event at 0 s does not add to this count.
        EXPECT_EQ(s->calls.size(), tc.steps);
        if (!s->calls.empty()) {
            EXPECT_EQ(s->calls[0], "left");
        }
        // The next check reads values[0], so an empty list has to stop the test first.
        ASSERT_FALSE(s->values.empty());
        EXPECT_FLOAT_EQ(s->values[0], 2.5f);  // the event at 0 s fires on the state's first frame
        // The cases share one world. Switching this figure off keeps it from playing on through
        // the frames of the next case.
        a->gameObject()->SetActive(false);
    }
}

// The event carries the integer 4 but Ping takes no argument, and the call must still arrive. The
// second half replays the clip with events switched off.
TEST_F(Poses, EventsReachMethodsThatIgnoreTheValue) {
    auto clip = MarkerClip("c", 0.0f, 1.0f);
    AnimationEvent e;
    e.time = 0.2f;
    e.functionName = "Ping";
    e.parameter = AnimationEventParameter::Int;
    e.intParameter = 4;
    clip->AddEvent(e);
    auto c = std::make_shared<AnimatorController>("C");
    c->AddLayer("Base Layer").AddState("S", clip);
    Animator* a = MakeAnimated(c);
    Steps* s = a->gameObject()->AddComponent<Steps>();
    // 5 * 0.1 = 0.5 s of play passes the event at 0.2 s once.
    Frames(5, 0.1f);
    ASSERT_EQ(s->calls.size(), 1u);
    EXPECT_EQ(s->calls[0], "ping");
    // Events go off before the restart, so the second run crosses 0.2 s again without a call and
    // the count stays at 1.
    a->SetFireEvents(false);
    a->Play("S", 0, 0.0f);
    Frames(5, 0.1f);
    EXPECT_EQ(s->calls.size(), 1u);
}

// The root moves evenly along +Z over a loop of exactly one second, so the distance in the last
// key is also the speed. With another clip length the two would differ.
std::shared_ptr<AnimationClip> WalkClip(float metresPerSecond) {
    auto clip = World::MarkerClip("walk", 0.0f, 1.0f, true);
    clip->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, metresPerSecond}}});
    return clip;
}

// 50 frames of 0.02 s make one second, so the body must have gone 1.4 m. That second ends on the
// loop point, which must not pull the body back to its start.
TEST_F(Poses, RootMotionMovesTheBodyAtTheClipsSpeed) {
    auto c = std::make_shared<AnimatorController>("Walker");
    c->AddLayer("Base Layer").AddState("Walk", WalkClip(1.4f));
    Animator* a = MakeAnimated(c);
    a->SetApplyRootMotion(true);
    // A quarter turn carries the clip's local +Z onto world +X, which shows that root motion
    // follows the figure's own facing.
    a->transform()->SetRotation(Yaw(90));  // walks along +X
    Frames(50, 0.02f);
    EXPECT_NEAR(a->transform()->position().x, 1.4f, 0.01f);
    EXPECT_NEAR(a->transform()->position().z, 0.0f, 0.01f);
    EXPECT_NEAR(a->velocity().x, 1.4f, 0.01f);
    // velocity is per second while deltaPosition covers one frame: 1.4 * 0.02 = 0.028 m.
    EXPECT_NEAR(a->deltaPosition().x, 1.4f * 0.02f, 1e-4f);
    // Off: the delta is still measured but nothing moves.
    a->SetApplyRootMotion(false);
    // If root motion were still applied, the ten frames after this would add 1.4 * 0.2 = 0.28 m.
    const Vector3 at = a->transform()->position();
    Frames(10, 0.02f);
    EXPECT_NEAR(Vector3::Distance(a->transform()->position(), at), 0.0f, 1e-5f);
}

// A figure whose clips stand still leaves its transform alone: no change reported, and under a turned, scaled
// parent no drift from writing back the same place frame after frame.
TEST_F(Poses, RootMotionThatStandsStillWritesNothing) {
    auto c = std::make_shared<AnimatorController>("Stander");
    c->AddLayer("Base Layer").AddState("Stand", MarkerClip("stand", 0.3f, 1.0f, true));
    Animator* a = MakeAnimated(c);
    a->SetApplyRootMotion(true);
    GameObject* parent = GameObject::Create("Platform");
    // The parent is turned about three axes and scaled unevenly, so taking a place to world space
    // and back generally changes its last digits. That makes a needless write visible in the local
    // values.
    parent->transform()->SetPositionAndRotation(Vector3(3.3f, 0.7f, -1.9f), Quaternion::Euler(13, 77, 5));
    parent->transform()->SetLocalScale(Vector3(1.3f, 0.9f, 1.1f));
    a->transform()->SetParent(parent->transform(), false);
    // The local place is set after parenting, so it is meant in the platform's space and is what
    // the later checks compare with.
    a->transform()->SetLocalPositionAndRotation(Vector3(0.37f, 0.11f, 2.9f), Quaternion::Euler(0, 31, 0));
    const Vector3 local = a->transform()->localPosition();
    const Quaternion turn = a->transform()->localRotation();
    // One frame runs before the flag is cleared, so changes made by the setup or the first pose
    // are not counted.
    Frame(0.02);
    a->transform()->SetHasChanged(false);
    Frames(200, 0.02);
    EXPECT_FALSE(a->transform()->hasChanged());
    // These comparisons are exact because a tolerance would hide a tiny drift that builds up over
    // the 200 frames.
    EXPECT_EQ(a->transform()->localPosition().x, local.x);
    EXPECT_EQ(a->transform()->localPosition().z, local.z);
    EXPECT_EQ(a->transform()->localRotation().y, turn.y);
    // The marker is still at the clip's 0.3, so the root stayed put while the clip was really
    // playing.
    EXPECT_NEAR(MarkerX(a), 0.3f, 1e-6f) << "still posed";
}

// Overriding OnAnimatorMove hands the root motion to this behaviour. It only adds up the deltas
// and leaves the transform alone, so a test can tell who received the movement.
struct MoveHandler : Behaviour {
    ENGINE_COMPONENT(MoveHandler)
public:
    Vector3 total;
    int calls = 0;
    void OnAnimatorMove() override {
        ++calls;
        auto* a = GetComponent<Animator>();
        // deltaPosition holds the movement of the current frame alone, so adding it once per call
        // gives the whole distance.
        total += a->deltaPosition();
    }
};

// 25 * 0.02 = 0.5 s at 2 m/s gives 1 m, which must turn up in the handler's total and not in the
// transform, although applying root motion is on.
TEST_F(Poses, ABehaviourThatTakesRootMotionGetsTheCallInstead) {
    auto c = std::make_shared<AnimatorController>("Walker");
    c->AddLayer("Base Layer").AddState("Walk", WalkClip(2.0f));
    Animator* a = MakeAnimated(c);
    a->SetApplyRootMotion(true);
    auto* h = a->gameObject()->AddComponent<MoveHandler>();
    Frames(25, 0.02f);
    EXPECT_EQ(h->calls, 25);
    EXPECT_NEAR(h->total.z, 1.0f, 0.01f);
    EXPECT_NEAR(a->transform()->position().z, 0.0f, 1e-6f);  // the handler did not move it
}

// Root keys changed while a clip plays move the figure by the new keys from the next frame on.
TEST_F(Poses, RootKeysChangedWhileAClipPlaysMoveByTheNewKeys) {
    // The pointer is kept so that the test can later change the very clip that the controller is
    // playing.
    auto walk = WalkClip(2.0f);
    auto c = std::make_shared<AnimatorController>("Walker");
    c->AddLayer("Base Layer").AddState("Walk", walk);
    Animator* a = MakeAnimated(c);
    a->SetApplyRootMotion(true);
    Frames(10, 0.02f);
    const float walked = a->transform()->position().z;
    EXPECT_NEAR(walked, 0.4f, 0.01f);
    // The clip stands at 0.2 s here, where the old keys put the root at 0.4 and the new ones at
    // 0.8. That gap must not be applied as movement: the next frame adds 4 * 0.02 = 0.08, not
    // 0.48.
    walk->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 4.0f}}});
    Frame(0.02f);
    EXPECT_NEAR(a->transform()->position().z - walked, 0.08f, 1e-3f) << "one frame at the new speed";
    Frames(9, 0.02f);
    // With the frame above this makes ten frames at the new speed: 10 * 0.08 = 0.8 m.
    EXPECT_NEAR(a->transform()->position().z - walked, 0.8f, 0.01f);
}

// An uneven stride: most of the way in its first 0.3 s.
std::shared_ptr<AnimationClip> StrideClip(const std::string& name) {
    auto clip = World::MarkerClip(name, 0.0f, 1.0f, true);
    // The root covers 1 m in the first 0.3 s and only 0.5 m in the remaining 0.7 s. Unlike an even
    // walk, this shows when a frame that spans the loop end is measured over the wrong part of the
    // clip.
    clip->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {0.3f, {0, 0, 1.0f}}, {1.0f, {0, 0, 1.5f}}});
    return clip;
}

// How far the stride has carried the root after t seconds of it played from its start.
float StrideAlong(float t) {
    // floor rounds towards minus infinity, so f stays within 0 to 1 for a negative t as well.
    const float cycles = std::floor(t), f = t - cycles;
    // For t = 3.37, three whole strides give 4.5, the fast part adds 1 and the remaining 0.07 s
    // adds 0.07 / 0.7 * 0.5 = 0.05, which makes 5.55.
    return cycles * 1.5f + (f < 0.3f ? f / 0.3f : 1.0f + (f - 0.3f) / 0.7f * 0.5f);
}

// Both states take their speed from one parameter, so a test can turn playback round with a single
// write. Passing the same pointer twice puts one clip in both states.
std::shared_ptr<AnimatorController> TwoStrideStates(std::shared_ptr<AnimationClip> a, std::shared_ptr<AnimationClip> b) {
    auto c = std::make_shared<AnimatorController>("Strider");
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("A", std::move(a)).speedParameter = "Speed";
    layer.AddState("B", std::move(b)).speedParameter = "Speed";
    return c;
}

// Root motion adds up the same however the frames fall: across loop ends that no frame lands on, played
// backwards, and with one clip playing in two states at once during a cross-fade (as two copies of it would).
TEST_F(Poses, RootMotionAddsUpAcrossLoopEndsBackwardsAndOneClipInTwoStates) {
    auto stride = StrideClip("stride");
    Animator* shared = MakeAnimated(TwoStrideStates(stride, stride), "Shared");
    // This figure plays a separate clip in each state and serves as the reference that the shared
    // clip is compared with.
    Animator* copies = MakeAnimated(TwoStrideStates(StrideClip("stride"), StrideClip("stride copy")), "Copies");
    for (Animator* a : {shared, copies}) {
        a->SetApplyRootMotion(true);
        a->SetFloat("Speed", 1.0f);
    }
    Frames(100, 0.0337);  // three loop ends, none on a frame
    EXPECT_NEAR(shared->transform()->position().z, StrideAlong(3.37f), 2e-3f);
    for (Animator* a : {shared, copies}) a->SetFloat("Speed", -1.0f);
    // 50 * 0.0337 = 1.685 s backwards leads from 3.37 s to 1.685 s, over the loop ends at 3 and 2.
    // The root must come back to 1.5 + 1 + 0.275 = 2.775 m.
    Frames(50, 0.0337);
    EXPECT_NEAR(shared->transform()->position().z, StrideAlong(3.37f - 1.685f), 2e-3f) << "walked back";
    for (Animator* a : {shared, copies}) {
        a->SetFloat("Speed", 1.0f);
        // The fade starts B at 0.6 while A is near 0.685, so the shared clip is read at two places
        // in every frame of the fade. One remembered root position per clip would mix the two up.
        a->CrossFade("B", 0.5f, 0, 0.6f);
    }
    // Comparing after every frame names the first one where the two figures part, and the assert
    // stops there.
    for (int i = 0; i < 60; ++i) {
        Frame(0.0337);
        ASSERT_NEAR(shared->transform()->position().z, copies->transform()->position().z, 1e-4f) << "frame " << i;
    }
    // The 60 frames last about 2.02 s, or two strides of 1.5 m and a little more. The bound of 2 m
    // rules out two figures that agree only because both stand still.
    EXPECT_GT(shared->transform()->position().z, StrideAlong(1.685f) + 2.0f);
}

// Each stretch of ten frames is worth 2 * 0.2 = 0.4 m. The transform takes the first and third and
// the handler the second, so a handler has to be noticed while the animator is already running.
TEST_F(Poses, AHandlerAddedOrRemovedLaterTakesOrGivesBackTheRootMotion) {
    auto c = std::make_shared<AnimatorController>("Walker");
    c->AddLayer("Base Layer").AddState("Walk", WalkClip(2.0f));
    Animator* a = MakeAnimated(c);
    a->SetApplyRootMotion(true);
    Frames(10, 0.02f);
    const float walked = a->transform()->position().z;
    EXPECT_NEAR(walked, 0.4f, 0.01f);

    auto* h = a->gameObject()->AddComponent<MoveHandler>();
    Frames(10, 0.02f);
    EXPECT_EQ(h->calls, 10);
    EXPECT_NEAR(a->transform()->position().z, walked, 1e-6f) << "the handler took it";

    // The handler has to be gone before the next frame for all ten frames to move the transform
    // again.
    Object::DestroyImmediate(h);
    Frames(10, 0.02f);
    EXPECT_NEAR(a->transform()->position().z, walked + 0.4f, 0.01f) << "the transform takes it again";
}

// Asks for the right hand to be at target, with a hint for the elbow if wanted. Goals last for one
// IK call, so they are set again in each callback and not once at the start.
struct HandGoal : Behaviour {
    ENGINE_COMPONENT(HandGoal)
public:
    Vector3 target;
    Vector3 hint;
    bool useHint = false;
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        a->SetIKPosition(AvatarIKGoal::RightHand, target);
        if (useHint) {
            a->SetIKHintPositionWeight(AvatarIKHint::RightElbow, 1.0f);
            a->SetIKHintPosition(AvatarIKHint::RightElbow, hint);
        }
    }
};

// Builds a figure whose poses IK can change. Its clip keys only the hips, at no rotation, so the
// arms, legs and head start from the rig's rest pose and any change in them comes from IK.
Animator* MakeHumanoid(World&) {
    auto idle = std::make_shared<AnimationClip>("idle");
    idle->SetRotationKeys(BoneTarget::Human(HumanBodyBones::Hips), {{0, Quaternion::identity}, {1, Quaternion::identity}});
    auto c = std::make_shared<AnimatorController>("Humanoid");
    c->AddLayer("Base Layer").AddState("Idle", idle);
    // The goal behaviours in these tests do their work in OnAnimatorIK, which belongs to this
    // layer's IK pass.
    c->layers()[0].iKPass = true;
    GameObject* go = GameObject::Create("Hero");
    Animator* a = go->AddComponent<Animator>();
    // Here the rig is built after the Animator was added and SetAvatar is not called, so the check
    // below also shows that the animator has an avatar by then.
    HumanoidRig::Build(*go);
    EXPECT_TRUE(a->avatar() && a->avatar()->isValid());
    a->SetRuntimeAnimatorController(c);
    return a;
}

// The arm measures 0.28 m to the elbow and 0.54 m to the hand. The three targets lie about 0.41 to
// 0.44 m from the shoulder, so the arm has to bend to meet them.
TEST_F(Poses, HandGoalWithinReachIsReached) {
    Animator* a = MakeHumanoid(*this);
    auto* goal = a->gameObject()->AddComponent<HandGoal>();
    Transform* shoulder = a->GetBoneTransform(HumanBodyBones::RightUpperArm);
    // Solving the arm turns it about the shoulder without moving the shoulder, so this one reading
    // serves for all the targets.
    const Vector3 s = shoulder->position();
    const Vector3 targets[] = {s + Vector3(0.3f, -0.2f, 0.25f), s + Vector3(0.0f, -0.4f, 0.1f),
                               s + Vector3(0.1f, 0.3f, 0.3f)};
    for (const Vector3& t : targets) {
        goal->target = t;
        Frame(0.02f);
        EXPECT_LT(Vector3::Distance(a->GetBoneTransform(HumanBodyBones::RightHand)->position(), t), 0.01f);
        // The bones keep their lengths.
        EXPECT_NEAR(Vector3::Distance(s, a->GetBoneTransform(HumanBodyBones::RightLowerArm)->position()), 0.28f, 1e-3f);
    }
    // A hint decides which way the elbow bends.
    goal->target = s + Vector3(0.0f, 0.0f, 0.35f);
    // At 0.35 m the target is nearer than the arm is long, so the elbow may lie anywhere on a
    // circle about the line from shoulder to hand. The circle's radius is about 0.2 m, well beyond
    // the 0.05 m that the checks ask for.
    goal->useHint = true;
    goal->hint = s + Vector3(0.2f, -1.0f, 0.2f);
    Frame(0.02f);
    EXPECT_LT(a->GetBoneTransform(HumanBodyBones::RightLowerArm)->position().y, s.y - 0.05f);
    // Only the height of the hint changes, so the elbow moving from below to above the shoulder is
    // the hint's doing.
    goal->hint = s + Vector3(0.2f, 1.0f, 0.2f);
    Frame(0.02f);
    EXPECT_GT(a->GetBoneTransform(HumanBodyBones::RightLowerArm)->position().y, s.y + 0.05f);
}

// The target is about 2.45 m away and the arm only 0.54 m long. Elbow and hand must lie on the
// straight line towards it at their normal distances, without the bones being stretched.
TEST_F(Poses, UnreachableHandGoalStretchesStraightTowardsIt) {
    Animator* a = MakeHumanoid(*this);
    auto* goal = a->gameObject()->AddComponent<HandGoal>();
    const Vector3 s = a->GetBoneTransform(HumanBodyBones::RightUpperArm)->position();
    goal->target = s + Vector3(1.0f, 1.0f, 2.0f);
    Frame(0.02f);
    const Vector3 dir = (goal->target - s).normalized();
    const Vector3 elbow = a->GetBoneTransform(HumanBodyBones::RightLowerArm)->position();
    const Vector3 hand = a->GetBoneTransform(HumanBodyBones::RightHand)->position();
    EXPECT_LT(Vector3::Distance(elbow, s + dir * 0.28f), 0.005f);
    EXPECT_LT(Vector3::Distance(hand, s + dir * 0.54f), 0.005f);
}

// Gives the foot a position without a rotation and the hand a rotation without a position, so each
// kind of goal has to work without the other.
struct FootAndHandRotation : Behaviour {
    ENGINE_COMPONENT(FootAndHandRotation)
public:
    Vector3 foot;
    Quaternion hand;
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        a->SetIKPosition(AvatarIKGoal::LeftFoot, foot);
        a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
        a->SetIKRotation(AvatarIKGoal::LeftHand, hand);
        a->SetIKRotationWeight(AvatarIKGoal::LeftHand, 1.0f);
    }
};

TEST_F(Poses, FootGoalAndHandRotationGoal) {
    Animator* a = MakeHumanoid(*this);
    auto* ik = a->gameObject()->AddComponent<FootAndHandRotation>();
    Transform* foot = a->GetBoneTransform(HumanBodyBones::LeftFoot);
    // This is a copy and not a live view, so it still holds the animated place after IK has moved
    // the foot.
    const Vector3 rest = foot->position();
    ik->foot = rest + Vector3(0.0f, 0.3f, 0.2f);  // a raised step
    ik->hand = Quaternion::Euler(0.0f, 0.0f, 60.0f);
    Frame(0.02f);
    EXPECT_LT(Vector3::Distance(foot->position(), ik->foot), 0.01f);
    // The hand goal is compared with the world rotation, not with the rotation relative to the
    // forearm.
    EXPECT_LT(Quaternion::Angle(a->GetBoneTransform(HumanBodyBones::LeftHand)->rotation(), ik->hand), 0.1f);
    // The right side had no goal and keeps its pose.
    EXPECT_NEAR(Quaternion::Angle(a->GetBoneTransform(HumanBodyBones::RightFoot)->rotation(), Quaternion::identity), 0.0f, 0.01f);
    // Goals last one IK call: with the behaviour off, the foot returns to its animated place.
    ik->SetEnabled(false);
    Frame(0.02f);
    EXPECT_LT(Vector3::Distance(foot->position(), rest), 1e-4f);
    // With no goal set, the goal position reads as the foot's animated place and not as the last
    // goal.
    EXPECT_LT(Vector3::Distance(a->GetIKPosition(AvatarIKGoal::LeftFoot), rest), 1e-4f);
}

// A hook that returns true has taken the movement, so the transform must stay. 10 * 0.05 = 0.5 s
// at 1 m/s leaves 0.5 m in taken.
TEST_F(Poses, BodyHookTakesRootMotionForPhysicsBodies) {
    auto c = std::make_shared<AnimatorController>("Walker");
    c->AddLayer("Base Layer").AddState("Walk", WalkClip(1.0f));
    Animator* a = MakeAnimated(c);
    a->SetApplyRootMotion(true);
    Vector3 taken;
    AnimationSystem::Get().SetBodyMotionHook([&](Animator& who, const Vector3& dp, const Quaternion&) {
        // The hook is called with the animator concerned, so it answers false for animators other
        // than its own.
        if (&who != a) return false;
        taken += dp;
        return true;
    });
    Frames(10, 0.05f);
    EXPECT_NEAR(taken.z, 0.5f, 1e-3f);
    EXPECT_NEAR(a->transform()->position().z, 0.0f, 1e-6f);
}

struct Looker : Behaviour {
    ENGINE_COMPONENT(Looker)
public:
    Vector3 at;
    // At 0 the turn is free. At 0.5 it is held to half of the 180 degrees, which is 90.
    float clamp = 0.0f;
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        a->SetLookAtWeight(1.0f, 0.2f, 2.5f, 0.0f, clamp);
        a->SetLookAtPosition(at);
    }
};

// The first target is 45 degrees off and must be met within a degree. The second is 180 degrees
// off, and the clamp must stop the head at 90.
TEST_F(Poses, LookAtTurnsTheHeadAndRespectsTheClamp) {
    Animator* a = MakeHumanoid(*this);
    auto* look = a->gameObject()->AddComponent<Looker>();
    Transform* head = a->GetBoneTransform(HumanBodyBones::Head);
    Transform* spine = a->GetBoneTransform(HumanBodyBones::Spine);
    look->at = head->position() + Vector3(3.0f, 0.0f, 3.0f);  // 45° to the right
    Frame(0.02f);
    const Vector3 facing = head->rotation() * Vector3::forward;
    EXPECT_LT(Vector3::Angle(facing, look->at - head->position()), 1.0f);
    EXPECT_GT(Quaternion::Angle(spine->rotation(), Quaternion::identity), 0.5f);  // the body took a share
    look->at = head->position() + Vector3(0.0f, 0.0f, -3.0f);  // right behind
    look->clamp = 0.5f;
    Frame(0.02f);
    // The figure itself is never turned, so world forward is also the direction its body faces.
    EXPECT_NEAR(Vector3::Angle(head->rotation() * Vector3::forward, Vector3::forward), 90.0f, 1.5f);
}

// Plain fields for curves to write. One is a bool, so the test also covers turning a curve's
// number into true or false.
struct Door : Behaviour {
    ENGINE_COMPONENT(Door)
public:
    bool m_IsFullOpen = false;
    float openness = 0.0f;
};

TEST_F(Poses, ClipCurvesWriteRegisteredFields) {
    // A curve finds its field by these two strings, so they must match the ones given to SetCurve
    // below.
    AnimatedProperty::Register<Door>("Door", "m_IsFullOpen", &Door::m_IsFullOpen);
    AnimatedProperty::Register<Door>("Door", "openness", &Door::openness);
    auto clip = MarkerClip("open", 0.0f, 1.0f);
    // An empty path means the animated object itself, while "Marker" below names its child.
    clip->SetCurve("", "Door", "openness", {{0.0f, 0.0f}, {1.0f, 1.0f}});
    // The curve stays at 0 until 0.99 and then rises to 1, so the bool is still false at 0.3 s and
    // true once the clip has ended.
    clip->SetCurve("", "Door", "m_IsFullOpen", {{0.0f, 0.0f}, {0.99f, 0.0f}, {1.0f, 1.0f}});
    clip->SetCurve("Marker", "GameObject", "m_IsActive", {{0.0f, 1.0f}, {0.5f, 0.0f}});
    auto c = std::make_shared<AnimatorController>("Door");
    c->AddLayer("Base Layer").AddState("Open", clip);
    // The animator starts without a controller so that Door can be added before anything is bound.
    Animator* a = MakeAnimated(nullptr);
    Door* door = a->gameObject()->AddComponent<Door>();  // fields are found when the controller binds
    a->SetRuntimeAnimatorController(c);
    Frames(3, 0.1f);
    EXPECT_NEAR(door->openness, 0.3f, 1e-4f);
    EXPECT_FALSE(door->m_IsFullOpen);
    // These frames bring the time to 1.1 s, past the end of a clip that does not loop. The last
    // key values must hold: openness 1, and the marker switched off since 0.5 s.
    Frames(8, 0.1f);
    EXPECT_NEAR(door->openness, 1.0f, 1e-4f);
    EXPECT_TRUE(door->m_IsFullOpen);
    EXPECT_FALSE(Marker(a)->gameObject()->activeSelf());
}

TEST_F(Poses, HumanoidRigBonesAreRealChildObjects) {
    GameObject* go = GameObject::Create("Model");
    Transform* hips = HumanoidRig::Build(*go);
    EXPECT_EQ(hips->gameObject()->name(), "mixamorig:Hips");
    EXPECT_EQ(hips->parent(), go->transform());
    // Find follows the path one child at a time, so this also checks the order of the spine bones.
    EXPECT_NE(go->transform()->Find("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2"), nullptr);
    auto avatar = HumanoidRig::StandardAvatar();
    EXPECT_TRUE(avatar->isValid());
    EXPECT_EQ(avatar->GetHumanBoneName(static_cast<int>(HumanBodyBones::Chest)), "mixamorig:Spine1");
    // Feet on the ground, head near 1.7 m.
    Transform* foot = go->transform()->Find("mixamorig:Hips/mixamorig:LeftUpLeg/mixamorig:LeftLeg/mixamorig:LeftFoot/mixamorig:LeftToeBase");
    ASSERT_NE(foot, nullptr);
    EXPECT_NEAR(foot->position().y, 0.0f, 1e-4f);
    EXPECT_LT(foot->position().x, 0.0f);  // left is -X
    // Every segment sits on a bone with a positive size.
    for (const auto& seg : HumanoidRig::StandardSegments()) {
        ASSERT_GE(seg.bone, 0);
        EXPECT_GT(seg.size.x, 0.0f);
        EXPECT_GT(seg.size.y, 0.0f);
    }
    // Bones are found by id through the animator, also before it has a controller.
    Animator* a = go->AddComponent<Animator>();
    a->SetAvatar(avatar);
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Hips), hips);
    // A bone that the rig does not have gives null, so callers have to test the result.
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Jaw), nullptr);
}

TEST_F(Poses, RebindReturnsToTheDefaultStates) {
    auto c = std::make_shared<AnimatorController>("R");
    c->AddParameter("Go", AnimatorControllerParameterType::Bool);
    auto& layer = c->AddLayer("Base Layer");
    // With no duration the change to B is complete within the frame that sees Go.
    layer.AddState("A", MarkerClip("a", 0.0f)).AddTransition("B").AddCondition(AnimatorConditionMode::If, "Go").duration = 0;
    layer.AddState("B", MarkerClip("b", 1.0f));
    Animator* a = MakeAnimated(c);
    a->SetBool("Go", true);
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    a->Rebind();
    // Rebind has to clear the parameters as well. If Go stayed true, A would leave for B again in
    // the next frame.
    EXPECT_FALSE(a->GetBool("Go"));
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(Poses, CopiedAnimatorPlaysOnTheCopysBones) {
    auto c = std::make_shared<AnimatorController>("Walker");
    c->AddLayer("Base Layer").AddState("Walk", MarkerClip("w", 2.0f));
    Animator* a = MakeAnimated(c);
    Frame(0.1f);
    GameObject* copy = Object::Instantiate(a->gameObject());
    Animator* b = copy->GetComponent<Animator>();
    ASSERT_NE(b, nullptr);
    // The marker is moved away first, so the 2.0 below must have been written by the copy's own
    // animator and not copied along with the object.
    Marker(b)->SetLocalPosition(Vector3::zero);
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(b), 2.0f, 1e-5f);
    EXPECT_TRUE(b->isInitialized());
}

// The legacy player takes its clip directly, without a controller. The marker moves 3 units in 3
// s, so its x equals the seconds played.
TEST_F(Poses, LegacyAnimationPlaysOneClip) {
    GameObject* go = GameObject::Create("Countdown");
    GameObject::Create("Marker", go->transform());
    auto clip = std::make_shared<AnimationClip>("count");
    clip->SetPositionKeys(BoneTarget::Path("Marker"), {{0, {0, 0, 0}}, {3, {3, 0, 0}}});
    AnimationEvent e;
    e.time = 1.0f;
    e.functionName = "Ping";
    clip->AddEvent(e);
    // Steps sits beside the player, which delivers clip events to its own object just as the
    // Animator does.
    auto* s = go->AddComponent<Steps>();
    auto* anim = go->AddComponent<Animation>();
    anim->clip = clip;
    anim->Play();
    EXPECT_TRUE(anim->IsPlaying("count"));
    Frames(15, 0.1f);
    EXPECT_NEAR(go->transform()->Find("Marker")->localPosition().x, 1.5f, 1e-4f);
    EXPECT_EQ(s->calls.size(), 1u);
    // The total is now 3.5 s, beyond the 3 s clip. The player stops, but the marker stays where
    // the last key put it.
    Frames(20, 0.1f);
    EXPECT_FALSE(anim->isPlaying());  // a clip that does not loop ends
    EXPECT_NEAR(go->transform()->Find("Marker")->localPosition().x, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace AnimationTest
