/*
 * Builds one small scene in SetUp and leaves it settled, so that a test can start shooting in its
 * first line. The builders run in a fixed order and pass their results on through the fixture's
 * pointers: the HUD parts go to the hero's controller, the camera to the targeting. A test then
 * calls Hold to put a weapon in hand, Dummy to place something to hit and HoldFire to press the
 * button. From there ShootingCue carries the shot: on a physics step it joins the held button with
 * the attack the controller has recorded. Scene components that need references are filled in on
 * an inactive object, which is switched on afterwards.
 */
#pragma once
// A small shooting range through the player loop: the managers a weapon reaches (pools, player manager and
// hub, shop, factions, ammunition, targeting with a camera and a crosshair, the weapon manager with its flash),
// a hero with a weapon controller and stats whose slot layout is the game's (0 fists, 1 melee, 2 additional,
// 3 main, 4 heavy, 5 universal bought to unlock), weapon templates and items, and target dummies.
#include "game/camera/Controls.h"
#include "game/city/npc/FactionsManager.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/JointAmmoContainer.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StatsManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace WeaponTest {

using Game::Character::CharacterController::Faction;
using Game::Weapons::AmmoTypes;
using Game::Weapons::MeleeDamageTrigger;
using Game::Weapons::MeleeWeapon;
using MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponController;
using Game::Weapons::WeaponSlotTypes;
using Game::Weapons::WeaponTypes;

// Stands in for the animator's shooting state: while Fire is held, every physics step cues the attack the
// hero's physics step recorded.
class ShootingCue : public Engine::Behaviour {
    ENGINE_COMPONENT(ShootingCue)
public:
    // The controller is looked up on the cue's own object at each step, so the cue has to sit on
    // the hero itself. Without a controller, or with Fire up, the step does nothing.
    void FixedUpdate() override {
        auto* weapons = GetComponent<WeaponController>();
        if (!weapons || !Game::Character::Controls::GetButton(Game::Character::Controls::Fire)) return;
        // The held button is not enough: None means that no attack is recorded, and then nothing
        // is cued.
        if (weapons->attackTargetParameters.AttackMethod != Game::Weapons::AttackMethod::None) {
            weapons->AttackWithWeapon();
        }
    }
};

class WeaponWorld : public Engine::Testing::TestWorld {
protected:
    // Layer indices, not masks. SetLayer and SetLayerName take them as they are, while the
    // targeting masks shift 1 by them: layer 11 becomes 1 << 11 = 2048.
    static constexpr int kTerrain = 8;
    static constexpr int kCharacter = 11;
    static constexpr int kBigDynamic = 14;
    // Hold numbers its items 1000 + slot, so 1004 is also the id it gives to a weapon in slot 4.
    // Slots 0 to 5 take 1000 to 1005, well clear of the ammunition's 2000.
    static constexpr int kPistolItem = 1004;
    static constexpr int kMm9Item = 2000;

    void SetUp() override {
        TestWorld::SetUp();
        Engine::LayerMask::SetLayerName(kTerrain, "Terrain");
        Engine::LayerMask::SetLayerName(kCharacter, "Character");
        Engine::LayerMask::SetLayerName(kBigDynamic, "BigDynamic");
        // From here to the ammunition counter the values are static and outlive the fixture.
        // Without the reset a test would start with the loadout, purchases or layer number of a
        // test run before it in the same process.
        RangedWeapon::charactetLayerNumber = -1;
        Game::Shop::PlayerStoreProfile::CurrentLoadout = Game::Shop::Loadout{};
        Game::Shop::PlayerStoreProfile::ClearTemporaryWeapons();
        Game::Shop::ShopManager::BoughtItems.clear();
        Game::Shop::ShopManager::BoughtItemsGems.clear();
        Game::Weapons::AmmoManager::addedAmmoST = 0;

        managers = CreateObject("Managers");
        pools = Engine::GameObject::Create("Pools", managers->transform())
                    ->AddComponent<Game::GlobalComponent::PoolManager>();
        players = managers->AddComponent<Game::Character::CharacterController::PlayerManager>();
        hub = managers->AddComponent<Game::Character::CharacterController::PlayerInteractionsManager>();
        shop = managers->AddComponent<Game::Shop::ShopManager>();
        factions = managers->AddComponent<Game::Character::CharacterController::FactionsManager>();

        camera = CreateObject("Main Camera")->AddComponent<Engine::Camera>();
        camera->gameObject()->SetTag("MainCamera");
        // Nothing here turns the camera or moves the hero from the origin, so the view runs level
        // at height 1.5 from 4 behind him. A Dummy straight ahead with its feet at height 0 covers
        // heights 0 to 2 and is crossed by that ray.
        camera->transform()->SetPosition(Engine::Vector3(0.0f, 1.5f, -4.0f));
        camera->SetFarClipPlane(200.0f);

        // BuildTargeting has to come before BuildHero, which hands the ammunition text and the
        // weapon icon made here to the controller. It also needs the camera made just above.
        BuildTargeting();
        BuildWeaponManager();
        BuildHero();
        RegisterTemplates();
        ammo = CreateWith<Game::Weapons::AmmoManager>("AmmoManager");
        // The type matches the one Gun sets. A stack holds 10 rounds while the gun's cartridge
        // takes 12, so counts in a test do not come out as whole stacks.
        mm9 = AmmoItem("mm9", kMm9Item, AmmoTypes::mm9, 10);
        // The crosshair glides to its resting place from the screen's corner; here it starts there.
        Step();
        // The copy needs a step before it, so that the manager has run and has a resting position
        // to copy. Without it a test's first shots would be aimed while the crosshair is still on
        // its way to the middle.
        targeting->ropeAimPosition = targeting->crosshairImagePosition;
        Step();
    }

