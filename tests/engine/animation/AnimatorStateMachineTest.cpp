// State machines through the player loop: transitions, triggers, any-state, blend trees, damping,
// Play/CrossFade, state behaviours, override controllers and initialisation.
#include "AnimationTestWorld.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/BlendTree.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace AnimationTest {
namespace {

// Most tests here use clips that hold the marker at one fixed x per state, so its position shows
// how far a blend has come. Parameters and requests such as Play are set between frames, and the
// next Frame acts on them. After that the tests read the marker, the state infos or a log filled
// by state behaviours.
class StateMachines : public World {};

// A (x = 0) → B (x = 1): the marker's x is B's weight.
std::shared_ptr<AnimatorController> TwoStates(AnimatorStateTransition** out = nullptr) {
    auto c = std::make_shared<AnimatorController>("TwoStates");
    c->AddParameter("Go", AnimatorControllerParameterType::Bool);
    c->AddParameter("Fire", AnimatorControllerParameterType::Trigger);
    auto& layer = c->AddLayer("Base Layer");
    auto& a = layer.AddState("A", World::MarkerClip("a", 0.0f));
    layer.AddState("B", World::MarkerClip("b", 1.0f));
    auto& t = a.AddTransition("B");
    t.AddCondition(AnimatorConditionMode::If, "Go");
    // The pointer leads to the transition inside the controller, so a test can still tune it
    // before the animator starts. It is valid only while the controller lives.
    if (out) *out = &t;
    return c;
}

TEST_F(StateMachines, ConditionTransitionBlendsOverItsFixedDuration) {
    AnimatorStateTransition* t = nullptr;
    auto c = TwoStates(&t);
    t->AddCondition(AnimatorConditionMode::If, "Go");
    t->duration = 0.4f;
    Animator* a = MakeAnimated(c);
    Frames(3, 0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_FLOAT_EQ(MarkerX(a), 0.0f);
    a->SetBool("Go", true);
    // The transition starts at the frame's beginning and gets the whole frame.
    const float expected[] = {0.25f, 0.5f, 0.75f};
    // Each 0.1 s frame is a quarter of the 0.4 s fade. Until the fade ends, B is reported as the
    // next state and not as the current one, and the fourth frame completes it.
    for (float w : expected) {
        Frame(0.1f);
        EXPECT_TRUE(a->IsInTransition(0));
        EXPECT_NEAR(MarkerX(a), w, 1e-4f);
        EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).normalizedTime, w, 1e-4f);
        EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
    }
    Frame(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    // A state answers both to its short name and to its path starting with the layer.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.B"));
    EXPECT_NEAR(MarkerX(a), 1.0f, 1e-5f);
}

// The frame from 0.4 to 0.5 crosses the exit time with 0.05 s left over, and that rest already
// counts for the fade: 0.05 / 0.25 = 0.2. The next frame gives 0.15 / 0.25 = 0.6 and the one after
// reaches 1.
TEST_F(StateMachines, ExitTimeWaitsForItsMomentAndCountsTheOvershoot) {
    AnimatorStateTransition* t = nullptr;
    auto c = TwoStates(&t);
    // TwoStates makes the transition wait for Go, which stays false here. Without this line the
    // exit time alone could not start it.
    t->conditions.clear();
    t->hasExitTime = true;
    t->exitTime = 0.45f;   // the 0.1 s frames cross it 0.05 s before the frame ending at 0.5
    t->duration = 0.25f;
    Animator* a = MakeAnimated(c);
    Frames(4, 0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    Frame(0.1f);  // crosses 0.45 → 0.05 s into the transition
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(MarkerX(a), 0.2f, 1e-4f);
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(a), 0.6f, 1e-4f);
    Frame(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
}

// With both an exit time and a condition, the condition counts only at the moment the exit time is
// crossed. Go comes too late for 0.5, so the state has to run on to 1.5.
TEST_F(StateMachines, ExitTimeWithConditionWaitsForTheNextLoop) {
    auto c = std::make_shared<AnimatorController>("Loop");
    c->AddParameter("Go", AnimatorControllerParameterType::Bool);
    auto& layer = c->AddLayer("Base Layer");
    auto& a = layer.AddState("A", MarkerClip("a", 0.0f, 1.0f, true));
    layer.AddState("B", MarkerClip("b", 1.0f));
    auto& t = a.AddTransition("B");
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    t.duration = 0.0f;
    t.AddCondition(AnimatorConditionMode::If, "Go");
    Animator* anim = MakeAnimated(c);
    // 0.125 is exact in binary, so twelve frames add up to exactly 1.5 and the test does not hang
    // on rounding.
    Frames(5, 0.125f);           // 0.625: the exit moment of the first loop has passed
    anim->SetBool("Go", true);
    Frames(6, 0.125f);           // 1.375: not yet
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("A"));
    Frame(0.125f);               // 1.5: the second loop's exit moment
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("B"));
}

