// Animator culling: what runs while no renderer under the animator is inside a camera's view (the cameras cull
// without a window too, so these run headless).
#include "engine/animation/AvatarMask.h"
#include "engine/animation/BlendTree.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/engine/animation/AnimationTestWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace AnimationTest {
namespace {

// Runs animated figures in and out of a camera's view and checks what culling stops and what
// carries on. The fixture sets up a camera and a one-clip walker, while a larger three-layer
// controller serves the test that plays a seen and an unseen figure side by side. Clip events and
// state callbacks land in small components on the figure, which the tests read back after stepping
// exact frames. Visibility is settled by the render pass after the animation update, so a change
// in what is seen shows in the animator a frame later.
struct Footsteps : Behaviour {
    ENGINE_COMPONENT(Footsteps)
public:
    int steps = 0;
    int ikCalls = 0;
    void Step() { ++steps; }
    void OnAnimatorIK(int) override { ++ikCalls; }
    // The string must match the functionName of the clip's event, since that name is what ties the
    // event to this method.
    static void DeclareMessages(MessageTable& m) { m.Add("Step", &Footsteps::Step); }
};

class Culling : public World {
protected:
    void SetUp() override {
        World::SetUp();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();  // at the origin, looking down +Z
        // The figures stand 10 m along Z, well inside this range, so whether they are in front of
        // or behind the camera decides what is seen.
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
        // Asks for the OnAnimatorIK calls that Footsteps counts; the ik column of the mode test
        // rests on it.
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
        // The false drops the old world place, so the box sits on the marker and follows the
        // figure. It is also the walker's renderer, without which the walker would count as never
        // seen.
        body->transform()->SetParent(Marker(a), false);
        a->SetApplyRootMotion(true);
        a->SetCullingMode(mode);
        a->gameObject()->AddComponent<Footsteps>();
        return a;
    }

    Camera* camera = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

// Plays the same 0.8 s walk for each row and compares the pose, root motion, clip event and IK
// calls with the flags in the table.
TEST_F(Culling, EachModeOnAndOffScreen) {
    struct Case {
        AnimatorCullingMode mode;
        bool onScreen;
        bool poses, moves, steps, ik;
    };
    // Flags are in the order poses, moves, steps, ik. Off screen, CullUpdateTransforms loses the
    // pose and IK but keeps root motion and events, while CullCompletely loses all four.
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
        // The camera looks down +Z from the origin, so z = 10 is in view and z = -10 is behind it.
        const Vector3 start(0, 0, tc.onScreen ? 10.0f : -10.0f);
        Animator* a = Walker(start, tc.mode);
        Frames(40, 0.02);  // 0.8 s: past the step, the marker well away from 0
        // Both sides are bools, so a false flag is checked as strictly as a true one. After 0.8 s
        // a posed marker is near x = 0.8 and an unposed one is still at 0.
        EXPECT_EQ(MarkerX(a) > 0.5f, tc.poses) << "marker at " << MarkerX(a);
        EXPECT_EQ(a->transform()->position().z - start.z > 0.7f, tc.moves) << "walked to " << a->transform()->position().z;
        auto* feet = a->GetComponent<Footsteps>();
        // The event lies at 0.5 s in a 1 s loop, so it is due once by 0.8 s and next at 1.5 s.
        // Running many more frames would break the count of one.
        EXPECT_EQ(feet->steps == 1, tc.steps) << feet->steps << " steps";
        EXPECT_EQ(feet->ikCalls > 0, tc.ik);
        EXPECT_EQ(a->culledLastFrame(), !tc.poses);
        Destroy(a->gameObject());
        // Gives the destroyed walker a frame to go in without moving the clock, before the next
        // row builds its own.
        Frame(0.0);
    }
}

// What game code hears from a figure: its clip events and its state behaviours' calls, in order.
struct Journal : Behaviour {
    ENGINE_COMPONENT(Journal)
public:
    // Clip events and state callbacks share this one list, so comparing two journals compares
    // their relative order too.
    std::vector<std::string> lines;
    void Step() { lines.push_back("step"); }
    void Shout(const std::string& what) { lines.push_back("shout " + what); }
    static void DeclareMessages(MessageTable& m) {
        m.Add("Step", &Journal::Step);
        m.Add("Shout", &Journal::Shout);
    }
};

// Writes state callbacks into the figure's Journal. One must be on the animator's own object
// before the first callback, as the lookup is used without a null check.
struct StateLog : StateMachineBehaviour {
    static void Note(Animator& a, const char* what, const AnimatorStateInfo& info, int layer) {
        a.GetComponent<Journal>()->lines.push_back(
            fmt::format("{} {} {} {:.6f}", what, layer, info.fullPathHash, info.normalizedTime));
    }
    void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int layer) override { Note(a, "enter", info, layer); }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& info, int layer) override { Note(a, "update", info, layer); }
    void OnStateExit(Animator& a, const AnimatorStateInfo& info, int layer) override { Note(a, "exit", info, layer); }
};

