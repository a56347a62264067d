#pragma once
// The hero of a falling-and-impact shot: he is let fall after a pause, and his first contact blows the loose
// debris around him apart.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Engine {
class Animator;
class RigidBody;
}  // namespace Engine

namespace Game::Missions {

class Cs_hero_land_mm : public Engine::Behaviour {
    ENGINE_COMPONENT(Cs_hero_land_mm)
public:
    float delayInStartJump = 2.0f;
    Engine::Ref<Engine::RigidBody> heroRB;
    bool once = false;
    Engine::Ref<Engine::GameObject> particle;
    Engine::Ref<Engine::Animator> animator;
    // Its children are the loose debris.
    Engine::Ref<Engine::Transform> rbParent;
    float explosionForce = 10.0f;
    float explosionRadius = 5.0f;
    Engine::BindingEvent<> landingEvent;

    void Collide();
    void explode();
    void rb_unfreeze_and_addForce();

    void Start() override { StartRoutine(StartJump()); }
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Routine StartJump();
};

}  // namespace Game::Missions
