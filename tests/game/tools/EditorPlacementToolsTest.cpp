// Templates placed at holders and taken away again, transforms copied by name to a depth, poses matched by child
// name, and sprites swapped across the listed images.
#include "game/foundation/ObjectRespawner.h"
#include "game/tools/editor/Ed_MatchPoseHeir.h"
#include "game/tools/editor/PrefabsSetuper.h"
#include "game/tools/editor/SpriteReplacer.h"
#include "game/tools/editor/TransformTweaker.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::GameObject;
using Engine::Vector3;

using PrefabsSetuperTest = Engine::Testing::TestWorld;

TEST_F(PrefabsSetuperTest, HoldersGetTheirRespawnersTemplateAndOnlyTheLastRunIsTakenAway) {
    auto* setuper = CreateWith<PrefabsSetuper>("setuper");
    GameObject* barrel = Engine::Templates::CreateDetached("Barrel");
    GameObject* crate = Engine::Templates::CreateDetached("Crate");
    // The setuper's own Prefab is the fallback for holders without an ObjectRespawner; the
    // respawner on the second holder brings the crate instead.
    setuper->Prefab = barrel;
    GameObject* plain = CreateObject("plain");
    plain->transform()->SetPosition({3, 0, 1});
    GameObject* own = CreateObject("own");
    own->AddComponent<GlobalComponent::ObjectRespawner>()->ObjectPrefab = crate;
    setuper->Holders = {plain->transform(), own->transform()};
    Engine::Inspector::PressButton(*setuper, "SetUp");
    ASSERT_EQ(setuper->lastCreated.size(), 2u);
    EXPECT_EQ(plain->transform()->GetChild(0)->gameObject()->name(), "Barrel(Clone)");
    EXPECT_EQ(plain->transform()->GetChild(0)->position(), Vector3(3, 0, 1));
    EXPECT_EQ(own->transform()->GetChild(0)->gameObject()->name(), "Crate(Clone)");
    // The second run gives each holder a second child and leaves lastCreated with that run's
    // objects only. Clear therefore takes one child from each holder and leaves the one from the
    // first run, which is no longer on the list.
    setuper->SetMeUp();
    Engine::Inspector::PressButton(*setuper, "Clear");
    // The counts are read with no frame in between, so Clear has to remove the clones at once.
    EXPECT_EQ(plain->transform()->childCount(), 1);
    EXPECT_EQ(own->transform()->childCount(), 1);
    EXPECT_TRUE(setuper->lastCreated.empty());
}

// Makes two trees with the same names at each level, since the tweaker pairs children by name.
// Only x values differ between the trees, so x tells a copied value from an untouched one.
class TransformTweakerTest : public Engine::Testing::TestWorld {
protected:
    // root / a / a1, root / b: in the target with poses, in the changeable tree at the origin.
    GameObject* Tree(const std::string& name, float x) {
        GameObject* root = CreateObject(name);
        GameObject* a = CreateObject("a", root);
        CreateObject("a1", a)->transform()->SetLocalPosition({x, 0, 0});
        CreateObject("b", root)->transform()->SetLocalPosition({x, 1, 0});
        a->transform()->SetLocalPosition({x, 2, 0});
        // The scale is x + 1, so the tree made with 0 has a plain scale of 1 and the one made with
        // 5 has 6, the value expected after the copy.
        root->transform()->SetLocalScale({x + 1, 1, 1});
        return root;
    }
};

