#pragma once
// Marker of rampage-mission enemies: reports the enemy's death to the enemy groups, and keeps the pools from
// taking it back while the mission owns it (the mission's cleanup removes the marker first).
#include "game/foundation/IPoolReturnGuard.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Missions {

class EnemyRampage : public Engine::Behaviour, public Game::GlobalComponent::IPoolReturnGuard {
    ENGINE_COMPONENT(EnemyRampage)
public:
    bool StaysOutOfPool(bool, bool) override { return true; }

    static void DeclareMessages(Engine::MessageTable& table);
    // Hears the death of the object's hit entity, when it has one.
    void Init();
    void onDieEvent_();
    // The message an NPC sends when a ragdoll takes its body's place: nothing to do.
    void justRagdollMsg() {}
    void OnDestroy() override;

private:
    Engine::Ref<Game::Character::CharacterController::HitEntity> heard_;
};

}  // namespace Game::Missions
