/*
 * Builds the shop interface in code and hands its pieces to ShopManager, mostly through Links,
 * ShopIcons and the Blank fields. Build makes the canvas and the main screen, then runs the panel
 * builders, which place rects with the small helpers at the top and bind buttons to methods by
 * name. Repeated rows and entries are made as detached templates. The screen, the information
 * panels and the dialogs start inactive. LabelEntries is a separate pass for entries that already
 * exist under the lists, and it needs the Links that Build has set.
 */
#include "content/templates/interface/ShopScreen.h"

#include "content/ProjectSettings.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/DialogSlotHelper.h"
#include "game/interface/BackButton.h"
#include "game/economy/GameItem.h"
#include "game/economy/SalesManager.h"
#include "game/economy/ShopDialogPanel.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopInfoPanel.h"
#include "game/economy/ShopInfoPanelManager.h"
#include "game/economy/ShopInfoPanelVehicles.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StatView.h"
#include "game/economy/WeaponDialogPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Game::Items::ItemsTypes;

// Also the colour of the preview window's cover, so a fully shown cover looks like the bare screen
// behind it.
const Engine::Color kScreen{0.06f, 0.07f, 0.1f, 1.0f};
const Engine::Color kPanel{0.13f, 0.15f, 0.2f, 1.0f};
const Engine::Color kButton{0.22f, 0.26f, 0.34f, 1.0f};
const Engine::Color kAccent{0.95f, 0.7f, 0.2f, 1.0f};
const Engine::Color kGreen{0.25f, 0.65f, 0.3f, 1.0f};

// A rect filling its parent, inset by `inset` on every side.
RectTransform* Fill(const std::string& name, RectTransform* parent, float inset = 0.0f) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({inset, inset});
    // Offsets are measured from the anchored corners, so the upper right one needs the negative
    // value: an inset of 8 in a 100 px parent leaves 84 px.
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

// A left-aligned text in a rect of its own. It takes no raycasts, so a label lying on a button
// does not swallow the click. Rich text is on, so markup in the string is interpreted and not
// shown as typed.
Engine::UI::Text* Label(RectTransform* parent, const std::string& name, const std::string& text, Vector2 corner, Vector2 size,
                        Vector2 position, int fontSize = HudCanvas::SmallFontSize) {
    RectTransform* rect = HudCanvas::Place(name, parent, corner, size, position);
    auto* label = rect->gameObject()->AddComponent<Engine::UI::Text>();
    label->SetFont(Engine::Font::Default());
    label->SetFontSize(fontSize);
    label->SetColor(Engine::Color::white);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    label->SetSupportRichText(true);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// A centred label filling its parent.
Engine::UI::Text* FillText(RectTransform* parent, const std::string& name) {
    Engine::UI::Text* text = HudCanvas::AddText(parent->transform(), name, "", HudCanvas::SmallFontSize);
    auto* rect = text->gameObject()->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Two pixels are kept free at the left and right, so long words do not touch the button's
    // border.
    rect->SetOffsetMin({2, 0});
    rect->SetOffsetMax({-2, 0});
    text->SetRaycastTarget(false);
    return text;
}

// The coloured rect is what the pointer hits; the text is a child named "Label" that ignores the
// pointer. The caller adds the click binding to the returned button.
Engine::UI::Button* MakeButton(RectTransform* parent, const std::string& name, const std::string& text, Vector2 corner, Vector2 size,
                               Vector2 position, const Engine::Color& colour = kButton) {
    RectTransform* rect = HudCanvas::Place(name, parent, corner, size, position);
    HudCanvas::Paint(rect, colour, false);
    auto* button = rect->gameObject()->AddComponent<Engine::UI::Button>();
    FillText(rect, "Label")->SetText(text);
    return button;
}

// A titled gauge made from a slider: the slider moves the fill, and as it is not interactable the
// player cannot drag it.
Engine::UI::Slider* Bar(RectTransform* parent, const std::string& name, const std::string& title, float y) {
    Label(parent, name + "Title", title, {0, 1}, {160, 28}, {16, y});
    // The extra 5 px centre the 18 px bar on its 28 px title: (28 - 18) / 2 = 5.
    RectTransform* rect = HudCanvas::Place(name, parent, {0, 1}, {260, 18}, {180, y - 5});
    HudCanvas::Paint(rect, {0.05f, 0.05f, 0.07f, 1.0f}, false);
    RectTransform* fillArea = Fill("FillArea", rect);
    RectTransform* fill = Fill("Fill", fillArea);
    HudCanvas::Paint(fill, kAccent, false)->SetRaycastTarget(false);
    auto* slider = rect->gameObject()->AddComponent<Engine::UI::Slider>();
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    return slider;
}

// The texts every information panel has.
template <typename T>
T* InfoPanel(RectTransform* parent, const std::string& name, ItemsTypes type) {
    // T has to offer Type and the four text fields set below. The shared rows end at -144 (-116
    // less 28 px of height), so a caller's own rows have to start lower; those in BuildInfoPanels
    // begin at -156 or -160. The panel is returned inactive, and all panels fill the same parent,
    // so two active at once would overlap.
    RectTransform* rect = Fill(name, parent);
    auto* panel = rect->gameObject()->AddComponent<T>();
    panel->Type = type;
    panel->ItemName = Label(rect, "ItemName", "", {0, 1}, {440, 40}, {16, -12}, HudCanvas::FontSize);
    panel->Description = Label(rect, "Description", "", {0, 1}, {440, 56}, {16, -56});
    Label(rect, "LevelTitle", "Level", {0, 1}, {80, 28}, {16, -116});
    panel->LvlRequirement = Label(rect, "Level", "", {0, 1}, {60, 28}, {96, -116});
    Label(rect, "VipTitle", "VIP", {0, 1}, {60, 28}, {180, -116});
    panel->VipRequirement = Label(rect, "Vip", "", {0, 1}, {60, 28}, {240, -116});
    rect->gameObject()->SetActive(false);
    return panel;
}

// One sprite per colour, a flat tile with a darker edge and (for the catalogue's generated icons) a lighter band.
std::shared_ptr<Engine::Sprite> Tile(const Engine::Color& colour, bool band = true) {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The band covers rows 13 to 19 of 32. The 2 px border wins where they meet, so the
            // frame stays unbroken. A channel of 0.3 becomes 0.15 on the border and 0.65 in the
            // band, halfway to white.
            const bool inBand = band && y > kSize / 2 - 4 && y < kSize / 2 + 4;
            const bool edge = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
            Engine::Color c = edge ? Engine::Color(colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, 1.0f) : colour;
            if (inBand && !edge) c = Engine::Color(0.5f + colour.r * 0.5f, 0.5f + colour.g * 0.5f, 0.5f + colour.b * 0.5f, 1.0f);
            texture->SetPixel(x, y, c);
        }
    }
    // SetPixel only changes the pixels held in memory; Apply passes them on to the texture that is
    // drawn.
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

