#pragma once
// Effect helpers on an effect's own object: switch it off a delay after it is shown (and hand it back to its
// pool), switch it off after a time, spin a rotor.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Particles {

class DelayedDisableObject : public Engine::Behaviour {
    ENGINE_COMPONENT(DelayedDisableObject)
public:
    bool returnToPool = false;
    float Delay = 0.0f;
    float delayTimer = 0.0f;

    void OnEnable() override { delayTimer = Delay; }
    void Update() override;
};

}  // namespace Game::Particles

namespace Game::UI {

// Once its time has run out it switches its object off; the time is not reset on enabling, so an object that
// timed out once switches off in its first frame when shown again.
class Deactivate : public Engine::Behaviour {
    ENGINE_COMPONENT(Deactivate)
public:
    float time = 0.0f;
    float tempTime = 0.0f;

    void OnEnable() override;
    void Update() override;
};

class DyHeli : public Engine::Behaviour {
    ENGINE_COMPONENT(DyHeli)
public:
    Engine::Ref<Engine::Transform> wings;
    float speed = 1.0f;
    Engine::Vector3 axis;
    bool enabledB = false;

    void Update() override;
};

}  // namespace Game::UI
