// The camera configuration store: built-in sets, the set blend, reads and writes, and the tagged text that
// overrides and extends the sets (including text that cannot be read).
#include "game/camera/CollisionConfig.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/EmptyConfig.h"
#include "game/camera/ThirdPersonConfigBIG.h"
#include "game/foundation/KessaSerializier.h"

#include "engine/core/Resources.h"
#include "tests/game/camera/BuiltInConfigs.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Game::Character::Config;
using Game::GlobalComponent::KessaObject;
using Game::GlobalComponent::KessaSerializier;
using Engine::Testing::LogCapture;

namespace {

// Tagged text of a store with these sets: {set: {name: [kind, values...]}} plus optional transitions.
std::string Text(const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::vector<KessaObject>>>>>& sets,
                 const std::vector<std::pair<std::string, float>>& transitions = {}) {
    // Each set becomes a map from parameter name to an array with the kind first and its values
    // after it. Range(75, 10, 120) under Default/FOV is stored as "Range", 75, 10, 120: value,
    // lower limit, upper limit.
    KessaObject top = KessaObject::MakeMap();
    for (const auto& [setName, params] : sets) {
        KessaObject set = KessaObject::MakeMap();
        for (const auto& [name, items] : params) set.Set(name, KessaObject::MakeArray(items));
        top.Set(setName, set);
    }
    // The times sit beside the sets, under a key of their own. Without any, the key is left out,
    // so tests can also see which time a set gets by default.
    if (!transitions.empty()) {
        KessaObject t = KessaObject::MakeMap();
        for (const auto& [name, seconds] : transitions) t.Set(name, KessaObject(seconds));
        top.Set("Transitions", t);
    }
    return KessaSerializier::JSONSerialize(top);
}

std::vector<KessaObject> Range(float v, float lo, float hi) { return {KessaObject("Range"), KessaObject(v), KessaObject(lo), KessaObject(hi)}; }

}  // namespace

class ConfigTest : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        // Registered text is static state outside the test world. Left behind, it would override
        // the built-in sets of the next test that makes the same kind of store.
        Engine::Resources::ClearRegisteredText();
        TestWorld::TearDown();
    }
    // A store made as a scene makes it, with the override text registered as its resource.
    template <typename T>
    T* Make(const std::string& overrideText = {}) {
        Engine::GameObject* go = CreateObject("Store");
        // The object is off while it is put together, so the store does not wake when it is added.
        // Only the component can tell its resource name, so the text is registered after
        // AddComponent and before the object goes on, which is when the store reads it.
        go->SetActive(false);
        T* store = go->AddComponent<T>();
        UseBuiltInCameraConfigs();
        if (!overrideText.empty()) Engine::Resources::RegisterText(store->ResourceName(), overrideText);
        go->SetActive(true);
        return store;
    }
};

TEST_F(ConfigTest, BuiltInThirdPersonSets) {
    auto* c = Make<ThirdPersonConfigBIG>();
    const char* order[] = {"Default", "Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim", "WallClimb", "BigFoot",
                           "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"};
    ASSERT_EQ(c->Params.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(c->Params[i].first, order[i]);
        EXPECT_EQ(c->Params[i].second.size(), 13u) << order[i];
        EXPECT_FLOAT_EQ(c->GetTransitionTime(order[i]), 0.0f);
    }
    EXPECT_EQ(c->GetCurrentMode(), "Default");
    struct {
        const char* set;
        float fov, follow, pitchMax, pitchMin;
    } expected[] = {{"Default", 60, 1, 80, -80}, {"Aim", 40, 0, 80, -80}, {"MeleeAim", 40, 0, 80, -80},
                    {"Sprint", 60, 1, 80, -80},  {"WallClimb", 60, 0, 80, -80}, {"SuperFlyNearWalls", 60, 0, 50, -50}};
    // Getters that are given a set read that set as stored. Without one, as in the checks after
    // this loop, they read the current mode, still Default.
    for (const auto& e : expected) {
        EXPECT_FLOAT_EQ(c->GetFloat(e.set, "FOV"), e.fov) << e.set;
        EXPECT_FLOAT_EQ(c->GetFloat(e.set, "FollowCoef"), e.follow) << e.set;
        EXPECT_FLOAT_EQ(c->GetFloat(e.set, "RotationYMax"), e.pitchMax) << e.set;
        EXPECT_FLOAT_EQ(c->GetFloat(e.set, "RotationYMin"), e.pitchMin) << e.set;
    }
    EXPECT_FLOAT_EQ(c->GetFloatMin("FOV"), 20.0f);
    EXPECT_FLOAT_EQ(c->GetFloatMax("Distance"), 10.0f);
    EXPECT_FALSE(c->GetBool("Orthographic"));
}