// Draws the tile of a kind on the first request and shares it from then on, since each call of
// Tile makes a new texture. The returned reference stays valid because adding keys to a std::map
// does not move its other elements.
const std::shared_ptr<Engine::Sprite>& KindIcon(ItemsTypes kind) {
    static std::map<ItemsTypes, std::shared_ptr<Engine::Sprite>> icons;
    // A new kind gets an empty pointer here, which the next check takes as "not drawn yet".
    auto& icon = icons[kind];
    if (!icon) {
        static const std::map<ItemsTypes, Engine::Color> colours = {
            {ItemsTypes::Weapon, {0.75f, 0.3f, 0.25f, 1}},  {ItemsTypes::PatronContainer, {0.8f, 0.65f, 0.2f, 1}},
            {ItemsTypes::Clothes, {0.3f, 0.5f, 0.8f, 1}},   {ItemsTypes::Accessory, {0.55f, 0.35f, 0.75f, 1}},
            {ItemsTypes::Ability, {0.25f, 0.75f, 0.75f, 1}}, {ItemsTypes::Bonus, {0.9f, 0.85f, 0.3f, 1}},
            {ItemsTypes::Vehicle, {0.4f, 0.7f, 0.35f, 1}},  {ItemsTypes::HealthKit, {0.85f, 0.25f, 0.35f, 1}},
            {ItemsTypes::BodyArmor, {0.45f, 0.5f, 0.55f, 1}}, {ItemsTypes::Money, {0.35f, 0.75f, 0.35f, 1}},
        };
        auto it = colours.find(kind);
        // A kind without a colour in the table gets a plain grey tile, so the result is not null
        // for a kind added later.
        icon = Tile(it == colours.end() ? Engine::Color(0.6f, 0.6f, 0.6f, 1.0f) : it->second);
    }
    return icon;
}

// The pattern for one category button, kept detached from the shop's canvas. LabelEntries looks
// for the child called "Label", so that name has to stay the same in both places.
GameObject* CategoryTemplate() {
    GameObject* root = Engine::Templates::CreateDetached("ShopBlankCategory");
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetSizeDelta({150, 44});
    auto* category = root->AddComponent<Game::Shop::ShopCategory>();
    // White leaves the sprite's own colours unchanged, so the look can be switched by swapping
    // sprites. The starting tile matches ShopCategoryOff as set in Build.
    category->Back = HudCanvas::Paint(rect, Engine::Color::white, false);
    category->Back->SetSprite(Tile(kButton, false));
    FillText(rect, "Label");
    root->AddComponent<Engine::UI::Button>()->onClick().AddBinding(category, "OnClick");
    return root;
}

