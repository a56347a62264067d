#pragma once
// Scene movers of the interface's effects: a one-shot move with an event at its end, a back-and-forth drift, an
// endless push forward, a spin, and a group of walkers sent to a point.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::UI {

// Tweens the (local or world) position to finalPos over timeInterval, from initialPos when asked, then raises
// afterEvent.
class MoveAnim : public Engine::Behaviour {
    ENGINE_COMPONENT(MoveAnim)
public:
    bool setInitialPosition = false;
    Engine::Vector3 initialPos;
    Engine::Vector3 finalPos;
    float timeInterval = 1.0f;
    bool isLocal = false;
    Engine::BindingEvent<> afterEvent;

    void Start() override;

private:
    void Completed();
};

// Moves along its own axes by ping (a velocity) for pingpongInterval seconds, then by pong, and so on.
class MoveX : public Engine::Behaviour {
    ENGINE_COMPONENT(MoveX)
public:
    Engine::Vector3 ping;
    Engine::Vector3 pong;
    float pingpongInterval = 1.0f;
    float time = 0.0f;
    bool state = false;

    void Update() override;
};

// Moves along its own axes in direction at speed units a second until stopped.
class move_forward : public Engine::Behaviour {
    ENGINE_COMPONENT(move_forward)
public:
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    float speed = 100.0f;

    // Stands still, and so do the walking clips of its direct children.
    void stop();

    static void DeclareMessages(Engine::MessageTable& table);
    void Update() override;
};

// Turns about its own rotationAxis at speed degrees a second.
class RotationX : public Engine::Behaviour {
    ENGINE_COMPONENT(RotationX)
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Quaternion q;
    Engine::Vector3 rotationAxis;
    float speed = 0.0f;

    void printPosition();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void Update() override;
};

// Sends every enabled walker among its children to the target's position.
class grp_movement : public Engine::Behaviour {
    ENGINE_COMPONENT(grp_movement)
public:
    Engine::Ref<Engine::Transform> target;

    void Start() override;
};

}  // namespace Game::UI
