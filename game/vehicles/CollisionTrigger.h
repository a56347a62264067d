#pragma once
// One of an autopilot's five sensor boxes: a trigger that reports every collider staying inside it, each
// physics step, to the autopilot on its parents.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Vehicle {

class Autopilot;

class CollisionTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(CollisionTrigger)
public:
    enum class Sensor { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };
    static constexpr int SensorCount = 5;

    Sensor SensorType = Sensor::Front;
    Engine::Ref<Autopilot> autopilot;

    void Awake() override { FindAutopilot(); }
    void Update() override {
        if (!autopilot.Get()) FindAutopilot();
    }
    void OnTriggerStay(Engine::Collider& other) override;

private:
    void FindAutopilot();
};

}  // namespace Game::Vehicle
