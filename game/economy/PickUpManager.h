#pragma once
// The pickup manager. Only what the foundation uses exists so far; completed with the items subsystem.
#include "game/economy/PickUp.h"

#include "engine/core/Behaviour.h"

#include <unordered_set>

namespace Game::PickUps {

class PickUpManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PickUpManager)
public:
    // The scene's manager; found by a scene search and kept when not yet set.
    static PickUpManager* Instance();

    // Records that the player took the pickup.
    void OnTakedPickup(PickUp* pickup);
    // Whether the pickup is in the set of taken pickups.
    bool PickupWasTaked(const PickUp* pickup) const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::unordered_set<Engine::ObjectId> takedPickup_;
};

}  // namespace Game::PickUps
