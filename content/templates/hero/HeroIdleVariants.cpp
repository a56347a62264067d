/*
 * Puts two named factories into the state machine behaviour registry. Each run of a factory makes
 * and sets up a new behaviour object, so no two results share state.
 */
#include "content/templates/hero/HeroIdleVariants.h"

#include "game/hero/RandomAnimations.h"

#include "engine/animation/StateMachineBehaviour.h"

#include <memory>

using Game::Character::CharacterController::RandomAnimations;
using Game::Character::CharacterController::RandomAnimations2Cs;

namespace Content::Hero {

void HeroIdleVariants::RegisterBehaviours() {
    // The factories capture nothing and read only the class constants, so they stay valid however
    // long the registry keeps them.
    Engine::StateMachineBehaviourRegistry::Add("HeroIdleWait", [] {
        auto wait = std::make_shared<RandomAnimations2Cs>();
        wait->intOptName = "IdleWait";
        wait->startIndex = ShortestWait;
        wait->endIndex = LongestWait;
        return Engine::StateMachineBehaviourSlot::Of(wait);
    });
    Engine::StateMachineBehaviourRegistry::Add("HeroIdleVariant", [] {
        auto variant = std::make_shared<RandomAnimations>();
        variant->count = Variants;
        return Engine::StateMachineBehaviourSlot::Of(variant);
    });
}

}  // namespace Content::Hero