// The pattern for one shop entry: icon on top, name below, sale mark in the upper right corner.
// Its size equals the grid's cell size in ListTemplate, so change both together.
GameObject* EntryTemplate() {
    GameObject* root = Engine::Templates::CreateDetached("ShopBlankElement");
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetSizeDelta({160, 150});
    auto* entry = root->AddComponent<Game::Shop::ShopItem>();
    entry->Back = HudCanvas::Paint(rect, Engine::Color::white, false);
    // Same look as ShopButtonOff in Build, so a new entry appears unselected.
    entry->Back->SetSprite(Tile(kPanel, false));
    RectTransform* icon = HudCanvas::Place("Icon", rect, {0.5f, 1}, {88, 88}, {0, -10});
    entry->Icon = icon->gameObject()->AddComponent<Engine::UI::Image>();
    entry->Icon->SetRaycastTarget(false);
    // Here "Label" is a plain rect with the text one level below it, unlike the category, where
    // the text itself has that name. LabelEntries copes with both because it searches from "Label"
    // downwards.
    FillText(HudCanvas::Place("Label", rect, {0.5f, 0}, {156, 44}, {0, 4}), "Text");
    RectTransform* sale = HudCanvas::Place("Sale", rect, {1, 1}, {40, 40}, {-4, -4});
    entry->SaleImage = sale->gameObject()->AddComponent<Engine::UI::Image>();
    entry->SaleImage->SetRaycastTarget(false);
    // The sale mark has no sprite yet and stays hidden until it is switched on.
    sale->gameObject()->SetActive(false);
    root->AddComponent<Engine::UI::Button>()->onClick().AddBinding(entry, "OnClick");
    return root;
}

// A category's list: a vertical scroll view whose "Viewport/Content" lays the entries out in rows of four.
GameObject* ListTemplate() {
    GameObject* root = Engine::Templates::CreateDetached("ShopBlankContainer");
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    auto* scroll = root->AddComponent<Engine::UI::ScrollRect>();
    RectTransform* viewport = Fill("Viewport", rect);
    // The mask clips to the shape of the graphic on its own object, so the viewport needs this
    // painted background.
    HudCanvas::Paint(viewport, {0.09f, 0.1f, 0.14f, 1.0f}, false);
    viewport->gameObject()->AddComponent<Engine::UI::Mask>();
    RectTransform* content = RectTransform::Create("Content", viewport);
    // Anchored along the top edge with the pivot there too, so the content takes the viewport's
    // width and grows downwards as rows are added, while the first row stays in place.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* grid = content->gameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetCellSize({160, 150});
    grid->SetSpacing({12, 12});
    grid->SetPadding(Engine::UI::RectOffset(12, 12, 12, 12));
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three columns: 3 x 160 plus two gaps of 12 and 12 px of padding on each side make 528, which
    // fits the 540 px list area.
    grid->SetConstraintCount(3);
    // Takes the height from the grid, which gives the scroll view its range. Ten entries make four
    // rows: 4 x 150 + 3 x 12 + 24 = 660 px, more than the 580 px area, so the list scrolls.
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    return root;
}