// Both directions wait for the same trigger. If the first transition did not use it up, the figure
// would go back to A in one of the following frames.
TEST_F(StateMachines, TriggerIsConsumedByTheTransitionThatUsesIt) {
    auto c = std::make_shared<AnimatorController>("Ping");
    c->AddParameter("Fire", AnimatorControllerParameterType::Trigger);
    auto& layer = c->AddLayer("Base Layer");
    auto& a = layer.AddState("A", MarkerClip("a", 0.0f));
    auto& b = layer.AddState("B", MarkerClip("b", 1.0f));
    a.AddTransition("B").AddCondition(AnimatorConditionMode::If, "Fire").duration = 0.0f;
    b.AddTransition("A").AddCondition(AnimatorConditionMode::If, "Fire").duration = 0.0f;
    Animator* anim = MakeAnimated(c);
    Frame(0.1f);
    anim->SetTrigger("Fire");
    // A trigger that is set but not yet used reads as true through GetBool.
    EXPECT_TRUE(anim->GetBool("Fire"));
    Frame(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_FALSE(anim->GetBool("Fire"));
    Frames(3, 0.1f);  // used once: B does not bounce back
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("B"));
    anim->SetTrigger("Fire");
    // The trigger is withdrawn before a frame could see it, so B stays.
    anim->ResetTrigger("Fire");
    Frame(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("B"));
}

