// Clips and controllers written as JSON: a good asset loads and plays; bad ones fail at load with a
// message that names the fault.
#include "AnimationTestWorld.h"

#include "engine/animation/AnimationError.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Resources.h"

#include <cmath>

#include <string>

namespace AnimationTest {
namespace {

// Checks animation JSON end to end: text goes through the parser, and the resulting clip or
// controller is either inspected directly or played on an animator for a few frames. Played tests
// read back transforms, so clips are written with key values that show which state or pose is in
// effect. Rejection tests run tables of faulty texts and look for a telling part of the
// AnimationError message. Key pose tests compare stored samples with values worked out by hand.
// The behaviour registry, the Counter total and the registered resource texts live outside a
// single test, so order and cleanup matter there.
class Json : public World {};

// Position keys are [time, x, y, z]. "closed" holds Marker at x 0 and "open" holds it at x 1, so
// the marker's x alone tells which state plays. The transition has duration 0, so no blend of the
// two positions appears in between.
const char* kController = R"({
  "name": "Door",
  "clips": [
    {"name": "closed", "bones": [{"path": "Marker", "position": [[0, 0, 0, 0], [1, 0, 0, 0]]}]},
    {"name": "open", "loop": true,
     "bones": [{"path": "Marker", "position": [[0, 1, 0, 0], [1, 1, 0, 0]]}],
     "events": [{"time": 0.5, "function": "Creak", "string": "hinge"}]}
  ],
  "parameters": [{"name": "Open", "type": "bool"}, {"name": "Speed", "type": "float", "default": 1.5}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Closed",
    "states": [
      {"name": "Closed", "motion": "closed",
       "transitions": [{"to": "Opened", "duration": 0, "conditions": [{"parameter": "Open", "mode": "if"}]}]},
      {"name": "Opened", "motion": "open", "speedParameter": "Speed", "tag": "open"}
    ]
  }]
})";

TEST_F(Json, ControllerLoadsAndPlays) {
    auto c = AnimationJson::ParseController(kController);
    Animator* a = MakeAnimated(c);
    // Nothing has set Speed yet, so 1.5 can only be the default declared in the JSON.
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(a), 0.0f, 1e-5f);
    a->SetBool("Open", true);
    // One frame is enough for the switch, because the transition takes no time and its only
    // condition is the bool just set.
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("open"));
    EXPECT_NEAR(MarkerX(a), 1.0f, 1e-5f);
    // Opened names Speed as its speedParameter, so the state reports that parameter's value, still
    // 1.5, as its multiplier.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).speedMultiplier, 1.5f, 1e-6f);
}

TEST_F(Json, ClipsComeFromTheResolver) {
    // No "length" is given, so the clip must take it from its last key, at 1 second. The root
    // block is what makes hasRootMotion true.
    auto clip = AnimationJson::ParseClip(R"({"name": "walk", "loop": true,
        "root": {"position": [[0, 0, 0, 0], [1, 0, 0, 1.4]]},
        "bones": [{"bone": "LeftUpperLeg", "euler": [[0, 30, 0, 0], [0.5, -30, 0, 0], [1, 30, 0, 0]]}]})");
    EXPECT_TRUE(clip->hasRootMotion());
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    // This controller has no "clips" of its own. The motion name "walk" can be met only by the
    // function passed as second argument, which returns null for other names.
    auto c = AnimationJson::ParseController(
        R"({"name": "Walker", "layers": [{"name": "Base Layer", "states": [{"name": "Walk", "motion": "walk"}]}]})",
        [&](const std::string& name) { return name == "walk" ? clip : nullptr; });
    // An assert rather than an expect, since the next line indexes the list and must not run if it
    // is empty.
    ASSERT_EQ(c->animationClips().size(), 1u);
    // Compares addresses: the controller must use the very clip the resolver handed over, not a
    // copy of it.
    EXPECT_EQ(c->animationClips()[0], clip.get());
}

