#pragma once
// What a tool refuses: its message names the input at fault; the program prints it and ends with status 1.
#include "engine/core/Error.h"

namespace GameTools {

class ToolError : public Engine::Error {
public:
    using Engine::Error::Error;
};

}  // namespace GameTools
