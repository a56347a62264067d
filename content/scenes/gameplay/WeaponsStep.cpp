// What hand weapons need in the play scene, under "Managers/Weapons": the targeting manager with the HUD's
// crosshair, the weapon manager with its muzzle flash, shot bursts, trace and the pausing weapon-choice panel,
// the ammunition keeper with a container per ammunition item, the weapon and ammunition items, and the point
// sounds; on the HUD the weapon icon and ammunition counter the hero's weapon controller shows; and target
// dummies a few metres ahead of the player's start.
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/weapons/WeaponKit.h"

#include "game/camera/Controls.h"
#include "game/camera/InputButton.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/GunSFX.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/TraceSFX.h"
#include "game/combat/weapons/UIWeaponHelper.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/GameItemWeapon.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <boost/describe/enum_to_string.hpp>

#include <memory>
#include <string>
#include <vector>

using Game::Character::InputButton;
using Game::Character::CharacterController::HitEntity;

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

const std::shared_ptr<Engine::Sprite>& Dot() {
    static const auto dot = Engine::Sprite::Create(Engine::GeneratedTextures::SoftCircle(64, 0.8f));
    return dot;
}

// A burst of short-lived sparks thrown along the emitter's forward axis.
GameObject* Burst(Engine::Transform* parent, const std::string& name, const Engine::Color& colour, float speed,
                  float lifetime, int count) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    auto& main = particles->main();
    main.loop = false;
    main.playOnAwake = false;
    main.duration = 0.05f;
    main.startLifetime = Engine::MinMaxCurve(lifetime * 0.5f, lifetime);
    main.startSpeed = Engine::MinMaxCurve(speed * 0.5f, speed);
    main.startSize = Engine::MinMaxCurve(0.04f, 0.09f);
    main.startColor = Engine::MinMaxGradient(colour, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    particles->emission().rateOverTime = Engine::MinMaxCurve(0.0f);
    particles->emission().bursts = {{0.0f, count}};
    particles->shape().angle = 8.0f;
    particles->shape().radius = 0.01f;
    return go;
}

void BuildEffects(GameObject* weapons, Game::Weapons::WeaponManager& manager) {
    Engine::Transform* parent = weapons->transform();
    auto* light = GameObject::Create("FlashLight", parent)->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Point);
    light->SetColor({1.0f, 0.8f, 0.45f, 1.0f});
    light->SetRange(6.0f);
    manager.FlashLight = light;
    GameObject* gun = Burst(parent, "GunShotSfx", {1.0f, 0.75f, 0.3f, 1.0f}, 6.0f, 0.08f, 12);
    GameObject* laser = Burst(parent, "LaserShotSfx", {0.3f, 0.9f, 1.0f, 1.0f}, 4.0f, 0.12f, 16);
    GameObject* alternative = Burst(parent, "AlternativeLaserShotSfx", {1.0f, 0.3f, 0.9f, 1.0f}, 4.0f, 0.12f, 16);
    GameObject* trace = Burst(parent, "TraceSfx", {1.0f, 0.95f, 0.7f, 1.0f}, 120.0f, 0.12f, 3);
    manager.GunShotSfx = gun->AddComponent<Game::Weapons::GunSFX>();
    manager.LaserShotSfx = laser->AddComponent<Game::Weapons::GunSFX>();
    manager.AlternativeLaserShotSfx = alternative->AddComponent<Game::Weapons::GunSFX>();
    trace->AddComponent<Game::Weapons::TraceSFX>();
    for (GameObject* go : {gun, laser, alternative, trace}) go->SetActive(true);
}