// Instances are made from the registered name while the JSON is loaded, so the test never holds
// one. The count is static for that reason and has to be reset before use, as it outlives the
// test.
struct Counter : StateMachineBehaviour {
    static inline int enters = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
};

TEST_F(Json, LayersMachinesTreesAndBehavioursLoad) {
    // Registration has to come before parsing: a behaviour name the registry does not know is an
    // error at load, as the 'Nope' case further down shows.
    StateMachineBehaviourRegistry::Register<Counter>("Counter");
    Counter::enters = 0;
    // The four clips put Marker in four different places: idle at the origin, left at x -1, fwd at
    // z 1 and sit at y 2. One coordinate is then enough to tell which clip is in effect. The Arms
    // layer has a state without motion, so it adds nothing to these positions.
    auto c = AnimationJson::ParseController(R"({
      "name": "Hero",
      "clips": [
        {"name": "idle", "loop": true, "bones": [{"path": "Marker", "position": [[0, 0, 0, 0], [1, 0, 0, 0]]}]},
        {"name": "left", "loop": true, "bones": [{"path": "Marker", "position": [[0, -1, 0, 0], [1, -1, 0, 0]]}]},
        {"name": "fwd", "loop": true, "bones": [{"path": "Marker", "position": [[0, 0, 0, 1], [1, 0, 0, 1]]}]},
        {"name": "sit", "bones": [{"path": "Marker", "position": [[0, 0, 2, 0], [1, 0, 2, 0]]}]}
      ],
      "parameters": [{"name": "X", "type": "float"}, {"name": "Y", "type": "float"},
                     {"name": "GetIn", "type": "trigger"}, {"name": "Kind", "type": "int", "default": 2}],
      "layers": [
        {"name": "Base Layer", "defaultState": "Move",
         "stateMachines": [{"name": "Vehicle", "behaviours": ["Counter"]}],
         "states": [
           {"name": "Move", "motion": {"blendTree": {"type": "2d-cartesian", "parameter": "X", "parameterY": "Y",
              "children": [{"motion": "idle", "position": [0, 0]}, {"motion": "left", "position": [-1, 0]},
                           {"motion": "fwd", "position": [0, 1]}]}},
            "transitions": [{"toMachine": "Vehicle", "duration": 0,
                             "conditions": [{"parameter": "GetIn", "mode": "if"}, {"parameter": "Kind", "mode": "equals", "threshold": 2}]}]},
           {"name": "Sit", "machine": "Vehicle", "motion": "sit", "footIK": true}
         ]},
        {"name": "Arms", "weight": 0.5, "blending": "additive", "ikPass": true,
         "mask": {"bodyParts": {"LeftLeg": false}, "transforms": ["Marker"]},
         "states": [{"name": "Empty"}]}
      ]
    })");
    Animator* a = MakeAnimated(c);
    // With Y still 0 the blend point is (-1, 0), exactly where the "left" child sits, so that clip
    // gets the whole weight and x reads -1.
    a->SetFloat("X", -1.0f);
    Frame(0.1f);
    EXPECT_NEAR(Marker(a)->localPosition().x, -1.0f, 1e-4f);
    // X must go back to 0 as well. The point is then (0, 1), right on "fwd"; with X left at -1 it
    // would be (-1, 1), on no child, and the result would be a mix.
    a->SetFloat("X", 0.0f);
    a->SetFloat("Y", 1.0f);
    Frame(0.1f);
    EXPECT_NEAR(Marker(a)->localPosition().z, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    // The transition asks for both conditions. Kind is never set here, but its default of 2 equals
    // the threshold, so the trigger is all that is lacking.
    a->SetTrigger("GetIn");
    Frame(0.1f);
    // The transition names only the machine, and Sit is the one state inside it. The full name is
    // built as layer, machine, state.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Vehicle.Sit"));
    EXPECT_NEAR(Marker(a)->localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(Counter::enters, 1);  // machine behaviours see the states inside
    // States keep the order of the JSON in one list per layer, also those inside a machine: 0 is
    // Move, 1 is Sit. Move leaves out footIK, which must therefore default to false.
    EXPECT_TRUE(c->layers()[0].states[1].iKOnFeet);
    EXPECT_FALSE(c->layers()[0].states[0].iKOnFeet);
}

TEST_F(Json, BadInputFailsAtLoadWithAClearMessage) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;  // part of the error text
    };
    // The texts are kept as small as the fault allows, so that an earlier check does not stop the
    // load with another message. In "unsorted keys", for example, the times run 0, 0.5, 0.2. When
    // a new check is added to the parser, these texts have to pass it up to their own fault.
    const Case cases[] = {
        {"not json", "{ nope", "not valid JSON"},
        {"missing parameter",
         R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "A",
             "transitions": [{"to": "A", "conditions": [{"parameter": "Jump", "mode": "if"}]}]}]}]})",
         "missing parameter 'Jump'"},
        {"missing state",
         R"({"name": "C", "parameters": [{"name": "Go", "type": "trigger"}], "layers": [{"name": "L",
             "states": [{"name": "A", "transitions": [{"to": "Nowhere", "conditions": [{"parameter": "Go", "mode": "if"}]}]}]}]})",
         "missing state 'Nowhere'"},
        {"missing default state", R"({"name": "C", "layers": [{"name": "L", "defaultState": "X", "states": [{"name": "A"}]}]})",
         "missing default state 'X'"},
        {"missing clip", R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "A", "motion": "ghost"}]}]})",
         "missing clip 'ghost'"},
        {"condition of the wrong kind",
         R"({"name": "C", "parameters": [{"name": "Speed", "type": "float"}], "layers": [{"name": "L",
             "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Speed", "mode": "if"}]}]}]}]})",
         "does not fit its kind"},
        {"transition that can never fire", R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "A",
             "transitions": [{"to": "A"}]}]}]})",
         "can never fire"},
        {"unsorted keys", R"({"name": "C", "clips": [{"name": "bad", "bones": [{"path": "Marker",
             "position": [[0, 0, 0, 0], [0.5, 1, 0, 0], [0.2, 2, 0, 0]]}]}],
             "layers": [{"name": "L", "states": [{"name": "A", "motion": "bad"}]}]})",
         "not sorted"},
        {"blend tree thresholds out of order", R"({"name": "C", "parameters": [{"name": "F", "type": "float"}],
             "clips": [{"name": "a", "length": 1}, {"name": "b", "length": 1}],
             "layers": [{"name": "L", "states": [{"name": "A", "motion": {"blendTree": {"type": "1d",
             "parameter": "F", "children": [{"motion": "a", "threshold": 1}, {"motion": "b", "threshold": 0}]}}}]}]})",
         "not ascending"},
        {"blend parameter missing", R"({"name": "C", "clips": [{"name": "a", "length": 1}],
             "layers": [{"name": "L", "states": [{"name": "A", "motion": {"blendTree": {"type": "1d",
             "parameter": "F", "children": [{"motion": "a"}]}}}]}]})",
         "missing parameter 'F'"},
        {"no layers", R"({"name": "C"})", "no layer"},
        {"duplicate state", R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
         "declared twice"},
        {"unknown behaviour", R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "A", "behaviours": ["Nope"]}]}]})",
         "unknown state behaviour 'Nope'"},
        {"mirrored state", R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "A", "mirror": true}]}]})",
         "mirroring is not supported"},
    };
    for (const auto& tc : cases) {
        // All cases share the same lines below, so the trace is what tells which one failed.
        SCOPED_TRACE(tc.name);
        try {
            AnimationJson::ParseController(tc.text);
            // This records a failure without leaving the test, so the remaining cases still run.
            // An exception of another type is not caught here and would end the test at this case.
            ADD_FAILURE() << "loaded";
        } catch (const AnimationError& e) {
            // Looks for a part of the message only, so the words around it can change without
            // breaking the test. The full text is printed when the part is not found.
            EXPECT_NE(std::string(e.what()).find(tc.message), std::string::npos) << e.what();
        }
    }
}

