#pragma once
// Speed lines in front of the camera: above velocityForEnableEffect the lines' holder moves from minZPos toward
// maxZPos as the hero gets faster (all the way at velocityForMaxEffect), rolls by a small random angle and jitters
// every line along its length; slower, it goes back to minZPos.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class RigidBody;
class Transform;
}

namespace Game::GlobalComponent {

class SpeedEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(SpeedEffect)
public:
    Engine::Vector3 spUpdateV3;
    Engine::Vector3 speedV3;
    std::vector<Engine::Ref<Engine::Transform>> lines;
    float minZPos = -8.0f;
    float maxZPos = -4.0f;
    float lineLocalZPos = 10.0f;
    float deltaZ = 0.5f;
    float deltaRot = 0.5f;
    float velocityForMaxEffect = 20.0f;
    float velocityForEnableEffect = 5.0f;

    // The holder's local z at speed v (minZPos at or below the enabling speed).
    float ZFor(float v) const;

    void Update() override;

private:
    static Engine::RigidBody* HeroBody();
};

}  // namespace Game::GlobalComponent