    void BuildTargeting() {
        Engine::GameObject* canvasObject = CreateObject("HUD");
        canvasObject->AddComponent<Engine::RectTransform>();
        canvasObject->AddComponent<Engine::Canvas>();
        // Both at the middle of the screen: the camera ray through it runs along the camera's forward axis.
        Engine::GameObject* start = CreateObject("CrosshairStart", canvasObject);
        auto* startRect = Centred(start);
        Engine::GameObject* cross = CreateObject("Crosshair", canvasObject);
        Centred(cross);
        crosshair = cross->AddComponent<Engine::UI::Image>();
        ammoText = CreateObject("AmmoText", canvasObject)->AddComponent<Engine::UI::Text>();
        weaponIcon = CreateObject("WeaponIcon", canvasObject)->AddComponent<Engine::UI::Image>();

        Engine::GameObject* targetingObject = CreateObject("TargetManager");
        // The object stays off until the camera, the masks and the crosshair are set, so whatever
        // the manager does on activation finds them filled.
        targetingObject->SetActive(false);
        targeting = targetingObject->AddComponent<Game::Weapons::TargetManager>();
        targeting->Camera = camera;
        // Shots may meet terrain, characters and big dynamic bodies (256 + 2048 + 16384 = 18688),
        // while aiming looks at characters alone (2048). A Dummy lies on the Character layer and
        // so is in both masks.
        targeting->ShootingLayerMask = (1 << kTerrain) | (1 << kCharacter) | (1 << kBigDynamic);
        targeting->AimingLayerMask = 1 << kCharacter;
        targeting->CrosshairImage = crosshair;
        targeting->CrosshairStart = startRect;
        targetingObject->SetActive(true);
    }

    // Equal anchors pin the element to a point instead of stretching it, and with a zero offset
    // that point is the parent's middle, whatever the size of the screen.
    static Engine::RectTransform* Centred(Engine::GameObject* element) {
        auto* rect = element->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin(Engine::Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Engine::Vector2(0.5f, 0.5f));
        rect->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
        return rect;
    }

    // In pixels and worked out at each call, so it follows a change of the camera's size: 800 by
    // 600 gives (400, 300, 0).
    Engine::Vector3 ScreenMiddle() const {
        return Engine::Vector3(camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f, 0.0f);
    }

    void BuildWeaponManager() {
        Engine::GameObject* root = CreateObject("WeaponManager");
        // As with the targeting, the light is in place before the manager becomes active.
        root->SetActive(false);
        effects = root->AddComponent<Game::Weapons::WeaponManager>();
        effects->FlashLight = CreateObject("Flash", root)->AddComponent<Engine::Light>();
        root->SetActive(true);
    }

