#pragma once
// The hero's reserve of one ammunition type, shared by every gun of that type. It is saved as the owned
// amount of its ammunition item in the shop's store.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Weapons {

// count + amount kept within 0 … the largest int (stored counts and stacks may be anything).
int AddAmmoCount(int count, int amount);

class JointAmmoContainer : public Engine::Behaviour {
    ENGINE_COMPONENT(JointAmmoContainer)
public:
    Engine::Ref<Game::Items::GameItemAmmo> GameItemAmmo;
    int ammoCount = 0;

    virtual int GetAmmoCount() const { return ammoCount; }
    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    // Rounds in one stack of its item.
    int StackSize() const;
    int ItemID() const;

    // The count becomes the item's owned amount in the shop's store.
    void SaveAmmo() const;
    // Loads the saved count: a saved 0 empties a container of 20 or fewer and keeps a larger one. Then the
    // hero's ammunition text, when his gun in hand draws from this container.
    void UpdateAmmo();
};

}  // namespace Game::Weapons
