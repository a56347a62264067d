// The pickups of "GamePlay": the pickup manager under "Managers" with a spinning template per kind, health size
// and ammunition type, their sounds and the health-kit and armour items of the shop; the armour bar under the
// health and stamina bars, two equipment buttons (a health kit, a body armour: a tap uses one) and the running
// power-ups' status panel on the HUD; and the shop's two power-ups, one of which turns the hero into the robot
// for its time.
#include "content/audio/SoundLibrary.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/scenes/gameplay/ItemCategory.h"
#include "content/templates/hero/HeroTemplate.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/StatBarBuilder.h"
#include "content/templates/pickups/PickupTemplates.h"

#include "game/camera/Controls.h"
#include "game/camera/InputButton.h"
#include "game/economy/BodyArmorManager.h"
#include "game/economy/GameItemPowerUp.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/PowerUpTimeStatusItem.h"
#include "game/economy/PowerUpTimeStatusPanel.h"
#include "game/hero/StatBar.h"
#include "game/interface/hud/AllFxManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::Items::GameItem;
using Game::Items::ItemsTypes;

// Identifiers of the shop's health kit and body armour (the items step), and of this step's power-ups.
constexpr int kHealthKit = 20, kBodyArmor = 21, kPowerUpsCategory = 9004, kAdrenaline = 70, kRobotSuit = 71;
constexpr const char* kStatusItem = "PowerUpStatusItem";

// Finds a shop item by its ID anywhere under the items database. The first match wins, so an ID
// must be unique there. A missing item stops the load with an error instead of leaving the pickup
// manager with a null item.
GameItem* ItemOf(GameObject* database, int id) {
    // The true argument takes in inactive objects too, so an item is found whether or not its
    // category is switched on.
    for (GameItem* item : database->GetComponentsInChildren<GameItem>(true))
        if (item->ID == id) return item;
    throw Engine::Error("the pickups need the shop's item " + std::to_string(id) + ": put their step after \"items\"");
}

// Adds one power-up to the shop category and returns it as T, so the caller can go on to set
// fields that only that kind has, as the robot suit does. The name serves both the object and the
// shop entry. Values are filled in after AddComponent, so T cannot count on them while it is being
// added.
template <typename T>
T* PowerUp(GameObject* category, const char* name, int id, int price, const char* description) {
    auto* item = GameObject::Create(name, category->transform())->AddComponent<T>();
    item->ID = id;
    item->Type = ItemsTypes::PowerUp;
    item->ShopVariables.Name = name;
    item->ShopVariables.price = price;
    // A starting value for both power-ups; the robot suit replaces it with 1 after this returns.
    item->ShopVariables.MaxAmount = 0;
    item->ShopVariables.Description = description;
    return item;
}

// Puts the power-ups in a category of their own inside the same database that holds the shop's
// other items. Their IDs, 70 and 71, must stay distinct from the rest, since ItemOf looks items up
// by ID alone.
void BuildPowerUps(GameObject* database) {
    GameObject* category = ItemCategory(database, "Power-ups", kPowerUpsCategory, ItemsTypes::PowerUp);
    PowerUp<Game::Items::GameItemPowerUp>(category, "Adrenaline", kAdrenaline, 200, "A minute of adrenaline.");
    // Free and owned once: its cooldown is the price.
    auto* robot = PowerUp<Game::Items::GameItemPlayerChanger>(category, "Robot suit", kRobotSuit, 0,
                                                              "Play a minute as the robot.");
    robot->ShopVariables.MaxAmount = 1;
    // Fetched by name at this point, so the robot's template has to be registered before this step
    // runs.
    robot->NewPlayerPrefab = Engine::Templates::Get(Hero::HeroTemplate::kRobotName);
    robot->ModelSizeVector = {1.5f, 2.6f, 1.5f};
}

// A HUD button with the owned count of a consumable; a tap uses one.
void EquipmentButton(RectTransform* parent, const char* name, const char* label, const Engine::Color& color,
                     Engine::Vector2 position, GameItem* item, std::string_view control) {
    // The position is measured from the parent's top left corner with y going up, so lower rows
    // have negative y. The two buttons sit at 0 and -44; with a height of 40 that leaves a gap of
    // 4 between them.
    RectTransform* rect = HudCanvas::Place(name, parent, {0, 1}, {84, 40}, position);
    rect->gameObject()->SetActive(false);  // wired before its first enabling
    HudCanvas::Paint(rect, color, false);
    Engine::UI::Text* caption = HudCanvas::AddText(rect->transform(), "Label", label, HudCanvas::SmallFontSize);
    caption->SetRaycastTarget(false);
    auto* captionRect = caption->gameObject()->GetComponent<RectTransform>();
    // Caption and count share one small button: -22 here and 2 for the count keep their centres 24
    // units apart.
    captionRect->SetAnchoredPosition({-22, 0});
    Engine::UI::Text* count = HudCanvas::AddText(rect->transform(), "Count", "0", HudCanvas::SmallFontSize);
    count->SetRaycastTarget(false);
    count->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({2, 0});
    auto* display = rect->gameObject()->AddComponent<Game::Items::PlayerEquipmentItemDisplay>();
    display->gameItem = item;
    display->amountText = count;
    // The method is bound by its name as text, so renaming UseEquipmentItem in the display means
    // changing this string as well.
    rect->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(display, "UseEquipmentItem");
    // The same control name feeds the input button and the key label below, so the key shown
    // belongs to the action it triggers. The name is copied into a string because a string_view
    // does not own its characters.
    rect->gameObject()->AddComponent<Game::Character::InputButton>()->InputButtonName = std::string(control);
    HudCanvas::AddSideKeyLabel(rect, Engine::DesktopKeyMap::ButtonLabel(control));
    rect->gameObject()->SetActive(true);
}

