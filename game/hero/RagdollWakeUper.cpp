#include "game/hero/RagdollWakeUper.h"

#include "game/city/RagdollStatus.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Human.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RagdollWakeUper::Init(Engine::GameObject* root, float maxHealth, float currentHealth,
                           const Game::Character::CharacterController::Defence& defence,
                           Game::Character::CharacterController::Faction faction) {
    mainObject = root;
    mainHitEntity = root ? root->GetComponent<HitEntity>() : nullptr;
    mainHuman = dynamic_cast<Human*>(mainHitEntity.Get());
    CurrentState = RagdollState::Ragdolled;
    knockdownTime = Engine::Time::time();
    rdStatus = GetComponentInParent<RagdollStatus>(true);
    if (RagdollStatus* status = rdStatus.Get()) status->Init(maxHealth, currentHealth, defence, root, faction);
    bound_ = true;
}

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!wakeUp) {
        CurrentState = RagdollState::Ragdolled;
    } else if (CurrentState == RagdollState::Ragdolled) {
        DeInitRagdoll(false, false, true, false);
    }
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly, bool isBug) {
    (void)callOnDieEvent;
    (void)instantly;
    (void)isBug;
    if (!bound_) return;
    bound_ = false;
    Engine::GameObject* owner = mainObject.Get();
    Human* human = mainHuman.Get();
    if (!mainObjectDead && owner) {
        if (HitEntity* entity = mainHitEntity.Get(); entity && rdStatus.Get()) entity->Health.Current = rdStatus->Health.Current;
        // Stands up where the ragdoll lies, upright.
        const Engine::Vector3 here = transform()->position();
        owner->transform()->SetPosition(here);
        owner->SetActive(true);
        CurrentState = RagdollState::Animated;
    }
    OnDeInit.Invoke();
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
    if (human && !mainObjectDead) human->ClearCurrentRagdoll();
}
