/*
 * Registers the live manager for global lookup and caches the hero's components for later use.
 */
#include "game/combat/HeroRuvoPowerUps.h"

#include "game/hero/AnimationController.h"
#include "game/hero/HitEntity.h"

namespace {
Engine::Ref<HeroRuvoPowerUps> g_instance;
}

HeroRuvoPowerUps* HeroRuvoPowerUps::instance() { return g_instance.Get(); }

void HeroRuvoPowerUps::Awake() { g_instance = this; }

void HeroRuvoPowerUps::OnDestroy() {
    // Cleared only by the registered object, so destroying an older manager doesn't unregister a
    // newer one.
    if (g_instance == this) g_instance = nullptr;
}

void HeroRuvoPowerUps::Init(Engine::GameObject* currentPlayer) {
    // A null hero leaves the earlier binding.
    if (!currentPlayer) return;
    player = currentPlayer->transform();
    playerAnimCont = currentPlayer->GetComponent<Game::Character::CharacterController::AnimationController>();
    HEOwner = currentPlayer->GetComponent<HitEntity>();
}
