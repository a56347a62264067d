#include "game/foundation/ObjectRespawner.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/CollectionPickup.h"
#include "game/economy/PickUp.h"
#include "game/economy/PickUpManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::GlobalComponent {

void ObjectRespawner::Awake() { Creation(); }

void ObjectRespawner::Creation() {
    if (awaked) return;
    awaked = true;
    // The first child only shows the object in the editor.
    if (transform()->childCount() > 0) Engine::DestroyImmediate(transform()->GetChild(0)->gameObject());
    lostControllTime = Engine::Time::time() - RespawnTime;
    Engine::GameObject* prefab = ObjectPrefab.Get();
    if (prefab && prefab->GetComponent<Game::PickUps::CollectionPickup>()) {
        ObjectType = RespawnedObjectType::CollectionItem;
        if (DebugVal) Engine::Log::Info("isTaken = {}", isTaken ? "True" : "False");
    }
}

void ObjectRespawner::OnEnable() { EnableSteps(); }

void ObjectRespawner::EnableSteps() {
    Creation();
    float now = Engine::Time::time();
    if (!controlledObject.Get() && now >= lostControllTime + RespawnTime) {
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken) return;
        Engine::GameObject* spawned = PoolManager::Instance().GetFromPool(ObjectPrefab.Get(), transform()->position(),
                                                                          transform()->rotation());
        controlledObject = spawned;
        if (spawned) {
            if (ObjectType == RespawnedObjectType::Entity) {
                controlledEntity_ = spawned->GetComponentInChildren<HitEntity>();
                if (auto* npc = spawned->GetComponent<Game::Enemy::BaseNPC>()) {
                    using Kind = Game::Enemy::BaseNPC::NPCControllerType;
                    npc->QuietControllerType = Kind::Simple;
                    Game::Enemy::BaseControllerNPC* controller =
                        npc->ChangeController(SpawnGuardNpc ? Kind::Smart : Kind::Simple);
                    if (auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(controller)) {
                        if (!SpawnGuardNpc) smart->InitBackToDummyLogic();
                        smart->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
                    }
                }
            } else {
                controlledPickup_ = spawned->GetComponent<Game::PickUps::PickUp>();
            }
            PoolManager::Instance().AddBeforeReturnEvent(
                spawned, PoolEventProcessor::PoolEvent(this, &ObjectRespawner::OnControlledReturned));
        }
    }
    if (Engine::GameObject* controlled = controlledObject.Get()) {
        controlled->transform()->SetParent(transform()->parent(), true);
        controlled->SetActive(true);
    }
    if (ObjectType == RespawnedObjectType::CollectionItem) {
        if (auto* collections = CollectionPickUpsManager::Instance())
            collections->OnPickupCreate(this, controlledObject.Get());
    }
    if (DebugVal) {
        Engine::GameObject* controlled = controlledObject.Get();
        Engine::Log::Info("controlledObject = {}", controlled ? controlled->ToString() : "null");
        Engine::Log::Info("respawner = {}", ToString());
    }
}

void ObjectRespawner::OnControlledReturned(Engine::GameObject*) {
    bool lost = false;
    if (ObjectType == RespawnedObjectType::Entity) {
        lost = Game::Character::Extras::EntityManager::Instance().EntityWasKilled(controlledEntity_.Get());
    } else if (auto* pickups = Game::PickUps::PickUpManager::Instance()) {
        lost = pickups->PickupWasTaked(controlledPickup_.Get());
    }
    if (lost) lostControllTime = Engine::Time::time();
    controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(Engine::GameObject* newObject, int newObjectType, bool instantReturn) {
    if (!newObject) return;
    if (controlledObject.Get() && instantReturn) PoolManager::Instance().ReturnToPool(controlledObject.Get());
    ObjectPrefab = newObject;
    if (newObjectType != -1) ObjectType = static_cast<RespawnedObjectType>(newObjectType);
    lostControllTime = Engine::Time::time() - 2.0f * RespawnTime;
    if (isActiveAndEnabled()) EnableSteps();
}

}  // namespace Game::GlobalComponent
