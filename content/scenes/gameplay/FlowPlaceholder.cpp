/*
 * Waits for a set time once enabled, then reports the end of a cutscene or a tutorial to the game
 * flow and switches its own object off.
 */
#include "content/scenes/gameplay/FlowPlaceholder.h"

#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameFlowSt.h"

#include "engine/core/GameObject.h"

using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::GameFlowSt;

namespace Content {

void FlowPlaceholder::OnEnable() { StartRoutine(Play()); }

Engine::Routine FlowPlaceholder::Play() {
    co_await Engine::WaitSeconds(seconds);
    GameFlowManagerExp* flow = GameFlowManagerExp::instance();
    if (kind == Kind::Cutscene) {
        if (flow) flow->cutsceneEndOrSkip();
    } else {
        // The tutorial counts its own progress.
        GameFlowSt::incTutorial();
        // Without a flow manager the tutorial is still counted; only this report is dropped.
        if (flow) flow->tutorialEnd();
    }
    gameObject()->SetActive(false);
}

}  // namespace Content
