#pragma once
// The shock wave: the hero's combo animation 1 for `duration` seconds; each impact event of its clip sets off
// the manager's blast 1 m above him, and the effect shows at the impact or at the clip's effect event. A copy
// of a template effect goes again after `duration`.
#include "game/combat/powers/RuvoPowerUpPar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {

class Wave_PowerUp : public RuvoPowerUpPar {
    ENGINE_COMPONENT(Wave_PowerUp)
public:
    // A template (createInstance) or an object of the scene (enable).
    Engine::Ref<Engine::GameObject> effect;
    pu_effectInitOpt effectInitOpt = pu_effectInitOpt::withDamage;
    pu_effectEn effectEnableOpt = pu_effectEn::enable;
    float duration = 5.0f;
    bool initBool = false;

    void Init() override;
    void animEventMsg(const std::string& msg) override;
    void animEffectMsg(const std::string& msg) override;

private:
    void ShowEffect();
};

}  // namespace Game::Character::CharacterController
