// The ad object "Starter" makes from its template: one copy whose manager holds its own banners and holders,
// and whose holders load on their own over the stand-in network.
#include "content/ContentRegistry.h"
#include "content/templates/ads/AdObject.h"

#include "tests/support/TestWorld.h"

#include "game/ads/advertising/AdsPrefabController.h"
#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

using Game::Ads::AdsPrefabController;
using Game::Ads::Q7AdManager;

namespace {

class AdObject : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        TestWorld::TearDown();
        Engine::Services::SetSettings(Engine::ServiceSettings{});
    }
};

TEST_F(AdObject, StarterMakesOneAdObjectWhoseHoldersLoad) {
    Engine::ServiceSettings s;
    s.ads.loadDelay = 0.5;
    s.ads.unitIds = {{"interstitial", "unit-inter"}, {"rewarded", "unit-rewarded"}};
    Engine::Services::SetSettings(s);
    Content::RegisterAll();
    Engine::SceneManager::LoadSceneImmediate("Starter");
    Step();
    Q7AdManager* ads = Q7AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(Engine::Templates::IsTemplateObject(ads->gameObject()));
    EXPECT_EQ(ads->gameObject()->name(), Content::Ads::AdObject::kTemplate);
    for (Engine::Component* held : {static_cast<Engine::Component*>(ads->_smallBanner.Get()),
                                    static_cast<Engine::Component*>(ads->_smallBanner2.Get()),
                                    static_cast<Engine::Component*>(ads->_bigBannerScript.Get()),
                                    static_cast<Engine::Component*>(ads->_admobInterstitial.Get()),
                                    static_cast<Engine::Component*>(ads->_admobRewardedScript.Get())}) {
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->transform()->parent(), ads->transform()) << "the copy's own parts, not the template's";
    }
    EXPECT_EQ(ads->_smallBanner2->adUnitIdE, Game::Ads::adIdEnum::bannerId2);

    RunFor(5.1);
    // The start scene now stays for the first-run benchmark, long enough for its app-open ad to be asked for too.
    EXPECT_EQ(Engine::AdNetwork::loadRequestCount(), 3)
        << "the rewarded video at 2.5 s, the interstitial at 5 s, and the start scene's app-open ad";
    RunFor(0.6);
    EXPECT_TRUE(ads->_admobInterstitial->isReady());
    EXPECT_TRUE(ads->_admobRewardedScript->isReady());

    Engine::SceneManager::LoadSceneImmediate("Starter");
    Step(2);
    EXPECT_EQ(Q7AdManager::Instance(), ads);
    EXPECT_EQ(Engine::FindObjectsOfType<AdsPrefabController>(true).size(), 1u);
}

}  // namespace