TEST_F(ConfigTest, NumbersBlendBySetCurveFlagsAndSelectionsJump) {
    auto* c = Make<CollisionConfig>();
    // Writes name their set and leave the current values alone: with Default current, MinDistance
    // still reads 0.5 although Transformer now holds 2.5. The blend below covers that gap of 2.0.
    c->SetFloat("Transformer", "MinDistance", 2.5f);
    c->SetSelection("Transformer", "CollisionAlgorithm", std::string_view("Volumetric"));
    c->SetString("Transformer", "IgnoreCollisionTag", "Robot");
    EXPECT_FLOAT_EQ(c->GetFloat("MinDistance"), 0.5f) << "a write to another set is not seen";

    ASSERT_TRUE(c->SetCameraMode("Transformer"));
    EXPECT_FALSE(c->SetCameraMode("Transformer")) << "the current set again";
    EXPECT_FALSE(c->SetCameraMode("NoSuchSet"));
    // Frames of 0.0625 s: the store steps once per frame, so half of its 0.25 s is two frames.
    Frame(0.0625);
    EXPECT_EQ(c->GetSelection("CollisionAlgorithm"), "Volumetric") << "selections take the target at once";
    EXPECT_EQ(c->GetString("IgnoreCollisionTag"), "Robot");
    Frame(0.0625);
    // The curve is not linear: after 0.125 s of 0.25 s the value is 0.5 + 2.0 × 0.625 = 1.75,
    // where a straight line would give 1.5.
    EXPECT_NEAR(c->GetFloat("MinDistance"), 0.5f + 2.0f * 0.625f, 1e-5f) << "62.5 % at half time";
    // Four more frames bring the total to 0.375 s, past the end of the blend, so the value must
    // also stop at its target.
    RunFor(0.25, 0.0625);
    EXPECT_FLOAT_EQ(c->GetFloat("MinDistance"), 2.5f);

    // A switch mid-blend restarts from the value blended so far.
    ASSERT_TRUE(c->SetCameraMode("Default"));
    // One frame back towards Default leaves the value between 2.5 and 0.5. The zero-length frame
    // after the next switch shows the new blend at its very start, where a jump to a stored set
    // value would be seen.
    Frame(0.0625);
    const float partWay = c->GetFloat("MinDistance");
    ASSERT_TRUE(c->SetCameraMode("Transformer"));
    Frame(0.0);
    EXPECT_FLOAT_EQ(c->GetFloat("MinDistance"), partWay);
}

TEST_F(ConfigTest, ZeroTransitionJumpsAtTheFirstTimedStep) {
    auto* c = Make<DeadConfig>();
    c->AddMode("Fast");
    // AddMode appends a transition entry along with the set, so the last entry is the one of Fast.
    c->Transitions.back().second = 0.0f;
    c->SetFloat("Fast", "Distance", 7.0f);
    ASSERT_TRUE(c->SetCameraMode("Fast"));
    // A stopped clock makes the time step zero, and elapsed time over duration would be 0 / 0. The
    // store has to keep the old Distance of 2; the jump to 7 waits for the first frame in which
    // time passes.
    Engine::Time::SetTimeScale(0.0f);
    Frame();
    EXPECT_FLOAT_EQ(c->GetFloat("Distance"), 2.0f) << "no time has passed: nothing moves (and nothing turns NaN)";
    Engine::Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_FLOAT_EQ(c->GetFloat("Distance"), 7.0f);
}

