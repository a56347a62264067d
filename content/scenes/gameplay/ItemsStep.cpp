// The shop's managers and the item database: every item of the game sits under "Managers/Shop/ItemsManager",
// where the shop's set-up finds it. Later steps hang their items under build.items (weapons and ammunition,
// abilities); this step authors the rest of the tree: health kits, body armour, the bonuses (the exchange's
// money, VIP levels, a weapon slot), the quest rewards' jacket and pack. Then the day's sales and the daily
// bonus ladder beside the shop.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/scenes/gameplay/ItemCategory.h"

#include "game/economy/DailyBonusesManager.h"
#include "game/economy/GameItemBodyArmor.h"
#include "game/economy/GameItemBonus.h"
#include "game/economy/GameItemHealth.h"
#include "game/economy/GameItemPack.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/SalesManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"

namespace Content {

namespace {

using Engine::GameObject;
using Game::Items::ItemsTypes;

// Identifiers of the items of this step (the quest table names the jacket and the pack).
constexpr int kHealthKit = 20, kBodyArmor = 21, kRacePack = 30, kExchange = 60, kVip1 = 61, kWeaponSlotBonus = 64;
constexpr int kJacket = -10560604;
constexpr int kStuffCategory = 9001, kClothesCategory = 9002, kBonusCategory = 9003;

template <typename T>
T* AddItem(GameObject* parent, const char* name, int id, ItemsTypes type, int price, bool gems = false) {
    auto* item = GameObject::Create(name, parent->transform())->AddComponent<T>();
    item->ID = id;
    item->Type = type;
    item->ShopVariables.Name = name;
    item->ShopVariables.price = price;
    item->ShopVariables.gemPrice = gems;
    return item;
}

Game::Items::GameItemBonus* Bonus(GameObject* parent, const char* name, int id, Game::Items::BonusTypes type, int value,
                                  int price, bool gems) {
    auto* bonus = AddItem<Game::Items::GameItemBonus>(parent, name, id, ItemsTypes::Bonus, price, gems);
    bonus->BonusType = type;
    bonus->BonusValue = value;
    bonus->ShopVariables.MaxAmount = 0;
    return bonus;
}

void BuildTree(GameObject* database, Game::Shop::ShopManager& shop) {
    GameObject* stuff = ItemCategory(database, "Stuff", kStuffCategory, ItemsTypes::HealthKit);
    auto* kit = AddItem<Game::Items::GameItemHealth>(stuff, "Health kit", kHealthKit, ItemsTypes::HealthKit, 500);
    kit->ShopVariables.MaxAmount = 0;
    kit->ShopVariables.Description = "Saves you once from a deadly hit.";
    auto* armour = AddItem<Game::Items::GameItemBodyArmor>(stuff, "Body armour", kBodyArmor, ItemsTypes::BodyArmor, 5, true);
    armour->ShopVariables.MaxAmount = 0;
    armour->ShopVariables.Description = "Takes the hits before your health does.";
    auto* pack = AddItem<GameItemPack>(stuff, "Racer's pack", kRacePack, ItemsTypes::Pack, 0);
    pack->ShopVariables.HideInShop = true;  // a race's reward
    pack->ShopVariables.MaxAmount = 0;
    pack->PackedItems = {kit, armour};

    GameObject* clothes = ItemCategory(database, "Clothes", kClothesCategory, ItemsTypes::Clothes);
    auto* jacket = AddItem<GameItemClothes>(clothes, "Leather jacket", kJacket, ItemsTypes::Clothes, 2500);
    jacket->OccupiedSlots = {SkinSlot::Body, SkinSlot::Arms};
    jacket->ShopVariables.Description = "Brown leather over the chest and arms.";
    jacket->SkinMesh = Engine::PrimitiveMeshes::Get(Engine::PrimitiveType::Cube);  // the body slot sizes it
    auto leather = Engine::Material::Create("Standard");
    leather->SetColor(Engine::Color(0.25f, 0.15f, 0.08f, 1.0f));
    jacket->SkinMaterials = {leather};

    GameObject* bonuses = ItemCategory(database, "Bonuses", kBonusCategory, ItemsTypes::Bonus);
    // The exchange's money: its price (gems) and value (money) are set before each exchange.
    auto* exchange = Bonus(bonuses, "Money", kExchange, Game::Items::BonusTypes::Money, 100, 1, true);
    exchange->ShopVariables.HideInShop = true;
    exchange->ShopVariables.InstantEquip = true;
    shop.ExchangeItem = exchange;
    const char* vipNames[] = {"VIP 1", "VIP 2", "VIP 3"};
    for (int level = 1; level <= 3; ++level) {
        auto* vip = Bonus(bonuses, vipNames[level - 1], kVip1 + level - 1, Game::Items::BonusTypes::VIP, level, 100 * level, true);
        vip->ShopVariables.MaxAmount = 1;
        vip->ShopVariables.InstantEquip = true;
    }
    Bonus(bonuses, "Weapon slot", kWeaponSlotBonus, Game::Items::BonusTypes::WeaponSlot, 1, 50, true)->ShopVariables.MaxAmount = 1;
}

}  // namespace

bool BuildItemsStep(GamePlayBuild& build) {
    if (!build.managers) throw Engine::Error("the item database needs \"Managers\": put its step after \"managers\"");
    GameObject* shopObject = GameObject::Create("Shop", build.managers->transform());
    auto* shop = shopObject->AddComponent<Game::Shop::ShopManager>();
    shopObject->AddComponent<Game::Shop::PlayerStoreProfile>();
    shopObject->AddComponent<Game::Items::StuffManager>();
    shopObject->AddComponent<Game::Shop::SalesManager>();
    auto* bonuses = shopObject->AddComponent<Game::Shop::DailyBonusesManager>();
    // A week of money and gems, a health kit on the last day.
    bonuses->Bonuses.resize(7);
    for (int day = 0; day < 7; ++day) {
        bonuses->Bonuses[day].Money = 500 * (day + 1);
        bonuses->Bonuses[day].Gems = day % 3 == 2 ? 5 : 0;
    }
    GameObject* database = GameObject::Create("ItemsManager", shopObject->transform());
    database->AddComponent<Game::Items::ItemsManager>();
    BuildTree(database, *shop);
    bonuses->Bonuses[6].Item = database->GetComponentInChildren<Game::Items::GameItemHealth>(true);
    build.items = database;
    return true;
}

}  // namespace Content
