// Clips and controllers written as JSON: a good asset loads and plays; bad ones fail at load with a
// message that names the fault.
#include "AnimationTestWorld.h"

#include "engine/animation/AnimationError.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <string>

namespace AnimationTest {
namespace {

class Json : public World {};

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
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    Frame(0.1f);
    EXPECT_NEAR(MarkerX(a), 0.0f, 1e-5f);
    a->SetBool("Open", true);
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("open"));
    EXPECT_NEAR(MarkerX(a), 1.0f, 1e-5f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).speedMultiplier, 1.5f, 1e-6f);
}

TEST_F(Json, ClipsComeFromTheResolver) {
    auto clip = AnimationJson::ParseClip(R"({"name": "walk", "loop": true,
        "root": {"position": [[0, 0, 0, 0], [1, 0, 0, 1.4]]},
        "bones": [{"bone": "LeftUpperLeg", "euler": [[0, 30, 0, 0], [0.5, -30, 0, 0], [1, 30, 0, 0]]}]})");
    EXPECT_TRUE(clip->hasRootMotion());
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    auto c = AnimationJson::ParseController(
        R"({"name": "Walker", "layers": [{"name": "Base Layer", "states": [{"name": "Walk", "motion": "walk"}]}]})",
        [&](const std::string& name) { return name == "walk" ? clip : nullptr; });
    ASSERT_EQ(c->animationClips().size(), 1u);
    EXPECT_EQ(c->animationClips()[0], clip.get());
}

struct Counter : StateMachineBehaviour {
    static inline int enters = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
};

TEST_F(Json, LayersMachinesTreesAndBehavioursLoad) {
    StateMachineBehaviourRegistry::Register<Counter>("Counter");
    Counter::enters = 0;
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
           {"name": "Sit", "machine": "Vehicle", "motion": "sit"}
         ]},
        {"name": "Arms", "weight": 0.5, "blending": "additive", "ikPass": true,
         "mask": {"bodyParts": {"LeftLeg": false}, "transforms": ["Marker"]},
         "states": [{"name": "Empty"}]}
      ]
    })");
    Animator* a = MakeAnimated(c);
    a->SetFloat("X", -1.0f);
    Frame(0.1f);
    EXPECT_NEAR(Marker(a)->localPosition().x, -1.0f, 1e-4f);
    a->SetFloat("X", 0.0f);
    a->SetFloat("Y", 1.0f);
    Frame(0.1f);
    EXPECT_NEAR(Marker(a)->localPosition().z, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    a->SetTrigger("GetIn");
    Frame(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Vehicle.Sit"));
    EXPECT_NEAR(Marker(a)->localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(Counter::enters, 1);  // machine behaviours see the states inside
}

TEST_F(Json, BadInputFailsAtLoadWithAClearMessage) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;  // part of the error text
    };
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
        SCOPED_TRACE(tc.name);
        try {
            AnimationJson::ParseController(tc.text);
            ADD_FAILURE() << "loaded";
        } catch (const AnimationError& e) {
            EXPECT_NE(std::string(e.what()).find(tc.message), std::string::npos) << e.what();
        }
    }
}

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
    clip->SetPositionKeys(BoneTarget::Path("Marker"), {{0.0f, {0, std::nanf(""), 0}}});
    auto c = std::make_shared<AnimatorController>("C");
    c->AddLayer("L").AddState("A", clip);
    EXPECT_THROW(c->Validate(), AnimationError);
    // An animator given the bad controller stays uninitialised instead of crashing later.
    Animator* a = MakeAnimated(c);
    EXPECT_FALSE(a->isInitialized());
    Frame(0.1f);
}

TEST_F(Json, MissingFileIsAClearError) {
    EXPECT_THROW(AnimationJson::LoadControllerFile("/nonexistent/controller.json"), AnimationError);
}

}  // namespace
}  // namespace AnimationTest