// Clips are parsed on their own here, without a controller, so these faults must be found by
// ParseClip itself. A number too large for a float or double, such as 1e999, already counts as
// invalid JSON and not as a bad key.
TEST_F(Json, BadClipsFailAtLoad) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    // JSON has no NaN, so a non-finite value reaches a clip only from code; see the C++ case below.
    const Case cases[] = {
        {"key with too few values", R"({"name": "c", "bones": [{"path": "x", "position": [[0, 1, 2]]}]})", "a key must be"},
        {"unknown humanoid bone", R"({"name": "c", "bones": [{"bone": "Tail", "rotation": [[0, 0, 0, 0, 1]]}]})",
         "unknown humanoid bone 'Tail'"},
        {"zero rotation", R"({"name": "c", "bones": [{"path": "x", "rotation": [[0, 0, 0, 0, 0]]}]})", "zero rotation"},
        {"negative key time", R"({"name": "c", "curves": [{"component": "Door", "property": "p", "keys": [[-1, 0]]}]})",
         "bad time"},
        {"event without method", R"({"name": "c", "events": [{"time": 0.5, "function": ""}]})", "names no method"},
        {"number too large", R"({"name": "c", "bones": [{"path": "x", "position": [[0, 1e999, 0, 0]]}]})", "not valid JSON"},
        {"string where a number goes", R"({"name": "c", "length": "long"})", "expected a number"},
        {"nameless", R"({"loop": true})", "missing \"name\""},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        try {
            AnimationJson::ParseClip(tc.text);
            ADD_FAILURE() << "loaded";
        } catch (const AnimationError& e) {
            EXPECT_NE(std::string(e.what()).find(tc.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(Json, NonFiniteValuesInACodeClipFailWhenTheControllerIsChecked) {
    auto clip = std::make_shared<AnimationClip>("nan");
    // The clip is built in code, so no parser sees the NaN in the y value of this key. Validate on
    // the controller is the step that has to find it.
    clip->SetPositionKeys(BoneTarget::Path("Marker"), {{0.0f, {0, std::nanf(""), 0}}});
    auto c = std::make_shared<AnimatorController>("C");
    c->AddLayer("L").AddState("A", clip);
    EXPECT_THROW(c->Validate(), AnimationError);
    // An animator given the bad controller stays uninitialised instead of crashing later.
    Animator* a = MakeAnimated(c);
    EXPECT_FALSE(a->isInitialized());
    // Nothing is checked after this frame: getting through it without a crash or an exception is
    // the test.
    Frame(0.1f);
}

TEST_F(Json, MissingFileIsAClearError) {
    // A file that cannot be opened gives the same exception type as faulty text, so a caller needs
    // only one catch for both.
    EXPECT_THROW(AnimationJson::LoadControllerFile("/nonexistent/controller.json"), AnimationError);
}

// Clips written as key poses: sparse keys per bone, curves shaped by their tangents and sampled at the
// clip's frame rate.
namespace KeyPoses {

// The X angle (degrees) that a clip's rotation track of `bone` holds at a sample time.
float PitchAt(const AnimationClip& clip, HumanBodyBones bone, float time) {
    // The first track for the bone decides: if it has no sample at the asked time the search ends
    // there with a failure. Callers must ask for times that fall on the clip's frames, since
    // nothing is interpolated here.
    for (const auto& track : clip.rotationTracks()) {
        if (track.target.humanBone != static_cast<int>(bone)) continue;
        // A track holds only the index of its timeline; the times live in the clip. Entry i of the
        // times belongs to entry i of the track's values.
        const auto& times = clip.timeline(track.timeline);
        for (std::size_t i = 0; i < times.size(); ++i)
            if (std::fabs(times[i] - time) < 1e-5f) {
                const Quaternion& q = track.values[i];
                // For a turn about X alone, q.x is sin(a/2) and q.w is cos(a/2), so twice their
                // atan2 is the angle, and the factor turns radians into degrees. A 40 degree pitch
                // gives atan2(sin 20, cos 20) = 20 degrees, doubled to 40. With Y or Z in the
                // rotation the result is no longer the plain pitch.
                return 2.0f * std::atan2(q.x, q.w) * 57.2957795f;
            }
        ADD_FAILURE() << "no sample at " << time;
        // NaN fails whatever near or less-than check the caller makes with it, so a missing sample
        // cannot pass as a real angle.
        return std::nanf("");
    }
    ADD_FAILURE() << "no track";
    return std::nanf("");
}

TEST_F(Json, KeyPoseTangentsShapeTheCurveBetweenKeys) {
    struct Case {
        const char* tangent;
        float quarter, half;  // pitch at 0.25 s and 0.5 s between keys 0 (at 0 s) and 40 (at 1 s)
    };
    // The flat row follows the cubic 3t² - 2t³, which has zero slope at both keys. At t = 0.25
    // that is 0.1875 - 0.03125 = 0.15625, or 6.25 of the 40 degrees, and at 0.5 it is exactly
    // half. Step keeps the first key's value until the next key is reached.
    const Case cases[] = {
        {"linear", 10.0f, 20.0f},
        {"flat", 40.0f * 0.15625f, 20.0f},  // eases: slow away from the keys
        {"step", 0.0f, 0.0f},
        {"smooth", 10.0f, 20.0f},  // with only two keys the slope through them is the straight line
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.tangent);
        // The text is joined from pieces to put the tangent name in. A frame rate of 4 places
        // samples at 0, 0.25, 0.5, 0.75 and 1, which covers the times asked for below.
        auto clip = AnimationJson::ParseClip(std::string(R"({"name": "lift", "frameRate": 4, "tangents": ")") + tc.tangent +
                                             R"(", "poses": [{"time": 0, "rotation": {"LeftUpperLeg": [0, 0, 0]}},
                                                            {"time": 1, "rotation": {"LeftUpperLeg": [40, 0, 0]}}]})");
        EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::LeftUpperLeg, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::LeftUpperLeg, 0.25f), tc.quarter, 1e-2f);
        EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::LeftUpperLeg, 0.5f), tc.half, 1e-2f);
        // The step curve too must arrive at 40 here, so the last key's own value is sampled and
        // not the one held before it.
        EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::LeftUpperLeg, 1.0f), 40.0f, 1e-3f);
        EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    }
}