// Stacks one inactive panel per item type in the same area and gives them to the manager. The
// default panel has type None and its own field; it is not part of the list of typed panels.
void BuildInfoPanels(Game::Shop::ShopManager& shop, RectTransform* screen) {
    RectTransform* area = HudCanvas::Place("Info", screen, {1, 1}, {470, 420}, {-16, -124});
    HudCanvas::Paint(area, kPanel, false);
    auto* manager = area->gameObject()->AddComponent<Game::Shop::ShopInfoPanelManager>();
    shop.Links.InfoPanelManager = manager;
    manager->DefaultInfoPanelPrefab = InfoPanel<Game::Shop::ShopInfoPanel>(area, "DefaultPanel", ItemsTypes::None);

    // The typed panels start from the common texts of InfoPanel and add their own fields below
    // them. A further type needs its panel built here and added to InfoPanelsPrefabs.
    auto* kits = InfoPanel<Game::Shop::ShopInfoPanelHealthKit>(area, "HealthKitPanel", ItemsTypes::HealthKit);
    kits->m_AmountColor = kGreen;
    kits->CurrHealthKitAmountText = Label(kits->gameObject()->GetComponent<RectTransform>(), "Amount", "", {0, 1}, {440, 28}, {16, -160});
    auto* armour = InfoPanel<Game::Shop::ShopInfoPanelBodyArmor>(area, "BodyArmorPanel", ItemsTypes::BodyArmor);
    armour->m_AmountColor = kGreen;
    armour->CurrBodyArmorAmountText = Label(armour->gameObject()->GetComponent<RectTransform>(), "Amount", "", {0, 1}, {440, 28}, {16, -160});
    auto* ammo = InfoPanel<Game::Shop::ShopInfoPanelAmmo>(area, "AmmoPanel", ItemsTypes::PatronContainer);
    auto* ammoRect = ammo->gameObject()->GetComponent<RectTransform>();
    ammo->AmmoTypeText = Label(ammoRect, "AmmoType", "", {0, 1}, {440, 28}, {16, -160});
    ammo->CurrAmmoAmountText = Label(ammoRect, "Amount", "", {0, 1}, {440, 28}, {16, -192});

    auto* weapons = InfoPanel<Game::Shop::ShopInfoPanelWeapons>(area, "WeaponPanel", ItemsTypes::Weapon);
    auto* weaponRect = weapons->gameObject()->GetComponent<RectTransform>();
    weapons->DamageSlider = Bar(weaponRect, "Damage", "Damage", -160);
    weapons->AttackSpeedSlider = Bar(weaponRect, "AttackSpeed", "Attack speed", -196);
    weapons->DefenceIgnorenceText = Label(weaponRect, "DefenceIgnorence", "", {0, 1}, {440, 28}, {16, -232});
    weapons->DamageTypeText = Label(weaponRect, "DamageType", "", {0, 1}, {440, 28}, {16, -264});
    RectTransform* ammoBox = HudCanvas::Place("Ammo", weaponRect, {0, 1}, {440, 56}, {16, -300});
    // The icon, the ammunition name and the button are children of this box, so switching the one
    // object shows or hides them together.
    weapons->AmmoTypeContainer = ammoBox->gameObject();
    RectTransform* ammoIcon = HudCanvas::Place("AmmoIcon", ammoBox, {0, 0.5f}, {48, 48});
    weapons->AmmoTypeImage = ammoIcon->gameObject()->AddComponent<Engine::UI::Image>();
    weapons->AmmoTypeText = Label(ammoBox, "AmmoType", "", {0, 0.5f}, {200, 28}, {60, 0});
    MakeButton(ammoBox, "BuyAmmo", "AMMO", {1, 0.5f}, {120, 44}, {0, 0})->onClick().AddBinding(weapons, "JumpToAmmoBuying");

    using Code::Game::Shop::InfoPanels::ShopInfoPanelVehicles;
    auto* vehicles = InfoPanel<ShopInfoPanelVehicles>(area, "VehiclePanel", ItemsTypes::Vehicle);
    auto* vehicleRect = vehicles->gameObject()->GetComponent<RectTransform>();
    // With 28 px rows and 6 px between them, six rows take 198 of the 220 px; a seventh would need
    // 232 and run over the end.
    RectTransform* rows = HudCanvas::Place("Rows", vehicleRect, {0, 1}, {440, 220}, {16, -156});
    auto* rowLayout = rows->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    rowLayout->SetSpacing(6);
    rowLayout->SetChildForceExpandHeight(false);
    rowLayout->SetChildControlHeight(false);  // the rows keep their 28 px: plain rects have no height of their own
    vehicles->statViewHolder = rows;
    // The pattern for one stat row. Its parts share the 440 px without touching: name from 0 to
    // 170, bar from 176 to 356, value from 370 to 440.
    GameObject* statRow = Engine::Templates::CreateDetached("ShopStatRow");
    auto* statRect = statRow->AddComponent<RectTransform>();
    statRect->SetSizeDelta({440, 28});
    auto* stat = statRow->AddComponent<Prefabs::Managers::Shop::Prefabs::StatViewVehicles>();
    stat->nameStat = Label(statRect, "Name", "", {0, 0.5f}, {170, 28}, {0, 0});
    RectTransform* barBack = HudCanvas::Place("Bar", statRect, {0, 0.5f}, {180, 14}, {176, 0});
    HudCanvas::Paint(barBack, {0.05f, 0.05f, 0.07f, 1.0f}, false);
    stat->fillImage = HudCanvas::Paint(Fill("Fill", barBack), kAccent, false);
    stat->fillImage->SetSprite(Engine::UI::UISprites::RoundedRect(8, 1));
    // As a horizontally filled image the bar shows a share through its fill amount and keeps its
    // rect: 0.5 covers 90 of the 180 px.
    stat->fillImage->SetType(Engine::UI::Image::Type::Filled);
    stat->fillImage->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    stat->value = Label(statRect, "Value", "", {1, 0.5f}, {70, 28}, {0, 0});
    vehicles->statViewPrefab = statRow;
    GameObject* featureRow = Engine::Templates::CreateDetached("ShopFeatureRow");
    auto* featureRect = featureRow->AddComponent<RectTransform>();
    featureRect->SetSizeDelta({440, 28});
    auto* feature = featureRow->AddComponent<Prefabs::Managers::Shop::Prefabs::AdditionalFeatureVehicles>();
    feature->image = HudCanvas::Place("Icon", featureRect, {0, 0.5f}, {24, 24})->gameObject()->AddComponent<Engine::UI::Image>();
    feature->description = Label(featureRect, "Text", "", {0, 0.5f}, {400, 28}, {32, 0});
    vehicles->additionalFeaturePrefab = featureRow;

    // These are the panels built above, already placed under the area and still inactive, not
    // detached templates like the two rows.
    manager->InfoPanelsPrefabs = {kits, armour, ammo, weapons, vehicles};

    // The blocked overlay over the panel: the VIP item and the level still needed.
    RectTransform* blocked = HudCanvas::Place("Blocked", area, {0.5f, 0}, {440, 64}, {0, 12});
    HudCanvas::Paint(blocked, {0.45f, 0.1f, 0.1f, 0.9f}, false);
    Label(blocked, "Title", "LOCKED", {0, 0.5f}, {110, 40}, {12, 0}, HudCanvas::FontSize);
    RectTransform* vip = HudCanvas::Place("Vip", blocked, {0, 0.5f}, {48, 48}, {130, 0});
    manager->VIPImage = vip->gameObject()->AddComponent<Engine::UI::Image>();
    // A fully transparent button of the same 48 px lies over the VIP picture, which makes the
    // picture clickable without hiding it.
    MakeButton(vip, "JumpToVip", "", {0.5f, 0.5f}, {48, 48}, {0, 0}, {1, 1, 1, 0})->onClick().AddBinding(manager, "JumpToVIP");
    RectTransform* level = HudCanvas::Place("Level", blocked, {0, 0.5f}, {200, 40}, {200, 0});
    // Holds both the word and the number, so the level part can be hidden apart from the VIP part.
    manager->LvlGO = level->gameObject();
    Label(level, "LevelTitle", "Level", {0, 0.5f}, {80, 40}, {0, 0});
    manager->LvlText = Label(level, "LevelText", "", {0, 0.5f}, {80, 40}, {80, 0}, HudCanvas::FontSize);
    manager->BlockedItemPanel = blocked->gameObject();
    blocked->gameObject()->SetActive(false);
}

