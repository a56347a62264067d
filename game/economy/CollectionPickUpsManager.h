#pragma once
// The collectibles manager: it records which respawner holds which collection pickup.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <unordered_map>

namespace Game::GlobalComponent {

class ObjectRespawner;

class CollectionPickUpsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CollectionPickUpsManager)
public:
    static CollectionPickUpsManager* Instance();

    // Records the pair (pickup → respawner, respawner → pickup), replacing earlier entries; nothing for a
    // missing object.
    void OnPickupCreate(ObjectRespawner* respawner, Engine::GameObject* pickup);
    int reportCount = 0;
    Engine::GameObject* PickupOf(const ObjectRespawner* respawner) const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::unordered_map<Engine::ObjectId, Engine::Ref<ObjectRespawner>> respawnerOfPickup_;
    std::unordered_map<Engine::ObjectId, Engine::Ref<Engine::GameObject>> pickupOfRespawner_;
};

}  // namespace Game::GlobalComponent