// The items of the loadout and the shop, under the item database: one per weapon of the kit and per kind of
// ammunition, each ammunition item with its container in the keeper (as the item database sets them up).
void BuildItems(GameObject* database, Game::Weapons::AmmoManager& ammo) {
    GameObject* items = GameObject::Create("Items", database->transform());
    for (const Weapons::WeaponRow& row : Weapons::WeaponKit::Weapons()) {
        auto* item = GameObject::Create(std::string(row.templateName) + "Item", items->transform())
                         ->AddComponent<Game::Items::GameItemWeapon>();
        item->ID = row.itemId;
        item->Type = Game::Items::ItemsTypes::Weapon;
        item->Weapon = Engine::Templates::Get(row.templateName)->GetComponent<Game::Weapons::Weapon>();
    }
    // The quest table's weapons: its AK-74 and its laser gun, the kit's rifle and energy gun under their own
    // item identifiers.
    const struct {
        const char* name;
        const char* templateName;
        int id;
    } questWeapons[] = {{"AK-74", "Weapon_Rifle", -168118}, {"Lazergun", "Weapon_EnergyGun", -1488988}};
    for (const auto& row : questWeapons) {
        auto* item = GameObject::Create(std::string(row.name) + "Item", items->transform())->AddComponent<Game::Items::GameItemWeapon>();
        item->ID = row.id;
        item->Type = Game::Items::ItemsTypes::Weapon;
        item->ShopVariables.Name = row.name;
        item->ShopVariables.HideInShop = true;
        item->Weapon = Engine::Templates::Get(row.templateName)->GetComponent<Game::Weapons::Weapon>();
    }
    // The universal weapon slot is bought with this item.
    auto* slot = GameObject::Create("UniversalSlotItem", items->transform())->AddComponent<Game::Items::GameItem>();
    slot->ID = Weapons::WeaponKit::kUniversalSlotItem;
    for (const Weapons::AmmoRow& row : Weapons::WeaponKit::Ammunition()) {
        const std::string name = boost::describe::enum_to_string(row.type, "None");
        auto* item = GameObject::Create(name + "Item", items->transform())->AddComponent<Game::Items::GameItemAmmo>();
        item->ID = row.itemId;
        item->Type = Game::Items::ItemsTypes::PatronContainer;
        item->AmmoType = row.type;
        item->ShopVariables.PerStackAmount = row.perStack;
        ammo.CreateContainer(item);
    }
}

// The crosshair's resting place and image at the HUD's centre.
void BuildCrosshair(HudCanvas& hud, Game::Weapons::TargetManager& targeting) {
    RectTransform* anchor = hud.Anchor(HudAnchor::Crosshair);
    targeting.CrosshairStart = HudCanvas::Place("CrosshairStart", anchor, {0.5f, 0.5f}, {2, 2});
    RectTransform* cross = HudCanvas::Place("Crosshair", anchor, {0.5f, 0.5f}, {22, 22});
    auto* image = cross->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetSprite(Dot());
    image->SetRaycastTarget(false);
    targeting.CrosshairImage = image;
}

// The weapon icon and the ammunition counter, under the stats; the hero's set-up links them.
void BuildAmmoDisplay(HudCanvas& hud) {
    RectTransform* stats = hud.Anchor(HudAnchor::Stats);
    RectTransform* icon = HudCanvas::Place("WeaponIcon", stats, {0, 1}, {64, 32}, {8, -104});
    icon->gameObject()->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    Engine::UI::Text* text = HudCanvas::AddText(stats->transform(), "AmmoText", "0 / 0");
    auto* rect = text->gameObject()->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({104, -104});
    text->SetEnabled(false);
}

// An empty slot's icon: a faint frame of the weapon icons' size.
const std::shared_ptr<Engine::Sprite>& EmptySlot() {
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int W = 64, H = 32;
        auto texture = std::make_shared<Engine::Texture2D>(W, H, false);
        std::vector<Engine::Color> pixels(W * H, Engine::Color(1, 1, 1, 0));
        for (int y = 2; y < H - 2; ++y)
            for (int x = 2; x < W - 2; ++x)
                if (x == 2 || x == W - 3 || y == 2 || y == H - 3) pixels[static_cast<std::size_t>(y * W + x)] = Engine::Color(1, 1, 1, 0.35f);
        texture->SetPixels(pixels);
        texture->Apply(false);
        return Engine::Sprite::Create(texture);
    }();
    return sprite;
}