// Builds the price bar at the lower right and the equip button above it, and stores each part that
// ShopManager may need to show or hide in Links.
void BuildBuyPanel(Game::Shop::ShopManager& shop, RectTransform* screen) {
    RectTransform* buy = HudCanvas::Place("BuyPanel", screen, {1, 0}, {470, 72}, {-16, 16});
    HudCanvas::Paint(buy, kPanel, false);
    RectTransform* priceIcon = HudCanvas::Place("PriceIcon", buy, {0, 0.5f}, {40, 40}, {16, 0});
    shop.Links.PriceIcon = priceIcon->gameObject()->AddComponent<Engine::UI::Image>();
    shop.Links.Price = Label(buy, "Price", "", {0, 0.5f}, {140, 48}, {64, 0}, HudCanvas::FontSize);
    Engine::UI::Button* buyButton = MakeButton(buy, "BuyButton", "BUY", {1, 0.5f}, {150, 52}, {-12, 0}, kGreen);
    // The method is given as a string, so renaming Buy in ShopManager needs the same change here.
    // This goes for the other bindings in the file as well.
    buyButton->onClick().AddBinding(&shop, "Buy");
    shop.Links.BuyButton = buyButton->gameObject();
    // Has the same corner, size and offset as the buy button and is created after it, so it covers
    // that button while both are active.
    Engine::UI::Button* exchange = MakeButton(buy, "ExchangeButton", "GET MONEY", {1, 0.5f}, {150, 52}, {-12, 0}, kAccent);
    exchange->onClick().AddBinding(&shop, "OpenExchangePanel");
    shop.Links.OpenExchangePanelButton = exchange->gameObject();
    shop.Links.BuyPanel = buy->gameObject();

    // A child of the screen and not of the buy panel, so it can stay visible when that panel is
    // hidden. The panel's top is at 16 + 72 = 88, which leaves a gap of 8 px below this button.
    Engine::UI::Button* equip = MakeButton(screen, "EquipButton", "EQUIP", {1, 0}, {200, 56}, {-16, 96}, kGreen);
    equip->onClick().AddBinding(&shop, "Equip");
    shop.Links.EquipButton = equip->gameObject();
}

