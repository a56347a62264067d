#include "game/economy/PlayerAbilityManager.h"

#include "game/economy/GameItemAbility.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerStoreProfile.h"

#include "engine/core/Log.h"

#include <span>
#include <vector>

using Game::Items::GameItemAbility;
using Game::Shop::PlayerStoreProfile;

namespace Game::Character::Superpowers {

namespace {

std::span<Engine::Ref<GameItemAbility>> SlotsOf(const GameItemAbility& ability) {
    if (ability.IsActive) return PlayerAbilityManager::ActiveAbilities;
    return PlayerAbilityManager::PasiveAbilities;
}

bool Same(const GameItemAbility* a, const GameItemAbility* b) { return a && b && a->ID == b->ID; }

void LoadSlots(std::span<Engine::Ref<GameItemAbility>> slots, const std::vector<int>& ids) {
    Game::Items::ItemsManager* database = Game::Items::ItemsManager::Instance();
    for (std::size_t i = 0; i < ids.size() && i < slots.size(); ++i) {
        if (ids[i] == 0) continue;
        Game::Items::GameItem* item = database ? database->GetItem(ids[i]) : nullptr;
        auto* ability = dynamic_cast<GameItemAbility*>(item);
        if (item && !ability)
            Engine::Log::Warning("PlayerAbilityManager: the stored item {} of ability slot {} is not an ability; the slot stays empty",
                                 ids[i], i);
        slots[i] = ability;
    }
}

void SaveSlots(std::span<const Engine::Ref<GameItemAbility>> slots, std::vector<int>& ids) {
    ids.resize(slots.size(), 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const GameItemAbility* ability = slots[i].Get();
        ids[i] = ability ? ability->ID : 0;
    }
}

}  // namespace

void PlayerAbilityManager::EnableEbilities() {
    for (auto& slot : ActiveAbilities) {
        if (GameItemAbility* ability = slot.Get()) ability->Enable();
    }
    for (auto& slot : PasiveAbilities) {
        if (GameItemAbility* ability = slot.Get()) ability->Enable();
    }
}

void PlayerAbilityManager::LoadAbilities() {
    const auto& loadout = PlayerStoreProfile::CurrentLoadout;
    LoadSlots(ActiveAbilities, loadout.ActiveSuperpowers);
    LoadSlots(PasiveAbilities, loadout.PasiveSuperpowers);
}

void PlayerAbilityManager::SaveAbilities() {
    auto& loadout = PlayerStoreProfile::CurrentLoadout;
    SaveSlots(ActiveAbilities, loadout.ActiveSuperpowers);
    SaveSlots(PasiveAbilities, loadout.PasiveSuperpowers);
    PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::AddAbility(GameItemAbility* ability, int slotIndex) {
    if (!ability) return;
    auto slots = SlotsOf(*ability);
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots.size()) {
        Engine::Log::Warning("PlayerAbilityManager: no ability slot {} for {}", slotIndex, ability->ShopVariables.Name);
        return;
    }
    GameItemAbility* previous = slots[slotIndex].Get();
    slots[slotIndex] = ability;
    if (previous) previous->Disable();
    ability->Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility* ability) {
    if (ability) {
        for (auto& slot : SlotsOf(*ability)) {
            if (Same(slot.Get(), ability)) {
                slot = nullptr;
                ability->Disable();
                break;
            }
        }
    }
    SaveAbilities();
}

bool PlayerAbilityManager::IsAbilityAdded(const GameItemAbility* ability) { return GetSlotIndex(ability) >= 0; }

int PlayerAbilityManager::GetSlotIndex(const GameItemAbility* ability) {
    if (!ability) return -1;
    auto slots = SlotsOf(*ability);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (Same(slots[i].Get(), ability)) return static_cast<int>(i);
    }
    return -1;
}

bool PlayerAbilityManager::SkinCanBeRemoved(const GameItemSkin* skin, const GameItemAbility* ability) {
    for (std::span<const Engine::Ref<GameItemAbility>> slots :
         {std::span<const Engine::Ref<GameItemAbility>>(ActiveAbilities), std::span<const Engine::Ref<GameItemAbility>>(PasiveAbilities)}) {
        for (const auto& slot : slots) {
            const GameItemAbility* placed = slot.Get();
            if (!placed || placed == ability) continue;
            for (const auto& related : placed->RelatedSkins) {
                if (related.Get() == skin) return false;
            }
        }
    }
    return true;
}

}  // namespace Game::Character::Superpowers
