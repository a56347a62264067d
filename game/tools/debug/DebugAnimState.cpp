/*
 * Formats the entered state's full path hash and normalized time into one line and passes it to
 * the coloured log in cyan, along with the animator.
 */
#include "game/tools/debug/DebugAnimState.h"

#include "game/foundation/Debugg.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"

#include <fmt/format.h>

namespace Game::Tools {

void DebugAnimState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    const std::string text = fmt::format("how i entered here state {} at {}", stateInfo.fullPathHash, stateInfo.normalizedTime);
    Game::GlobalComponent::Debugg::LogColor(text, Engine::Color::cyan, animator);
}

}  // namespace Game::Tools