// A centred box for changing gems into money. Its texts start empty and are handed to ShopManager
// to fill, and the box stays hidden until it is opened.
void BuildExchangePanel(Game::Shop::ShopManager& shop, RectTransform* screen) {
    RectTransform* panel = HudCanvas::Place("ExchangePanel", screen, {0.5f, 0.5f}, {520, 260});
    HudCanvas::Paint(panel, {0.1f, 0.12f, 0.17f, 1.0f}, false);
    shop.NeedMoneyText = Label(panel, "Need", "", {0.5f, 1}, {480, 40}, {0, -24});
    Label(panel, "GemsTitle", "Gems", {0, 1}, {120, 40}, {40, -84});
    shop.GemText = Label(panel, "Gems", "", {0, 1}, {120, 40}, {160, -84}, HudCanvas::FontSize);
    Label(panel, "MoneyTitle", "Money", {0, 1}, {120, 40}, {280, -84});
    shop.MoneyText = Label(panel, "Money", "", {0, 1}, {120, 40}, {380, -84}, HudCanvas::FontSize);
    // Offsets of -110 and 110 with 200 px wide buttons leave 20 px between the two.
    MakeButton(panel, "Exchange", "EXCHANGE", {0.5f, 0}, {200, 56}, {-110, 24}, kGreen)->onClick().AddBinding(&shop, "Exchange");
    MakeButton(panel, "Close", "CLOSE", {0.5f, 0}, {200, 56}, {110, 24})->onClick().AddBinding(&shop, "CloseExchangePanel");
    shop.Links.ExchangePanel = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

// Adds one square slot to a dialog's row and registers it with the panel. DialogHelpers keeps the
// order of these calls, while SlotIndex is whatever the caller passes, so the two need not agree.
template <typename Slot>
Slot* DialogSlot(Game::Shop::ShopDialogPanel* panel, RectTransform* row, int index, float x) {
    RectTransform* rect = HudCanvas::Place("Slot" + std::to_string(index), row, {0, 0.5f}, {100, 100}, {x, 0});
    HudCanvas::Paint(rect, Engine::Color::white, false);
    rect->gameObject()->AddComponent<Engine::UI::Button>();
    RectTransform* icon = HudCanvas::Place("Icon", rect, {0.5f, 0.5f}, {80, 80});
    auto* slot = rect->gameObject()->AddComponent<Slot>();
    slot->ItemIcon = icon->gameObject()->AddComponent<Engine::UI::Image>();
    slot->ItemIcon->SetRaycastTarget(false);
    slot->DialogPanel = panel;
    slot->SlotIndex = index;
    slot->AvailavleColor = {0.35f, 0.45f, 0.6f, 1.0f};
    slot->NotAvailavleColor = {0.18f, 0.2f, 0.24f, 1.0f};
    // The click goes to the slot's own component, which knows its panel and index from the fields
    // set above.
    rect->gameObject()->GetComponent<Engine::UI::Button>()->onClick().AddBinding(slot, "OnClick");
    panel->DialogHelpers.emplace_back(slot);
    return slot;
}

// Makes an inactive dialog box with a title and a close button. The panel component has to exist
// before the button is bound, as it is the target of "Deinit". The caller adds the slots and the
// accepted item types afterwards.
template <typename Panel>
Panel* Dialog(RectTransform* placeholder, const std::string& name, const std::string& title, Vector2 size) {
    RectTransform* rect = HudCanvas::Place(name, placeholder, {0.5f, 0.5f}, size);
    HudCanvas::Paint(rect, {0.1f, 0.12f, 0.17f, 1.0f}, false);
    Label(rect, "Title", title, {0, 1}, {400, 40}, {20, -12}, HudCanvas::FontSize);
    auto* panel = rect->gameObject()->AddComponent<Panel>();
    MakeButton(rect, "Close", "X", {1, 1}, {48, 48}, {-8, -8})->onClick().AddBinding(panel, "Deinit");
    rect->gameObject()->SetActive(false);
    return panel;
}

void BuildDialogs(Game::Shop::ShopManager& shop, RectTransform* screen) {
    // One dimming layer is the parent of all the dialogs and is itself inactive at the end. A
    // dialog is therefore visible only while both this layer and the dialog are active.
    RectTransform* placeholder = Fill("Dialogs", screen);
    HudCanvas::Paint(placeholder, {0, 0, 0, 0.6f}, false);
    shop.Links.DialogPanelPlaceholder = placeholder->transform();

    auto* weapons = Dialog<Game::Shop::WeaponDialogPanel>(placeholder, "WeaponDialog", "CHOOSE A SLOT", {780, 200});
    weapons->DialogPanelTypes = {ItemsTypes::Weapon};
    RectTransform* weaponRow = HudCanvas::Place("Slots", weapons->gameObject()->GetComponent<RectTransform>(), {0, 0}, {760, 120}, {10, 14});
    // Slots of 100 px with 24 px between them: the last starts at 20 + 5 x 124 = 640 and ends at
    // 740, leaving the same 20 px margin in the 760 px row as on the left.
    for (int i = 0; i < 6; ++i) DialogSlot<Game::Weapons::DialogWeaponSlotHelper>(weapons, weaponRow, i, 20.0f + 124.0f * static_cast<float>(i));

    auto* powers = Dialog<Game::Shop::SuperPowerDialogPanel>(placeholder, "PowersDialog", "CHOOSE A SLOT", {1060, 200});
    powers->DialogPanelTypes = {ItemsTypes::Ability};
    RectTransform* powerRow = HudCanvas::Place("Slots", powers->gameObject()->GetComponent<RectTransform>(), {0, 0}, {1040, 120}, {10, 14});
    // Two groups share this row: three slots marked Active, then five without the mark. Both count
    // SlotIndex from 0 and the object names repeat too, so a slot is identified by Active together
    // with its index.
    for (int i = 0; i < 3; ++i) {
        auto* slot = DialogSlot<Game::Weapons::DialogSuperpowerSlotHelper>(powers, powerRow, i, 20.0f + 112.0f * static_cast<float>(i));
        slot->Active = true;
    }
    // The first group ends at 20 + 2 x 112 + 100 = 344, so starting at 392 leaves a 48 px gap that
    // separates the groups, against 12 px between neighbours.
    for (int i = 0; i < 5; ++i)
        DialogSlot<Game::Weapons::DialogSuperpowerSlotHelper>(powers, powerRow, i, 392.0f + 112.0f * static_cast<float>(i));
    shop.Links.DialogPanelPrefabs = {weapons, powers};

    // Kept out of DialogPanelPrefabs and handed over through BuyGemsPanel instead. It still lies
    // under the shared dimming layer.
    auto* gems = Dialog<Game::Shop::BuyGemsDialogPanel>(placeholder, "GemsDialog", "NEED GEMS?", {420, 240});
    gems->FreeGemsSprite = KindIcon(ItemsTypes::Bonus);
    RectTransform* gemRow = HudCanvas::Place("Slots", gems->gameObject()->GetComponent<RectTransform>(), {0, 0}, {400, 120}, {10, 14});
    // 150 px on either side centre the single 100 px slot in the 400 px row.
    auto* free = DialogSlot<Game::Weapons::DialogBuyGemsSlotHelper>(gems, gemRow, 0, 150.0f);
    free->ForFree = true;
    RectTransform* freeRect = free->gameObject()->GetComponent<RectTransform>();
    // The price sits just below the slot and the value just above it: 26 px of offset less 24 px
    // of text height leaves 2 px between them.
    free->PriceText = Label(freeRect, "Price", "", {0.5f, 0}, {100, 24}, {0, -26});
    free->ValueText = Label(freeRect, "Value", "", {0.5f, 1}, {100, 24}, {0, 26});
    shop.BuyGemsPanel = gems->gameObject();
    placeholder->gameObject()->SetActive(false);
}

}  // namespace

