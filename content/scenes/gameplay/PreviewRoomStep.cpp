// The shop's rooms in "GamePlay": the preview room the shop shows its selected item in (a hero dummy for each
// hero of the store, in its order, on three stands: wardrobe, weaponry and garage; a counter and a garage pad
// for item models; eight camera viewpoints and the preview camera; the weapons showroom's table), every item's
// preview settings, and the
// unlock rewards that give the item sets the menu's calendar registered (five sets, indexed as the calendar's
// item cells name them). The room stands far under the city, where no game camera looks.
#include "content/scenes/gameplay/ColouredBox.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/animation/HumanoidClips.h"
#include "content/figures/HumanoidFigure.h"
#include "content/templates/hero/HeroOutfitRig.h"
#include "content/templates/hero/HeroRoster.h"
#include "content/templates/interface/ShopScreen.h"
#include "content/templates/weapons/WeaponKit.h"

#include "game/economy/AmmoShop.h"
#include "game/economy/GameItem.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/PrevewAnimationController.h"
#include "game/economy/PreviewIKHandler.h"
#include "game/economy/PreviewManager.h"
#include "game/economy/PreviewRotator.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UnlockShopItemsZ.h"
#include "game/hero/StuffHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

#include <memory>

#include <initializer_list>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Game::Items::ItemsTypes;
using Game::Items::PreviewAnimType;
using Game::Items::PreviewCameraPositions;
using Game::Items::PreviewDummyPositions;
using Game::Items::PreviewItemPositions;
using Game::Shop::PreviewManager;
using Game::Shop::UnlockShopItemsZ;

// Walks the items under the database and returns the first with this id, so of two items sharing
// an id the later one is never found. It throws rather than returning null, which lets Set store
// the result unchecked.
Game::Items::GameItem* ItemOf(GameObject* database, int id) {
    for (Game::Items::GameItem* item : database->GetComponentsInChildren<Game::Items::GameItem>(true))
        if (item->ID == id) return item;
    throw Engine::Error("the unlock rewards need the shop's item " + std::to_string(id) + ": put their step after \"items\"");
}

// Builds one reward set from item ids. Order and repeats are kept: the ids {20, 20} give two
// entries for the same item, which is how one set holds two health kits.
UnlockShopItemsZ::rewardSet Set(GameObject* database, const char* name, std::initializer_list<int> ids) {
    UnlockShopItemsZ::rewardSet set;
    set.name = name;
    for (const int id : ids) set.itemsArray.emplace_back(ItemOf(database, id));
    return set;
}

// Where the room stands: far below the streets, so only the preview camera sees it.
const Vector3 kRoomAt{0.0f, -200.0f, 0.0f};
// The picture, at twice the size of the shop screen's window.
constexpr int kPictureWidth = 420, kPictureHeight = 1160;

// Makes an empty marker object. The position is measured from the parent, so the marker follows
// when the parent moves or turns; the stands, item spots, hand targets and viewpoints all rely on
// this.
Transform* Point(const char* name, Transform* parent, Vector3 at) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform()->SetLocalPosition(at);
    return point->transform();
}

// A viewpoint at `at` looking at `target` (both in the room).
Transform* Viewpoint(const char* name, Transform* parent, Vector3 at, Vector3 target) {
    Transform* point = Point(name, parent, at);
    // Both points are in the parent's space, so their difference fits a local rotation. The
    // "Wardrobe" view at (-4, 1.3, 3.6) with its target at (-4, 1, 0) looks along (0, -0.3, -3.6):
    // toward the back wall and slightly down. The two points must differ, or there is no direction
    // to look in.
    point->SetLocalRotation(Quaternion::LookRotation(target - at));
    return point;
}

