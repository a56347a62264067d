// The capes: the first run's default cape, the cape screen's browsing (locked capes show but are not selected),
// the one-video unlock that leaves the other offers' listeners in place, and the hero model's cape.
#include "game/economy/CapeSelection.h"
#include "game/foundation/AppPreferences.h"

#include "tests/game/ads/AdsWorld.h"

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::AppPreferences;
using Game::Shop::CapeSelection;
using Game::Shop::SelectedCape;
using Game::Ads::Q7AdManager;

namespace {

class CapesTest : public AdsTest::AdsWorld {
protected:
    static constexpr int kCapes = 8;

    void SetUp() override {
        AdsWorld::SetUp();
        for (int i = 0; i < kCapes; ++i) meshes.push_back(std::make_shared<Engine::Mesh>());
    }
    CapeSelection* MakeScreen() {
        hero = CreateObject("Hero");
        Engine::GameObject* root = CreateObject("CapeScreen");
        root->SetActive(false);
        auto* screen = root->AddComponent<CapeSelection>();
        screen->player = hero->transform();
        screen->capeMeshes = meshes;
        screen->cape = CreateObject("Cape", hero)->AddComponent<Engine::SkinnedMeshRenderer>();
        screen->lockedObj = CreateObject("Lock", root);
        screen->excuseNoRAd_Panel = CreateObject("NoVideo", root);
        screen->excuseNoRAd_Panel->SetActive(false);
        root->SetActive(true);
        return screen;
    }
    const Engine::Mesh* Shown(const CapeSelection* screen) const { return screen->cape->sharedMesh().get(); }

    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
    Engine::GameObject* hero = nullptr;
};

}  // namespace

TEST_F(CapesTest, AFreshProfileWearsCapeFourAndALockedCapeIsShownButNotSelected) {
    CapeSelection* screen = MakeScreen();
    EXPECT_EQ(AppPreferences::GetInt("SelectedCape1"), 4);
    EXPECT_EQ(AppPreferences::GetInt("SelectedCape14"), 100);
    EXPECT_EQ(screen->purchasedCape, 4);
    EXPECT_EQ(hero->transform()->eulerAngles().y, 180.0f) << "the screen shows his back";

    screen->ChangeCape(7);
    EXPECT_EQ(Shown(screen), meshes[7].get());
    EXPECT_TRUE(screen->lockedObj->activeSelf());
    EXPECT_EQ(AppPreferences::GetInt("SelectedCape1"), 4) << "a locked cape keeps the selection";

    AppPreferences::SetInt("SelectedCape12", 1);  // unlocked whatever the value
    screen->ChangeCape(2);
    EXPECT_FALSE(screen->lockedObj->activeSelf());
    EXPECT_EQ(AppPreferences::GetInt("SelectedCape1"), 2);

    screen->ChangeCape(40);  // past the meshes: logged, the mesh stays
    EXPECT_EQ(Shown(screen), meshes[2].get());
    screen->selectLastPurchasedCape();
    EXPECT_EQ(Shown(screen), meshes[2].get());

    screen->gameObject()->SetActive(false);
    EXPECT_EQ(hero->transform()->eulerAngles().y, 0.0f);
}

// The video unlocks the cape on view and selects it; the dealer's (or any other offer's) listener stays, so a
// reward it waits for is not lost, and the cape listens only while its own video may pay.
TEST_F(CapesTest, AVideoUnlocksTheCapeOnViewAndLeavesTheOtherListenersInPlace) {
    MakeAdObject();
    UseAnalytics();
    Step();
    ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 3.0), 0.0);
    CapeSelection* screen = MakeScreen();
    int dealerRewards = 0;
    Q7AdManager::OnRewardedAdCompleteEvent += [&] { ++dealerRewards; };

    screen->ChangeCape(6);
    screen->WatchVideoAd();
    EXPECT_TRUE(screen->result);
    EXPECT_FALSE(screen->excuseNoRAd_Panel->activeSelf());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 2u) << "the other listener is kept";
    RunFor(kClose + 3.0);
    EXPECT_EQ(dealerRewards, 1);
    EXPECT_TRUE(AppPreferences::HasKey("SelectedCape16"));
    EXPECT_EQ(AppPreferences::GetInt("SelectedCape1"), 6);
    EXPECT_FALSE(screen->lockedObj->activeSelf());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 1u) << "the cape's own handler is gone";
    EXPECT_EQ(EventCount("\"rewardGiven\":\"unlockSkinOrCloth\""), 1);

    // No video ready: the notice, and no handler left to take another offer's reward.
    rewarded->DestroyAd();
    ASSERT_FALSE(rewarded->isReady());
    screen->ChangeCape(7);
    screen->WatchVideoAd();
    EXPECT_FALSE(screen->result);
    EXPECT_TRUE(screen->excuseNoRAd_Panel->activeSelf());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 1u);
    Q7AdManager::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_FALSE(AppPreferences::HasKey("SelectedCape17")) << "another offer's reward does not unlock it";
    EXPECT_EQ(dealerRewards, 2);
}

TEST_F(CapesTest, WithoutAnAdManagerTheNoticeShows) {
    CapeSelection* screen = MakeScreen();
    screen->ChangeCape(5);
    screen->WatchVideoAd();
    EXPECT_TRUE(screen->excuseNoRAd_Panel->activeSelf());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u);
}

// The hero model wears the stored cape; a fresh profile's is cape 4, and a stored one past the meshes is logged.
TEST_F(CapesTest, TheHeroModelWearsTheSelectedCape) {
    struct Case {
        int stored;  // -1: none stored
        std::size_t shown;
    };
    for (const Case c : {Case{-1, 4}, Case{3, 3}, Case{40, 4}}) {
        SCOPED_TRACE(c.stored);
        AppPreferences::DeleteAll();
        if (c.stored >= 0) AppPreferences::SetInt("SelectedCape1", c.stored);
        Engine::GameObject* model = CreateObject("Model");
        model->SetActive(false);
        auto* worn = model->AddComponent<SelectedCape>();
        worn->capeMeshes = meshes;
        worn->cape = CreateObject("Cape", model)->AddComponent<Engine::SkinnedMeshRenderer>();
        worn->cape->SetSharedMesh(meshes[4]);
        model->SetActive(true);
        EXPECT_EQ(worn->cape->sharedMesh(), meshes[c.shown]);
        if (c.stored < 0) {
            EXPECT_EQ(AppPreferences::GetInt("SelectedCape1"), 4);
            EXPECT_EQ(AppPreferences::GetInt("SelectedCape14"), 100);
        }
    }
}