AnimationEvent Event(float time, std::string function, std::string text = {}) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    // Without text the event keeps its default parameter kind, which suits Step, a method with no
    // argument; Shout needs the string.
    if (!text.empty()) {
        e.parameter = AnimationEventParameter::String;
        e.stringParameter = std::move(text);
    }
    return e;
}

// Three layers as a game figure has them: locomotion with root motion and footstep events (a blend tree, a
// turning run, a jump from any state), a masked upper body whose clips mostly only pose bones (a culled update
// lists none of those, yet its states and behaviours must carry on; the wave raises an event), and an additive
// layer whose clip switches a lamp.
std::shared_ptr<AnimatorController> Figure() {
    auto c = std::make_shared<AnimatorController>("Figure");
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    c->AddParameter("Moving", AnimatorControllerParameterType::Bool);
    c->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Aim", AnimatorControllerParameterType::Bool);
    c->AddParameter("Wave", AnimatorControllerParameterType::Int);

    auto idle = World::MarkerClip("idle", 0.0f, 1.0f, true);
    idle->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 0.2f}}});
    idle->AddEvent(Event(0.5f, "Step"));
    auto walk = World::MarkerClip("walk", 0.5f, 1.0f, true);
    // The middle key makes the path uneven: 0.6 m forward with a 0.05 m drift in the first half,
    // then 0.4 m and back. Root motion taken from the loop's ends alone would miss this.
    walk->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {0.5f, {0.05f, 0, 0.6f}}, {1.0f, {0, 0, 1.0f}}});
    walk->AddEvent(Event(0.25f, "Step"));
    walk->AddEvent(Event(0.75f, "Shout", "walk"));
    auto run = World::MarkerClip("run", 1.0f, 0.6f, true);
    // Covers 1.8 m in 0.6 s, 3 m a second, and turns 20 degrees a loop, so an error in the turn
    // also bends the path walked afterwards.
    run->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {0.6f, {0, 0, 1.8f}}},
                           {{0.0f, Quaternion::identity}, {0.6f, Quaternion::Euler(0, 20, 0)}});
    run->AddEvent(Event(0.3f, "Step"));
    auto jump = World::MarkerClip("jump", 2.0f, 0.8f);
    jump->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {0.4f, {0, 0.5f, 0.5f}}, {0.8f, {0, 0, 1.0f}}},
                            {{0.0f, Quaternion::identity}, {0.8f, Quaternion::Euler(0, -15, 0)}});
    jump->AddEvent(Event(0.7f, "Shout", "land"));

    auto& base = c->AddLayer("Base Layer");
    auto tree = std::make_shared<BlendTree>();
    tree->blendParameter = "Speed";
    // The thresholds are 0 and 1, so a Speed of 0.3 mixes 0.7 of walk with 0.3 of run.
    tree->AddChild(walk, 0.0f);
    tree->AddChild(run, 1.0f);
    // The state references are kept while more states are added and used below for transitions, so
    // AddState must not invalidate earlier ones.
    auto& idleState = base.AddState("Idle", idle);
    auto& locomotion = base.AddState("Locomotion", tree);
    auto& jumpState = base.AddState("Jump", jump);
    jumpState.AddStateMachineBehaviour<StateLog>();
    auto& go = idleState.AddTransition("Locomotion");
    go.AddCondition(AnimatorConditionMode::If, "Moving");
    go.duration = 0.2f;
    auto& stop = locomotion.AddTransition("Idle");
    stop.AddCondition(AnimatorConditionMode::IfNot, "Moving");
    // Makes the 0.3 a share of the state's length instead of seconds, so the test covers both ways
    // of timing a transition.
    stop.hasFixedDuration = false;
    stop.duration = 0.3f;
    auto& leap = base.AddAnyStateTransition("Jump");
    leap.AddCondition(AnimatorConditionMode::If, "Jump");
    leap.duration = 0.1f;
    // Jump is itself one of the states an any-state transition can leave from; this keeps it from
    // restarting itself.
    leap.canTransitionToSelf = false;
    auto& land = jumpState.AddTransition("Idle");
    land.hasExitTime = true;
    // 0.9 of the 0.8 s clip is 0.72 s, just after the "land" event at 0.7 s, so the event comes
    // before the way back to Idle opens.
    land.exitTime = 0.9f;
    land.duration = 0.1f;

    auto& upper = c->AddLayer("Upper");
    upper.defaultWeight = 0.6f;
    upper.avatarMask = std::make_shared<AvatarMask>();
    upper.avatarMask->SetHumanoidBodyPartActive(AvatarMaskBodyPart::Root, false);
    auto aimClip = World::MarkerClip("aim", 3.0f, 0.5f, true);
    // Unmasked, this would be 10 m a second sideways, so an unseen figure whose update ignored the
    // mask would soon part from the seen one.
    aimClip->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {0.5f, {5, 0, 0}}});  // masked off: never moves the figure
    auto& relaxed = upper.AddState("Relaxed", World::MarkerClip("relaxed", 0.0f, 1.0f, true));
    auto& aiming = upper.AddState("Aiming", aimClip);
    auto waveClip = World::MarkerClip("wave", 4.0f, 0.4f);
    waveClip->AddEvent(Event(0.2f, "Shout", "wave"));
    auto& waving = upper.AddState("Waving", waveClip);
    for (AnimatorState* s : {&relaxed, &aiming, &waving}) s->AddStateMachineBehaviour<StateLog>();
    relaxed.AddTransition("Aiming").AddCondition(AnimatorConditionMode::If, "Aim");
    aiming.AddTransition("Relaxed").AddCondition(AnimatorConditionMode::IfNot, "Aim");
    // Wave is an Int, not a trigger, so it stays 2 until it is set back, and Relaxed would start
    // another wave while it does.
    relaxed.AddTransition("Waving").AddCondition(AnimatorConditionMode::Equals, "Wave", 2.0f);
    auto& waved = waving.AddTransition("Relaxed");
    waved.hasExitTime = true;
    // No condition is added, so the wave leaves by time alone, at the end of its 0.4 s clip and
    // after its event at 0.2 s.
    waved.exitTime = 1.0f;

    auto& lamp = c->AddLayer("Lamp");
    lamp.blendingMode = AnimatorLayerBlendingMode::Additive;
    lamp.defaultWeight = 1.0f;
    auto blink = World::MarkerClip("blink", 0.0f, 0.5f, true);
    // The curve drives the active flag of a child named "Lamp" and not a bone, so it has an effect
    // game code can see even when no pose is written.
    blink->SetCurve("Lamp", "GameObject", "m_IsActive", {{0.0f, 1.0f}, {0.3f, 0.0f}, {0.5f, 0.0f}});
    lamp.AddState("Blink", blink);
    return c;
}