// The floor, three walls, the counter and the garage pad, lit by a lamp of their own.
void BuildShell(Transform* room) {
    const Engine::Color wall{0.62f, 0.6f, 0.66f, 1.0f};
    // The box is 0.1 thick and centred at -0.05, so its top lies at height 0, the level of the
    // dummy stands. Its width of 22 around x 0.5 reaches from -10.5 to 11.5, exactly where the
    // side walls stand.
    ColouredBox("Floor", room, {0.5f, -0.05f, 0.0f}, {22.0f, 0.1f, 14.0f}, {0.32f, 0.3f, 0.34f, 1.0f});
    ColouredBox("BackWall", room, {0.5f, 3.0f, -3.0f}, {22.0f, 6.0f, 0.2f}, wall);
    ColouredBox("LeftWall", room, {-10.5f, 3.0f, 4.0f}, {0.2f, 6.0f, 14.0f}, wall);
    ColouredBox("RightWall", room, {11.5f, 3.0f, 4.0f}, {0.2f, 6.0f, 14.0f}, wall);
    ColouredBox("FrontWall", room, {0.5f, 3.0f, 11.0f}, {22.0f, 6.0f, 0.2f}, wall);
    // Centred at 0.45 and 0.9 high, so the top is at 0.9. BuildRoom puts "CounterTop" at that
    // height and over the same x and z; move or resize the two together, or the item models will
    // float or sink.
    ColouredBox("Counter", room, {-1.6f, 0.45f, 0.2f}, {1.4f, 0.9f, 0.7f}, {0.45f, 0.3f, 0.18f, 1.0f});
    ColouredBox("WardrobeRack", room, {-4.0f, 1.9f, -2.4f}, {2.6f, 0.08f, 0.08f}, {0.7f, 0.7f, 0.72f, 1.0f});
    ColouredBox("WeaponRack", room, {0.0f, 1.5f, -2.8f}, {2.4f, 1.6f, 0.1f}, {0.25f, 0.27f, 0.3f, 1.0f});
    // Centred at half its thickness of 0.02, so it lies on the floor instead of sharing the
    // floor's surface.
    ColouredBox("GaragePad", room, {6.0f, 0.01f, 0.5f}, {5.0f, 0.02f, 6.0f}, {0.85f, 0.7f, 0.15f, 1.0f});
    auto* lamp = GameObject::Create("Lamp", room)->AddComponent<Engine::Light>();
    lamp->SetType(Engine::LightType::Point);
    // The corners inside the walls are at most about 14.4 from the lamp, so a range of 30 reaches
    // the whole room.
    lamp->SetRange(30.0f);
    lamp->SetIntensity(1.4f);
    lamp->transform()->SetLocalPosition({0.0f, 5.0f, 4.0f});
}

// One dummy per hero of the store, in its look, with the outfit rig the shop dresses and a hand for weapons.
GameObject* BuildDummy(Transform* parent, const Hero::HeroRosterEntry& hero) {
    GameObject* dummy = GameObject::Create(std::string("Dummy_") + hero.displayName, parent);
    Figures::HumanoidFigure::Build(*dummy, hero.look());
    // The animator is looked up and not added, so the figure has to be built before this line.
    auto* animator = dummy->GetComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Animation::HumanoidClips::Shared("Animation/PreviewDummy"));
    auto* rig = dummy->AddComponent<Game::Character::CharacterController::PreviewStuffHelper>();
    Hero::HeroOutfitRig::Fill(*dummy, *rig);
    // The hand is found by the name of its bone. A figure without a bone of that name leaves the
    // placeholder unset. The offset is in the bone's own space, so a held weapon moves with the
    // hand.
    for (Transform* t : dummy->GetComponentsInChildren<Transform>(true))
        if (t->name() == "mixamorig:RightHand") rig->PreviewWeaponPlaceholder = Point("PreviewWeapon", t, {0.0f, -0.08f, 0.03f});
    dummy->AddComponent<Game::Shop::PrevewAnimationController>();
    auto* ik = dummy->AddComponent<Game::Shop::PreviewIKHandler>();
    // The target and the elbow hint hang under the dummy itself and not under its bones. They turn
    // with the dummy on its stand, while its animation does not move them.
    ik->leftIKHandTarget = Point("LeftHandTarget", dummy->transform(), {0.1f, 1.2f, 0.4f});
    ik->leftIKHandHint = Point("LeftElbowHint", dummy->transform(), {-0.3f, 1.1f, 0.0f});
    // Switched off last, once the rig, the animation and the hand targets are all in place.
    dummy->SetActive(false);
    return dummy;
}

// The pose the dummy holds a kit weapon in.
PreviewAnimType WeaponPose(int itemId) {
    using Game::Weapons::WeaponTypes;
    // Finds the weapon's row by the id of its shop item; the first match decides and the pose
    // follows from the weapon's type.
    for (const Weapons::WeaponRow& row : Weapons::WeaponKit::Weapons()) {
        if (row.itemId != itemId) continue;
        switch (row.type) {
            case WeaponTypes::Melee: return PreviewAnimType::Melee;
            case WeaponTypes::Pistol: return PreviewAnimType::Pistol;
            case WeaponTypes::Shotgun: return PreviewAnimType::Shotgun;
            case WeaponTypes::Heavy: return PreviewAnimType::RPG;
            // Any type not listed above is held like a rifle, so a new weapon type needs a case of
            // its own only if that pose does not suit it.
            default: return PreviewAnimType::Rifle;
        }
    }
    // Reached only when no row of the kit has this id.
    return PreviewAnimType::Idle;
}

