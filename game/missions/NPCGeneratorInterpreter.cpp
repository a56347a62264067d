/*
 * Spawns entities on a timer while its rule is in force and keeps track of them until they die or
 * the rule ends. RuleProcess calls Generate, which takes the generator's current pair, draws the
 * entity from the pools and lists it in Entities with a death handler keyed to this object.
 * OnEntityDied moves the entity's ragdoll to DeadRagdolls, and ClearAllEntity hands what is left
 * in both lists back to the pools.
 */
#include "game/missions/NPCGeneratorInterpreter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/city/ai/RagdollableHitEntity.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/hero/damage/HitEntity.h"
#include "game/missions/HitEntityModifier.h"

#include <algorithm>

namespace Game::Missions {

using Vorbek::SpawnSystem::GenerableData;

namespace {
// Null both for an entity that can't have a ragdoll and for one that has none at the moment.
Engine::GameObject* RagdollOf(NPCGeneratorInterpreter::HitEntity* entity) {
    auto* ragdollable = dynamic_cast<Vorbek::Entity::RagdollableHitEntity*>(entity);
    if (!ragdollable || !ragdollable->CurrentRagdoll()) return nullptr;
    return ragdollable->CurrentRagdoll()->gameObject();
}
}  // namespace

// Lets go of entities from an earlier run without returning them to the pools; that is left to
// ClearAllEntity.
void NPCGeneratorInterpreter::RuleBegin() {
    time = 0.0f;
    for (const auto& e : Entities)
        if (HitEntity* entity = e.Get()) entity->DiedEvent.RemoveAllKeyed(this);
    Entities.clear();
}

void NPCGeneratorInterpreter::RuleProcess() {
    time += Engine::Time::deltaTime();
    if (time > m_GenerateTime) {
        Generate();
        // Starts from zero even when Generate gave nothing, so a refused attempt waits a full
        // interval. The overshoot is dropped: with an interval of 2, reaching 2.1 spawns one
        // entity and the next count begins at 0, not 0.1.
        time = 0.0f;
    }
}

void NPCGeneratorInterpreter::RuleEnd() { ClearAllEntity(); }

void NPCGeneratorInterpreter::RuleRestart() {
    time = 0.0f;
    ClearAllEntity();
}

NPCGeneratorInterpreter::HitEntity* NPCGeneratorInterpreter::Generate(HitEntity* entity, const Engine::Vector3& position,
                                                                      const Engine::Quaternion& rotation,
                                                                      Engine::Transform* parent) {
    HitEntity* spawned = Game::GlobalComponent::PoolManager::Instance().GetFromPool<HitEntity>(entity, position, rotation);
    if (spawned && parent) spawned->transform()->SetParent(parent, true);
    return spawned;
}

void NPCGeneratorInterpreter::OnGenerate(HitEntity* entity) { OnEntityGenerate.Invoke(entity); }

void NPCGeneratorInterpreter::OnDegenerate(HitEntity* entity) { OnEntityDegenerate.Invoke(entity); }

bool NPCGeneratorInterpreter::CheckPosition(const Engine::Vector3& position, const Engine::Quaternion&) {
    return !Engine::Physics::OverlapSphere(position, m_SpawnRadius, ~m_SpawnMask.value).empty();
}

NPCGeneratorInterpreter::HitEntity* NPCGeneratorInterpreter::Generate() {
    if (m_SpawnPoints.empty()) return nullptr;
    const Vorbek::SpatialPoint& point =
        m_SpawnPoints[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_SpawnPoints.size())))];
    Vorbek::SpawnSystem::Generator& generator = Generator();
    // Leaving here skips Next, so the generator stays on the same pair for the next attempt.
    if (!CheckPosition(point.Point, point.Rotation) || !generator.HasCurrent()) return nullptr;
    const Vorbek::SpawnSystem::HitEntityModifablePair pair = generator.CurrentSpawnPair();
    HitEntity* spawned = pair.Entity ? Generate(pair.Entity, point.Point, point.Rotation) : nullptr;
    if (spawned && pair.Modifier) pair.Modifier->Modify(*spawned);
    generator.Next();
    if (spawned) {
        Entities.emplace_back(spawned);
        // Keyed by this object, so RemoveAllKeyed takes off our handler and leaves those of others
        // on the entity.
        spawned->DiedEvent += Engine::Delegate<>::Keyed(this, [this, spawned] { OnEntityDied(spawned); });
    }
    // Also called with null when no entity came out, so listeners have to expect that.
    OnGenerate(spawned);
    return spawned;
}

