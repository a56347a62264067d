#pragma once
// On a wreck template: throws the wreck's wheels off sideways when it is used and puts them back before the
// wreck returns to its pool.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace Game::Vehicle {

class DestroyedCar : public Engine::Behaviour {
    ENGINE_COMPONENT(DestroyedCar)
public:
    // A wheel as found at the wreck's first use.
    class StartedTranform {
    public:
        Engine::Ref<Engine::GameObject> Object;
        Engine::Vector3 LocalPosition;
        Engine::Quaternion LocalRotation;
    };

    std::vector<Engine::Ref<Engine::RigidBody>> LeftWheels;
    std::vector<Engine::Ref<Engine::RigidBody>> RightWheels;
    float WheelPushStrength = 10.0f;
    std::vector<StartedTranform> startedTranforms;

    void Init();
    // Restores the wheels and returns the wreck to its pool after delay seconds of game time.
    void DeInitWithDelay(float delay);
    void AddTranformsInList(const std::vector<Engine::Ref<Engine::RigidBody>>& wheels);
    void ApplyForceOnToWheels(const std::vector<Engine::Ref<Engine::RigidBody>>& wheels, const Engine::Vector3& direction);

private:
    Engine::Routine DeInit(float delay);
};

}  // namespace Game::Vehicle