TEST_F(Json, SmoothKeysPassThroughEveryPoseWithoutCorners) {
    // 0 -> 30 -> 0: the smooth curve tops out at the middle key and is level there.
    auto clip = AnimationJson::ParseClip(R"({"name": "nod", "frameRate": 20, "poses": [
        {"time": 0, "rotation": {"Head": [0, 0, 0]}},
        {"time": 0.5, "rotation": {"Head": [30, 0, 0]}},
        {"time": 1, "rotation": {"Head": [0, 0, 0]}}]})");
    EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::Head, 0.5f), 30.0f, 1e-3f);
    // At 20 frames per second the samples lie 0.05 apart, so 0.45 and 0.55 are the direct
    // neighbours of the middle key. Equal values on both sides show that the curve has no slant
    // there.
    const float before = PitchAt(*clip, HumanBodyBones::Head, 0.45f);
    const float after = PitchAt(*clip, HumanBodyBones::Head, 0.55f);
    EXPECT_NEAR(before, after, 1e-3f);
    EXPECT_LT(before, 30.0f);
    // With a level middle key, 0.45 lies 0.9 of the way along the first span, and the cubic gives
    // 0.972 * 30 = 29.16 even before any slope at the first key counts.
    EXPECT_GT(before, 29.0f);  // level at the top: a linear curve would be at 27 here
}