TEST_F(StateMachines, AnyStateTransitionsWinAndMayStayOutOfTheirOwnState) {
    auto c = std::make_shared<AnimatorController>("Any");
    c->AddParameter("Die", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Dead", AnimatorControllerParameterType::Bool);
    auto& layer = c->AddLayer("Base Layer");
    auto& idle = layer.AddState("Idle", MarkerClip("idle", 0.0f));
    layer.AddState("Walk", MarkerClip("walk", 0.5f));
    layer.AddState("Death", MarkerClip("death", 1.0f));
    idle.AddTransition("Walk").AddCondition(AnimatorConditionMode::If, "Die").duration = 0.0f;  // loses to any state
    auto& any = layer.AddAnyStateTransition("Death");
    any.AddCondition(AnimatorConditionMode::If, "Dead");
    any.duration = 0.0f;
    // Dead stays true after the transition. Without this setting Death could be chosen again from
    // within itself and start over.
    any.canTransitionToSelf = false;
    Animator* anim = MakeAnimated(c);
    Frame(0.1f);
    anim->SetBool("Dead", true);
    // Both transitions now have their condition met in the same frame, so the result depends on
    // which is looked at first. The one that loses must leave its trigger set.
    anim->SetTrigger("Die");
    Frame(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Death"));
    EXPECT_TRUE(anim->GetBool("Die"));  // its transition never fired
    const float before = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Frames(3, 0.1f);  // the bool stays on, yet the state is not restarted
    // The time has to run on by 3 * 0.1 of the one second clip. A restart would have set it back.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, before + 0.3f, 1e-4f);
}

// Asks the trees for their weights directly, without an animator. Expected weights stand in the
// order in which the children are added, and each set must add up to 1.
TEST_F(StateMachines, BlendTreeWeights) {
    struct Case {
        const char* name;
        BlendTreeType type;
        std::vector<Vector2> positions;  // 1-D uses x as threshold
        Vector2 at;
        std::vector<float> expected;
    };
    // In one dimension a value between two thresholds is shared by distance: 2 lies halfway from 1
    // to 3 and gives 0.5 each, while 0.25 gives 0.75 and 0.25. Values outside the range go
    // entirely to the nearest end.
    const std::vector<Case> cases = {
        {"1d below", BlendTreeType::Simple1D, {{0, 0}, {1, 0}, {3, 0}}, {-1, 0}, {1, 0, 0}},
        {"1d between", BlendTreeType::Simple1D, {{0, 0}, {1, 0}, {3, 0}}, {2, 0}, {0, 0.5f, 0.5f}},
        {"1d quarter", BlendTreeType::Simple1D, {{0, 0}, {1, 0}, {3, 0}}, {0.25f, 0}, {0.75f, 0.25f, 0}},
        {"1d above", BlendTreeType::Simple1D, {{0, 0}, {1, 0}, {3, 0}}, {9, 0}, {0, 0, 1}},
        {"2d on a child", BlendTreeType::FreeformCartesian2D, {{0, 0}, {1, 0}, {0, 1}}, {1, 0}, {0, 1, 0}},
        {"2d midpoint", BlendTreeType::FreeformCartesian2D, {{0, 0}, {1, 0}, {0, 1}}, {0.5f, 0}, {0.5f, 0.5f, 0}},
        {"2d square centre", BlendTreeType::FreeformCartesian2D, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, {0, 0},
         {0.25f, 0.25f, 0.25f, 0.25f}},
        {"directional on run", BlendTreeType::FreeformDirectional2D, {{0, 0}, {0, 1}, {1, 0}, {0, 2}}, {0, 2},
         {0, 0, 0, 1}},
        {"directional centre", BlendTreeType::FreeformDirectional2D, {{0, 0}, {0, 1}, {1, 0}}, {0, 0}, {1, 0, 0}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        BlendTree tree;
        tree.blendType = tc.type;
        for (const auto& p : tc.positions) {
            // A one-dimensional tree places its children by a single threshold and the others by a
            // point, so the two kinds are filled through different overloads.
            if (tc.type == BlendTreeType::Simple1D) tree.AddChild(MarkerClip("c", 0), p.x);
            else tree.AddChild(MarkerClip("c", 0), p);
        }
        // The list gets one slot per child before the call, which writes the weights into it.
        std::vector<float> w(tc.positions.size());
        tree.ComputeWeights(tc.at.x, tc.at.y, {}, w);
        float sum = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_NEAR(w[i], tc.expected[i], 1e-4f) << "child " << i;
            sum += w[i];
        }
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
    }
}

// At Speed 0.25 the run clip weighs 0.25, so the marker stands at 0.75 * 0 + 0.25 * 2 = 0.5.
TEST_F(StateMachines, BlendTreeInAStateDrivesThePose) {
    auto c = std::make_shared<AnimatorController>("Tree");
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    auto tree = std::make_shared<BlendTree>();
    tree->blendParameter = "Speed";
    tree->AddChild(MarkerClip("idle", 0.0f, 1.0f, true), 0.0f);
    tree->AddChild(MarkerClip("run", 2.0f, 0.5f, true), 1.0f);
    c->AddLayer("Base Layer").AddState("Move", tree);
    Animator* a = MakeAnimated(c);
    a->SetFloat("Speed", 0.25f);
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(a), 0.5f, 1e-4f);
    // Length is the weighted mean of the children's: 0.75 × 1 + 0.25 × 0.5.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).length, 0.875f, 1e-4f);
    // Clip infos come in the order of the children, so index 1 is the run clip. The assert
    // protects that read.
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 2u);
    EXPECT_NEAR(a->GetCurrentAnimatorClipInfo(0)[1].weight, 0.25f, 1e-5f);
}