    void BuildHero() {
        Engine::GameObject* heroObject = CreateObject("Hero");
        heroObject->SetActive(false);
        hero = heroObject->AddComponent<Game::Character::CharacterController::Player>();
        hero->Faction = Faction::Player;
        // SetStat writes through the hero pointer, so it cannot be called before the Player
        // component is added. The rows go in while the object is still off, ahead of the hero's
        // own Initialization.
        SetStat(Game::Character::Stats::StatsList::MeleeWeaponDamage, 1.0f);
        SetStat(Game::Character::Stats::StatsList::MeleeWeaponAttackSpeed, 1.0f);
        SetStat(Game::Character::Stats::StatsList::ScatterBullets, 1.0f);
        heroObject->AddComponent<Game::Shop::PlayerStoreProfile>();
        weapons = heroObject->AddComponent<WeaponController>();
        weapons->AmmoText = ammoText;
        weapons->WeaponImage = weaponIcon;
        // On the same object as the controller, where the cue looks for it.
        cue = heroObject->AddComponent<ShootingCue>();
        // The position in this array is the slot number that Hold and ChooseSlot take, so
        // reordering it moves weapons to other slot types: Hold with slot 3 fills Main, with slot
        // 1 Melee.
        const WeaponSlotTypes layout[] = {WeaponSlotTypes::None,     WeaponSlotTypes::Melee, WeaponSlotTypes::Additional,
                                          WeaponSlotTypes::Main,     WeaponSlotTypes::Heavy, WeaponSlotTypes::Universal};
        for (WeaponSlotTypes type : layout) {
            // The slot is copied into the set by push_back, so its type and placeholder have to be
            // set before that.
            Game::Weapons::WeaponSlot slot;
            slot.WeaponSlotType = type;
            slot.Placeholder = CreateObject("Placeholder", heroObject);
            weapons->WeaponSet.Slots.push_back(slot);
        }
        // The fists are the hero's own weapon in slot 0.
        fists = CreateObject("Fists", heroObject)->AddComponent<Game::Weapons::MeleeWeapon>();
        fists->WeaponNameInList = Game::Character::CharacterController::WeaponNameList::Fists;
        fists->Type = WeaponTypes::None;
        // Prefab and instance are the same object here, as the fists are not made from a template.
        // Slot 0 exists because the loop above has already filled the set.
        weapons->WeaponSet.Slots[0].WeaponPrefab = fists;
        weapons->WeaponSet.Slots[0].WeaponInstance = fists;
        // The order counts: the hero becomes active, is set up, and is registered as both the
        // current and the default player. The controller is initialized last, when the player
        // manager already knows the hero and his weapons.
        heroObject->SetActive(true);
        hero->Initialization(true);
        players->Player = hero;
        players->DefaulPlayer = hero;
        players->WeaponController = weapons;
        players->defaultWeaponController = weapons;
        weapons->Initialization();
    }

    // The hero's stat row of that stat, at the same value for every step.
    void SetStat(Game::Character::Stats::StatsList stat, float value) {
        Game::Character::CharacterController::StatsMas row;
        row.stat = stat;
        row.values.fill(value);
        // The row is appended without a search for an earlier one, so call this once per stat. A
        // second call would leave two rows for the same stat.
        hero->stats.upgradeValues.push_back(row);
    }
    // Returned by reference, so a test can change the hero's stamina in place.
    Game::Character::Stats::CharacterStat& Stamina() { return hero->stats.stamina; }

