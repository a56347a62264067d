/*
 * Plays a landing as a chain of delayed messages: the first contact sets the ground flag and
 * spawns the effect, next1 starts the wall animation, and two further messages raise the wall
 * events.
 */
#include "game/missions/cs_hero_land.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Missions {

void cs_hero_land::DeclareMessages(Engine::MessageTable& table) {
    table.Add("next1", &cs_hero_land::next1);
    table.Add("wallPickAnimFunc", &cs_hero_land::wallPickAnimFunc);
    table.Add("wallParticlesFunc", &cs_hero_land::wallParticlesFunc);
    table.Add("ActivateEffect", &cs_hero_land::ActivateEffect);
    table.Add("ActivateCharacterEffect", &cs_hero_land::ActivateCharacterEffect);
    table.Add("ActivateCharacterEffect2", &cs_hero_land::ActivateCharacterEffect2);
}

void cs_hero_land::OnCollisionEnter(const Engine::Collision&) {
    // The flag is not cleared in this class, so later contacts cannot start the chain again.
    if (once) return;
    once = true;
    Collide();
}

void cs_hero_land::Collide() {
    if (Engine::Animator* a = animator.Get()) a->SetBool("OnGround", true);
    if (Engine::GameObject* effect = particle.Get()) Instantiate(effect, transform()->position(), transform()->rotation());
    Invoke("next1", delay);
}

void cs_hero_land::next1() {
    if (Engine::Animator* a = animator.Get()) a->Play("wallPick");
    // Both delays count from here: with the defaults the particles event (0.1) comes before the
    // pick event (0.2).
    Invoke("wallPickAnimFunc", wallPickDelay);
    Invoke("wallParticlesFunc", wallParticelesDelay);
}

}  // namespace Game::Missions