// The weapon-choice panel (hidden; shown with the game paused) with one button per weapon slot of the hero's
// set, each with its weapon's icon and name, above the middle of the screen so it covers none of the foot
// buttons; and the HUD button that opens it, under the current weapon's icon (G on the desktop presses it
// through the virtual button).
GameObject* BuildWeaponPanel(HudCanvas& hud, Game::UI::UIGameController& ui) {
    constexpr int kSlots = 6;
    constexpr float kSlot = 100.0f, kGap = 8.0f;
    const float width = kGap + kSlots * (kSlot + kGap);
    RectTransform* panel = HudCanvas::Place("WeaponPanel", hud.Anchor(HudAnchor::Panels), {0.5f, 0.5f}, {width, kSlot + 2 * kGap}, {0, 185});
    auto* back = panel->gameObject()->AddComponent<Engine::UI::Image>();
    back->SetColor({0.05f, 0.06f, 0.08f, 0.85f});
    for (int i = 0; i < kSlots; ++i) {
        RectTransform* slot = HudCanvas::Place("Slot" + std::to_string(i), panel, {0, 0.5f}, {kSlot, kSlot},
                                               {kGap + (kSlot + kGap) * static_cast<float>(i), 0});
        GameObject* go = slot->gameObject();
        go->AddComponent<Engine::UI::Image>()->SetColor({0.25f, 0.28f, 0.33f, 1.0f});
        auto* button = go->AddComponent<Engine::UI::Button>();
        auto* helper = go->AddComponent<Game::Weapons::UIWeaponHelper>();
        helper->RelatedSlotIndex = i;
        RectTransform* icon = HudCanvas::Place("WeaponIcon", slot, {0.5f, 0.5f}, {84, 42}, {0, 10});
        helper->WeaponIcon = icon->gameObject()->AddComponent<Engine::UI::Image>();
        helper->WeaponIcon->SetRaycastTarget(false);
        helper->EmptySlotIcon = EmptySlot();
        Engine::UI::Text* name = HudCanvas::AddText(slot->transform(), "WeaponName", "", HudCanvas::KeyFontSize);
        auto* nameRect = name->GetComponent<RectTransform>();
        nameRect->SetAnchorMin({0.5f, 0.0f});
        nameRect->SetAnchorMax({0.5f, 0.0f});
        nameRect->SetPivot({0.5f, 0.0f});
        nameRect->SetSizeDelta({kSlot - 4, HudCanvas::KeyFontSize * 1.5f});
        nameRect->SetAnchoredPosition({0, 6});
        name->SetRaycastTarget(false);
        helper->WeaponName = name;
        Engine::UI::Text* mark = HudCanvas::AddText(slot->transform(), "WaterMark", "empty", HudCanvas::KeyFontSize);
        mark->SetColor({1, 1, 1, 0.35f});
        mark->SetRaycastTarget(false);
        helper->WaterMark = mark->gameObject();
        button->onClick().AddBinding(helper, "OnClick");
    }
    panel->gameObject()->SetActive(false);

    RectTransform* open = HudCanvas::Place("WeaponPanelButton", hud.Anchor(HudAnchor::Stats), {0, 1}, {96, 48}, {0, -96});
    open->gameObject()->AddComponent<Engine::UI::Image>()->SetColor({0.1f, 0.12f, 0.16f, 0.6f});
    open->transform()->SetAsFirstSibling();  // beneath the weapon's icon, which lets the taps through
    auto* button = open->gameObject()->AddComponent<Engine::UI::Button>();
    button->onClick().AddBinding(panel->gameObject(), "SetActive", true);
    button->onClick().AddBinding(&ui, "Pause", false);
    open->gameObject()->AddComponent<InputButton>()->InputButtonName = std::string(Game::Character::Controls::WeaponPanel);
    HudCanvas::AddSideKeyLabel(open, Engine::DesktopKeyMap::ButtonLabel(Game::Character::Controls::WeaponPanel));
    return panel->gameObject();
}

