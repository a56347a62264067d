#pragma once
// The pooled trigger markers the hub and the tasks put in the city: the start marker of an offered quest, the
// point marker of a place to walk to, and the vehicle point of a place to drive to.
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent::Qwest {

class Qwest;
class BaseTask;

// Starts its quest when the hero walks in (his sensor is off in vehicles), then goes back to the pool. While a
// timed quest runs it stays where it is.
class QwestStart : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestStart)
public:
    ::Game::GlobalComponent::Qwest::Qwest* Qwest = nullptr;

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Reports the hero on foot once, then goes back to the pool.
class QwestPoint : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestPoint)
public:
    BaseTask* Task = nullptr;

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Reports every entry of the hero's vehicle (a collider carrying CharacterSource while he drives); its task
// gives it back.
class QwestVehiclePoint : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestVehiclePoint)
public:
    BaseTask* Task = nullptr;

    // The radius of its sphere trigger, when it has one.
    void SetRadius(float radius);

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::GlobalComponent::Qwest
