/*
 * Routes each item to the handling for its kind and keeps the hero's weapons, skins and abilities
 * in step with PlayerStoreProfile::CurrentLoadout, the state these methods share. Init loads that
 * loadout and EquipAll replays it; later requests enter through EquipItem, whose Proceed methods
 * equip, take off or hand over to the shop's dialog. Skin changes write item ids into the loadout
 * first and then redraw the rigs from it, so the table decides what is worn. Taking off a skin can
 * remove its abilities and the reverse, with flags that end the recursion.
 */
#include "game/economy/StuffManager.h"

#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/GameItemBodyArmor.h"
#include "game/economy/GameItemBonus.h"
#include "game/economy/GameItemHealth.h"
#include "game/economy/GameItemPack.h"
#include "game/economy/GameItemPowerUp.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/GameItemVehicle.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/GarageManager.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerAbilityManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StuffHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <utility>

using Game::Character::CharacterController::PlayerManager;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::Superpowers::PlayerAbilityManager;
using Game::Shop::Loadout;
using Game::Shop::PlayerStoreProfile;
using Game::Shop::ShopManager;

namespace Game::Items {

namespace {

Engine::Ref<StuffManager> g_instance;

// Id 0 marks an empty slot, so it gives null without a lookup; a missing database gives null too.
// Callers pass the result on to a dynamic_cast or a null check.
GameItem* ItemOf(int id) {
    if (id == 0) return nullptr;
    ItemsManager* database = ItemsManager::Instance();
    return database ? database->GetItem(id) : nullptr;
}

Game::Weapons::WeaponController* DefaultWeapons() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->DefaultWeaponController() : nullptr;
}

// Checked downcast for the Proceed methods: the type tag chose the method, but the object's real
// class decides. A null item also fails the cast and logs the warning.
template <typename T>
T* Required(GameItem* item, const char* warning) {
    auto* typed = dynamic_cast<T*>(item);
    if (!typed) Engine::Log::Warning("{}", warning);
    return typed;
}

void Show(Engine::SkinnedMeshRenderer* renderer, const GameItemClothes& clothes) {
    renderer->SetEnabled(true);
    renderer->SetSharedMesh(clothes.SkinMesh);
    renderer->SetMaterials(clothes.SkinMaterials);
}

void ShopRefresh() {
    if (ShopManager* shop = ShopManager::Instance()) shop->UpdateInfo();
}

// The accessory keys in drawing order.
constexpr const char* kAccessoryKeys[] = {"HatID",        "MaskID",        "GlassID",     "LeftBraceletID",
                                          "RightBraceletID", "LeftHuckleID", "RightHuckleID", "LeftPalmID",
                                          "RightPalmID",  "LeftToeID",     "RightToeID"};

}  // namespace

StuffManager* StuffManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<StuffManager>();
    return g_instance.Get();
}

void StuffManager::Awake() {
    // Keeps an earlier registration, whereas Init takes the place over unconditionally.
    if (!g_instance.Get()) g_instance = this;
}

void StuffManager::OnDestroy() {
    // The list is static and would otherwise outlive the manager with its entries.
    ActivePowerUps.clear();
    // Only the registered manager clears the pointer, so destroying a second one leaves the
    // registration alone.
    if (g_instance == this) g_instance = nullptr;
}

StuffManager::StuffHelper* StuffManager::CurrentHelper() const {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->DefaultStuffHelper() : nullptr;
}

StuffManager::StuffHelper* StuffManager::CurrentHelperRagdoll() const {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->DefaultRagdollStuffHelper() : nullptr;
}