// What game code can read off a figure after a frame, but where it stands (its start differs).
std::vector<std::string> Observe(Animator* a) {
    std::vector<std::string> seen;
    for (int l = 0; l < a->layerCount(); ++l) {
        const AnimatorStateInfo now = a->GetCurrentAnimatorStateInfo(l);
        const AnimatorStateInfo next = a->GetNextAnimatorStateInfo(l);
        // States are compared by path hash and times to six decimals; as text, a mismatch shows
        // which layer went astray.
        seen.push_back(fmt::format("layer {}: {} at {:.6f}, next {} at {:.6f}, transition {:.6f}", l, now.fullPathHash,
                                   now.normalizedTime, next.fullPathHash, next.normalizedTime,
                                   a->GetAnimatorTransitionInfo(l).normalizedTime));
    }
    // The turn can be compared as it stands, unlike the position, because both figures start with
    // the same rotation.
    const Vector3 turn = a->transform()->eulerAngles();
    seen.push_back(fmt::format("delta {:.5f} {:.5f} {:.5f}, velocity {:.4f} {:.4f} {:.4f}", a->deltaPosition().x,
                               a->deltaPosition().y, a->deltaPosition().z, a->velocity().x, a->velocity().y,
                               a->velocity().z));
    seen.push_back(fmt::format("turn {:.3f} {:.3f} {:.3f}", turn.x, turn.y, turn.z));
    // Find is used without a null check, so a figure observed here needs a child named "Lamp".
    seen.push_back(fmt::format("speed {:.6f}, lamp {}", a->GetFloat("Speed"),
                               a->transform()->Find("Lamp")->gameObject()->activeSelf()));
    return seen;
}

