#pragma once
// The scene's keeper of the hero's ammunition: one container per ammunition type among its children, each
// loading its saved count on first use. Pickups, rewards and the hero's own action add stacks here; every
// addition is saved at once.
#include "game/combat/weapons/JointAmmoContainer.h"
#include "game/combat/weapons/WeaponEnums.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Weapons {

class AmmoManager : public Engine::Behaviour {
    ENGINE_COMPONENT(AmmoManager)
public:
    // Rounds added by the last AddAmmo (0 when nothing was added).
    static inline int addedAmmoST = 0;

    std::vector<Engine::Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;

    // The shared instance, else the first manager in the scene (then kept); null when there is none.
    static AmmoManager* Instance();

    JointAmmoContainer* GetContainer(AmmoTypes type);
    // Called by every ammunition item when the item database sets it up: a container of one stack for a type
    // that has none yet (its saved count is loaded later).
    void CreateContainer(Game::Items::GameItemAmmo* item);
    // One more stack in the item's container (a new container when there is none).
    void AddContainer(Game::Items::GameItemAmmo* item);
    // One stack of the type's own item into its first container.
    void AddAmmo(AmmoTypes type);
    // The type's first container loads its saved count.
    void UpdateAmmo(AmmoTypes type);

    void Awake() override;
    void OnDestroy() override;

private:
    // Once: the containers among the children, in hierarchy order, each with its saved count.
    void EnsureInited();
    static void RefreshHeroAmmoText(AmmoTypes type);
};

}  // namespace Game::Weapons
