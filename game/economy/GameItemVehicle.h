#pragma once
// The vehicle a garage offers, with the stat lines the shop shows and the shared scales of its bars.
#include "game/economy/GameItem.h"
#include "game/hero/StatAttribute.h"

#include <string>
#include <vector>

namespace Game::Items {

class AdditionalFeature {
public:
    std::shared_ptr<Engine::Sprite> sprite;
    std::string description;
};

class GameItemVehicle : public GameItem {
    ENGINE_COMPONENT(GameItemVehicle)
public:
    // The largest values over every vehicle item seen this run.
    static inline float maxSpeed = 0.0f;
    static inline float maxAcceleration = 0.0f;
    static inline float maxHealth = 0.0f;

    Engine::Ref<Engine::GameObject> VehiclePrefab;
    std::vector<Game::Character::Stats::StatAttribute> StatAttributes;
    std::vector<AdditionalFeature> AdditionalFeatures;

    void Init() override;
    // The first parameter is an object template.
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;
};

}  // namespace Game::Items
