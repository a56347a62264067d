#pragma once
// Raised when an animation asset (clip, controller, mask) is malformed.
#include "engine/core/Error.h"

namespace Engine {

class AnimationError : public Error {
public:
    using Error::Error;
};

}  // namespace Engine
