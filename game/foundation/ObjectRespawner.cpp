/*
 * Decides at each enable whether a spawn place needs a new object, takes it from the pool and
 * notes when it is lost. EnableSteps does the spawning and asks the pool to report the object's
 * return; OnControlledReturned then frees the place and, for a loss, restarts the wait. No timer
 * runs here: a place whose wait has ended stays empty until its next enable or a template swap.
 */
#include "game/foundation/ObjectRespawner.h"

#include "game/foundation/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::GlobalComponent {

void ObjectRespawner::Awake() { Creation(); }

void ObjectRespawner::Creation() {
    // Reached from Awake and again from each EnableSteps; a second pass would destroy another
    // child and reset the wait.
    if (awaked) return;
    awaked = true;
    // The first child only shows the object in the editor.
    if (transform()->childCount() > 0) Engine::DestroyImmediate(transform()->GetChild(0)->gameObject());
    // Dated back by one wait so that the first enable spawns at once: at time 100 with a wait of
    // 60 the mark is 40, and 100 >= 40 + 60 holds.
    lostControllTime = Engine::Time::time() - RespawnTime;
    Engine::GameObject* prefab = ObjectPrefab.Get();
    if (prefab && IsCollectionTemplate.Or(false, *prefab)) {
        ObjectType = RespawnedObjectType::CollectionItem;
        if (DebugVal) Engine::Log::Info("isTaken = {}", isTaken ? "True" : "False");
    }
}

void ObjectRespawner::OnEnable() { EnableSteps(); }

void ObjectRespawner::EnableSteps() {
    Creation();
    float now = Engine::Time::time();
    if (!controlledObject.Get() && now >= lostControllTime + RespawnTime) {
        // Leaves the whole method, so the collection hook below is not called for an item already
        // taken.
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken) return;
        Engine::GameObject* spawned = PoolManager::Instance().GetFromPool(ObjectPrefab.Get(), transform()->position(),
                                                                          transform()->rotation());
        controlledObject = spawned;
        if (spawned) {
            controlledPart_ = ObjectType == RespawnedObjectType::Entity ? EntitySpawned.Or(nullptr, *this, *spawned)
                                                                        : PickupSpawned.Or(nullptr, *spawned);
            PoolManager::Instance().AddBeforeReturnEvent(
                spawned, PoolEventProcessor::PoolEvent(this, &ObjectRespawner::OnControlledReturned));
        }
    }
    if (Engine::GameObject* controlled = controlledObject.Get()) {
        controlled->transform()->SetParent(transform()->parent(), true);
        controlled->SetActive(true);
    }
    if (ObjectType == RespawnedObjectType::CollectionItem) CollectionItemSpawned(*this, controlledObject.Get());
    if (DebugVal) {
        Engine::GameObject* controlled = controlledObject.Get();
        Engine::Log::Info("controlledObject = {}", controlled ? controlled->ToString() : "null");
        Engine::Log::Info("respawner = {}", ToString());
    }
}

void ObjectRespawner::OnControlledReturned(Engine::GameObject*) {
    Engine::Component* part = controlledPart_.Get();
    const bool lost = ObjectType == RespawnedObjectType::Entity ? EntityLost.Or(false, part)
                                                                : PickupLost.Or(false, part);
    // An object returned without a loss keeps the old mark, so the next enable may replace it
    // without a new wait.
    if (lost) lostControllTime = Engine::Time::time();
    controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(Engine::GameObject* newObject, int newObjectType, bool instantReturn) {
    if (!newObject) return;
    if (controlledObject.Get() && instantReturn) PoolManager::Instance().ReturnToPool(controlledObject.Get());
    ObjectPrefab = newObject;
    if (newObjectType != -1) ObjectType = static_cast<RespawnedObjectType>(newObjectType);
    // Must follow the return above, as OnControlledReturned may stamp a new loss time. An object
    // still kept blocks the spawn, and the new template then waits until that object has gone
    // back.
    lostControllTime = Engine::Time::time() - 2.0f * RespawnTime;
    if (isActiveAndEnabled()) EnableSteps();
}

}  // namespace Game::GlobalComponent
