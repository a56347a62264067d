// The humanoid figure template: the rig the game looks bones up in, adult proportions with the feet on the
// ground, shapes dressed by slot in the looks of the city's people and the hero, and looks that a pooled copy
// can change without touching the template.
#include "content/figures/FigureOutfit.h"
#include "content/figures/HumanoidFigure.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace Engine;
using Content::Figures::FigureLook;
using Content::Figures::FigureLooks;
using Content::Figures::FigureOutfit;
using Content::Figures::FigureSlot;
using Content::Figures::HumanoidFigure;

// Checks the humanoid figure from three sides: its skeleton and size, the colours each look puts
// on its segments, and the sharing of materials between copies. Figures come either from the
// pedestrian template through Instantiate or from HumanoidFigure::Build on an empty object, and
// the tests then inspect them by object name, so renaming a bone or a Body_ segment breaks the
// lookups here. The two colour tests read through ColourOf and compare with SameColour. No test
// steps the world, so each figure is examined just as it was built or dressed.
class HumanoidFigureTest : public Testing::TestWorld {
protected:
    // gtest makes a new fixture for each test, so registration runs before every one of them;
    // Templates::Get with the pedestrian name relies on it.
    void SetUp() override {
        TestWorld::SetUp();
        HumanoidFigure::RegisterTemplates();
    }
};

// Compares red, green and blue within 1e-4 and ignores alpha: 0.50000 matches 0.50005 but not
// 0.50020.
bool SameColour(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
}

// Returns the colour of the first object under root with this name. That object has to carry a
// MeshRenderer with a material, as both are dereferenced at once. A name that isn't found records
// a non-fatal failure and yields a default Color, so the test goes on to its next check.
Color ColourOf(GameObject* root, const char* segment) {
    for (Transform* t : root->GetComponentsInChildren<Transform>(true))
        if (t->gameObject()->name() == segment) return t->GetComponent<MeshRenderer>()->sharedMaterial()->color();
    ADD_FAILURE() << "no " << segment;
    return Color();
}

TEST_F(HumanoidFigureTest, StandsOnTheRigWithAdultProportions) {
    GameObject* figure = Instantiate(Templates::Get(HumanoidFigure::kPedestrianTemplate));
    EXPECT_EQ(figure->name(), std::string(HumanoidFigure::kPedestrianTemplate) + "(Clone)");
    // The paths the game looks up.
    for (const char* path : {"mixamorig:Hips", "mixamorig:Hips/mixamorig:Spine",
                             "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head"})
        EXPECT_TRUE(figure->transform()->Find(path)) << path;
    Animator* animator = figure->GetComponent<Animator>();
    // Fatal, unlike the path checks above, because the lines below dereference the animator.
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->isHuman());
    EXPECT_TRUE(animator->runtimeAnimatorController());
    for (HumanBodyBones bone : {HumanBodyBones::Hips, HumanBodyBones::Head, HumanBodyBones::LeftFoot, HumanBodyBones::RightHand})
        EXPECT_TRUE(animator->GetBoneTransform(bone)) << static_cast<int>(bone);

    // In the rig's own pose: 1.7 to 1.9 m tall, the soles on the ground, a span about the height.
    Bounds all;
    // The first box replaces the default Bounds instead of being merged with it. A default box at
    // the origin would otherwise join the union, and soles floating at 0.03 would still measure as
    // 0.
    bool first = true;
    std::set<std::string> segments;
    for (MeshRenderer* r : figure->GetComponentsInChildren<MeshRenderer>(true)) {
        const Bounds b = r->bounds();
        if (first) all = b;
        else all.Encapsulate(b);
        first = false;
        // A set counts distinct names, so two renderers with the same name add only one towards
        // the minimum of 20.
        segments.insert(r->gameObject()->name());
        EXPECT_EQ(r->gameObject()->tag(), HumanoidFigure::kSegmentTag) << r->gameObject()->name();
        // rfind with position 0 tests the start of the string only: it gives 0 when the parent's
        // name begins with the prefix and npos otherwise.
        EXPECT_EQ(r->gameObject()->transform()->parent()->gameObject()->name().rfind("mixamorig:", 0), 0u)
            << r->gameObject()->name() << " rides on a bone";
    }
    EXPECT_GE(segments.size(), 20u);
    EXPECT_NEAR(all.min().y, 0.0f, 0.005f);
    EXPECT_GT(all.max().y, 1.70f);
    EXPECT_LT(all.max().y, 1.90f);
    // With the soles at about 0, the top of the box is the height; a figure 1.80 tall may span
    // 1.65 to 1.95.
    EXPECT_NEAR(all.size().x, all.max().y, 0.15f);
}

