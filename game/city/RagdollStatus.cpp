/*
 * Sets the ragdoll up with the body's health, defence and faction, then registers it, which also
 * takes its id out of the killed set.
 */
#include "game/city/RagdollStatus.h"

#include "game/city/EntityManager.h"

void RagdollStatus::Init(float maxHealth, float currentHealth, const Game::Character::CharacterController::Defence& defence,
                         Engine::GameObject* root, Game::Character::CharacterController::Faction faction) {
    rootObject = root;
    Health.Setup(currentHealth, maxHealth);
    Defence = defence;
    Faction = faction;
    Dead = false;
    Game::Character::Extras::EntityManager::Instance().Register(this);
}