TEST_F(Json, LoopingPosesWrapRoundTheEnd) {
    // Keyed only at 0.25 and 0.75: the curve at 0 comes from wrapping 0.75 -> 1.25.
    auto clip = AnimationJson::ParseClip(R"({"name": "sway", "loop": true, "length": 1, "frameRate": 8, "poses": [
        {"time": 0.25, "rotation": {"Spine": [10, 0, 0]}},
        {"time": 0.75, "rotation": {"Spine": [-10, 0, 0]}}]})");
    // Time 0 is midway between -10 at 0.75 and 10 at 1.25, which makes 0. If the first key were
    // simply held backwards, the value would be 10.
    EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::Spine, 0.0f), 0.0f, 1e-3f);
    // The end must give the same value as the start, or the clip would jump each time it repeats.
    EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::Spine, 1.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::Spine, 0.25f), 10.0f, 1e-3f);
    EXPECT_NEAR(PitchAt(*clip, HumanBodyBones::Spine, 0.5f), 0.0f, 1e-3f);
}

TEST_F(Json, KeyPosesDriveTheRigWithRootMotionAndEvents) {
    auto clip = AnimationJson::ParseClip(R"({"name": "bob", "loop": true, "length": 1, "frameRate": 30,
        "root": {"position": [[0, 0, 0, 0], [1, 0, 0, 1.5]]},
        "events": [{"time": 0.5, "function": "RightFootStepEvent"}],
        "poses": [{"time": 0, "position": {"Hips": [0, 0.9, 0]}, "rotation": {"LeftLowerLeg": [30, 0, 0]}},
                  {"time": 0.5, "position": {"Hips": [0, 0.95, 0]}, "rotation": {"LeftLowerLeg": [10, 0, 0]}},
                  {"time": 1, "position": {"Hips": [0, 0.9, 0]}, "rotation": {"LeftLowerLeg": [30, 0, 0]}}]})");
    auto c = std::make_shared<AnimatorController>("Bob");
    c->AddLayer("Base Layer").AddState("Bob", clip);
    GameObject* go = GameObject::Create("Walker");
    HumanoidRig::Build(*go);
    Animator* a = go->AddComponent<Animator>();
    a->SetAvatar(HumanoidRig::StandardAvatar());
    // Without this the root keys would not move the object, and the z check below would find no
    // travel.
    a->SetApplyRootMotion(true);
    a->SetRuntimeAnimatorController(c);
    // 25 frames of 0.02 s make 0.5 s, the time of the middle pose, so the hips and knee can be
    // compared with its numbers directly.
    Frames(25, 0.02);
    Transform* hips = a->GetBoneTransform(HumanBodyBones::Hips);
    EXPECT_NEAR(hips->localPosition().y, 0.95f, 1e-3f);
    // The root goes 1.5 along z in one second, evenly between its two keys, so half the clip gives
    // 0.75.
    EXPECT_NEAR(go->transform()->position().z, 0.75f, 1e-3f);
    // Measures the angle between whole rotations, so a stray turn about Y or Z would count as
    // well. The tolerance is in degrees.
    EXPECT_NEAR(Quaternion::Angle(a->GetBoneTransform(HumanBodyBones::LeftLowerLeg)->localRotation(),
                                  Quaternion::Euler(10, 0, 0)), 0.0f, 0.05f);
}