// A state's length is read many times a frame, so it is remembered; whatever it is made of changing
// shows at once, before the next frame, and the state's time runs at the new length.
TEST_F(StateMachines, AStateLengthFollowsItsBlendItsClipsAndItsOverrides) {
    auto base = std::make_shared<AnimatorController>("Tree");
    base->AddParameter("Speed", AnimatorControllerParameterType::Float);
    auto tree = std::make_shared<BlendTree>();
    tree->blendParameter = "Speed";
    auto idle = MarkerClip("idle", 0.0f, 1.0f, true);
    // The clips keep their pointers because one case below changes the length of this clip while
    // it is in use.
    auto run = MarkerClip("run", 2.0f, 0.5f, true);
    tree->AddChild(idle, 0.0f);
    tree->AddChild(run, 1.0f);
    base->AddLayer("Base Layer").AddState("Move", tree);
    auto over = std::make_shared<AnimatorOverrideController>(base);
    Animator* a = MakeAnimated(over);
    Frame(0.1f);
    // Asks the animator anew on each call, so a length that was remembered for too long would show
    // up.
    auto length = [&] { return a->GetCurrentAnimatorStateInfo(0).length; };
    ASSERT_NEAR(length(), 1.0f, 1e-5f);

    struct Case {
        const char* what;
        std::function<void()> change;
        float length;
    };
    // Each case builds on the one before. Only run gives 0.5. The half blend gives 0.5 * 1 + 0.5 *
    // 0.5 = 0.75, and with run at 1.5 s it becomes 1.25. The 3 s sprint makes it 2, and taking the
    // override back returns it to 1.25.
    const Case cases[] = {
        {"blend moved", [&] { a->SetFloat("Speed", 1.0f); }, 0.5f},
        {"damped towards the middle", [&] { a->SetFloat("Speed", 0.5f, 0.0f, 0.02f); }, 0.75f},
        {"clip made longer", [&] { run->SetLength(1.5f); }, 1.25f},
        {"clip swapped by the override", [&] { over->Set("run", MarkerClip("sprint", 3.0f, 3.0f, true)); }, 2.0f},
        {"override taken back", [&] { over->Set("run", nullptr); }, 1.25f},
    };
    for (const Case& c : cases) {
        c.change();
        // This check comes before the Frame below, so the new length has to show without an
        // evaluation in between.
        EXPECT_NEAR(length(), c.length, 1e-5f) << c.what;
        const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
        Frame(0.1f);
        // Normalized time advances by the frame's time over the new length, such as 0.1 / 0.5 =
        // 0.2 in the first case.
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime - before, 0.1f / c.length, 1e-4f) << c.what;
    }
}

// Follows a damped parameter step by step and compares it with the exact curve. Each SetFloat call
// advances the damping by the time step passed to it, so the loop needs no frames.
TEST_F(StateMachines, DampedFloatFollowsTheCriticallyDampedLaw) {
    auto c = std::make_shared<AnimatorController>("Damp");
    c->AddParameter("Forward", AnimatorControllerParameterType::Float);
    c->AddLayer("Base Layer").AddState("S", MarkerClip("s", 0));
    Animator* a = MakeAnimated(c);
    Frame(0.02f);
    // Closed form of a critically damped spring from rest, omega = 2 / dampTime.
    const float damp = 0.1f, dt = 0.01f, omega = 2.0f / damp;
    for (int i = 1; i <= 60; ++i) {
        a->SetFloat("Forward", 1.0f, damp, dt);
        const float t = i * dt;
        // With omega at 20, t = 0.1 gives 1 - 3 * exp(-2), about 0.594. At the last step, t = 0.6,
        // less than 0.0001 is missing, which the check after the loop relies on.
        const float exact = 1.0f - (1.0f + omega * t) * std::exp(-omega * t);
        EXPECT_NEAR(a->GetFloat("Forward"), exact, 0.01f) << "t=" << t;
        EXPECT_LE(a->GetFloat("Forward"), 1.0f);  // never overshoots
    }
    EXPECT_NEAR(a->GetFloat("Forward"), 1.0f, 1e-3f);
    a->SetFloat("Forward", 0.3f);  // an undamped write lands at once
    EXPECT_FLOAT_EQ(a->GetFloat("Forward"), 0.3f);
    // Not-a-number writes (a speed divided by a zero top speed) are refused rather than poisoning the pose.
    a->SetFloat("Forward", std::nanf(""));
    a->SetFloat("Forward", std::numeric_limits<float>::infinity(), 0.1f, 0.02f);
    // Here the value is sound and the time step is not. That write must be dropped too, so the
    // parameter still reads 0.3.
    a->SetFloat("Forward", 1.0f, 0.1f, std::nanf(""));
    EXPECT_FLOAT_EQ(a->GetFloat("Forward"), 0.3f);
}

