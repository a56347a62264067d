#pragma once
// Objects hidden while the hero sits in a vehicle (seated, not while he gets in), shown again when he leaves.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Character::CharacterController {

class HideMe : public Engine::Behaviour {
    ENGINE_COMPONENT(HideMe)
public:
    std::vector<Engine::Ref<Engine::GameObject>> Models;
    bool isHiden = false;

    void Update() override;
};

}  // namespace Game::Character::CharacterController