TEST_F(ConfigTest, ReadsOfMissingSetsAndNames) {
    auto* c = Make<DeadConfig>();
    // Reads that name a set do not throw when the set or the name is missing. They fall back to -1
    // for numbers and limits, zero vectors, false or an empty string.
    EXPECT_FLOAT_EQ(c->GetFloat("NoSet", "FOV"), -1.0f);
    EXPECT_FLOAT_EQ(c->GetFloatMin("NoSet", "FOV"), -1.0f);
    EXPECT_EQ(c->GetVector2("NoSet", "ConeRadius"), Engine::Vector2(0, 0));
    EXPECT_TRUE(c->GetVector3("Default", "Missing").Equals(Engine::Vector3::zero));
    EXPECT_FALSE(c->GetBool("NoSet", "Collision"));
    EXPECT_EQ(c->GetString("Default", "Missing"), "");
    EXPECT_TRUE(c->GetBool("Collision"));
    // Reads without a set are strict: a missing name or one of another kind throws. A write
    // through the wrong kind throws too, while a write to a set that does not exist is dropped.
    EXPECT_THROW(c->GetFloat("Missing"), Engine::Error);
    EXPECT_THROW(c->GetFloat("Collision"), Engine::Error) << "a flag read as a number";
    EXPECT_THROW(c->SetFloat("Default", "Collision", 1.0f), Engine::Error);
    EXPECT_NO_THROW(c->SetFloat("NoSet", "FOV", 1.0f));
    EXPECT_TRUE(c->IsBool("Collision"));
    EXPECT_FALSE(c->IsFloat("Missing"));
    EXPECT_THROW(c->AddMode("Default"), Engine::Error);
    c->AddMode("Copy");
    EXPECT_FLOAT_EQ(c->GetFloat("Copy", "Angle"), 50.0f);
    c->DeleteMode("Copy");
    EXPECT_EQ(c->FindSet("Copy"), nullptr);
}

TEST_F(ConfigTest, TextOverridesAndExtendsTheBuiltInSets) {
    // Default gets only a new FOV and Underwater only two names, so the checks show where the rest
    // comes from. The 0.5 s given to Default plays no part in the blend to Underwater: a switch
    // takes the time of the set it goes to.
    const std::string text = Text({{"Default", {{"FOV", Range(75, 10, 120)}}},
                                   {"Underwater", {{"FOV", Range(90, 20, 100)}, {"Collision", {KessaObject("Bool"), KessaObject(false)}}}}},
                                  {{"Default", 0.5f}});
    auto* c = Make<DeadConfig>(text);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 75.0f);
    EXPECT_FLOAT_EQ(c->GetFloatMax("FOV"), 120.0f);
    EXPECT_FLOAT_EQ(c->GetFloat("Angle"), 50.0f) << "names the text leaves out keep their values";
    ASSERT_NE(c->FindSet("Underwater"), nullptr);
    EXPECT_FALSE(c->GetBool("Underwater", "Collision"));
    EXPECT_FLOAT_EQ(c->GetFloat("Underwater", "Angle"), 50.0f) << "a new set gets the first set's other names";

    // The new set has no transition in the text: it blends over the default 0.25 s.
    ASSERT_TRUE(c->SetCameraMode("Underwater"));
    Frame(0.125);
    EXPECT_NEAR(c->GetFloat("FOV"), 75.0f + 15.0f * 0.625f, 1e-4f);
    Frame(0.125);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 90.0f);
}