// Two figures get the same controller and inputs, one in view and one behind the camera, and must
// agree after every frame in all but the pose.
TEST_F(Culling, AnUnseenFigureChangesStatesHearsEventsAndMovesAsASeenOne) {
    auto controller = Figure();
    auto figure = [&](const Vector3& at) {
        Animator* a = MakeAnimated(controller, "Figure");
        GameObject::Create("Lamp", a->transform());
        a->gameObject()->AddComponent<Journal>();
        a->transform()->SetPosition(at);
        GameObject* body = CreatePrimitive(PrimitiveType::Cube);
        body->transform()->SetParent(Marker(a), false);
        a->SetApplyRootMotion(true);
        a->SetCullingMode(AnimatorCullingMode::CullUpdateTransforms);
        a->Rebind();  // the lamp came after the controller: bind its curve
        return a;
    };
    const Vector3 inView(0, 0, 10), behind(0, 0, -10);
    Animator* seen = figure(inView);
    Animator* unseen = figure(behind);
    int lampSwitches = 0;
    bool lampWas = true;
    float posed = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        // Both figures get their input before the shared Frame call, so neither is a frame ahead
        // of the other.
        for (Animator* a : {seen, unseen}) {
            switch (frame) {
                case 10: a->SetBool("Moving", true); a->SetFloat("Speed", 0.3f); break;
                case 30: a->SetBool("Aim", true); break;
                case 45: a->SetFloat("Speed", 1.0f); break;
                case 80: a->SetTrigger("Jump"); break;
                case 100: a->SetBool("Aim", false); a->SetInteger("Wave", 2); break;
                // Wave has been 2 for 25 frames, 0.5 s, by now. Clearing it keeps Relaxed from
                // waving again, which the count of one "shout wave" below depends on.
                case 125: a->SetInteger("Wave", 0); break;
                case 170: a->SetBool("Moving", false); break;
                // Moving has been false since frame 170, so this forces Locomotion while the
                // condition for going back to Idle already holds.
                case 210: a->CrossFade("Locomotion", 0.25f, 0); break;
                default: break;
            }
            // The damped form eases Speed from 1.0 towards 0.2 over 30 calls. Its 0.02 step must
            // match the frame length used below.
            if (frame >= 130 && frame < 160) a->SetFloat("Speed", 0.2f, 0.3f, 0.02f);
        }
        Frame(0.02);
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        // Frame 0 is left out because its animation update comes before the first render pass has
        // decided what is seen.
        if (frame > 0) {
            ASSERT_FALSE(seen->culledLastFrame());
            ASSERT_TRUE(unseen->culledLastFrame());
        }
        ASSERT_EQ(Observe(seen), Observe(unseen));
        const Vector3 walked = seen->transform()->position() - inView;
        // The starts are 20 m apart, so the distances walked are compared, with a small tolerance
        // because float rounding depends on where a figure stands.
        ASSERT_LT(Vector3::Distance(walked, unseen->transform()->position() - behind), 1e-4f) << walked.z;
        const bool lamp = seen->transform()->Find("Lamp")->gameObject()->activeSelf();
        // Adds one when the flag differs from the frame before. 240 frames are 4.8 s, over nine
        // loops of the 0.5 s blink, with an off and an on in each full loop.
        lampSwitches += lamp != lampWas;
        lampWas = lamp;
        posed = std::max(posed, MarkerX(seen));
        ASSERT_EQ(MarkerX(unseen), 0.0f) << "the unseen one is never posed";
    }
    const auto& heard = seen->GetComponent<Journal>()->lines;
    EXPECT_EQ(unseen->GetComponent<Journal>()->lines, heard);
    // Two figures that heard nothing would also match, so these counts show that steps, landing,
    // wave and lamp really took place.
    auto count = [&](const std::string& line) { return std::count(heard.begin(), heard.end(), line); };
    EXPECT_GE(count("step"), 4);
    EXPECT_EQ(count("shout land"), 1);
    EXPECT_EQ(count("shout wave"), 1);
    EXPECT_GT(count("shout walk"), 0);
    EXPECT_GT(lampSwitches, 10);
    EXPECT_GT(seen->transform()->position().z - inView.z, 2.0f);
    EXPECT_GT(posed, 0.5f) << "the seen one is posed";
}