    // Guns: a box of a gun with a "Muzzle" child pointing along the gun's forward axis.
    static void Gun(Engine::GameObject& root, const std::function<void(RangedWeapon&)>& configure,
                    bool withMuzzle = true) {
        auto* gun = root.AddComponent<RangedWeapon>();
        gun->AmmoType = AmmoTypes::mm9;
        gun->Type = WeaponTypes::Pistol;
        gun->AttackDelay = 0.5f;
        gun->Damage = 10.0f;
        gun->AmmoCartridgeCapacity = 12;
        if (withMuzzle) {
            // The muzzle is a child of the gun, 0.3 ahead of its origin, and so moves and turns
            // with it.
            Engine::GameObject* muzzle = Engine::GameObject::Create("Muzzle", root.transform());
            muzzle->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.3f));
        }
        // This runs last so that a template can override the defaults above and also reach the
        // muzzle. An empty function is skipped, which is how the plain pistol is made.
        if (configure) configure(*gun);
    }

    void RegisterTemplates() {
        Engine::Templates::Register("Pistol", [](Engine::GameObject& root) { Gun(root, nullptr); });
        // A knife whose blade reaches a metre ahead of the hand, one stab of 0.8 s.
        Engine::Templates::Register("Knife", [](Engine::GameObject& root) {
            auto* knife = root.AddComponent<MeleeWeapon>();
            knife->Type = WeaponTypes::Melee;
            knife->MeleeType = MeleeWeapon::MeleeWeaponType::Knife;
            knife->Damage = 10.0f;
            knife->AttackDelay = 0.5f;
            Engine::GameObject* blade = Engine::GameObject::Create("Blade", root.transform());
            blade->transform()->SetLocalPosition(Engine::Vector3(0, 1, 1));
            auto* box = blade->AddComponent<Engine::BoxCollider>();
            // A trigger reports overlaps without pushing bodies away, so the blade can pass
            // through a target.
            box->SetIsTrigger(true);
            box->SetSize(Engine::Vector3(0.5f, 0.5f, 0.5f));
            MeleeWeapon::MeleeAnim stab;
            stab.AnimationState = MeleeAttackState::StabRight1;
            stab.DamageTrigger = blade->AddComponent<MeleeDamageTrigger>();
            stab.AnimationLength = 0.8f;
            // With a single entry in the list there is no choice of animation: the stab a test
            // sees is this one, 0.8 s long.
            knife->MeleeAnimations.push_back(stab);
        });
    }

    // The item gets an object of its own in the scene. The caller picks the id, and nothing here
    // checks that it is free.
    template <typename Item>
    Item* MakeItem(const std::string& name, int id) {
        auto* item = CreateObject(name)->AddComponent<Item>();
        item->ID = id;
        return item;
    }

    Game::Items::GameItemAmmo* AmmoItem(const std::string& name, int id, AmmoTypes type, int stack) {
        auto* item = MakeItem<Game::Items::GameItemAmmo>(name, id);
        item->AmmoType = type;
        item->ShopVariables.PerStackAmount = stack;
        return item;
    }

    // The item points at the weapon component of the template itself, not at a copy, so the name
    // must already be registered: the result of Get is used without a check. Asking for the base
    // class Weapon lets the same call serve guns and knives.
    Game::Items::GameItemWeapon* WeaponItem(const std::string& templateName, int id) {
        auto* item = MakeItem<Game::Items::GameItemWeapon>(templateName + "Item", id);
        item->Weapon = Engine::Templates::Get(templateName)->GetComponent<Game::Weapons::Weapon>();
        return item;
    }

    // Equips the template into the slot (a new item each time) and takes it in hand.
    template <typename W = RangedWeapon>
    W* Hold(const std::string& templateName, int slot, bool temporary = false) {
        weapons->EquipWeapon(WeaponItem(templateName, 1000 + slot), slot, temporary);
        weapons->ChooseSlot(slot);
        // The cast gives null when the weapon in hand is not a W. The knife therefore needs
        // Hold<MeleeWeapon>("Knife", 1); with the default type the result would be null although
        // the knife is held.
        return dynamic_cast<W*>(weapons->CurrentWeapon());
    }

    // An entity of that faction with a 1 × 2 × 1 kinematic body on the Character layer, standing on the point.
    Game::Character::CharacterController::HitEntity* Dummy(const Engine::Vector3& feet, Faction faction = Faction::Gang,
                                                           float health = 100.0f, const std::string& name = "Dummy") {
        Engine::GameObject* go = CreateObject(name);
        go->SetLayer(kCharacter);
        go->transform()->SetPosition(feet);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize(Engine::Vector3(1.0f, 2.0f, 1.0f));
        // The centre is raised by half the height, so the box runs from 0 to 2 above the object's
        // position and that position is where the feet are.
        box->SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
        // Kinematic, so neither gravity nor a hit's push moves the target from the spot the test
        // chose.
        go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        auto* entity = go->AddComponent<Game::Character::CharacterController::HitEntity>();
        entity->Faction = faction;
        entity->Initialization(true);
        // Set after Initialization so that the health asked for is the one that stands. At 100, a
        // target takes ten hits of the pistol's plain 10 damage.
        entity->Health.Setup(health, health);
        return entity;
    }

    // The player holds or lets go the fire button (the key map and the HUD's button press it by name).
    static void HoldFire(bool held) {
        // The button stays down over the following steps until it is let go, so one call is enough
        // for a burst.
        if (held) {
            Engine::CrossPlatformInputManager::SetButtonDown("Fire");
        } else {
            Engine::CrossPlatformInputManager::SetButtonUp("Fire");
        }
    }

    // SetUp empties the shop's bought items, so an amount read here comes from the test itself and
    // not from an earlier one.
    int SavedAmount(int itemId) { return shop->GetBIValue(itemId, false); }

    // Plain pointers into the scene, null until SetUp has run. The fixture deletes none of them.
    Engine::GameObject* managers = nullptr;
    Game::GlobalComponent::PoolManager* pools = nullptr;
    Game::Character::CharacterController::PlayerManager* players = nullptr;
    Game::Character::CharacterController::PlayerInteractionsManager* hub = nullptr;
    Game::Shop::ShopManager* shop = nullptr;
    Game::Character::CharacterController::FactionsManager* factions = nullptr;
    Engine::Camera* camera = nullptr;
    Game::Weapons::TargetManager* targeting = nullptr;
    Engine::UI::Image* crosshair = nullptr;
    Engine::UI::Text* ammoText = nullptr;
    Engine::UI::Image* weaponIcon = nullptr;
    Game::Weapons::WeaponManager* effects = nullptr;
    Game::Weapons::AmmoManager* ammo = nullptr;
    Game::Items::GameItemAmmo* mm9 = nullptr;
    Game::Character::CharacterController::Player* hero = nullptr;
    WeaponController* weapons = nullptr;
    ShootingCue* cue = nullptr;
    MeleeWeapon* fists = nullptr;
};

}  // namespace WeaponTest