// Creates the canvas and everything on it, fills the fields of the given ShopManager and returns
// the canvas object. The canvas stays active while its child "Screen" is switched off, so opening
// the shop also means activating that child.
GameObject* ShopScreen::Build(Game::Shop::ShopManager& shop) {
    RectTransform* root = RectTransform::Create("ShopCanvas");
    GameObject* canvasObject = root->gameObject();
    canvasObject->SetLayer(ProjectSettings::Layer("UI"));
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Uses HudCanvas's reference size, so the numbers in this file are units of that layout and
    // not pixels of the real screen.
    scaler->SetReferenceResolution({HudCanvas::ReferenceWidth, HudCanvas::ReferenceHeight});
    scaler->SetScreenMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(HudCanvas::MatchWidthOrHeight);
    canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
    shop.uiCanvas = canvas;
    shop.shopObject = canvasObject;

    RectTransform* screen = Fill("Screen", root);
    HudCanvas::Paint(screen, kScreen, false);
    Label(screen, "Title", "SHOP", {0, 1}, {200, 48}, {16, -12}, HudCanvas::TitleFontSize);
    Engine::UI::Button* close = MakeButton(screen, "CloseButton", "X", {1, 1}, {56, 56}, {-16, -12});
    close->onClick().AddBinding(&shop, "Disable");
    // The first binding lets the shop run its own Disable, the second switches off "Screen", which
    // is a child of the canvas stored as shopObject.
    close->onClick().AddBinding(screen->gameObject(), "SetActive", false);
    close->gameObject()->AddComponent<Game::UI::BackButton>();  // Escape closes the shop

    RectTransform* categories = HudCanvas::Place("Categories", screen, {0, 1}, {1248, 48}, {16, -68});
    auto* bar = categories->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    bar->SetSpacing(8);
    bar->SetChildForceExpandWidth(false);
    bar->SetChildForceExpandHeight(false);
    // With size control and expansion off, the buttons keep the 150 x 44 of their template. Seven
    // of them with 8 px gaps take 1098 of the 1248 px; an eighth would need 1256.
    bar->SetChildControlWidth(false);
    bar->SetChildControlHeight(false);
    shop.Links.Categories = categories->gameObject();
    // The list spans x 16 to 556 and the preview window 570 to 780, so widening one means moving
    // the other.
    RectTransform* listArea = HudCanvas::Place("Lists", screen, {0, 1}, {540, 580}, {16, -124});
    shop.Links.Elements = Fill("Elements", listArea)->gameObject();
    // Between the list and the information: the preview room's picture, under a cover the room fades in while
    // its camera moves to the next item, and out when it is there. Hidden where no room is.
    RectTransform* window = HudCanvas::Place(PreviewWindow, screen, {0, 1}, {210, 580}, {570, -124});
    window->gameObject()->AddComponent<Engine::UI::RawImage>()->SetRaycastTarget(false);
    Engine::UI::Image* cover = HudCanvas::Paint(Fill("Cover", window), kScreen, false);
    cover->SetRaycastTarget(false);
    shop.Links.Background = cover;
    window->gameObject()->SetActive(false);

    // Later siblings are drawn on top, so the order matters: the exchange box has to come after
    // the information and buy panels, and the dialogs' dimming layer after everything else on the
    // screen.
    BuildInfoPanels(shop, screen);
    BuildBuyPanel(shop, screen);
    BuildExchangePanel(shop, screen);
    BuildDialogs(shop, screen);

    shop.BlankCategory = CategoryTemplate();
    shop.BlankElement = EntryTemplate();
    shop.BlankContainer = ListTemplate();
    shop.ShopIcons.Money = KindIcon(ItemsTypes::Money);
    // Gems are not among the kinds KindIcon has a colour for, so they get a tile of their own.
    shop.ShopIcons.Gems = Tile({0.3f, 0.85f, 0.9f, 1.0f});
    shop.ShopIcons.LockedSlotSprite = Tile({0.3f, 0.3f, 0.32f, 1.0f});
    shop.ShopIcons.ShopItemOn = Tile({0.3f, 0.36f, 0.5f, 1.0f}, false);
    shop.ShopIcons.ShopButtonOff = Tile(kPanel, false);
    shop.ShopIcons.ShopCategoryOn = Tile(kAccent, false);
    shop.ShopIcons.ShopCategoryOff = Tile(kButton, false);
    shop.ShopIcons.NotAvailablePriceColor = {1.0f, 0.35f, 0.3f, 1.0f};
    // Hidden only after all parts are built and linked, so the shop starts closed.
    screen->gameObject()->SetActive(false);
    return canvasObject;
}

