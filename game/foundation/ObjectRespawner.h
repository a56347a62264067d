#pragma once
// Fixed spawn places of the city (guards, pickups, collectibles, the garage vehicle): each takes its object
// from the pools at its own pose when enabled, and a new one at a later enable once the previous one was lost
// and the respawn time has passed. The stash switches respawners with their sectors.
#include "game/foundation/Hook.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <boost/describe/enum.hpp>

namespace Game::GlobalComponent {

enum class RespawnedObjectType { None = -1, Entity = 0, Pickup = 1, CollectionItem = 2 };
BOOST_DESCRIBE_ENUM(RespawnedObjectType, None, Entity, Pickup, CollectionItem)

class ObjectRespawner : public Engine::Behaviour {
    ENGINE_COMPONENT(ObjectRespawner)
public:
    Engine::Ref<Engine::GameObject> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::None;
    // Seconds of game time between a loss and the next spawn.
    float RespawnTime = 60.0f;
    // An NPC runs its smart controller (else the simple one), which then also attacks neutral targets.
    bool SpawnGuardNpc = false;
    // A smart controller attacks neutral targets too.
    bool SpawnManiacNpc = false;
    // Collection items: already collected.
    bool isTaken = false;
    bool DebugVal = false;

    Engine::Ref<Engine::GameObject> controlledObject;
    float lostControllTime = 0.0f;
    bool awaked = false;

    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    void SetIsTaken(bool taken) { isTaken = taken; }
    Engine::GameObject* GetControlledObject() const { return controlledObject.Get(); }

    void Awake() override;
    void OnEnable() override;

    // What the owners of the spawned kinds lend the respawners when the program starts. The city: an entity's
    // set-up for its post (an NPC's controller), answering the part that tells later whether it was killed, and
    // that answer. The items: a pickup's part and whether it was taken; which templates are collection pickups;
    // each spawn of a collection respawner, with its object or none.
    static inline Hook<Engine::Component*(ObjectRespawner&, Engine::GameObject& spawned)> EntitySpawned;
    static inline Hook<bool(Engine::Component* entity)> EntityLost;
    static inline Hook<Engine::Component*(Engine::GameObject& spawned)> PickupSpawned;
    static inline Hook<bool(Engine::Component* pickup)> PickupLost;
    static inline Hook<bool(const Engine::GameObject& prefab)> IsCollectionTemplate;
    static inline Hook<void(ObjectRespawner&, Engine::GameObject* spawned)> CollectionItemSpawned;

protected:
    void Creation();
    void EnableSteps();
    void OnControlledReturned(Engine::GameObject* returned);

    // The spawned object's part that says, when it goes back to its pool, whether it was lost: its hit entity
    // or its pickup.
    Engine::Ref<Engine::Component> controlledPart_;
};

// A respawner whose template game code swaps at run time (the garage).
class ControlableObjectRespawner : public ObjectRespawner {
    ENGINE_COMPONENT(ControlableObjectRespawner)
public:
    // Nothing for no template. Returns the kept object first when instantReturn; takes the template (and the
    // type unless −1) without a respawn delay, and spawns it now when the respawner is live.
    void SetNewObject(Engine::GameObject* newObject, int newObjectType, bool instantReturn);
};

}  // namespace Game::GlobalComponent