// A parameter can be reached by its name or by the hash of that name, and both must lead to the
// same value. Writes to a missing name or of the wrong kind must change nothing.
TEST_F(StateMachines, ParametersByNameAndHashAgree) {
    auto c = std::make_shared<AnimatorController>("P");
    AnimatorControllerParameter p;
    p.name = "Count";
    p.type = AnimatorControllerParameterType::Int;
    p.defaultInt = 7;
    c->AddParameter(p);
    c->AddParameter("On", AnimatorControllerParameterType::Bool);
    c->AddLayer("Base Layer").AddState("S", MarkerClip("s", 0));
    Animator* a = MakeAnimated(c);
    // The default from the controller is readable before the first frame has run.
    EXPECT_EQ(a->GetInteger("Count"), 7);
    a->SetInteger(Animator::StringToHash("Count"), 3);
    EXPECT_EQ(a->GetInteger("Count"), 3);
    a->SetBool("Missing", true);  // ignored, no crash
    a->SetFloat("On", 2.0f);      // wrong kind: ignored
    EXPECT_FALSE(a->GetBool("On"));
    EXPECT_EQ(Animator::StringToHash("Count"), StringToHash("Count"));
    // Upper and lower case give different hashes, so names have to match exactly.
    EXPECT_NE(StringToHash("Count"), StringToHash("count"));
    // The hash is cast to unsigned because this check value has its top bit set, which would read
    // as negative in a signed int.
    EXPECT_EQ(static_cast<unsigned>(StringToHash("123456789")), 0xCBF43926u);  // CRC-32 check value
}

