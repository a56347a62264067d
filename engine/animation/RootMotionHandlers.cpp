/*
 * Tests the behaviour's loop mask for the LoopAnimatorMove bit and nothing else.
 */
#include "engine/animation/RootMotionHandlers.h"

#include "engine/core/Behaviour.h"

namespace Engine {

bool OverridesAnimatorMove(const Behaviour& behaviour) {
    return (behaviour.EngineLoopMask() & LoopAnimatorMove) != 0;
}

}  // namespace Engine