void NPCGeneratorInterpreter::OnEntityDied(HitEntity* entity) {
    if (Engine::GameObject* ragdoll = RagdollOf(entity)) {
        DeadRagdolls.emplace_back(ragdoll);
        // The ragdoll can go back to the pools on its own. Dropping it from the list then keeps
        // ClearAllEntity from returning a body that already serves someone else.
        Game::GlobalComponent::PoolManager::Instance().AddBeforeReturnEvent(
            ragdoll, Game::GlobalComponent::PoolEventProcessor::PoolEvent::Keyed(this, [this](Engine::GameObject* back) {
                std::erase_if(DeadRagdolls, [back](const Engine::Ref<Engine::GameObject>& r) { return r.Get() == back; });
            }));
    }
    // Sweeps out references that have become empty along with the dead entity.
    std::erase_if(Entities, [entity](const Engine::Ref<HitEntity>& e) { return e.Get() == entity || !e; });
    entity->DiedEvent.RemoveAllKeyed(this);
    OnDegenerate(entity);
}

void NPCGeneratorInterpreter::ClearAllEntity() {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    // Walked from the back, so erasing an entry doesn't shift those still to be visited.
    for (std::size_t i = Entities.size(); i-- > 0;) {
        if (HitEntity* entity = Entities[i].Get()) {
            // No longer ours: a later death of this body (taken again by someone else) is not reported here.
            entity->DiedEvent.RemoveAllKeyed(this);
            // Fetched while the entity is still ours, because the ragdoll is reached through it.
            Engine::GameObject* ragdoll = RagdollOf(entity);
            if (pools) pools->ReturnToPool(entity->gameObject());
            if (pools && ragdoll) pools->ReturnToPool(ragdoll);
        }
        Entities.erase(Entities.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = DeadRagdolls.size(); i-- > 0;) {
        Engine::GameObject* ragdoll = DeadRagdolls[i].Get();
        if (ragdoll && pools) pools->ReturnToPool(ragdoll);
        // ReturnToPool can run the handler set in OnEntityDied, which erases this very entry. With
        // 3 entries and i at 2, the list is then down to 2, the test fails and nothing is erased
        // twice.
        if (i < DeadRagdolls.size()) DeadRagdolls.erase(DeadRagdolls.begin() + static_cast<std::ptrdiff_t>(i));
    }
    DeadRagdolls.clear();
}

// Treats k as a position in a sequence where each array fills CycleCount times its size. Take 3
// entries twice, then 4 entries once: k = 7 gives 7 - 6 = 1, then 1 - 4 = -3, which stops at the
// second array. A k beyond the end yields null.
GenerableData* NPCGeneratorInterpreter::ChooseData(const std::vector<Vorbek::SpawnSystem::CycleGenerableDataArray>& arrays,
                                                   int k) {
    int r = k;
    std::size_t i = 0;
    for (; i < arrays.size(); ++i) {
        r -= arrays[i].CycleCount * static_cast<int>(arrays[i].Database.size());
        // An array with a count below 1 ends the search, so it serves every position that gets
        // this far.
        if (r < 0 || arrays[i].CycleCount < 1) break;
    }
    if (i >= arrays.size()) return nullptr;
    const auto& database = arrays[i].Database;
    if (database.empty()) return nullptr;
    const int n = static_cast<int>(database.size());
    int j = r % n;
    // The remainder of a negative number is negative or zero in C++. For k = 7 above, -3 % 4 is
    // -3, and adding 4 gives index 1, the same entry as before the array's length was subtracted.
    if (j < 0) j += n;
    return database[static_cast<std::size_t>(j)];
}

}  // namespace Game::Missions
