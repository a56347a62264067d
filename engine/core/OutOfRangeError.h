#pragma once
// An index or key outside a collection.
#include "engine/core/Error.h"

namespace Engine {

class OutOfRangeError : public Error {
public:
    using Error::Error;
};

}  // namespace Engine