TEST_F(StateMachines, PlayAndCrossFadeByName) {
    auto c = TwoStates();
    Animator* a = MakeAnimated(c);
    Frame(0.1f);
    a->Play("B", 0, 0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));  // applied at the next evaluation
    // A frame of no length carries out the waiting Play without moving time, so the state stands
    // at exactly the 0.5 that was asked for.
    Frame(0.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    a->CrossFade("A", 0.5f);  // half of B's 1 s length
    Frame(0.1f);
    EXPECT_TRUE(a->IsInTransition(0));
    // The fade lasts 0.5 s, so 0.1 s brings A to 0.2 and leaves B with 0.8.
    EXPECT_NEAR(MarkerX(a), 0.8f, 1e-4f);
    Frames(4, 0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_NEAR(MarkerX(a), 0.0f, 1e-5f);
}

// Covers the two ways to give a time: as a part of the state's length or, in the FixedTime
// variants, in seconds.
TEST_F(StateMachines, PlayWithoutATimeLetsAPlayingStateCarryOn) {
    auto c = TwoStates();
    Animator* a = MakeAnimated(c);
    Frames(3, 0.1f);
    a->Play("A");  // already playing: keeps its time
    Frame(0.1f);
    // 0.3 s played before the call and 0.1 s after it make 0.4, so the call did not restart the
    // state.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    a->Play("A", 0, 0.0f);  // an explicit time restarts it
    Frame(0.0f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);
    a->PlayInFixedTime("B", 0, 0.25f);
    Frame(0.0f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    a->CrossFadeInFixedTime("A", 0.2f);
    Frame(0.1f);
    // This fade is given in seconds: 0.1 of 0.2 s is half, so the marker is halfway between B and
    // A.
    EXPECT_NEAR(MarkerX(a), 0.5f, 1e-4f);
    // The fade to A is still running at this point and must finish as if the call had not been
    // made.
    a->Play("Nowhere");  // unknown states change nothing
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

// Writes its calls into a log owned by the test. The animator works on copies of the behaviours,
// so they share one list through a pointer.
struct Recorder : StateMachineBehaviour {
    std::vector<std::string>* log = nullptr;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        log->push_back(info.IsName("B") ? "enter B" : "enter A");
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        // Time is logged in rounded tenths, so 0.2 becomes 2 and small errors from adding up frame
        // times do not change the text.
        log->push_back((info.IsName("B") ? "update B " : "update A ") + std::to_string(std::lround(info.normalizedTime * 10)));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        log->push_back(info.IsName("B") ? "exit B" : "exit A");
    }
};

// The fade lasts two frames. The third frame enters B halfway through it, the fourth ends it and
// lets A go, and the fifth belongs to B alone.
TEST_F(StateMachines, StateBehavioursSeeEnterUpdateExitInOrder) {
    std::vector<std::string> log;
    AnimatorStateTransition* t = nullptr;
    auto c = TwoStates(&t);
    t->AddCondition(AnimatorConditionMode::If, "Go");
    t->duration = 0.2f;
    auto& layer = c->layers()[0];
    // The log is set on the prototypes before the animator exists, because the copies take their
    // pointer from them.
    layer.states[0].AddStateMachineBehaviour<Recorder>().log = &log;
    layer.states[1].AddStateMachineBehaviour<Recorder>().log = &log;
    Animator* a = MakeAnimated(c);
    Frame(0.1f);
    Frame(0.1f);
    a->SetBool("Go", true);
    Frames(3, 0.1f);
    // B is entered when the transition starts, A leaves when it ends; neither gets an update that frame.
    const std::vector<std::string> expected = {"enter A",  "update A 2", "enter B",   "update A 3",
                                               "exit A",   "update B 2", "update B 3"};
    EXPECT_EQ(log, expected);
    // Each animator has its own copies.
    EXPECT_NE(a->GetBehaviour<Recorder>(), &*std::static_pointer_cast<Recorder>(layer.states[0].behaviours[0].prototype));
}

// An override is found by the name of the clip it replaces and can be changed while the state
// plays. The next frame then uses the new clip's pose, name and length.
TEST_F(StateMachines, OverrideControllerReplacesTheNamedClip) {
    auto base = std::make_shared<AnimatorController>("Base");
    base->AddLayer("Base Layer").AddState("Attack", MarkerClip("AttackSlot", 1.0f));
    auto over = std::make_shared<AnimatorOverrideController>(base);
    Animator* a = MakeAnimated(over);
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(a), 1.0f, 1e-5f);
    over->Set("AttackSlot", MarkerClip("Kick", 3.0f, 2.0f));
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(a), 3.0f, 1e-5f);
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->name(), "Kick");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).length, 2.0f, 1e-5f);
    EXPECT_EQ(over->Get("AttackSlot")->name(), "Kick");
    // Setting null removes the override, so the base controller's own clip comes back.
    over->Set("AttackSlot", nullptr);
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(a), 1.0f, 1e-5f);
}

