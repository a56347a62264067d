/*
 * Switches hero capabilities by setting flags or component states on the current hero and showing
 * the matching control button. Each Enable has a Disable that picks its branch from the same item
 * fields, so those fields must not change while the ability is on, or the wrong capability is
 * switched off. The hero is fetched through PlayerManager on each call and never cached here.
 */
#include "game/economy/GameItemAbility.h"

#include "game/combat/powers/SuperKick.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/GameObject.h"

using Game::Character::CharacterController::AnimationController;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerManager;

namespace Game::Items {

namespace {

Player* Hero() {
    PlayerManager* manager = PlayerManager::Instance();
    return manager ? manager->Player.Get() : nullptr;
}

AnimationController* HeroAnimation() {
    PlayerManager* manager = PlayerManager::Instance();
    return manager ? manager->AnimationController.Get() : nullptr;
}

void Show(const Engine::Ref<Engine::GameObject>& button, bool shown) {
    if (Engine::GameObject* object = button.Get()) object->SetActive(shown);
}

}  // namespace

// Without a player manager nothing can be equipped.
bool GameItemAbility::CanBeEquiped() const {
    PlayerManager* manager = PlayerManager::Instance();
    return manager && manager->PlayerIsDefault();
}

void GameItemFly::Enable() {
    AnimationController* animation = HeroAnimation();
    if (!animation) return;
    // One item drives one capability, and the explosion flag is tested first: with both flags set,
    // only explosion invulnerability changes. Flight itself and its button belong to the item with
    // neither flag.
    if (ExplosionInvulnerInFly) {
        animation->SetExplosionInvulStatus(true);
    } else if (CollisionInvulnerInFly) {
        animation->SetCollisionInvulStatus(true);
    } else {
        animation->useSuperFly = true;
        Show(FlyButton, true);
    }
}

void GameItemFly::Disable() {
    AnimationController* animation = HeroAnimation();
    if (!animation) return;
    if (ExplosionInvulnerInFly) {
        animation->SetExplosionInvulStatus(false);
    } else if (CollisionInvulnerInFly) {
        animation->SetCollisionInvulStatus(false);
    } else {
        animation->useSuperFly = false;
        Show(FlyButton, false);
    }
    // Both resets run for all three variants, after the flag is cleared, so neither can find the
    // ability still on.
    animation->Reset();
    if (Player* hero = Hero()) hero->ResetMoveState();
}

void GameItemRope::Enable() {
    AnimationController* animation = HeroAnimation();
    if (!animation) return;
    // The in-flight variant only sets its flag; the button belongs to the plain rope.
    if (UseInFly) {
        animation->useRopeWhileFlying = true;
    } else {
        animation->useRope = true;
        Show(ShotRopeButton, true);
    }
}

void GameItemRope::Disable() {
    AnimationController* animation = HeroAnimation();
    if (!animation) return;
    if (UseInFly) {
        animation->useRopeWhileFlying = false;
    } else {
        animation->useRope = false;
        Show(ShotRopeButton, false);
    }
}

void GameItemSuperKick::Enable() {
    if (Player* hero = Hero()) {
        if (auto* kick = hero->GetComponentInChildren<Game::Character::SuperKick>(true)) kick->SetEnabled(true);
    }
    // Shown even when no hero or kick component was found, unlike the fly and rope buttons, which
    // need the animation controller.
    Show(KickButton, true);
}

void GameItemSuperKick::Disable() {
    if (Player* hero = Hero()) {
        if (auto* kick = hero->GetComponentInChildren<Game::Character::SuperKick>(true)) kick->SetEnabled(false);
    }
    Show(KickButton, false);
}

void GameItemSuperLanding::Enable() {
    Player* hero = Hero();
    if (!hero) return;
    // The explosion variant sets a flag on the hero alone; the other needs the animation
    // controller too and does nothing without it.
    if (SuperLandingExplosion) {
        hero->UseSuperLandingExplosion = true;
    } else if (AnimationController* animation = HeroAnimation()) {
        animation->useSuperheroLandings = true;
        // Called after the flag changes, so that the hero's fall handling is updated with the new
        // value in place.
        hero->UpdateOnFallImpact();
    }
}

void GameItemSuperLanding::Disable() {
    Player* hero = Hero();
    if (!hero) return;
    if (SuperLandingExplosion) {
        hero->UseSuperLandingExplosion = false;
    } else if (AnimationController* animation = HeroAnimation()) {
        animation->useSuperheroLandings = false;
        hero->UpdateOnFallImpact();
    }
}

void GameItemWallClimb::Enable() {
    if (AnimationController* animation = HeroAnimation()) animation->enableClimbWalls = true;
}

void GameItemWallClimb::Disable() {
    if (AnimationController* animation = HeroAnimation()) {
        animation->enableClimbWalls = false;
        // The reset follows the cleared flag, so climbing is already disallowed when it runs.
        animation->Reset();
    }
}

}  // namespace Game::Items
