#pragma once
// Added to every zone enemy: reports its death to its zone, and while a zone mission runs keeps the pools from
// taking it back, checking instead how far it is from the hero (beyond the abandon distance the hero left the
// fight). One subscription to the enemy's death, which goes with the component: a pooled enemy re-armed by a
// later wave reports to that wave only.
#include "game/foundation/IPoolReturnGuard.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {
class HitEntity;
}
namespace Game::Enemy {
class HumanoidStatusNPC;
}

namespace Game::Missions {

class SpawnEnemyLevelDeath : public Engine::Behaviour, public Game::GlobalComponent::IPoolReturnGuard {
    ENGINE_COMPONENT(SpawnEnemyLevelDeath)
public:
    // The zone the enemy fights for.
    Engine::Ref<Engine::Transform> CallBack;
    Engine::Ref<Game::Enemy::HumanoidStatusNPC> temp;
    bool disableBool = false;
    // Metres from the hero beyond which a living enemy abandons the mission.
    static inline int distRange = 256;
    static inline Engine::Ref<Engine::Transform> mpt;

    void Init(Engine::Transform* zone);
    // Fails the mission when the hero is gone, abandons it when he is beyond the abandon distance.
    void CheckDistance();
    void CheckDistanceOLD();
    void DestroyCheck() { disableBool = true; }
    void justRagdollMsg() {}

    bool StaysOutOfPool(bool missionInProgress, bool forceDie) override {
        if (!missionInProgress || forceDie) return false;
        CheckDistance();
        return true;
    }

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEnemyDied();
    void Unsubscribe();
    Engine::Ref<Game::Character::CharacterController::HitEntity> subscribedTo_;
    Engine::Subscription diedSubscription_;
};

}  // namespace Game::Missions