// What each item shows in the room, by its kind (abilities by their power).
void SetPreviewSettings(GameObject* database) {
    // Writes the settings straight into the items of the database. The values name places in the
    // room by enum only, so each place used here needs a row in the tables of BuildRoom.
    for (Game::Items::GameItem* item : database->GetComponentsInChildren<Game::Items::GameItem>(true)) {
        // A reference, so that the assignments below change the item and not a copy. Each case
        // sets only the fields it cares about, and the others keep the value they had.
        Game::Items::PreviewVariables& v = item->PreviewVariables;
        switch (item->Type) {
            case ItemsTypes::Clothes:
                v.CameraPosition = PreviewCameraPositions::Wardrobe;
                v.DummyPosition = PreviewDummyPositions::Wardrobe;
                v.PreviewAnimation = PreviewAnimType::Body;
                break;
            case ItemsTypes::Accessory:
                v.CameraPosition = PreviewCameraPositions::WardrobeHead;
                v.DummyPosition = PreviewDummyPositions::Wardrobe;
                v.PreviewAnimation = PreviewAnimType::Hands;
                break;
            case ItemsTypes::Weapon:
                // Only the pose is set: the camera, dummy and item positions of a weapon stay as
                // the item already has them.
                v.PreviewAnimation = WeaponPose(item->ID);
                break;
            case ItemsTypes::Ability:
                v.CameraPosition = PreviewCameraPositions::Wardrobe;
                v.DummyPosition = PreviewDummyPositions::Wardrobe;
                // The first class that matches decides. An ability of none of the five classes
                // still gets the wardrobe view and keeps the animation it had. A new class derived
                // from one of these must be tested before its base, or the base's animation would
                // be chosen.
                if (dynamic_cast<Game::Items::GameItemFly*>(item)) v.PreviewAnimation = PreviewAnimType::IronFly;
                else if (dynamic_cast<Game::Items::GameItemRope*>(item)) v.PreviewAnimation = PreviewAnimType::ShootRope;
                else if (dynamic_cast<Game::Items::GameItemWallClimb*>(item)) v.PreviewAnimation = PreviewAnimType::ClimbWalls;
                else if (dynamic_cast<Game::Items::GameItemSuperKick*>(item)) v.PreviewAnimation = PreviewAnimType::SuperKick;
                else if (dynamic_cast<Game::Items::GameItemSuperLanding*>(item)) v.PreviewAnimation = PreviewAnimType::SuperLanding;
                break;
            case ItemsTypes::Vehicle:
                v.CameraPosition = PreviewCameraPositions::Garage;
                v.DummyPosition = PreviewDummyPositions::Garage;
                v.ItemPosition = PreviewItemPositions::Garage;
                v.PositionOffset = {-2.0f, 0.0f, 0.0f};
                break;
            default:
                // Kits, armour, ammunition, bonuses: the dummy at the counter.
                v.CameraPosition = PreviewCameraPositions::Counter;
                v.DummyPosition = PreviewDummyPositions::Weaponry;
                v.ItemPosition = PreviewItemPositions::Counter;
                break;
        }
    }
}

