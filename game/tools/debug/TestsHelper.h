#pragma once
// Developer buttons on a hit entity (the hero unless another is set): hurt it, lay it down as a ragdoll, and
// let the next rewarded help offer come at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Tools {

class TestsHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(TestsHelper)
public:
    Engine::Ref<Game::Character::CharacterController::HitEntity> CurrentHitEntity;
    float dmg = 100.0f;
    // Shown as the buttons of SetDamage, ChangeOnRagdoll and HelpfulAds.
    bool damage = false;
    bool CanWakeUp = true;
    bool ragdoll = false;
    bool adsReset = false;

    // Raises Engine::Error without an entity.
    void SetDamage();
    // Raises Engine::Error without an entity, or when it is not a Human.
    void ChangeOnRagdoll();
    void HelpfulAds();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
};

}  // namespace Game::Tools
