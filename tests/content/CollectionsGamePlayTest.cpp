// The collectibles and achievements in "GamePlay": two sets of three on the roofs and in the parks, a hook
// found by walking over it (the message, the money, the set's achievement, the flags stored at the hub's save point), the
// achievement list under the quest hub with its pop-up, and the HUD's list.
#include "tests/content/GamePlayWorld.h"

#include "game/economy/AchievmentPanel.h"
#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/CollectionPickup.h"
#include "game/economy/GetLumbraxCollectionAchievement.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/interface/UIGameController.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/quests/GameEventManager.h"

#include "tests/support/MessageLog.h"

#include "engine/core/Transform.h"

using Game::GlobalComponent::CollectionPickUpsManager;
using Game::GlobalComponent::ObjectRespawner;
using Types = CollectionPickUpsManager::CollectionTypes;

namespace {

class CollectionsGamePlay : public GamePlayWorld {};

TEST_F(CollectionsGamePlay, TheHeroFindsAHookInAParkAndTheSetsAchievementCountsIt) {
    auto* hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    CollectionPickUpsManager* collections = CollectionPickUpsManager::Instance();
    ASSERT_NE(collections, nullptr);
    ASSERT_EQ(collections->collectionRespauners.size(), 6u);
    EXPECT_EQ(collections->totalAmmount[Types::Rope], 3);
    EXPECT_EQ(collections->totalAmmount[Types::Hook], 3);
    for (const auto& ref : collections->collectionRespauners) {
        const ObjectRespawner* spot = ref.Get();
        const bool rope = spot->gameObject()->name().rfind("Rope", 0) == 0;
        if (rope) EXPECT_GT(spot->transform()->position().y, 5.0f) << "ropes lie on roofs";
        else EXPECT_LT(spot->transform()->position().y, 1.0f) << "hooks lie in the parks";
    }

    // The achievements under the hub, the collection ones set from the manager's start.
    auto& hub = Game::GlobalComponent::Qwest::GameEventManager::Instance();
    EXPECT_EQ(hub.allAchievements.size(), 11u);
    Game::Items::GetOvalithCollectionAchievement* hooks = nullptr;
    for (auto* a : hub.allAchievements)
        if (auto* h = dynamic_cast<Game::Items::GetOvalithCollectionAchievement*>(a)) hooks = h;
    ASSERT_NE(hooks, nullptr);
    EXPECT_EQ(hooks->achiveParams.achiveTarget, 3);
    EXPECT_EQ(hooks->achiveParams.achiveCounter, 0);

    // To the first hook, then walk over it.
    ObjectRespawner* spot = nullptr;
    for (const auto& ref : collections->collectionRespauners)
        if (ref->gameObject()->name() == "Hook 0") spot = ref.Get();
    ASSERT_NE(spot, nullptr);
    const Engine::Vector3 at = spot->transform()->position();
    Face(*hero, at - Engine::Vector3(0, 0, 5), at);
    RunFor(2.5);  // the sector wakes the spot
    ASSERT_NE(spot->GetControlledObject(), nullptr);
    const int money = Game::Character::PlayerInfoManager::Money();
    Engine::CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    for (int i = 0; i < 500 && collections->countAmmount[Types::Hook] == 0; ++i) Step();
    Engine::CrossPlatformInputManager::SetAxisZero("Vertical");
    ASSERT_EQ(collections->countAmmount[Types::Hook], 1) << "walked over it; he stopped "
                                                        << Engine::Vector3::Distance(hero->transform()->position(), at) << " m short";
    EXPECT_GE(Game::Character::PlayerInfoManager::Money() - money, 300);
    EXPECT_EQ(hooks->achiveParams.achiveCounter, 1);
    auto* log = Game::GlobalComponent::InGameLogManager::TryInstance();
    ASSERT_NE(log, nullptr);
    const auto lines = Engine::Testing::MessageLines(*log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "+You have collected 1 / 3 of Hook"), lines.end());

    // The system's pause, a save point of the hub, stores the find.
    hub.OnApplicationPause(true);
    const auto stored = Game::GlobalComponent::BaseProfile::ResolveArray<bool>("Collections");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::count(stored->begin(), stored->end(), true), 1);
    hub.OnApplicationPause(false);

    // The HUD's list shows every achievement once.
    auto* panel = Engine::FindObjectOfType<Game::GameAchievements::AchievmentPanel>(true);
    ASSERT_NE(panel, nullptr);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->achievItems.size(), 11u);
    panel->gameObject()->SetActive(false);
    EXPECT_NE(Game::UI::UIGameController::Instance()->achievmentUI.Get(), nullptr);
}

}  // namespace
