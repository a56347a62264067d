/*
 * Runs a timed attack in two stages. Init starts the hero's animation and the timed run, then the
 * clip's events call back into the two message handlers, which deal the damage and show the
 * effect. One option picks the handler that shows the effect, the other whether a copy or the
 * object itself appears.
 */
#include "game/combat/powers/Wave_PowerUp.h"

#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/hero/AnimationController.h"

#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::AnimationController;
using Game::Character::CharacterController::Player;

void Wave_PowerUp::Init() {
    if (Engine::Transform* hero = Player()) {
        auto* controller = hero->GetComponent<AnimationController>();
        if (!controller) controller = hero->gameObject()->AddComponent<AnimationController>();
        controller->powerUpAnim(1);
    }
    // Reached without a hero too, so the run still lasts its full duration.
    initBool = true;
    StartTimedRun(duration);
}

void Wave_PowerUp::animEventMsg(const std::string& msg) {
    (void)msg;
    if (HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance())
        manager->damageFunction(attackProp.damage, attackProp.range, attackProp.damageMask);
    if (effectInitOpt == pu_effectInitOpt::withDamage) ShowEffect();
}

void Wave_PowerUp::animEffectMsg(const std::string& msg) {
    (void)msg;
    if (effectInitOpt == pu_effectInitOpt::animEvent) ShowEffect();
}

void Wave_PowerUp::ShowEffect() {
    Engine::GameObject* shown = effect.Get();
    const Engine::Transform* hero = Player();
    if (!shown || !hero) return;
    if (effectEnableOpt == pu_effectEn::createInstance) {
        // The template itself stays untouched; a copy of an inactive template starts inactive,
        // hence the SetActive.
        Engine::GameObject* copy = Engine::Object::Instantiate(shown, hero->position(), hero->rotation());
        copy->SetActive(true);
        Engine::Destroy(copy, duration);
        return;
    }
    shown->transform()->SetPositionAndRotation(hero->position(), hero->rotation());
    shown->SetActive(true);
}

}  // namespace Game::Character::CharacterController