TEST_F(ConfigTest, TextWithOnlyTransitionsChangesOnlyTimes) {
    auto* c = Make<CollisionConfig>(Text({}, {{"Transformer", 1.0f}}));
    ASSERT_EQ(c->Params.size(), 2u);
    c->SetFloat("Transformer", "ClipSpeed", 1.05f);
    c->SetCameraMode("Transformer");
    Frame(0.25);
    Frame(0.25);
    // ClipSpeed runs from 0.05 to 1.05, a gap of 1, so the curve's 0.625 is simply added and the
    // value is 0.675.
    EXPECT_NEAR(c->GetFloat("ClipSpeed"), 0.05f + 0.625f, 1e-5f) << "half of 1 s";
}

TEST_F(ConfigTest, UnreadableTextKeepsTheBuiltInSetsAndLogsOneError) {
    const std::string good = Text({{"Default", {{"FOV", Range(75, 10, 120)}}}});
    // Text() can write only arrays and numeric times. The texts with no type tags, with a plain
    // number as a parameter and with a string as a time are therefore written out by hand.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"untagged", R"({"Default":{"FOV":["Range",75,10,120]}})"},
        {"unknown kind", Text({{"Default", {{"FOV", {KessaObject("Rnage"), KessaObject(75.0f), KessaObject(1.0f), KessaObject(2.0f)}}}}})},
        {"value not a number", Text({{"Default", {{"FOV", {KessaObject("Range"), KessaObject("wide"), KessaObject(1.0f), KessaObject(2.0f)}}}}})},
        {"too few values", Text({{"Default", {{"FOV", {KessaObject("Range"), KessaObject(75.0f)}}}}})},
        {"not an array", R"({"Default":{"FOV":{"$content":75,"$type":"System.Int32"},)"
                         R"("$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"},)"
                         R"("$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"})"},
        {"a good entry before a bad one", Text({{"Default", {{"Angle", Range(10, 0, 80)}, {"FOV", {KessaObject("Range")}}}}})},
        {"transition not a number", R"({"Transitions":{"Default":{"$content":"slow","$type":"System.String"},)"
                                    R"("$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"},)"
                                    R"("$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"})"},
    };
    for (const Case& k : cases) {
        LogCapture log;
        auto* c = Make<DeadConfig>(k.text);
        EXPECT_EQ(log.Count("Camera configuration", Engine::LogLevel::Error), 1) << k.what;
        EXPECT_EQ(c->GetCurrentMode(), "Default") << k.what;
        EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 60.0f) << k.what;
        // Reading is all or nothing. In the case with a good entry first, Angle 10 comes before
        // the FOV that fails, yet Angle must still have its built-in 50.
        EXPECT_FLOAT_EQ(c->GetFloat("Angle"), 50.0f) << k.what;
        EXPECT_EQ(c->Params.size(), 1u) << k.what;
        c->SetCameraMode("Default");
        Frame();
        EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 60.0f) << k.what;
    }
}

