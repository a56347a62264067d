#pragma once
// The equipment manager: what equipping an item of each kind means, and the hero's visible stuff (weapons,
// clothes on both rigs, accessories, abilities) kept in step with the current loadout.
#include "game/economy/Loadout.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class GameItemSkin;

namespace Game::Character::CharacterController {
class StuffHelper;
}

namespace Game::Items {

class GameItem;
class GameItemAbility;
class GameItemPowerUp;
class GameItemWeapon;

class StuffManager : public Engine::Behaviour {
    ENGINE_COMPONENT(StuffManager)
public:
    using StuffHelper = Game::Character::CharacterController::StuffHelper;
    using SkinSlot = Game::Shop::Loadout::SkinSlot;

    // The running power-ups in the order they started.
    static inline std::vector<Engine::Ref<GameItemPowerUp>> ActivePowerUps;

    // The registered manager, else one found in the scene (then registered).
    static StuffManager* Instance();
    StuffHelper* CurrentHelper() const;
    StuffHelper* CurrentHelperRagdoll() const;

    // Registers, loads the loadout and equips it.
    void Init();
    void EquipAll();
    // Equips, or takes off an item in use unless equipOnly.
    void EquipItem(GameItem* item, bool equipOnly);
    bool CanEquipInstantly(const GameItem* item, bool onBuy) const;
    static bool AlredyEquiped(const GameItem* item);
    static bool AlredyEquiped(const GameItem* item, std::string& slotKey);

    void EquipSkin(GameItemSkin* skin, bool withoutUpdate);
    void UnequipSkin(GameItemSkin* skin, bool withAbility, bool withoutUpdate);
    void EquipWeapon(GameItemWeapon* weaponItem, int slotIndex, bool equipOnly);
    void UnequipWeapon(const std::string& slotKey);
    void EquipAbility(GameItemAbility* abilityItem, int slotIndex);
    void UnequipAbility(GameItemAbility* abilityItem, bool withSkin);

    // Draw a loadout's outfit on a rig; none means the default hero's rig and the current loadout.
    void UpdateAllAccesories(StuffHelper* customHelper = nullptr, const Game::Shop::Loadout* customLoadout = nullptr);
    void UpdateClothes(StuffHelper* customHelper = nullptr, const Game::Shop::Loadout* customLoadout = nullptr);

    static GameItem* ItemInSkinSlot(SkinSlot slot);
    static int IDInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot);
    static bool WeaponSlotIsEmpty(int slotIndex);
    std::vector<GameItem*> GetSkinConflicts(GameItem* item) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void ProceedWeapon(GameItem* item, bool equipOnly);
    void ProceedPatronContainer(GameItem* item);
    void ProceedSkin(GameItem* item, bool equipOnly);
    void ProceedAbility(GameItem* item);
    void ProceedPack(GameItem* item);
    void ProceedBonus(GameItem* item);
    void ProceedPowerUp(GameItem* item, bool equipOnly);
    void ProceedVehicle(GameItem* item);
    void ProceedHealthKit(GameItem* item);
    void ProceedBodyArmor(GameItem* item);
    // Accessories on both rigs, then clothes on both.
    void Redraw();
    void UpdateOneAccesory(StuffHelper& helper, const Game::Shop::Loadout& loadout, const std::string& key);
};

}  // namespace Game::Items