// Three weapon models on a table; the one looked at slides out toward the viewer.
void BuildShowroom(Transform* shell) {
    // The positions of the table and stands are measured from this object, so moving it moves the
    // whole showroom. With the table 3 wide around x 2.6, it covers x 1.1 to 4.1 of the room.
    GameObject* room = GameObject::Create("AmmoShowroom", shell);
    room->transform()->SetLocalPosition({2.6f, 0.0f, -1.8f});
    ColouredBox("Table", room->transform(), {0.0f, 0.45f, 0.0f}, {3.0f, 0.9f, 1.0f}, {0.4f, 0.28f, 0.16f, 1.0f});
    auto* shop = room->AddComponent<Game::Shop::AmmoShop>();
    const struct {
        Game::Character::CharacterController::WeaponNameList name;
        Game::Weapons::WeaponArchetype archetype;
        Vector3 size;
        int price;
    } kShown[] = {{Game::Character::CharacterController::WeaponNameList::Pistol, Game::Weapons::WeaponArchetype::Ranged, {0.06f, 0.14f, 0.25f}, 600},
                  {Game::Character::CharacterController::WeaponNameList::Shotgun, Game::Weapons::WeaponArchetype::Ranged, {0.08f, 0.12f, 0.9f}, 2000},
                  {Game::Character::CharacterController::WeaponNameList::Knife, Game::Weapons::WeaponArchetype::Melee, {0.04f, 0.03f, 0.3f}, 300}};
    // The bound is the number of rows in kShown, written by hand: a weapon added to the table is
    // shown only when the bound grows too.
    for (int i = 0; i < 3; ++i) {
        Engine::Transform* stand = GameObject::Create("Stand" + std::to_string(i + 1), room->transform())->transform();
        // The stands are one unit apart: i = 0, 1, 2 gives x = -1, 0, 1, all within the table's
        // half-width of 1.5. The height of 0.95 is just over the table's top at 0.9.
        stand->SetLocalPosition({-1.0f + static_cast<float>(i), 0.95f, 0.0f});
        Game::Shop::WeaponInSale sale;
        sale.WeaponName = kShown[i].name;
        sale.WeaponArchetype = kShown[i].archetype;
        // The model sits at the origin of a stand of its own, so it can be moved from its local
        // zero and put back there without knowing its place on the table.
        sale.WeaponObject = ColouredBox("Model", stand, {0.0f, 0.0f, 0.0f}, kShown[i].size, {0.15f, 0.15f, 0.17f, 1.0f});
        sale.Price = kShown[i].price;
        // The list stores a copy, so every field of the sale has to be filled before this line.
        shop->Weapons.push_back(sale);
    }
}

// Builds from the outside in: the root, the shell, the stands, the viewpoints, then the dummies,
// which need a stand, and the camera, which needs a viewpoint. The managers and the item database
// must exist; BuildPreviewRoomStep checks both.
void BuildRoom(GamePlayBuild& build) {
    GameObject* root = GameObject::Create("PreviewRoom");
    // Everything else is placed relative to the root, so this one position moves the entire room.
    root->transform()->SetPosition(kRoomAt);
    auto* rotator = root->AddComponent<Game::Shop::PreviewRotator>();
    auto* room = root->AddComponent<PreviewManager>();
    room->CameraLerpMult = 6.0f;
    room->FadeOutSpeedMultipler = 12;
    room->UseFadeOut = true;

    // The scenery, the stands and the viewpoints all hang under this object, while the preview
    // camera hangs beside it under the root. Switching this object off therefore does not switch
    // off the camera.
    GameObject* shell = GameObject::Create("ShopObject", root->transform());
    room->ShopObject = shell;
    BuildShell(shell->transform());
    BuildShowroom(shell->transform());

    Transform* stands = GameObject::Create("Stands", shell->transform())->transform();
    const struct {
        PreviewDummyPositions position;
        const char* name;
        Vector3 at;
    } kStands[] = {{PreviewDummyPositions::Wardrobe, "WardrobeStand", {-4.0f, 0.0f, 0.0f}},
                   {PreviewDummyPositions::Weaponry, "WeaponryStand", {0.0f, 0.0f, 0.0f}},
                   {PreviewDummyPositions::Garage, "GarageStand", {6.0f, 0.0f, 2.5f}}};
    // Each stand goes into two lists as the same transform: the manager finds it by position, the
    // rotator turns it. A dummy placed under the stand turns along with it.
    for (const auto& stand : kStands) {
        Transform* point = Point(stand.name, stands, stand.at);
        room->DummyPositionsToTransforms.push_back({stand.position, point});
        rotator->RotatableTransforms.emplace_back(point);
    }
    Transform* items = GameObject::Create("ItemStands", shell->transform())->transform();
    room->ItemPositionsToTransforms = {{PreviewItemPositions::Counter, Point("CounterTop", items, {-1.6f, 0.9f, 0.2f})},
                                       {PreviewItemPositions::Garage, Point("GarageSpot", items, {6.0f, 0.0f, 0.0f})}};
    Transform* views = GameObject::Create("Viewpoints", shell->transform())->transform();
    const struct {
        PreviewCameraPositions position;
        const char* name;
        Vector3 at, target;
    } kViews[] = {
        {PreviewCameraPositions::Counter, "Counter", {-1.0f, 1.5f, 3.4f}, {-1.0f, 0.95f, 0.0f}},
        {PreviewCameraPositions::Wardrobe, "Wardrobe", {-4.0f, 1.3f, 3.6f}, {-4.0f, 1.0f, 0.0f}},
        {PreviewCameraPositions::Weaponry, "Weaponry", {0.0f, 1.4f, 3.2f}, {0.0f, 1.1f, 0.0f}},
        {PreviewCameraPositions::Garage, "Garage", {6.0f, 2.2f, 9.0f}, {6.0f, 0.8f, 0.5f}},
        {PreviewCameraPositions::WardrobeHead, "WardrobeHead", {-4.0f, 1.7f, 1.5f}, {-4.0f, 1.6f, 0.0f}},
        {PreviewCameraPositions::WardrobeLegs, "WardrobeLegs", {-4.0f, 0.7f, 2.0f}, {-4.0f, 0.5f, 0.0f}},
        {PreviewCameraPositions::GarageRobot, "GarageRobot", {6.0f, 3.0f, 10.0f}, {6.0f, 1.2f, 0.5f}},
        {PreviewCameraPositions::CounterHigh, "CounterHigh", {-1.0f, 2.4f, 3.0f}, {-1.2f, 0.9f, 0.0f}},
    };
    // The order of the rows matters at the front: the first one, "Counter", is also where the
    // camera starts.
    for (const auto& view : kViews) room->CamPositionsToTransforms.push_back({view.position, Viewpoint(view.name, views, view.at, view.target)});

    // The dummies wait on the weaponry stand; the set-up wakes the one "CharacterSelect_User" names.
    for (const Hero::HeroRosterEntry& hero : Hero::HeroRoster()) room->PreviewDummy.emplace_back(BuildDummy(stands->Find("WeaponryStand"), hero));

    GameObject* cameraObject = GameObject::Create("PreviewCamera", root->transform());
    // The local pose can be copied as it is: "ShopObject" and "Viewpoints" are given no offset of
    // their own, so the viewpoint and the camera are both measured from the room's root. Shifting
    // either parent would put the camera in the wrong place at the start. The list must not be
    // empty here.
    const Transform* start = room->CamPositionsToTransforms.front().CamTransform.Get();
    cameraObject->transform()->SetLocalPositionAndRotation(start->localPosition(), start->localRotation());
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetDepth(-2.0f);
    camera->SetBackgroundColor({0.1f, 0.1f, 0.12f, 1.0f});
    cameraObject->SetActive(false);
    room->PreviewCamera = camera;
    // The camera draws into the shop screen's window (the whole screen is the shop's; the HUD lies under it).
    auto* shop = build.managers->GetComponentInChildren<Game::Shop::ShopManager>(true);
    // The window is null if the shop, its canvas or the child is missing. The room is then still
    // built, only without a picture in the shop screen.
    Engine::Transform* window = shop && shop->uiCanvas.Get() ? shop->uiCanvas->transform()->Find(std::string("Screen/") + ShopScreen::PreviewWindow) : nullptr;
    if (window) {
        // The camera and the image are handed the same texture object, and that is their whole
        // link: what the one draws, the other shows.
        auto picture = std::make_shared<Engine::RenderTexture>(kPictureWidth, kPictureHeight);
        camera->SetTargetTexture(picture);
        window->gameObject()->GetComponent<Engine::UI::RawImage>()->SetTexture(picture);
        // Shown only now that it has a picture.
        window->gameObject()->SetActive(true);
    }

    SetPreviewSettings(build.items);
}