void StuffManager::Init() {
    g_instance = this;
    // The loadout must be in place before EquipAll, which reads nothing else to decide what to
    // equip.
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::EquipAll() {
    // Without a hero rig nothing is equipped, weapons included; the loaded loadout stays as it is.
    if (!CurrentHelper()) return;
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    // Copies: equipping rewrites the tables.
    const Loadout::Table weapons = loadout.Weapons;
    // Only the ids are kept, because EquipSkin works out the slots again from the item. Zeros for
    // empty slots come along and are dropped later, when ItemOf turns them into null.
    std::vector<int> skins;
    for (const auto& [key, id] : loadout.Skin) skins.push_back(id);
    for (const auto& [key, id] : weapons) {
        auto* weapon = dynamic_cast<GameItemWeapon*>(ItemOf(id));
        int slot = 0;
        try {
            slot = Loadout::WeaponSlotFromKey(key);
        } catch (const Engine::Error&) {
            // One unreadable slot key costs only its own entry; the remaining weapons and the
            // skins are still equipped.
            Engine::Log::Warning("StuffManager: skipped the stored weapon slot \"{}\"", key);
            continue;
        }
        // With equipOnly set, a weapon that the table already lists is put in instead of being
        // treated as a move, and the loadout is not saved back. A null weapon, from an empty slot
        // or an id of another kind, is ignored.
        EquipWeapon(weapon, slot, true);
    }
    // equipOnly matters here because a skin covering several slots is stored once under each. With
    // id 7 under both "HatID" and "MaskID", the second visit would take the item off again if this
    // were a toggle.
    for (int id : skins) EquipItem(ItemOf(id), true);
}

// Dispatches on the item's type tag. Weapons, clothes, accessories and abilities skip the save at
// the end; the other kinds, an unknown type included, reach it.
void StuffManager::EquipItem(GameItem* item, bool equipOnly) {
    if (!item) return;
    bool save = true;
    switch (item->Type) {
        case ItemsTypes::Weapon: ProceedWeapon(item, equipOnly); save = false; break;
        case ItemsTypes::PatronContainer: ProceedPatronContainer(item); break;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory: ProceedSkin(item, equipOnly); save = false; break;
        case ItemsTypes::Ability: ProceedAbility(item); save = false; break;
        case ItemsTypes::Pack: ProceedPack(item); break;
        case ItemsTypes::Bonus: ProceedBonus(item); break;
        // The fixed false makes a power-up a toggle whatever equipOnly says: using an active one
        // switches it off.
        case ItemsTypes::PowerUp: ProceedPowerUp(item, false); break;
        case ItemsTypes::Vehicle: ProceedVehicle(item); break;
        case ItemsTypes::HealthKit: ProceedHealthKit(item); break;
        case ItemsTypes::BodyArmor: ProceedBodyArmor(item); break;
        default: Engine::Log::Error("Unknown item type"); break;
    }
    if (save) PlayerStoreProfile::SaveLoadout();
}

// Tells whether the item can go on without the player choosing a slot. A weapon being bought
// always qualifies; otherwise the current weapon controller needs an empty slot of the weapon's
// type, where -1 means none. Abilities fall to the default and give false.
bool StuffManager::CanEquipInstantly(const GameItem* item, bool onBuy) const {
    if (!item) return false;
    switch (item->Type) {
        case ItemsTypes::Weapon: {
            const auto* weapon = dynamic_cast<const GameItemWeapon*>(item);
            if (!weapon) return onBuy;
            if (onBuy) return true;
            PlayerManager* players = PlayerManager::Instance();
            Game::Weapons::WeaponController* current = players ? players->WeaponController.Get() : nullptr;
            if (!current) return false;
            return current->WeaponSet.GetEmptySlotOfTypeInt(Game::Weapons::WeaponController::GetTargetSlot(weapon->Weapon.Get())) != -1;
        }
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle: return true;
        default: return false;
    }
}

bool StuffManager::AlredyEquiped(const GameItem* item) {
    std::string key;
    return AlredyEquiped(item, key);
}

// Power-ups, vehicles and abilities are judged by their own state and leave slotKey empty.
// Everything else is looked up by ID in the loadout, weapons before skins, and slotKey receives
// the first key that holds it, even if the item covers more slots.
bool StuffManager::AlredyEquiped(const GameItem* item, std::string& slotKey) {
    slotKey.clear();
    if (!item) return false;
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(item)) return powerUp->isActive;
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(item)) {
        GarageManager* garage = GarageManager::Instance();
        auto* respawner = garage ? garage->MainRespawner.Get() : nullptr;
        // A vehicle counts as equipped when the garage's main respawner is set to its prefab. The
        // null check keeps a vehicle without a prefab from matching a respawner without one.
        return respawner && vehicle->VehiclePrefab.Get() && respawner->ObjectPrefab == vehicle->VehiclePrefab;
    }
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(item)) return PlayerAbilityManager::IsAbilityAdded(ability);
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    for (const Loadout::Table* table : {&loadout.Weapons, &loadout.Skin}) {
        for (const auto& [key, id] : *table) {
            if (id == item->ID) {
                slotKey = key;
                return true;
            }
        }
    }
    return false;
}

