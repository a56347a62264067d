// The shared humanoid clips: the locomotion set loads from its text resources with the loops it should have,
// sets and controllers load whole or not at all, and the locomotion controller goes from the ground into the
// air and back as the game's animator feed drives it.
#include "content/animation/HumanoidClips.h"
#include "content/figures/HumanoidFigure.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationError.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Engine;
using Content::Animation::HumanoidClips;

class HumanoidClipsTest : public Testing::TestWorld {
protected:
    void TearDown() override {
        for (const char* name : kTestResources) Resources::UnregisterText(name);
        TestWorld::TearDown();
    }
    static constexpr const char* kTestResources[] = {"Animation/Test/Good", "Animation/Test/Bad", "Animation/Test/Other",
                                                     "Animation/Test/Controller"};
};

TEST_F(HumanoidClipsTest, LocomotionSetLoopsWhereItShould) {
    struct Case {
        const char* resource;
        bool loop;
        bool moves;  // root motion along +Z
    };
    const Case cases[] = {
        {HumanoidClips::kIdle, true, false},       {HumanoidClips::kWalk, true, true},  {HumanoidClips::kRun, true, true},
        {HumanoidClips::kSprint, true, true},      {HumanoidClips::kJumpStart, false, false},
        {HumanoidClips::kAir, true, false},        {HumanoidClips::kLand, false, false}, {HumanoidClips::kFall, true, false},
    };
    ASSERT_EQ(HumanoidClips::LocomotionSet().size(), std::size(cases));
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.resource);
        auto clip = HumanoidClips::Get(tc.resource);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->isLooping(), tc.loop);
        EXPECT_GT(clip->length(), 0.2f);
        EXPECT_EQ(clip->SampleRootPosition(clip->length()).z > 0.5f, tc.moves);
        EXPECT_EQ(HumanoidClips::Get(tc.resource), clip) << "loaded once, shared";
    }
}

TEST_F(HumanoidClipsTest, ASetLoadsWholeOrNotAtAll) {
    Resources::RegisterText("Animation/Test/Good", R"({"name": "good", "poses": [{"time": 0, "rotation": {"Head": [0, 0, 0]}}]})");
    Resources::RegisterText("Animation/Test/Bad", "{\"name\": \"bad\",\n \"poses\": [{\"time\": 0, \"rotation\": {\"Tail\": [0, 0, 0]}}]}");
    try {
        HumanoidClips::LoadAll({"Animation/Test/Good", "Animation/Test/Bad"});
        ADD_FAILURE() << "loaded";
    } catch (const AnimationError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Animation/Test/Bad"), std::string::npos) << what;
        EXPECT_NE(what.find("line 2"), std::string::npos) << what;
    }
    EXPECT_FALSE(HumanoidClips::IsLoaded("Animation/Test/Good"));
    EXPECT_FALSE(HumanoidClips::IsLoaded("Animation/Test/Bad"));
    EXPECT_THROW(HumanoidClips::LoadAll({"Animation/Test/Good", "Animation/Test/Missing"}), AnimationError);
    EXPECT_FALSE(HumanoidClips::IsLoaded("Animation/Test/Good"));

    // A controller whose second clip is bad keeps none of its clips either.
    Resources::RegisterText("Animation/Test/Other", R"({"name": "other", "length": 1})");
    Resources::RegisterText("Animation/Test/Controller", R"({"name": "C", "layers": [{"name": "Base", "states": [
        {"name": "A", "motion": "Animation/Test/Other"}, {"name": "B", "motion": "Animation/Test/Bad"}]}]})");
    EXPECT_THROW(HumanoidClips::LoadController("Animation/Test/Controller"), AnimationError);
    EXPECT_FALSE(HumanoidClips::IsLoaded("Animation/Test/Other"));

    HumanoidClips::LoadAll({"Animation/Test/Good"});
    EXPECT_TRUE(HumanoidClips::IsLoaded("Animation/Test/Good"));
}

TEST_F(HumanoidClipsTest, LocomotionControllerJumpsFallsAndLands) {
    GameObject* go = CreateObject("Jumper");
    Content::Figures::HumanoidFigure::Build(*go, Content::Figures::FigureLooks::Hero());
    Animator* a = go->GetComponent<Animator>();
    a->SetFloat("Forward", 0.8f);
    RunFor(0.5);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Grounded"));

    // Off the ground going up: the jump starts, then the body is in the air.
    a->SetBool("OnGround", false);
    a->SetFloat("Jump", 6.0f);
    RunFor(0.1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("JumpStart") || a->GetNextAnimatorStateInfo(0).IsName("JumpStart"));
    RunFor(0.5);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Airborne"));
    a->SetFloat("Jump", -12.0f);  // falling fast
    RunFor(0.3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Airborne"));

    // Down again: the landing plays, then back to the ground loop (running on at once when moving).
    a->SetBool("OnGround", true);
    RunFor(0.1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Land") || a->GetNextAnimatorStateInfo(0).IsName("Land"));
    RunFor(0.5);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Grounded"));

    // Walking off a ledge is a fall without the jump's start.
    a->SetBool("OnGround", false);
    a->SetFloat("Jump", 0.0f);
    RunFor(0.4);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Airborne"));
}

}  // namespace
