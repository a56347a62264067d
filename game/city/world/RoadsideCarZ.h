#pragma once
// On a placed roadside car (it stays on the pooled object): the first damage makes it an ordinary vehicle.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::World {
class RoadsideCarZ : public Engine::Behaviour {
    ENGINE_COMPONENT(RoadsideCarZ)
public:
    Engine::Ref<Game::Character::CharacterController::HitEntity> hitEntity_;
    bool tagChanged = false;

    void onHitF(float damage, Game::Character::CharacterController::HitEntity* attacker);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
};

}  // namespace Game::World
