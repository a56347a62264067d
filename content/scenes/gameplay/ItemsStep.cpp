// The shop's managers and the item database: every item of the game sits under "Managers/Shop/ItemsManager",
// where the shop's set-up finds it. Later steps hang their items under build.items.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content {

bool BuildItemsStep(GamePlayBuild& build) {
    using Engine::GameObject;
    if (!build.managers) throw Engine::Error("the item database needs \"Managers\": put its step after \"managers\"");
    GameObject* shop = GameObject::Create("Shop", build.managers->transform());
    shop->AddComponent<Game::Shop::ShopManager>();
    shop->AddComponent<Game::Shop::PlayerStoreProfile>();
    shop->AddComponent<Game::Items::StuffManager>();
    GameObject* database = GameObject::Create("ItemsManager", shop->transform());
    database->AddComponent<Game::Items::ItemsManager>();
    build.items = database;
    return true;
}

}  // namespace Content