// Registers the status panel's item template once. A later call finds the name taken and returns,
// so the step can run again without registering it twice.
void RegisterStatusItem() {
    if (Engine::Templates::Has(kStatusItem)) return;
    Engine::Templates::Register(kStatusItem, [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta({48, 48});
        auto* back = root.AddComponent<Engine::UI::Image>();
        back->SetColor({0.1f, 0.1f, 0.15f, 0.8f});
        auto* status = root.AddComponent<Game::Items::PowerUpTimeStatusItem>();
        RectTransform* icon = RectTransform::Create("Icon", rect);
        icon->SetSizeDelta({40, 40});
        status->ShowedImage = icon->gameObject()->AddComponent<Engine::UI::Image>();
        RectTransform* fill = RectTransform::Create("Fill", rect);
        // The same size as the background, while the icon is 40 and leaves a border of 4 on each
        // side. The fill's alpha of 0.5 keeps the icon visible through it.
        fill->SetSizeDelta({48, 48});
        auto* filler = fill->gameObject()->AddComponent<Engine::UI::Image>();
        filler->SetColor({0.9f, 0.3f, 0.2f, 0.5f});
        filler->SetType(Engine::UI::Image::Type::Filled);
        status->Filler = filler;
        status->TimerText = HudCanvas::AddText(root.transform(), "Timer", "00", HudCanvas::SmallFontSize);
        status->TimerText->SetRaycastTarget(false);
        status->TimerText->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({48, 28});
    });
}

// Connects both managers to the HUD. Without a HUD canvas it returns early, and the pickups and
// armour exist without their displays. The pickup manager's two items must be set before this
// call, because the buttons take them from it.
void BuildHud(GamePlayBuild& build, Prefabs::Effects::PowerShield::BodyArmorManager& armour,
              Game::PickUps::PickUpManager& pickups) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return;
    RectTransform* stats = hud->Anchor(HudAnchor::Stats);
    // The offset skips two rows of bar height plus 8: a height of 22, for example, would give -60.
    Game::Character::Stats::StatBar* bar = StatBarBuilder::Build(stats->transform(), "BodyArmorBar", {0.25f, 0.5f, 0.95f, 1.0f},
                                                                 {0, -2 * (StatBarBuilder::Height + 8.0f)});
    bar->gameObject()->SetActive(false);  // shown once there is armour
    armour.BodyArmor.StatDisplay = bar;
    // Right of the bars, where the top-left corner is still free.
    EquipmentButton(stats, "HealthKitButton", "+", {0.2f, 0.6f, 0.3f, 0.9f}, {310, 0}, pickups.HealthKitGameItem.Get(),
                    Game::Character::Controls::UseHealthKit);
    EquipmentButton(stats, "BodyArmorButton", "#", {0.25f, 0.45f, 0.9f, 0.9f}, {310, -44}, pickups.BodyArmorGameItem.Get(),
                    Game::Character::Controls::UseBodyArmor);

    RegisterStatusItem();
    // The x of 404 is the buttons' 310 plus their width of 84 and a gap of 10, so the panel starts
    // clear of them.
    RectTransform* panelRect = HudCanvas::Place("PowerUpStatusPanel", stats, {0, 1}, {200, 48}, {404, 0});
    // Kept inactive until the item template and the container are set, so the panel's first
    // enabling finds both.
    panelRect->gameObject()->SetActive(false);
    auto* panel = panelRect->gameObject()->AddComponent<Game::Items::PowerUpTimeStatusPanel>();
    panel->StatusItemPrefab = Engine::Templates::Get(kStatusItem)->GetComponent<Game::Items::PowerUpTimeStatusItem>();
    // The panel is its own container: the status items go directly under its rect.
    panel->ContentContainer = panelRect;
    panelRect->gameObject()->SetActive(true);
}

}  // namespace

// Finishes in a single call and returns true. The order inside matters: templates are registered
// before they are fetched, the shop items are looked up before the HUD buttons need them, and both
// managers exist before BuildHud connects them.
bool BuildPickupsStep(GamePlayBuild& build) {
    if (!build.managers || !build.items) throw Engine::Error("the pickups need \"Managers\" and the items: put their step after \"items\"");
    PickupTemplates::RegisterTemplates();
    GameObject* pickupsObject = GameObject::Create("Pickups", build.managers->transform());
    pickupsObject->SetActive(false);  // filled before it wakes
    auto* pickups = pickupsObject->AddComponent<Game::PickUps::PickUpManager>();
    for (const char* name : PickupTemplates::Names()) pickups->Pickups.emplace_back(Engine::Templates::Get(name));
    pickups->MoneyPickupSound = Audio::SoundLibrary::Get("PickupCoins");
    pickups->BulletsPickupSound = Audio::SoundLibrary::Get("PickupAmmo");
    pickups->HealthPackPickupSound = Audio::SoundLibrary::Get("PickupHealth");
    // Quest items share the health pack's clip.
    pickups->QuestItemPickupSound = Audio::SoundLibrary::Get("PickupHealth");
    pickups->WeaponItemPickupSound = Audio::SoundLibrary::Get("PickupWeapon");
    pickups->HealthKitGameItem = ItemOf(build.items, kHealthKit);
    pickups->BodyArmorGameItem = ItemOf(build.items, kBodyArmor);
    pickupsObject->SetActive(true);

    auto* armour = GameObject::Create("BodyArmor", build.managers->transform())
                       ->AddComponent<Prefabs::Effects::PowerShield::BodyArmorManager>();
    BuildPowerUps(build.items);
    BuildHud(build, *armour, *pickups);
    return true;
}

}  // namespace Content
