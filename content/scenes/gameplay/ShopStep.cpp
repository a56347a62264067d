// The shop's screen in "GamePlay", once every step has hung its items under the item database: the kit's
// weapons and ammunition get their shop names, prices and categories, a car is put up for sale, the catalogue
// is generated on the shop's canvas, and the HUD gets its shop button (I on the desktop presses it) and the daily
// bonus ladder's panel.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/scenes/gameplay/ItemCategory.h"

#include "content/templates/interface/DailyBonusPanel.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/ShopScreen.h"
#include "content/templates/weapons/WeaponKit.h"

#include "game/camera/Controls.h"
#include "game/camera/InputButton.h"
#include "game/combat/weapons/WeaponEnums.h"
#include "game/economy/DailyBonusesManager.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/GameItemVehicle.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/SalesManager.h"
#include "game/economy/ShopManager.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <boost/describe/enum_to_string.hpp>

#include <map>

namespace Content {

namespace {

using Engine::GameObject;
using Game::Items::ItemsTypes;

constexpr int kWeaponsCategory = 9004, kAmmoCategory = 9005, kVehiclesCategory = 9006;
constexpr int kCar = 801;

struct ShopRow {
    const char* name;
    int price;
    bool gems;
    int level;
    const char* description;
};

// The kit's weapons by item identifier.
const std::map<int, ShopRow>& WeaponRows() {
    static const std::map<int, ShopRow> rows = {
        {101, {"Knife", 300, false, 1, "A short blade: quick cuts up close."}},
        {102, {"Baseball bat", 450, false, 1, "Swings wide and knocks them down."}},
        {103, {"Battle axe", 900, false, 1, "Slow and heavy, thrown or swung."}},
        {104, {"Pistol", 600, false, 1, "A light sidearm firing 9 mm rounds."}},
        {105, {"Revolver", 1200, false, 1, "Six .357 shots that hit hard."}},
        {106, {"Shotgun", 2000, false, 2, "A spread of pellets at close range."}},
        {107, {"SMG", 2500, false, 2, "Sprays 9 mm rounds fast."}},
        {108, {"Assault rifle", 4000, false, 3, "Accurate bursts at long range."}},
        {109, {"Energy gun", 25, true, 3, "Bolts of energy from a battery."}},
        {124, {"Minigun", 8000, false, 5, "Spins up and shreds everything."}},
        {110, {"Rocket launcher", 6000, false, 4, "One rocket, one big blast."}},
        {111, {"Grenade launcher", 5000, false, 4, "Lobs grenades over cover."}},
        {112, {"Homing launcher", 40, true, 5, "Rockets that follow their target."}},
        {113, {"Toxic launcher", 7000, false, 5, "Grenades that leave a poison cloud."}},
    };
    return rows;
}

// The weapons step's "Items" becomes the weapons category (its objects keep their places), named and priced;
// the ammunition moves to a category of its own and the weapon-slot unlock stays out of the lists.
void PriceTheKit(GameObject* database) {
    Engine::Transform* kitItems = database->transform()->Find("Items");
    if (!kitItems) throw Engine::Error("the shop prices the weapons step's \"Items\": put its step after \"weapons\"");
    auto* weapons = kitItems->gameObject()->AddComponent<Game::Items::GameItem>();
    weapons->ID = kWeaponsCategory;
    weapons->Type = ItemsTypes::Weapon;
    weapons->ShopVariables.isDivision = true;
    weapons->ShopVariables.Name = "Weapons";
    GameObject* ammo = ItemCategory(database, "Ammo", kAmmoCategory, ItemsTypes::PatronContainer);
    for (auto* item : kitItems->gameObject()->GetComponentsInChildren<Game::Items::GameItem>(true)) {
        if (item == weapons) continue;
        if (auto* ammunition = dynamic_cast<Game::Items::GameItemAmmo*>(item)) {
            const std::string type = boost::describe::enum_to_string(ammunition->AmmoType, "None");
            item->ShopVariables.Name = type + " x" + std::to_string(item->ShopVariables.PerStackAmount);
            item->ShopVariables.price = 50 + 10 * item->ShopVariables.PerStackAmount;
            item->ShopVariables.MaxAmount = 0;
            item->ShopVariables.Description = "Rounds for every gun that fires " + type + ".";
            item->transform()->SetParent(ammo->transform(), false);
            continue;
        }
        if (item->ID == Weapons::WeaponKit::kUniversalSlotItem) {
            item->ShopVariables.Name = "Universal weapon slot";
            item->ShopVariables.price = 3000;
            item->ShopVariables.HideInShop = true;  // offered by the locked slot itself
            continue;
        }
        const auto row = WeaponRows().find(item->ID);
        if (row == WeaponRows().end()) {
            // The quest table's own weapons and the slot unlock (bought from the weapon-slot offer).
            item->ShopVariables.HideInShop = true;
            continue;
        }
        item->ShopVariables.Name = row->second.name;
        item->ShopVariables.price = row->second.price;
        item->ShopVariables.gemPrice = row->second.gems;
        item->ShopVariables.playerLvl = row->second.level;
        item->ShopVariables.Description = row->second.description;
    }
}

void AddCar(GameObject* database) {
    GameObject* vehicles = ItemCategory(database, "Vehicles", kVehiclesCategory, ItemsTypes::Vehicle);
    auto* car = GameObject::Create("Alpine", vehicles->transform())->AddComponent<Game::Items::GameItemVehicle>();
    car->ID = kCar;
    car->Type = ItemsTypes::Vehicle;
    car->ShopVariables.Name = "Alpine coupe";
    car->ShopVariables.price = 15000;
    car->ShopVariables.Description = "A quick two-door for the city's long avenues.";
    car->VehiclePrefab = Engine::Templates::TryGet("Car_Alpine");
    using Game::Character::Stats::StatsList;
    car->StatAttributes = {{StatsList::DrivingMaxSpeed, 0.0f}, {StatsList::CarAcceleration, 0.0f}, {StatsList::CarHealth, 0.0f}};
}

// The HUD's shop button in the top right, left of the pause button beside the minimap; I on the desktop presses
// it. It is the game panel's last child: over the look pad that covers the screen's right half, and hidden
// with the controls while a death, pause or win panel takes their place.
Engine::UI::Button* BuildShopButton(Engine::RectTransform* gamePanel, Game::Shop::ShopManager& shop, GameObject* screen, GameObject* backKey) {
    constexpr float kFromRight = HudCanvas::Margin + 240.0f + 172.0f - 96.0f;  // the minimap's width, the pause button
    Engine::RectTransform* rect = HudCanvas::Place("ShopButton", gamePanel, {1.0f, 1.0f}, {96.0f, 56.0f}, {-kFromRight, -HudCanvas::Margin});
    HudCanvas::Paint(rect, {0.95f, 0.7f, 0.2f, 0.9f}, false);
    Engine::UI::Text* label = HudCanvas::AddText(rect->transform(), "Label", "SHOP", HudCanvas::FontSize);
    label->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    label->SetRaycastTarget(false);
    auto* button = rect->gameObject()->AddComponent<Engine::UI::Button>();
    button->onClick().AddBinding(screen, "SetActive", true);
    button->onClick().AddBinding(&shop, "Enable");
    // While the shop is open the back key closes it (its close button's) instead of pausing the game.
    if (backKey) {
        button->onClick().AddBinding(backKey, "SetActive", false);
        if (auto* close = screen->transform()->Find("CloseButton")) {
            close->gameObject()->GetComponent<Engine::UI::Button>()->onClick().AddBinding(backKey, "SetActive", true);
        }
    }
    rect->gameObject()->AddComponent<Game::Character::InputButton>()->InputButtonName = std::string(Game::Character::Controls::Shop);
    HudCanvas::AddKeyLabel(rect, Engine::DesktopKeyMap::ButtonLabel(Game::Character::Controls::Shop));
    return button;
}

}  // namespace

bool BuildShopStep(GamePlayBuild& build) {
    if (!build.items) throw Engine::Error("the shop needs the item database: put its step after \"items\"");
    auto* shop = build.items->transform()->parent()->gameObject()->GetComponent<Game::Shop::ShopManager>();
    if (!shop) throw Engine::Error("the shop needs \"Managers/Shop\"");
    PriceTheKit(build.items);
    AddCar(build.items);
    if (auto* sales = shop->gameObject()->GetComponent<Game::Shop::SalesManager>()) {
        // The 10, 20 and 30 % badges: larger discs for larger sales.
        for (float size : {0.6f, 0.75f, 0.9f}) sales->SalesSprites.push_back(Engine::Sprite::Create(Engine::GeneratedTextures::SoftCircle(32, size)));
    }
    GameObject* canvas = ShopScreen::Build(*shop);
    shop->GenerateUI();
    ShopScreen::LabelEntries(*shop);
    auto* ui = build.hud ? build.hud->GetComponent<Game::UI::UIGameController>() : nullptr;
    if (Engine::GameObject* gamePanel = ui ? ui->GamePanelObject.Get() : nullptr) {
        Engine::UI::Button* shopButton =
            BuildShopButton(gamePanel->GetComponent<Engine::RectTransform>(), *shop, canvas->transform()->Find("Screen")->gameObject(),
                            build.hud->transform()->Find("BackKey") ? build.hud->transform()->Find("BackKey")->gameObject() : nullptr);
        // The equipment buttons, made by an earlier step, open the shop when their stock is out.
        for (auto* display : build.hud->GetComponentsInChildren<Game::Items::PlayerEquipmentItemDisplay>(true)) display->shopButton = shopButton;
        if (auto* bonuses = shop->gameObject()->GetComponent<Game::Shop::DailyBonusesManager>())
            DailyBonusPanel::Build(*bonuses, gamePanel->GetComponent<Engine::RectTransform>());
    }
    return true;
}

}  // namespace Content
