/*
 * Finds the ammunition containers among the manager's children and changes their counts. The list
 * is built on first use by EnsureInited, which GetContainer and AddContainer call before they
 * search it. CreateContainer works without the list, so items can register earlier. AddAmmo
 * finishes by refreshing the ammo text if the hero holds a gun of that type.
 */
#include "game/combat/weapons/AmmoManager.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/GameItemAmmo.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/GameObject.h"

#include <boost/describe/enum_to_string.hpp>

namespace Game::Weapons {

namespace {
Engine::Ref<AmmoManager> g_instance;
}

AmmoManager* AmmoManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<AmmoManager>();
    return g_instance.Get();
}

void AmmoManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void AmmoManager::OnDestroy() {
    // Only the recorded manager clears the reference; destroying a second one leaves it alone.
    if (g_instance == this) g_instance = nullptr;
}

void AmmoManager::EnsureInited() {
    if (inited) return;
    inited = true;
    ammoContainers.clear();
    // The true argument takes in containers on inactive children too.
    for (JointAmmoContainer* container : GetComponentsInChildren<JointAmmoContainer>(true)) {
        ammoContainers.emplace_back(container);
        container->UpdateAmmo();
    }
}

JointAmmoContainer* AmmoManager::GetContainer(AmmoTypes type) {
    EnsureInited();
    for (const auto& ref : ammoContainers) {
        JointAmmoContainer* container = ref.Get();
        // Containers that are gone or have no item yet are passed over; of several with the same
        // type, the first in the list wins.
        const Game::Items::GameItemAmmo* item = container ? container->GameItemAmmo.Get() : nullptr;
        if (item && item->AmmoType == type) return container;
    }
    return nullptr;
}

void AmmoManager::CreateContainer(Game::Items::GameItemAmmo* item) {
    if (!item) return;
    // The children, not the list: items may set up their containers before the first use lists them.
    for (const JointAmmoContainer* container : GetComponentsInChildren<JointAmmoContainer>(true)) {
        const Game::Items::GameItemAmmo* held = container->GameItemAmmo.Get();
        if (held && held->AmmoType == item->AmmoType) return;
    }
    // The child is named after its ammunition type, with "None" for a value that has no described
    // name.
    Engine::GameObject* child = Engine::GameObject::Create(boost::describe::enum_to_string(item->AmmoType, "None"),
                                                           transform());
    auto* container = child->AddComponent<JointAmmoContainer>();
    container->GameItemAmmo = item;
    container->ammoCount = AddAmmoCount(0, item->ShopVariables.PerStackAmount);
    // Before the first use nothing is listed, because EnsureInited clears the list and will find
    // this child itself. Afterwards it has to be added here, or GetContainer would not see it.
    if (inited) ammoContainers.emplace_back(container);
}

void AmmoManager::AddContainer(Game::Items::GameItemAmmo* item) {
    if (!item) return;
    EnsureInited();
    for (const auto& ref : ammoContainers) {
        JointAmmoContainer* container = ref.Get();
        // Matched by item ID, whereas GetContainer matches by ammunition type.
        if (container && container->GameItemAmmo.Get() && container->ItemID() == item->ID) {
            container->ammoCount = AddAmmoCount(container->ammoCount, item->ShopVariables.PerStackAmount);
            container->SaveAmmo();
            return;
        }
    }
    CreateContainer(item);
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    if (type == AmmoTypes::None) return;
    // Reset before the lookup, so a type without a container reports 0 instead of the previous
    // pickup's rounds.
    addedAmmoST = 0;
    if (JointAmmoContainer* container = GetContainer(type)) {
        addedAmmoST = container->StackSize();
        container->ammoCount = AddAmmoCount(container->ammoCount, addedAmmoST);
        // Saved at once: a pickup must survive the process ending before the next recharge.
        container->SaveAmmo();
    }
    RefreshHeroAmmoText(type);
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (JointAmmoContainer* container = GetContainer(type)) container->UpdateAmmo();
}

void AmmoManager::RefreshHeroAmmoText(AmmoTypes type) {
    using Game::Character::CharacterController::PlayerManager;
    const PlayerManager* players = PlayerManager::Instance();
    WeaponController* weapons = players ? players->WeaponController.Get() : nullptr;
    // The cast gives null for a weapon that is not ranged and for no weapon at all, and the text
    // is then left as it is.
    auto* gun = weapons ? dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    if (gun && gun->AmmoType == type) weapons->UpdateAmmoText(gun);
}

}  // namespace Game::Weapons