// A practice target: a post with a board, a body on the "Character" layer the guns and fists can hit.
void BuildDummy(Engine::Transform* parent, const std::string& name, const Vector3& feet) {
    static const Models::ModelBuilder kit({{"Post", {0.45f, 0.32f, 0.2f, 1}}, {"Board", {0.92f, 0.88f, 0.72f, 1}}});
    GameObject* dummy = GameObject::Create(name, parent);
    dummy->SetLayer(ProjectSettings::Layer("Character"));
    dummy->transform()->SetPosition(feet);
    kit.AddPart(dummy, {.name = "Post", .shape = Models::PartShape::Cylinder, .position = {0, 0.6f, 0},
                        .size = {0.12f, 1.2f, 0.12f}, .material = "Post"});
    kit.AddPart(dummy, {.name = "Board", .shape = Models::PartShape::RoundedBox, .position = {0, 1.45f, 0},
                        .size = {0.6f, 0.7f, 0.12f}, .material = "Board", .radius = 0.05f});
    auto* body = dummy->AddComponent<Engine::BoxCollider>();
    body->SetCenter({0, 1.0f, 0});
    body->SetSize({0.7f, 2.0f, 0.5f});
    dummy->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    auto* entity = dummy->AddComponent<HitEntity>();
    entity->Faction = Game::Character::CharacterController::Faction::Gang;
    entity->SetNPCShootVectorOffset({0, 1.45f, 0});
    entity->Initialization(true);
    entity->Health.Setup(100.0f, 100.0f);
}

}  // namespace

bool BuildWeaponsStep(GamePlayBuild& build) {
    Engine::Transform* managers = build.managers ? build.managers->transform() : nullptr;
    GameObject* weapons = GameObject::Create("Weapons", managers);
    build.weapons = weapons;

    GameObject* targetingObject = GameObject::Create("TargetManager", weapons->transform());
    targetingObject->SetActive(false);
    auto* targeting = targetingObject->AddComponent<Game::Weapons::TargetManager>();
    targeting->ShootingLayerMask = ProjectSettings::LayerMaskOf(
        {"Default", "Terrain", "SimpleStaticObject", "ComplexStaticObject", "ClimbWall", "Character", "BigDynamic",
         "SmallDynamic", "VehicleBody", "BigBreakables"});
    targeting->AimingLayerMask = ProjectSettings::LayerMaskOf({"Character"});
    // The crosshair reaches its target in a few tenths of a second.
    targeting->autoAimPositioningSpeed = 10.0f;
    if (build.camera) targeting->Camera = build.camera->GetComponentInChildren<Engine::Camera>(true);

    GameObject* effectsObject = GameObject::Create("WeaponManager", weapons->transform());
    effectsObject->SetActive(false);
    auto* effects = effectsObject->AddComponent<Game::Weapons::WeaponManager>();
    BuildEffects(effectsObject, *effects);

    auto* ammo = GameObject::Create("AmmoManager", weapons->transform())->AddComponent<Game::Weapons::AmmoManager>();
    PointSounds(build);
    if (!build.items) throw Engine::Error("the weapon items need the item database: put their step after \"items\"");
    BuildItems(build.items, *ammo);

    if (HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr) {
        auto* ui = build.hud->GetComponent<Game::UI::UIGameController>();
        if (!ui) ui = build.hud->AddComponent<Game::UI::UIGameController>();
        BuildCrosshair(*hud, *targeting);
        BuildAmmoDisplay(*hud);
        effects->chooseWeaponPanel = BuildWeaponPanel(*hud, *ui);
    }
    targetingObject->SetActive(true);
    effectsObject->SetActive(true);

    const Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Vector3::zero;
    GameObject* dummies = GameObject::Create("TargetDummies");
    // Two to shoot at down the street, one beside the start to punch.
    BuildDummy(dummies->transform(), "Dummy0", start + Vector3(0, 0, 10));
    BuildDummy(dummies->transform(), "Dummy1", start + Vector3(3, 0, 12));
    BuildDummy(dummies->transform(), "Dummy2", start + Vector3(-2.5f, 0, 1.5f));
    return true;
}

}  // namespace Content
