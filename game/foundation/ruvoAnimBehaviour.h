#pragma once
// An animator state behaviour with nothing to do.
#include "engine/animation/StateMachineBehaviour.h"

namespace Game::GlobalComponent {

class ruvoAnimBehaviour : public Engine::StateMachineBehaviour {};

}  // namespace Game::GlobalComponent
