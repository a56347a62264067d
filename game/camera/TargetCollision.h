#pragma once
// TargetCollision: how far the camera's look-at point may be pushed out from the hero's head toward the
// mode's target point before something blocks it, as a fraction 0..1 of the way, keeping
// "TargetSphereRadius" clear of the obstacle.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <string_view>
#include <vector>

namespace Game::Character {

namespace Config {
class Config;
}

class TargetCollision {
public:
    static constexpr std::string_view Ignorecollisiontag = "IgnoreCollisionTag";
    static constexpr std::string_view Transparentcollisiontag = "TransparentCollisionTag";
    static constexpr std::string_view Targetsphereradius = "TargetSphereRadius";

    explicit TargetCollision(Engine::Ref<Config::Config> config);
    // The fraction of the way from head to target that stays clear.
    float CalculateTarget(const Engine::Vector3& head, const Engine::Vector3& target);

private:
    std::vector<Engine::RaycastHit> hits;
    Engine::Ref<Config::Config> config;
    std::array<Engine::RaycastHit, 10> currentHits;
};

}  // namespace Game::Character