TEST_F(TransformTweakerTest, OnlyScaleCopiesTheLocalScaleAndHowDeepZeroStopsAtTheChildren) {
    GameObject* target = Tree("target", 5);
    GameObject* changeable = Tree("changeable", 0);
    auto* tweaker = CreateWith<TransformTweaker>("tweaker");
    tweaker->TargetTransform = target->transform();
    tweaker->ChangeableTransform = changeable->transform();
    Engine::Testing::LogCapture log;
    tweaker->Tweak();
    EXPECT_TRUE(log.Contains("At least one option should be selected in 'what to copy'", Engine::LogLevel::Warning));
    tweaker->copyScale = true;
    tweaker->Tweak();
    EXPECT_EQ(changeable->transform()->localScale(), Vector3(6, 1, 1));

    tweaker->copyPosition = true;
    tweaker->copyLocalValue = true;
    tweaker->recursive = true;
    // Depth counts the levels below the root's children: 0 still reaches a and b, while a1 needs
    // 1.
    tweaker->howDeep = 0;
    Engine::Inspector::PressButton(*tweaker, "tweak");
    EXPECT_EQ(changeable->transform()->Find("a")->localPosition(), Vector3(5, 2, 0));
    EXPECT_EQ(changeable->transform()->Find("b")->localPosition(), Vector3(5, 1, 0));
    EXPECT_EQ(changeable->transform()->Find("a/a1")->localPosition(), Vector3(0, 0, 0));
    tweaker->howDeep = 1;
    tweaker->Tweak();
    EXPECT_EQ(changeable->transform()->Find("a/a1")->localPosition(), Vector3(5, 0, 0));

    // Both ends have to be set. The copy options are still on here, and the tool answers with a
    // warning instead of reading through null.
    tweaker->TargetTransform = nullptr;
    tweaker->Tweak();
    EXPECT_TRUE(log.Contains("Not set target transform or changable transform", Engine::LogLevel::Warning));
}

using Ed_MatchPoseHeirTest = Engine::Testing::TestWorld;

TEST_F(Ed_MatchPoseHeirTest, ChildrenWithoutANamesakeAreLeftAlone) {
    GameObject* ideal = CreateObject("ideal");
    CreateObject("arm", ideal)->transform()->SetLocalPosition({1, 2, 3});
    GameObject* model = CreateObject("model");
    // The root is matched too, though its name differs from the source's: ideal stands at the
    // origin, so model must come back from (9, 9, 9) to zero.
    model->transform()->SetPosition({9, 9, 9});
    GameObject* arm = CreateObject("arm", model);
    GameObject* tail = CreateObject("tail", model);
    tail->transform()->SetLocalPosition({0, 0, -1});
    auto* matcher = CreateWith<Ed_MatchPoseHeir>("matcher");
    matcher->source = ideal->transform();
    matcher->target = model->transform();
    Engine::Inspector::RunContextMenu(*matcher, "Match Pose");
    EXPECT_EQ(model->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(arm->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(tail->transform()->localPosition(), Vector3(0, 0, -1));
}

using SpriteReplacerTest = Engine::Testing::TestWorld;

TEST_F(SpriteReplacerTest, TheOldSpriteIsSwappedAndEmptyImagesFilled) {
    auto* replacer = CreateWith<SpriteReplacer>("replacer");
    auto old = Engine::Sprite::Create(Engine::Texture2D::whiteTexture());
    auto fresh = Engine::Sprite::Create(Engine::Texture2D::grayTexture());
    std::vector<Engine::UI::Image*> images;
    for (int i = 0; i < 4; ++i) {
        auto* image = Engine::RectTransform::Create("image" + std::to_string(i))->gameObject()->AddComponent<Engine::UI::Image>();
        // Images 0 and 1 carry the old sprite while 2 and 3 have none, so the swap and the fill
        // each have exactly two to work on.
        if (i < 2) image->SetSprite(old);
        images.push_back(image);
        replacer->allSceneImages.emplace_back(image);
    }
    replacer->targetSprite = fresh;
    replacer->replaceThisSprite = old;
    Engine::Testing::LogCapture log;
    replacer->replaceThisOldWithNew();
    EXPECT_TRUE(log.Contains("Replaced Sprites Count: 2"));
    EXPECT_EQ(images[0]->sprite(), fresh);
    // The swap has taken the old sprite out of the listed images, so a search for it now finds
    // nothing. This has to come before the fill below, which puts the old sprite into images 2 and
    // 3.
    replacer->printReferences(old);
    EXPECT_TRUE(log.Contains("This sprite is not used in Images/SRs"));
    replacer->defaultSprForEmptyImage = old;
    Engine::Inspector::RunContextMenu(*replacer, "Fill empty sprites");
    EXPECT_EQ(replacer->count, 2);
    EXPECT_EQ(images[3]->sprite(), old);
    // The capture still holds the message of the swap, but that one is worded differently and
    // cannot pass for this one.
    EXPECT_TRUE(log.Contains("replaced count 2"));
}

}  // namespace
}  // namespace Game::Tools
