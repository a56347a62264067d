#pragma once
#include "engine/core/Error.h"

namespace Engine {

// An operation that is declared but has no body.
class NotImplementedError : public Error {
public:
    using Error::Error;
};

}  // namespace Engine
