#pragma once
// Takes over when the hero dies, and picks the special ragdoll of a death by a given damage type. Only the
// death entry's bookkeeping and the ragdoll table exist so far; the death sequence (fade, hospital bill,
// resurrection point, message) comes with the hero's death work.
#include "game/hero/DamageType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Character::CharacterController {

class PlayerDieManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerDieManager)
public:
    class RagdolChanger {
    public:
        DamageType LastHitDamageType = DamageType::Instant;
        Engine::Ref<Engine::GameObject> ChangedRagdoll;
    };

    std::vector<RagdolChanger> RagdolChangers;
    // Raised once per death with the game time.
    Engine::Event<float> PlayerDiedEvent;
    bool deadEventTriggered = false;
    // The current death happened at the wheel.
    bool dieInCar = false;

    // The registered manager, else one found in the scene (then kept); null when none.
    static PlayerDieManager* Instance();

    // The ragdoll template of the first changer for that damage type; null when none.
    Engine::GameObject* GetSpecificRagdoll(DamageType lastDamageType) const;
    // The hero's death entry: handled once until re-armed.
    void OnPlayerDie();
    void ResetDeadEventTriggered() { deadEventTriggered = false; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::CharacterController
