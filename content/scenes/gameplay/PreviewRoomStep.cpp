// The shop's rooms in "GamePlay": the unlock rewards that give the item sets the menu's calendar registered
// (five sets, indexed as the calendar's item cells name them).
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/economy/GameItem.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UnlockShopItemsZ.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

#include <initializer_list>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Game::Shop::UnlockShopItemsZ;

Game::Items::GameItem* ItemOf(GameObject* database, int id) {
    for (Game::Items::GameItem* item : database->GetComponentsInChildren<Game::Items::GameItem>(true))
        if (item->ID == id) return item;
    throw Engine::Error("the unlock rewards need the shop's item " + std::to_string(id) + ": put their step after \"items\"");
}

UnlockShopItemsZ::rewardSet Set(GameObject* database, const char* name, std::initializer_list<int> ids) {
    UnlockShopItemsZ::rewardSet set;
    set.name = name;
    for (const int id : ids) set.itemsArray.emplace_back(ItemOf(database, id));
    return set;
}

// Items of the database (its own step names them).
constexpr int kHealthKit = 20, kBodyArmor = 21, kRacePack = 30, kJacket = -10560604;

void BuildUnlockRewards(GamePlayBuild& build) {
    auto* shop = build.managers->GetComponentInChildren<Game::Shop::ShopManager>(true);
    if (!shop || !build.items) return;
    auto* rewards = GameObject::Create("UnlockShopItemsZ", shop->transform())->AddComponent<UnlockShopItemsZ>();
    rewards->shopManager = shop;
    rewards->toUnlock = {
        Set(build.items, "Health kits", {kHealthKit, kHealthKit}),
        Set(build.items, "Body armour", {kBodyArmor}),
        Set(build.items, "Leather jacket", {kJacket}),
        Set(build.items, "Medic's pack", {kHealthKit, kBodyArmor}),
        Set(build.items, "Racer's pack", {kRacePack}),
    };
}

}  // namespace

bool BuildPreviewRoomStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    BuildUnlockRewards(build);
    return true;
}

}  // namespace Content
