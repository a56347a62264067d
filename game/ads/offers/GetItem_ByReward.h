#pragma once
// Shows its panel while the hero is inside its trigger zone.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Ads {

class GetItem_ByReward : public Engine::Behaviour {
    ENGINE_COMPONENT(GetItem_ByReward)
public:
    Engine::Ref<Engine::GameObject> panel;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game::Ads