// Checks that root motion alone can end the culling: the unseen figure walks until its box comes
// into view.
TEST_F(Culling, RootMotionMovesACulledFigureIntoViewWhereItPosesAgain) {
    // Walking towards the camera's view from behind it: culled at first, posed once its body is seen.
    Animator* a = Walker(Vector3(0, 0, -2.0f), AnimatorCullingMode::CullUpdateTransforms);
    a->transform()->SetRotation(Quaternion::identity);
    camera->SetNearClipPlane(0.3f);
    // 0.5 s at 1 m a second takes the root from z = -2 to about -1.5, still behind the camera.
    Frames(25, 0.02);
    EXPECT_TRUE(a->culledLastFrame());
    EXPECT_EQ(MarkerX(a), 0.0f) << "no pose written while unseen";
    Frames(150, 0.02);  // 3 s more: 1 m a second brings it 1 m in front of the camera
    EXPECT_GT(a->transform()->position().z, 0.9f);
    EXPECT_FALSE(a->culledLastFrame());
    // 175 frames make 3.5 s, which is mid-loop, so a posed marker is near x = 0.5 and not at the
    // wrap, where it would read 0.
    EXPECT_GT(MarkerX(a), 0.0f);
}

TEST_F(Culling, AnExplicitUpdatePosesWhateverTheCulling) {
    Animator* a = Walker(Vector3(0, 0, -10), AnimatorCullingMode::CullCompletely);
    Frames(5, 0.02);
    EXPECT_EQ(MarkerX(a), 0.0f);
    // The culled frames wrote no pose and held the clock, so this step of 0.5 s brings the marker
    // to about x = 0.5 by itself.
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
    // Two frames are needed: the first one's render pass sees the box, and the second one's
    // animation update acts on it.
    Frames(2, 0.02);
    EXPECT_FALSE(a->culledLastFrame()) << "taken up";

    // Keeping the world place leaves the box in view, so losing its parent is the one thing that
    // can cull the figure.
    box->transform()->SetParent(nullptr, true);  // dropped where it is, still in view
    Frames(2, 0.02);
    EXPECT_TRUE(a->culledLastFrame()) << "dropped";

    // A renderer added to a bone that was there all along.
    GameObject* bare = GameObject::Create("Bare bone", Marker(a));
    // These frames make the bone an established part of the figure, so what follows tests a
    // component added later and not a new child.
    Frames(40, 0.02);
    // The mesh is in place before the renderer is added, so the renderer has something to draw
    // from its first frame.
    bare->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
    bare->AddComponent<MeshRenderer>();
    Frames(2, 0.02);
    EXPECT_FALSE(a->culledLastFrame()) << "a renderer added to a bone";

    // Removes the renderer at once, before the next frame runs. The bone and its MeshFilter stay,
    // which shows that a mesh without a renderer does not count as seen.
    Object::DestroyImmediate(bare->GetComponent<MeshRenderer>());
    Frames(2, 0.02);
    EXPECT_TRUE(a->culledLastFrame()) << "its renderer taken off";
}

}  // namespace
}  // namespace AnimationTest
