#pragma once
// A prop that puts itself back: each time it is enabled it remembers its pose and, 10 s of game time later,
// holds its body still there again and switches itself off. A hydrant also gets the world's water stream.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class RigidBody;
}

namespace Game::World {
class ResetPosition : public Engine::Behaviour {
    ENGINE_COMPONENT(ResetPosition)
public:
    float wait = 10.0f;
    Engine::Vector3 pos;
    Engine::Quaternion rot;
    Engine::Ref<Engine::RigidBody> rigid;

    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine ResetLater();
};

}  // namespace Game::World