// The modes read and blend each name as one kind: a text that gives a name another kind is refused as it is read,
// naming the entry, and the sets (and every later frame) go on as built.
TEST_F(ConfigTest, ATextThatChangesAParametersKindIsRefusedByName) {
    const std::vector<KessaObject> flag = {KessaObject("Bool"), KessaObject(true)};
    // The last member is the part of the error that must appear. In the final case Tilt is a Range
    // in Underwater and only later a Bool in Default, and the error still names Underwater: a new
    // set is measured against the first set, whatever their order in the text.
    struct Case {
        const char* what;
        std::string text;
        const char* names;
    } cases[] = {
        {"a built-in name of the first set", Text({{"Default", {{"FOV", flag}}}}), "entry Default/FOV: a Bool where the set holds a Range"},
        {"a built-in name after a good entry", Text({{"Default", {{"Angle", Range(10, 0, 80)}, {"FOV", flag}}}}), "entry Default/FOV"},
        {"a new set's name the first set holds", Text({{"Underwater", {{"FOV", flag}}}}), "entry Underwater/FOV: a Bool where the set holds a Range"},
        {"a new name given first to a new set", Text({{"Underwater", {{"Tilt", Range(1, 0, 2)}}}, {"Default", {{"Tilt", flag}}}}),
         "entry Underwater/Tilt: a Range where the set Default holds a Bool"},
    };
    for (const Case& k : cases) {
        LogCapture log;
        auto* c = Make<DeadConfig>(k.text);
        EXPECT_EQ(log.Count(k.names, Engine::LogLevel::Error), 1) << k.what;
        EXPECT_EQ(c->Params.size(), 1u) << k.what;
        EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 60.0f) << k.what;
        EXPECT_FLOAT_EQ(c->GetFloat("Angle"), 50.0f) << k.what;
        // Drops the error of the read itself, so the last count covers just the ten frames. A
        // parameter of the wrong kind left in a set would make the reads throw.
        log.Clear();
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 60.0f) << k.what;
        EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0) << k.what << ": nothing more to say after the read";
    }
}

TEST_F(ConfigTest, SerializeWritesWhatDeserializeReadsBack) {
    auto* original = Make<CollisionConfig>();
    original->SetFloat("Transformer", "MinDistance", 1.25f);
    original->SetSelection("Transformer", "CollisionAlgorithm", 2);
    original->SetString("Default", "IgnoreCollisionTag", "Hero \"One\"");
    original->Transitions[1].second = 0.75f;
    const std::string text = original->SerializeText();
    EXPECT_NE(text.find("\"Transitions\""), std::string::npos);

    auto* copy = Make<CollisionConfig>(text);
    ASSERT_EQ(copy->Params.size(), original->Params.size());
    for (std::size_t i = 0; i < copy->Params.size(); ++i) {
        const ParamSet& a = original->Params[i].second;
        const ParamSet& b = copy->Params[i].second;
        ASSERT_EQ(a.size(), b.size());
        // The entries point to parameters of different kinds, so they are compared by their
        // serialized arrays. The size check above keeps the second index in range.
        for (std::size_t j = 0; j < a.size(); ++j) {
            EXPECT_EQ(a.entries()[j].first, b.entries()[j].first);
            EXPECT_EQ(KessaSerializier::JSONSerialize(KessaObject::MakeArray(a.entries()[j].second->Serialize())),
                      KessaSerializier::JSONSerialize(KessaObject::MakeArray(b.entries()[j].second->Serialize())));
        }
    }
    // Comparing the whole text covers what the loop leaves out, the set names and the transition
    // times.
    EXPECT_EQ(copy->SerializeText(), text);
    EXPECT_EQ(copy->GetString("IgnoreCollisionTag"), "Hero \"One\"");

    // One set only: no transitions entry.
    const std::string single = Make<EmptyConfig>()->SerializeText();
    EXPECT_EQ(single.find("Transitions"), std::string::npos);
    EXPECT_NE(single.find("\"Orthographic\""), std::string::npos);
}

TEST_F(ConfigTest, TheDevelopmentFileComesBeforeTheResource) {
    const auto dir = std::filesystem::temp_directory_path() / ("camera-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the store looks for it under its type name.
        std::ofstream(dir / "DeadConfig.json") << Text({{"Default", {{"Angle", Range(30, 0, 80)}}}});
    }
    Config::SetResourceDir(dir);
    auto* c = Make<DeadConfig>(Text({{"Default", {{"Angle", Range(70, 0, 80)}}}}));
    EXPECT_FLOAT_EQ(c->GetFloat("Angle"), 30.0f);
    EXPECT_TRUE(c->Serialize(dir / "Written.json"));
    // The directory is static state too. It is reset before the files are removed, so later stores
    // do not look there.
    Config::SetResourceDir({});
    std::filesystem::remove_all(dir);
}