// Goes through the categories and entries under both parents, hidden ones included, gives each its
// icon and writes its name. Call it after Build and once the entries exist; an unset parent or an
// element without an item is skipped.
void ShopScreen::LabelEntries(Game::Shop::ShopManager& shop) {
    for (GameObject* parent : {shop.Links.Categories.Get(), shop.Links.Elements.Get()}) {
        if (!parent) continue;
        for (Game::Shop::ShopElement* element : parent->GetComponentsInChildren<Game::Shop::ShopElement>(true)) {
            Game::Items::GameItem* item = element->GameItem.Get();
            if (!item) continue;
            // Fills only a missing icon and leaves divisions without one. It is written to the
            // item itself, so it stays there for later uses, and it comes before SetUP so that the
            // element is set up with the icon in place.
            if (!item->ShopVariables.ItemIcon && !item->ShopVariables.isDivision) item->ShopVariables.ItemIcon = KindIcon(item->Type);
            element->SetUP();
            if (auto* label = element->transform()->Find("Label")) {
                // The search includes "Label" itself and inactive objects, so it finds the text
                // both on a category and one level deeper on an entry.
                if (auto* text = label->gameObject()->GetComponentInChildren<Engine::UI::Text>(true)) text->SetText(item->ShopVariables.Name);
            }
        }
    }
}

}  // namespace Content
