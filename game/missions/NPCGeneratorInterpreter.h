#pragma once
// Fills the arena with enemies: every m_GenerateTime seconds one spawn from the kind's generator at a random
// spawn point that stands on something, tracked until it dies; its body and ragdoll are tidied away when the
// run restarts or ends. Only the entities it spawned are counted and cleared.
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "game/missions/Generator.h"
#include "game/missions/RuleInterpreter.h"
#include "game/quests/story/SpatialPoint.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Missions {

class NPCGeneratorInterpreter : public Vorbek::GameModes::RuleInterpreter {
public:
    using HitEntity = Game::Character::CharacterController::HitEntity;

    float StartDelay = 0.0f;
    // Seconds between spawn attempts.
    float m_GenerateTime = 1.0f;
    std::vector<Vorbek::SpatialPoint> m_SpawnPoints;
    // Layers the position test ignores.
    Engine::LayerMask m_SpawnMask;
    float m_SpawnRadius = 1.0f;
    // Spawned and alive.
    std::vector<Engine::Ref<HitEntity>> Entities;
    // Ragdolls of spawned entities that died, until the pool takes them back.
    std::vector<Engine::Ref<Engine::GameObject>> DeadRagdolls;
    float time = 0.0f;
    Engine::Event<HitEntity*> OnEntityGenerate;
    Engine::Event<HitEntity*> OnEntityDegenerate;

    int EntityCount() const { return static_cast<int>(Entities.size()); }

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;

    virtual Vorbek::SpawnSystem::Generator& Generator() = 0;
    // One instance of the template from the pool at the pose.
    virtual HitEntity* Generate(HitEntity* entity, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                Engine::Transform* parent = nullptr);
    virtual void OnGenerate(HitEntity* entity);
    virtual void OnDegenerate(HitEntity* entity);
    // Accepted where the sphere test finds ground (any collider outside the mask).
    virtual bool CheckPosition(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    // One spawn attempt: the spawned entity, or none.
    HitEntity* Generate();
    // Every tracked entity and lying ragdoll back to the pool.
    void ClearAllEntity();

    // The data set for running number k over cycle arrays; none past the last element.
    static Vorbek::SpawnSystem::GenerableData* ChooseData(const std::vector<Vorbek::SpawnSystem::CycleGenerableDataArray>& arrays,
                                                          int k);

private:
    void OnEntityDied(HitEntity* entity);
};

}  // namespace Game::Missions