TEST_F(HumanoidFigureTest, SlotsWearTheLookAndLooksDiffer) {
    struct Case {
        const char* name;
        FigureLook look;
    };
    const Case cases[] = {{"pedestrian", FigureLooks::Pedestrian(2)}, {"police", FigureLooks::Police()},
                          {"gang", FigureLooks::Gang(1)},              {"hero", FigureLooks::Hero()}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameObject* figure = CreateObject(tc.name);
        HumanoidFigure::Build(*figure, tc.look);
        EXPECT_TRUE(SameColour(ColourOf(figure, "Body_Head"), tc.look.colour(FigureSlot::Skin)));
        EXPECT_TRUE(SameColour(ColourOf(figure, "Body_Spine2"), tc.look.colour(FigureSlot::Top)));
        EXPECT_TRUE(SameColour(ColourOf(figure, "Body_LeftUpLeg"), tc.look.colour(FigureSlot::Bottom)));
        EXPECT_TRUE(SameColour(ColourOf(figure, "Body_RightFoot"), tc.look.colour(FigureSlot::Shoes)));
        EXPECT_TRUE(SameColour(ColourOf(figure, "Body_Hair"), tc.look.colour(FigureSlot::Hair)));
        // The forearm has no slot of its own: it takes the top's colour with long sleeves and the
        // skin's without.
        EXPECT_TRUE(SameColour(ColourOf(figure, "Body_LeftForeArm"),
                               tc.look.colour(tc.look.longSleeves ? FigureSlot::Top : FigureSlot::Skin)));
        // Only the hero has a cape to hang.
        Transform* cape = figure->transform()->Find(
            "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/" + std::string(HumanoidFigure::kCapeBone));
        // Checked both ways, so a missing cape bone on the hero fails just as a stray one on the
        // others does.
        EXPECT_EQ(cape != nullptr, tc.look.cape);
    }
    EXPECT_TRUE(FigureLooks::Hero().cape);
    EXPECT_FALSE(FigureLooks::Police().cape);
    // Variants wrap, and neighbours are different people.
    EXPECT_EQ(FigureLooks::Pedestrian(FigureLooks::kPedestrianVariants).name, FigureLooks::Pedestrian(0).name);
    // Negative indices wrap to the end as well; a bare % would not do, since -1 % n is -1 in C++.
    EXPECT_EQ(FigureLooks::Pedestrian(-1).name, FigureLooks::Pedestrian(FigureLooks::kPedestrianVariants - 1).name);
    EXPECT_EQ(FigureLooks::Gang(FigureLooks::kGangVariants + 2).name, FigureLooks::Gang(2).name);
    std::set<std::string> tops;
    for (int v = 0; v < FigureLooks::kPedestrianVariants; ++v) {
        const Color c = FigureLooks::Pedestrian(v).colour(FigureSlot::Top);
        // The three channels joined as text make one key per colour, so the size check below fails
        // if any two variants, not just neighbours, wear the same top.
        tops.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
    }
    EXPECT_EQ(tops.size(), static_cast<std::size_t>(FigureLooks::kPedestrianVariants));
}

TEST_F(HumanoidFigureTest, CopiesShareMaterialsUntilDressedOtherwise) {
    GameObject* a = Instantiate(Templates::Get(HumanoidFigure::kPedestrianTemplate));
    GameObject* b = Instantiate(Templates::Get(HumanoidFigure::kPedestrianTemplate));
    // The cast on the final return gives both returns the type MeshRenderer*, which the lambda's
    // deduced return type requires.
    auto rendererOf = [](GameObject* root, const char* name) {
        for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true))
            if (r->gameObject()->name() == name) return r;
        return static_cast<MeshRenderer*>(nullptr);
    };
    // Compares pointers, not colours: both copies hold the very same material object.
    EXPECT_EQ(rendererOf(a, "Body_Spine2")->sharedMaterial(), rendererOf(b, "Body_Spine2")->sharedMaterial());

    // A pooled copy changes its look through its own outfit; the template and the other copy keep theirs.
    const FigureLook police = FigureLooks::Police();
    // Since that material is shared, Apply has to give this copy's renderers other materials
    // rather than recolour the one they hold, or the checks on b and the template below would
    // fail.
    a->GetComponent<FigureOutfit>()->Apply(police);
    EXPECT_EQ(a->GetComponent<FigureOutfit>()->lookName(), "Police");
    EXPECT_TRUE(SameColour(ColourOf(a, "Body_Spine2"), police.colour(FigureSlot::Top)));
    EXPECT_TRUE(SameColour(ColourOf(a, "Body_LeftForeArm"), police.colour(FigureSlot::Top)));  // long sleeves
    EXPECT_TRUE(SameColour(ColourOf(b, "Body_Spine2"), FigureLooks::Pedestrian(0).colour(FigureSlot::Top)));
    EXPECT_TRUE(SameColour(ColourOf(Templates::Get(HumanoidFigure::kPedestrianTemplate), "Body_Spine2"),
                           FigureLooks::Pedestrian(0).colour(FigureSlot::Top)));
    // Figures dressed alike share every material, so they draw as instances.
    GameObject* c = CreateObject("Officer");
    // This officer is built from an empty object while the first copy was dressed over a
    // pedestrian, so equal pointers show that sharing doesn't depend on how a figure got its look.
    HumanoidFigure::Build(*c, police);
    EXPECT_EQ(rendererOf(a, "Body_RightFoot")->sharedMaterial(), rendererOf(c, "Body_RightFoot")->sharedMaterial());
}

}  // namespace
