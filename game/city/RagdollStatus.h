#pragma once
// The hit entity on a ragdoll's root. Only its set-up exists so far; the bone damage receivers, the wake-up
// check and the death hand-off come with the city subsystem.
#include "game/city/Faction.h"
#include "game/combat/Defence.h"
#include "game/hero/HitEntity.h"

#include "engine/core/GameObject.h"

class RagdollStatus : public HitEntity {
    ENGINE_COMPONENT(RagdollStatus)
public:
    Engine::Ref<Engine::GameObject> rootObject;

    // Registers the ragdoll as living and takes over the body's health, defence and faction.
    void Init(float maxHealth, float currentHealth, const Game::Character::CharacterController::Defence& defence,
              Engine::GameObject* root, Game::Character::CharacterController::Faction faction);
};
