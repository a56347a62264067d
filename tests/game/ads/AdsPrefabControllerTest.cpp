// The ad object's template kept once: a scene that holds a copy, loaded again, leaves the first copy alone.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/advertising/AdsPrefabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace AdsTest;

// Loads a scene holding an ad object twice, with another scene between, and checks that the first
// manager stays the one instance. The build function makes the manager before the
// AdsPrefabController, and the created flag must still be false before the first load.
class AdsPrefabControllerTest : public AdsWorld {};

TEST_F(AdsPrefabControllerTest, OnlyTheFirstCopySurvivesASceneThatHoldsOneLoadedAgain) {
    const auto build = [] {
        auto* object = Engine::GameObject::Create("AdObject");
        object->AddComponent<Q7AdManager>();
        object->AddComponent<AdsPrefabController>();
    };
    EXPECT_FALSE(AdsPrefabController::created());
    LoadScene("WithAds", build);
    Step();
    Q7AdManager* first = Q7AdManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(AdsPrefabController::created());

    // This scene builds no ad object, so the instance found afterwards can't be a new one.
    LoadScene("Other", [] { Engine::GameObject::Create("Root"); });
    Step();
    EXPECT_EQ(Q7AdManager::Instance(), first) << "lives across scene loads";

    LoadScene("WithAds", build);
    // The later copy gets two frames to remove itself before the objects are counted.
    Step(2);
    EXPECT_EQ(Q7AdManager::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<AdsPrefabController>(true).size(), 1u) << "the later copy destroyed itself";
    EXPECT_EQ(Engine::FindObjectsOfType<Q7AdManager>(true).size(), 1u);
}

}  // namespace