// A weapon not yet in the loadout goes straight into a free slot while the shop is closed, and
// opens the slot dialog while it is open. With the shop closed and no free slot nothing happens. A
// weapon already in the loadout is taken off, unless equipOnly is set.
void StuffManager::ProceedWeapon(GameItem* item, bool equipOnly) {
    auto* weapon = Required<GameItemWeapon>(item, "Trying to proceed unknown item as weapon.");
    if (!weapon) return;
    std::string key;
    if (!AlredyEquiped(weapon, key)) {
        if (CanEquipInstantly(weapon, false) && !ShopManager::IsOpen()) {
            Game::Weapons::WeaponController* controller = DefaultWeapons();
            if (!controller) return;
            const int slot = controller->WeaponSet.GetEmptySlotOfTypeInt(
                Game::Weapons::WeaponController::GetTargetSlot(weapon->Weapon.Get()));
            // CanEquipInstantly looked at the current controller, while this slot comes from the
            // default one, so -1 has to be ruled out again.
            if (slot != -1 && !AlredyEquiped(weapon)) controller->EquipWeapon(weapon, slot, false);
        } else if (ShopManager::IsOpen()) {
            if (ShopManager* shop = ShopManager::Instance()) shop->OpenDialogPanel(weapon);
        }
    } else if (!equipOnly) {
        UnequipWeapon(key);
    }
}

void StuffManager::ProceedPatronContainer(GameItem* item) {
    auto* ammo = Required<GameItemAmmo>(item, "Trying to proceed unknown item as ammo.");
    if (!ammo) return;
    if (auto* keeper = Game::Weapons::AmmoManager::Instance()) keeper->UpdateAmmo(ammo->AmmoType);
}

void StuffManager::ProceedSkin(GameItem* item, bool equipOnly) {
    auto* skin = Required<GameItemSkin>(item, "Trying to proceed unknown item as skin.");
    if (!skin) return;
    // With equipOnly a worn skin is equipped once more, which writes the same ids and redraws, so
    // replaying a loadout is harmless to it.
    if (!AlredyEquiped(skin) || equipOnly) EquipSkin(skin, false);
    else UnequipSkin(skin, true, false);
}

void StuffManager::ProceedAbility(GameItem* item) {
    auto* ability = Required<GameItemAbility>(item, "Trying to proceed unknown item as ability.");
    if (!ability) return;
    // An ability needs a slot index that this path doesn't have, so one not in use only opens the
    // dialog; EquipAbility takes the chosen slot. Taking off passes withSkin so that the related
    // skins can go as well.
    if (AlredyEquiped(ability)) UnequipAbility(ability, true);
    else if (ShopManager* shop = ShopManager::Instance()) shop->OpenDialogPanel(ability);
}

void StuffManager::ProceedPack(GameItem* item) {
    auto* pack = Required<GameItemPack>(item, "Trying to proceed unknown item as ItemPack.");
    if (!pack) return;
    ShopManager* shop = ShopManager::Instance();
    if (!shop) return;
    // Copied so that the loop walks its own list while Give runs, which may come back into this
    // class for each item.
    const auto packed = pack->PackedItems;
    for (const auto& packedItem : packed) {
        if (GameItem* given = packedItem.Get()) shop->Give(given, false);
    }
}

void StuffManager::ProceedBonus(GameItem* item) {
    auto* bonus = Required<GameItemBonus>(item, "Trying to proceed unknown item as bonus.");
    if (!bonus) return;
    switch (bonus->BonusType) {
        case BonusTypes::Money:
            if (PlayerInfoManager* info = PlayerInfoManager::Instance())
                info->ChangeInfoValue(PlayerInfoType::Money, bonus->BonusValue, false);
            break;
        case BonusTypes::VIP:
            // The VIP level only rises: a bonus of 2 leaves a player at level 3 unchanged, and a
            // bonus of 4 sets level 4.
            if (PlayerInfoManager::VipLevel() < bonus->BonusValue) PlayerInfoManager::SetVipLevel(bonus->BonusValue);
            break;
        case BonusTypes::WeaponSlot: break;
    }
}

