#include "game/city/npc/HumanoidStatusNPC.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/RagdollDrowning.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"

namespace {

// The ragdoll's bones take the pose of the model's bones of the same names.
void CopyPose(const Engine::Transform* model, Engine::Transform* ragdoll) {
    ragdoll->SetPositionAndRotation(model->position(), model->rotation());
    for (Engine::Transform* child : ragdoll->children()) {
        if (const Engine::Transform* match = model->Find(child->name())) CopyPose(match, child);
    }
}

}  // namespace

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& force) {
    Engine::GameObject* ragdoll = ReplaceOnRagdoll(canWakeUp, Health.Current);
    if (!ragdoll || force.sqrMagnitude() == 0.0f) return;
    Engine::Transform* hips = GetRagdollHips();
    if (Engine::RigidBody* body = hips ? hips->GetComponentInParent<Engine::RigidBody>(true) : nullptr)
        body->AddForce(force, Engine::ForceMode::Impulse);
}

Engine::GameObject* HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, float health) {
    using Game::GlobalComponent::PoolManager;
    PoolManager* pools = PoolManager::TryInstance();
    Game::Enemy::BaseNPC* npc = BaseNPC.Get();
    if (!pools || !Ragdoll.Get()) {
        Engine::Log::Error("{}: no ragdoll to replace the NPC with", name());
        return nullptr;
    }
    Engine::Transform* body = npc ? npc->transform() : transform();
    Engine::GameObject* ragdoll = pools->GetFromPool(Ragdoll.Get(), body->position(), body->rotation());
    if (!ragdoll) return nullptr;
    currentRagdoll = ragdoll;
    const Engine::Transform* model = npc && npc->RootModel.Get() ? npc->RootModel->transform() : body;
    ragdoll->SetActive(false);
    CopyPose(model, ragdoll->transform());
    ragdoll->SetActive(true);
    ragdoll->transform()->SetParent(body->parent(), true);
    if (auto* status = ragdoll->GetComponent<RagdollStatus>())
        status->Init(Health.Max, health, Defence, ragdoll, Faction);
    // A pooled ragdoll may come back still carrying the sinking of its last use.
    if (Engine::Transform* hips = GetRagdollHips()) {
        auto* drowning = hips->GetComponent<RagdollDrowning>();
        if (IsInWater) {
            if (!drowning) drowning = hips->gameObject()->AddComponent<RagdollDrowning>();
            drowning->Init(hips, LastWaterHeight);
        } else if (drowning) {
            Engine::Object::DestroyImmediate(drowning);
        }
    }
    if (npc && npc->NPCRigidbody.Get()) npc->NPCRigidbody->SetVelocity(Engine::Vector3());
    // A corpse never gets up: the NPC's body goes back for good. One that can keeps it for the wake-up.
    if (!canWakeUp && npc && pools->IsInUse(npc->gameObject())) {
        pools->ReturnToPool(npc->gameObject());
    } else {
        body->gameObject()->SetActive(false);
    }
    return ragdoll;
}

Engine::Transform* HumanoidStatusNPC::GetRagdollHips() const {
    Engine::GameObject* ragdoll = currentRagdoll.Get();
    if (!ragdoll) return nullptr;
    Engine::Transform* root = ragdoll->transform();
    return root->name() == kHipsName ? root : root->Find(kHipsName);
}