// Items of the database (its own step names them).
constexpr int kHealthKit = 20, kBodyArmor = 21, kRacePack = 30, kJacket = -10560604;

// Returns quietly without a shop or an item database, since there is nothing to reward. With both
// present, a missing item is an error, thrown by ItemOf.
void BuildUnlockRewards(GamePlayBuild& build) {
    auto* shop = build.managers->GetComponentInChildren<Game::Shop::ShopManager>(true);
    if (!shop || !build.items) return;
    auto* rewards = GameObject::Create("UnlockShopItemsZ", shop->transform())->AddComponent<UnlockShopItemsZ>();
    rewards->shopManager = shop;
    // The place in this list is the number of the set: 0 is "Health kits" and 3 is "Medic's pack".
    // Add new sets at the end, since one put in between would shift the numbers after it.
    rewards->toUnlock = {
        Set(build.items, "Health kits", {kHealthKit, kHealthKit}),
        Set(build.items, "Body armour", {kBodyArmor}),
        Set(build.items, "Leather jacket", {kJacket}),
        Set(build.items, "Medic's pack", {kHealthKit, kBodyArmor}),
        Set(build.items, "Racer's pack", {kRacePack}),
    };
}

}  // namespace

// Without managers there is nowhere to hang the rewards or find the shop, so the step does nothing
// and still succeeds. The room also needs the item database; the rewards check that for
// themselves.
bool BuildPreviewRoomStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    if (build.items) BuildRoom(build);
    BuildUnlockRewards(build);
    return true;
}

}  // namespace Content