void StuffManager::ProceedPowerUp(GameItem* item, bool equipOnly) {
    auto* powerUp = Required<GameItemPowerUp>(item, "Trying to proceed unknown item as PowerUp.");
    if (!powerUp) return;
    if (equipOnly || !powerUp->isActive) powerUp->Activate();
    else powerUp->Deactivate();
}

void StuffManager::ProceedVehicle(GameItem* item) {
    auto* vehicle = Required<GameItemVehicle>(item, "Trying to proceed unknown item as vehicle.");
    if (GarageManager* garage = GarageManager::Instance(); vehicle && garage) garage->SetVehicle(vehicle);
}

// Only checks the item's class and logs a mismatch; equipping a health kit changes nothing here.
// Body armor below is handled the same way.
void StuffManager::ProceedHealthKit(GameItem* item) { Required<GameItemHealth>(item, "Trying to proceed unknown item as health."); }

void StuffManager::ProceedBodyArmor(GameItem* item) {
    Required<GameItemBodyArmor>(item, "Trying to proceed unknown item as body armor.");
}

// Frees the slots, claims them, adds the related accessories, then draws and saves. withoutUpdate
// skips the drawing for nested calls, so the outermost call draws the finished outfit once.
void StuffManager::EquipSkin(GameItemSkin* skin, bool withoutUpdate) {
    if (!skin) return;
    const auto& keys = Loadout::KeyFromSkinSlot();
    for (SkinSlot slot : skin->OccupiedSlots) {
        auto* worn = dynamic_cast<GameItemSkin*>(ItemInSkinSlot(slot));
        // The item itself is spared, since it may already hold some of its slots. Others go
        // completely: an item worn on two slots leaves both, even if the new skin needs only one.
        if (worn && worn != skin) UnequipSkin(worn, true, true);
    }
    // A second loop is needed because UnequipSkin zeroes every slot of the item it removes.
    // Writing ids inside the first loop could let a later removal wipe a slot just claimed.
    for (SkinSlot slot : skin->OccupiedSlots) PlayerStoreProfile::CurrentLoadout.Skin[keys.at(slot)] = skin->ID;
    if (auto* clothes = dynamic_cast<GameItemClothes*>(skin)) {
        for (const auto& accessory : clothes->RelatedAccesories) EquipSkin(accessory.Get(), true);
    }
    if (!withoutUpdate) Redraw();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(GameItemSkin* skin, bool withAbility, bool withoutUpdate) {
    if (!skin) return;
    const auto& keys = Loadout::KeyFromSkinSlot();
    // Slots are set to 0 rather than erased; readers treat a zero and a missing key alike as
    // empty.
    for (SkinSlot slot : skin->OccupiedSlots) PlayerStoreProfile::CurrentLoadout.Skin[keys.at(slot)] = 0;
    if (auto* clothes = dynamic_cast<GameItemClothes*>(skin)) {
        for (const auto& accessory : clothes->RelatedAccesories) UnequipSkin(accessory.Get(), true, true);
    }
    if (!withoutUpdate) Redraw();
    if (withAbility) {
        const auto abilities = skin->RelatedAbilitys;
        // Passing false keeps UnequipAbility from going back to its related skins, this one among
        // them, which would recurse.
        for (const auto& ability : abilities) UnequipAbility(ability.Get(), false);
    }
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::Redraw() {
    StuffHelper* hero = CurrentHelper();
    StuffHelper* ragdoll = CurrentHelperRagdoll();
    // The null checks matter because the update methods take null to mean the current hero's rig:
    // without a ragdoll, the hero would be drawn a second time.
    if (hero) UpdateAllAccesories(hero);
    if (ragdoll) UpdateAllAccesories(ragdoll);
    if (hero) UpdateClothes(hero);
    if (ragdoll) UpdateClothes(ragdoll);
}

void StuffManager::UpdateAllAccesories(StuffHelper* customHelper, const Loadout* customLoadout) {
    StuffHelper* helper = customHelper ? customHelper : CurrentHelper();
    if (!helper) return;
    const Loadout& loadout = customLoadout ? *customLoadout : PlayerStoreProfile::CurrentLoadout;
    for (const char* key : kAccessoryKeys) UpdateOneAccesory(*helper, loadout, key);
}

// Empties the attachment point of one key and fills it again from the loadout. The old model goes
// first, so an empty slot or an item that isn't an accessory leaves the point bare. The key must
// be a known skin key, as at() throws otherwise.
void StuffManager::UpdateOneAccesory(StuffHelper& helper, const Loadout& loadout, const std::string& key) {
    const SkinSlot slot = Loadout::SkinSlotFromKey().at(key);
    Engine::Transform* point = helper.GetPlaceholder(slot);
    if (!point) return;
    // Runs backwards because DestroyImmediate removes the child at once and shifts the later
    // indices down.
    for (int i = point->childCount() - 1; i >= 0; --i) Engine::DestroyImmediate(point->GetChild(i)->gameObject());
    const auto held = loadout.Skin.find(key);
    auto* accessory = dynamic_cast<GameItemAccessory*>(ItemOf(held == loadout.Skin.end() ? 0 : held->second));
    // An accessory covering several slots is drawn only at its first one. If it occupies the slots
    // of "HatID" and "MaskID" in that order, the model appears at the hat point and the mask point
    // stays empty.
    if (!accessory || accessory->OccupiedSlots.empty() || Loadout::KeyFromSkinSlot().at(accessory->OccupiedSlots[0]) != key)
        return;
    Engine::GameObject* model = accessory->ModelPrefab.Get();
    if (!model) {
        Engine::Log::Error("Accesorry model doesn't exist.");
        return;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(model, point, false);
    copy->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    copy->transform()->SetLocalScale(Engine::Vector3::one);
}

// Works in two passes: worn clothes first, then the rig's default clothes where nothing is worn.
// Clothes stored under several keys are handled once per key with the same result.
void StuffManager::UpdateClothes(StuffHelper* customHelper, const Loadout* customLoadout) {
    StuffHelper* helper = customHelper ? customHelper : CurrentHelper();
    if (!helper) return;
    const Loadout& loadout = customLoadout ? *customLoadout : PlayerStoreProfile::CurrentLoadout;
    for (const auto& [key, id] : loadout.Skin) {
        auto* clothes = dynamic_cast<GameItemClothes*>(ItemOf(id));
        if (!clothes) continue;
        for (std::size_t i = 0; i < clothes->OccupiedSlots.size(); ++i) {
            Engine::SkinnedMeshRenderer* renderer = helper->SlotRenderers.GetRenderer(clothes->OccupiedSlots[i]);
            if (!renderer) continue;
            // The first slot's renderer carries the whole mesh; the renderers of the other covered
            // slots are switched off so that nothing shows through beneath it.
            if (i == 0) Show(renderer, *clothes);
            else renderer->SetEnabled(false);
        }
    }
    const auto& keys = Loadout::KeyFromSkinSlot();
    for (const auto& defaultRef : helper->DefaultClotheses) {
        auto* clothes = dynamic_cast<GameItemClothes*>(defaultRef.Get());
        if (!clothes) continue;
        bool free = true;
        for (SkinSlot slot : clothes->OccupiedSlots) {
            const auto held = loadout.Skin.find(keys.at(slot));
            // One occupied slot is enough to hold back the default piece. A default covering two
            // slots stays off if only the second is taken, so it can't overwrite what the first
            // pass drew.
            if (held != loadout.Skin.end() && held->second != 0) free = false;
        }
        if (!free) continue;
        for (std::size_t i = 0; i < clothes->OccupiedSlots.size(); ++i) {
            Engine::SkinnedMeshRenderer* renderer = helper->SlotRenderers.GetRenderer(clothes->OccupiedSlots[i]);
            if (!renderer) continue;
            // HideByDefault switches off the first renderer too, leaving all slots of that piece
            // without a mesh.
            if (i == 0 && !clothes->HideByDefault) Show(renderer, *clothes);
            else renderer->SetEnabled(false);
        }
    }
}

// Puts a weapon into the given slot. Without equipOnly, choosing the slot it already sits in takes
// it off, and choosing another moves it: from slot 2, a call with 2 empties it and a call with 3
// moves it to 3.
void StuffManager::EquipWeapon(GameItemWeapon* weaponItem, int slotIndex, bool equipOnly) {
    if (!weaponItem) return;
    Game::Weapons::WeaponController* controller = DefaultWeapons();
    if (!controller) return;
    std::string key;
    bool putIn = true;
    if (AlredyEquiped(weaponItem, key) && !equipOnly) {
        const int current = Loadout::WeaponSlotFromKey(key);
        // Must come before the weapon goes into its new slot, so that it doesn't end up in two.
        controller->UnEquipWeapon(current);
        putIn = current != slotIndex;
    }
    if (putIn) {
        controller->EquipWeapon(weaponItem, slotIndex, false);
        if (equipOnly) {
            // This early return skips the save, since EquipAll is only replaying what the profile
            // holds.
            ShopRefresh();
            return;
        }
    }
    PlayerStoreProfile::SaveLoadout();
    ShopRefresh();
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    if (Game::Weapons::WeaponController* controller = DefaultWeapons()) controller->UnEquipWeapon(Loadout::WeaponSlotFromKey(slotKey));
    ShopRefresh();
    PlayerStoreProfile::SaveLoadout();
}

// Puts the ability into the slot and then wears its related skins. Each EquipSkin call may push
// other skins off, along with their abilities, and redraws and saves by itself.
void StuffManager::EquipAbility(GameItemAbility* abilityItem, int slotIndex) {
    if (!abilityItem) return;
    PlayerAbilityManager::AddAbility(abilityItem, slotIndex);
    const auto skins = abilityItem->RelatedSkins;
    for (const auto& skin : skins) EquipSkin(skin.Get(), false);
}

void StuffManager::UnequipAbility(GameItemAbility* abilityItem, bool withSkin) {
    if (!abilityItem) return;
    PlayerAbilityManager::RemoveAbility(abilityItem);
    if (!withSkin) return;
    const auto skins = abilityItem->RelatedSkins;
    for (const auto& skin : skins) {
        // SkinCanBeRemoved can keep a skin on. The first false stops UnequipSkin from removing
        // abilities in turn, which would lead back here.
        if (PlayerAbilityManager::SkinCanBeRemoved(skin.Get(), abilityItem)) UnequipSkin(skin.Get(), false, false);
    }
}

GameItem* StuffManager::ItemInSkinSlot(SkinSlot slot) { return ItemOf(IDInSkinSlot(slot)); }

int StuffManager::IDInSkinSlot(SkinSlot slot) {
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    const auto held = loadout.Skin.find(Loadout::KeyFromSkinSlot().at(slot));
    return held == loadout.Skin.end() ? 0 : held->second;
}

bool StuffManager::SkinSlotIsEmpty(SkinSlot slot) { return IDInSkinSlot(slot) == 0; }

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) {
    Game::Weapons::WeaponController* controller = DefaultWeapons();
    // Without a controller the slot counts as empty, so true doesn't promise that a weapon can be
    // put there.
    return !controller || controller->WeaponSet.SlotIsEmpty(slotIndex);
}

// Lists the worn items that would be displaced beyond an ordinary replacement. The check starts at
// the second slot and leaves out items with the same first slot as the new one, since those are
// its direct counterparts. An item covering two of the checked slots is listed twice.
std::vector<GameItem*> StuffManager::GetSkinConflicts(GameItem* item) const {
    std::vector<GameItem*> conflicts;
    auto* skin = Required<GameItemSkin>(item, "Trying to proceed unknown item as skin or accessory.");
    if (!skin || skin->OccupiedSlots.empty()) return conflicts;
    for (std::size_t i = 1; i < skin->OccupiedSlots.size(); ++i) {
        auto* worn = dynamic_cast<GameItemSkin*>(ItemInSkinSlot(skin->OccupiedSlots[i]));
        if (worn && !worn->OccupiedSlots.empty() && worn->OccupiedSlots[0] != skin->OccupiedSlots[0]) conflicts.push_back(worn);
    }
    return conflicts;
}

}  // namespace Game::Items
