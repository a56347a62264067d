#pragma once
// The hero of a landing shot: on his first contact he lands, the dust comes up, and a moment later he picks
// himself off the wall.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Game::Missions {

class cs_hero_land : public Engine::Behaviour {
    ENGINE_COMPONENT(cs_hero_land)
public:
    Engine::BindingEvent<> OnEnableEvent;
    bool once = false;
    Engine::Ref<Engine::GameObject> particle;
    Engine::Ref<Engine::Animator> animator;
    float delay = 1.0f;
    float wallPickDelay = 0.2f;
    Engine::BindingEvent<> wallPickEvent;
    float wallParticelesDelay = 0.1f;
    Engine::BindingEvent<> wallParticlesEvent;

    void Collide();
    void next1();
    void wallPickAnimFunc() { wallPickEvent.Invoke(); }
    void wallParticlesFunc() { wallParticlesEvent.Invoke(); }
    void ActivateEffect() {}
    void ActivateCharacterEffect() {}
    void ActivateCharacterEffect2() {}

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Game::Missions