TEST_F(Json, BadClipTextNamesTheClipAndTheLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* line;     // "line N"
        const char* message;  // part of the error text
    };
    const Case cases[] = {
        {"truncated", "{\"name\": \"walk\",\n \"poses\": [\n  {\"time\": 0, \"rotation\": {\"Hips\": [0, 0, 0]}},\n", "line 4",
         "not valid JSON"},
        {"syntax error", "{\"name\": \"walk\",\n \"loop\": tru\n}", "line 2", "not valid JSON"},
        {"unknown bone", "{\"name\": \"walk\", \"poses\": [\n {\"time\": 0,\n  \"rotation\": {\"LeftLeggy\": [0, 0, 0]}}]}",
         "line 3", "unknown humanoid bone 'LeftLeggy'"},
        {"negative pose time", "{\"name\": \"walk\", \"poses\": [\n {\"time\": -0.5, \"rotation\": {\"Hips\": [0, 0, 0]}}]}",
         "line 2", "bad time -0.5"},
        {"negative key time", "{\"name\": \"walk\",\n \"root\": {\"position\": [\n  [0, 0, 0, 0],\n  [-1, 0, 0, 1]]}}",
         "line 4", "bad time -1"},
        {"negative event time", "{\"name\": \"walk\",\n\n \"events\": [{\"time\": -2, \"function\": \"Step\"}]}", "line 3",
         "bad time -2"},
        {"poses out of order",
         "{\"name\": \"walk\", \"poses\": [\n {\"time\": 0.5, \"rotation\": {\"Hips\": [0, 0, 0]}},\n {\"time\": 0.2}]}",
         "line 3", "not sorted by time"},
        {"rotation of two numbers", "{\"name\": \"walk\", \"poses\": [{\"time\": 0,\n \"rotation\": {\"Head\": [1, 2]}}]}",
         "line 2", "expected [x, y, z]"},
        {"unknown tangent", "{\"name\": \"walk\",\n \"tangents\": \"bouncy\"}", "line 2", "unknown tangent 'bouncy'"},
        {"misspelt pose field", "{\"name\": \"walk\", \"poses\": [\n{\"time\": 0, \"rotaton\": {}}]}", "line 2",
         "unknown field \"rotaton\""},
        {"loop that does not close",
         "{\"name\": \"walk\", \"loop\": true, \"poses\": [\n {\"time\": 0, \"rotation\": {\"Hips\": [0, 0, 0]}},\n"
         " {\"time\": 1, \"rotation\": {\"Hips\": [20, 0, 0]}}]}",
         "line 3", "must end as it starts"},
        {"keyed twice",
         "{\"name\": \"walk\",\n \"bones\": [{\"bone\": \"Head\", \"euler\": [[0, 0, 0, 0]]}],\n"
         " \"poses\": [{\"time\": 0, \"rotation\": {\"Head\": [0, 0, 0]}}]}",
         "line 3", "keyed both"},
        {"too long to sample", "{\"name\": \"walk\", \"frameRate\": 1000,\n \"poses\": [{\"time\": 0, \"rotation\": {\"Head\": [0, 0, 0]}},\n"
         " {\"time\": 1000, \"rotation\": {\"Head\": [0, 0, 0]}}]}",
         "line 2", "too long to sample"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        try {
            // The second argument says where the text came from, and it has to show up in the
            // error message.
            AnimationJson::ParseClip(tc.text, "Animation/Test/Walk");
            ADD_FAILURE() << "loaded";
        } catch (const AnimationError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Animation/Test/Walk"), std::string::npos) << what;
            // This holds for the truncated text and the syntax error as well, so the clip's name
            // must be found even when the text does not parse as JSON.
            EXPECT_NE(what.find("clip 'walk'"), std::string::npos) << what;
            EXPECT_NE(what.find(tc.line), std::string::npos) << what;
            EXPECT_NE(what.find(tc.message), std::string::npos) << what;
        }
    }
}

TEST_F(Json, ClipResourcesLoadByName) {
    // Registers the text under a resource name, so the load below needs no file on disk.
    Resources::RegisterText("Animation/Test/Wave", R"({"name": "wave", "poses": [{"time": 0, "rotation": {"RightUpperArm": [0, 0, -90]}}]})");
    auto clip = AnimationJson::LoadClipResource("Animation/Test/Wave");
    // The clip's name comes from the "name" field in the text, not from the last part of the
    // resource name, which is spelt "Wave".
    EXPECT_EQ(clip->name(), "wave");
    try {
        AnimationJson::LoadClipResource("Animation/Test/Missing");
        ADD_FAILURE() << "loaded";
    } catch (const AnimationError& e) {
        EXPECT_NE(std::string(e.what()).find("Animation/Test/Missing: no such clip resource"), std::string::npos) << e.what();
    }
    // A name that climbs out with ".." must end in the same exception type as an unknown one.
    EXPECT_THROW(AnimationJson::LoadClipResource("../secret"), AnimationError);
    // Takes the text out again so that tests run later in the same process do not find it.
    Resources::UnregisterText("Animation/Test/Wave");
}

}  // namespace KeyPoses

}  // namespace
}  // namespace AnimationTest
