// NPC looks: clothing variants by roll, variants by index with a group that must show one, the ragdoll taking
// the living NPC's looks, stepping through shared materials, and the corpse's pose.
#include "game/city/npc/CharRandomizer.h"
#include "game/city/npc/MultiMatOptions.h"
#include "game/city/npc/NpcBodyLife.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace Game::Enemy;
using Engine::GameObject;

class NpcLooks : public Engine::Testing::TestWorld {
protected:
    // A body with one group of n variants (all shown to begin with).
    template <typename R>
    R* Body(int n, bool mustShowOne = false) {
        GameObject* body = CreateObject("Body");
        std::vector<Engine::Ref<GameObject>> variants;
        for (int k = 0; k < n; ++k) variants.emplace_back(CreateObject("Variant" + std::to_string(k), body));
        auto* r = body->AddComponent<R>();
        typename R::itemType group;
        group.name = "Hats";
        group.itemArray = variants;
        if constexpr (std::is_same_v<R, charRandomizerV2>) group.DontHideFirstOpt = mustShowOne;
        r->allItems = {group};
        return r;
    }
    template <typename R>
    static int Shown(const R& r) {
        int shown = -1, count = 0;
        const auto& variants = r.allItems[0].itemArray;
        for (std::size_t k = 0; k < variants.size(); ++k)
            if (variants[k]->activeSelf()) {
                shown = static_cast<int>(k);
                ++count;
            }
        return count > 1 ? -2 : shown;  // -2: more than one shown
    }
};

TEST_F(NpcLooks, ARollPicksTheFirstVariantItReachesOrNone) {
    auto* r = Body<charRandomizer>(2);
    const std::array<std::pair<int, int>, 7> rolls = {{{0, 0}, {50, 0}, {51, 1}, {100, 1}, {101, -1}, {149, -1}, {75, 1}}};
    for (const auto& [roll, shown] : rolls) {
        r->LoadPref({roll});
        EXPECT_EQ(Shown(*r), shown) << "roll " << roll;
    }
    // Another body of the same groups given this one's rolls looks the same.
    r->RUVO();
    auto* twin = Body<charRandomizer>(2);
    twin->LoadPref(r->saveOptions);
    EXPECT_EQ(Shown(*twin), Shown(*r));
}

TEST_F(NpcLooks, VariantChancesWithAndWithoutAGroupThatMustShowOne) {
    Engine::Random::InitState(7);
    constexpr int kDraws = 8000;
    for (const bool mustShowOne : {true, false}) {
        auto* r = Body<charRandomizerV2>(3, mustShowOne);
        r->RUVO();
        std::array<int, 4> seen{};  // variants 0-2, then none
        for (int i = 0; i < kDraws; ++i) {
            mustShowOne ? r->randomizeMustOne(0) : r->randomizeOne(0);
            const int shown = Shown(*r);
            ASSERT_GE(shown, -1) << "one at most";
            ASSERT_EQ(r->saveOptions[0], shown);
            ++seen[static_cast<std::size_t>(shown < 0 ? 3 : shown)];
        }
        // 1/3 each and never none; or 11, 10, 10 and 9 chances in 40.
        const std::array<double, 4> expected = mustShowOne ? std::array<double, 4>{1 / 3.0, 1 / 3.0, 1 / 3.0, 0.0}
                                                           : std::array<double, 4>{11 / 40.0, 10 / 40.0, 10 / 40.0, 9 / 40.0};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(seen[k] / static_cast<double>(kDraws), expected[k], 0.02) << (mustShowOne ? "must show one, " : "") << k;
    }
}

TEST_F(NpcLooks, TheRagdollTakesTheLivingNpcsVariantsAndSkins) {
    const auto skins = std::vector<std::shared_ptr<Engine::Material>>{std::make_shared<Engine::Material>("Standard"),
                                                                      std::make_shared<Engine::Material>("Standard")};
    auto make = [&] {
        auto* r = Body<charRandomizerV2>(3, true);
        GameObject* skin = CreateObject("Skin", r->gameObject());
        auto* option = skin->AddComponent<charRandSkinMatOptions>();
        option->renderer_ = skin->AddComponent<Engine::SkinnedMeshRenderer>();
        option->matsList = skins;
        r->registerAllSkinOpts();
        return r;
    };
    charRandomizerV2* living = make();
    living->RUVO();
    living->skinOpts_[0]->loadSkin(1);
    living->Register(living->skinOpts_[0].Get(), 1);
    charRandomizerV2* ragdoll = make();
    ragdoll->LoadPref(*living);
    EXPECT_EQ(Shown(*ragdoll), Shown(*living));
    EXPECT_EQ(ragdoll->skinOpts_[0]->renderer_->sharedMaterial(), skins[1]);
    // A skin index the ragdoll's list lacks changes nothing.
    ragdoll->skinIndexes_ = {5};
    ragdoll->LoadSkins();
    EXPECT_EQ(ragdoll->skinOpts_[0]->index, 1);
}

TEST_F(NpcLooks, SteppingThroughSharedMaterialsWrapsAtBothEnds) {
    MultiMatData data;
    for (int i = 0; i < 3; ++i) data.mats.push_back(std::make_shared<Engine::Material>("Standard"));
    GameObject* body = CreateObject("Body");
    auto* options = body->AddComponent<MultiMatOptions>();
    auto* renderer = body->AddComponent<Engine::MeshRenderer>();
    options->data = &data;
    options->nextBack(1);
    EXPECT_EQ(options->currentIndex, 0) << "no renderers: nothing moves";
    options->rends = {renderer};
    const std::array<std::pair<int, int>, 4> steps = {{{-1, 2}, {1, 0}, {1, 1}, {1, 2}}};
    for (const auto& [step, to] : steps) {
        options->nextBack(step);
        EXPECT_EQ(options->currentIndex, to);
        EXPECT_EQ(renderer->sharedMaterial(), data.mats[static_cast<std::size_t>(to)]);
    }
    options->nextBack(1);
    EXPECT_EQ(options->currentIndex, 0) << "past the last, back to the first";
}

TEST_F(NpcLooks, ACorpseHeldByItsRagdollLetsGoOfItsAnimatorATenthOfASecondIn) {
    GameObject* corpse = CreateObject("Corpse");
    corpse->SetActive(false);
    auto* animator = corpse->AddComponent<Engine::Animator>();
    auto* pose = corpse->AddComponent<DeadEnemyAnimator>();
    pose->anim = animator;
    pose->disableAnim = true;
    corpse->SetActive(true);
    RunFor(0.06);
    EXPECT_TRUE(animator->enabled());
    RunFor(0.06);
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