// Goes through the ways an animator can stop being live: no controller, an inactive object, a
// disabled component. Parameters fall back to their defaults when the object is switched off,
// unless the animator is told to keep its state.
TEST_F(StateMachines, IsInitializedOnlyWhileLiveWithAController) {
    auto c = TwoStates();
    GameObject* go = GameObject::Create("Panel");
    Animator* a = go->AddComponent<Animator>();
    EXPECT_FALSE(a->isInitialized());  // no controller yet
    a->SetRuntimeAnimatorController(c);
    EXPECT_TRUE(a->isInitialized());
    a->SetBool("Go", true);
    go->SetActive(false);
    EXPECT_FALSE(a->isInitialized());
    // Go was true before the object went off and is written again here. Neither write may survive
    // until the object is switched on again.
    a->SetBool("Go", true);  // ignored while inactive
    go->SetActive(true);
    EXPECT_TRUE(a->isInitialized());
    EXPECT_FALSE(a->GetBool("Go"));  // back to the defaults after being switched off
    a->SetEnabled(false);
    EXPECT_FALSE(a->isInitialized());
    a->SetEnabled(true);
    // The same off and on as before now keeps Go, which shows that this setting makes the
    // difference.
    a->SetKeepAnimatorStateOnDisable(true);
    a->SetBool("Go", true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(a->GetBool("Go"));
}

TEST_F(StateMachines, ControllerSwappedAtRunTimeStartsOver) {
    auto first = TwoStates();
    auto second = std::make_shared<AnimatorController>("Second");
    second->AddParameter("Other", AnimatorControllerParameterType::Float);
    second->AddLayer("Base Layer").AddState("Only", MarkerClip("only", 5.0f));
    Animator* a = MakeAnimated(first);
    Frame(0.1f);
    a->SetRuntimeAnimatorController(second);
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Only"));
    EXPECT_NEAR(MarkerX(a), 5.0f, 1e-5f);
    // TwoStates has two parameters, so a count of 1 shows that the old set was replaced and not
    // added to.
    EXPECT_EQ(a->parameterCount(), 1);
}

TEST_F(StateMachines, SubStateMachineEnterAndExit) {
    // Counts through pointers because the animator runs a copy of this behaviour, so a count kept
    // in a member would not reach the test.
    struct MachineLog : StateMachineBehaviour {
        int* enters = nullptr;
        int* exits = nullptr;
        void OnStateMachineEnter(Animator&, int) override { ++*enters; }
        void OnStateMachineExit(Animator&, int) override { ++*exits; }
    };
    int enters = 0, exits = 0;
    auto c = std::make_shared<AnimatorController>("Sub");
    c->AddParameter("In", AnimatorControllerParameterType::Trigger);
    auto& layer = c->AddLayer("Base Layer");
    // The returned index serves twice: to reach the machine in the layer's list and to place Sit
    // inside it.
    const int car = layer.AddStateMachine("Car");
    auto& ml = layer.stateMachines[static_cast<std::size_t>(car)].AddStateMachineBehaviour<MachineLog>();
    ml.enters = &enters;
    ml.exits = &exits;
    auto& ground = layer.AddState("Grounded", MarkerClip("g", 0.0f));
    auto& sit = layer.AddState("Sit", MarkerClip("sit", 1.0f), car);
    auto& in = ground.AddTransition("");
    in.destinationState.clear();
    // The transition names a machine in place of a state. Sit is the only state in Car, so
    // entering the machine leads there.
    in.destinationStateMachine = "Car";
    in.duration = 0.0f;
    in.AddCondition(AnimatorConditionMode::If, "In");
    // An exit transition names no target. It leaves Car, and the layer goes on in Grounded.
    auto& out = sit.AddExitTransition();
    out.hasExitTime = true;
    out.exitTime = 1.0f;
    out.duration = 0.0f;
    Animator* a = MakeAnimated(c);
    Frame(0.1f);
    a->SetTrigger("In");
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Car.Sit"));
    EXPECT_EQ(enters, 1);
    // Sit lasts one second and these frames cover 1.1 s, so its end is passed even if the sum of
    // the frames is slightly off. The trigger is used up by then, so Grounded does not enter Car
    // again.
    Frames(11, 0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Grounded"));
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace AnimationTest
