#pragma once
// An animator state behaviour with nothing to do.
#include "engine/animation/StateMachineBehaviour.h"

class ruvoAnimBehaviour : public Engine::StateMachineBehaviour {};
