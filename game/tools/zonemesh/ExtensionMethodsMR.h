#pragma once
// Logging that a flag switches on and off.
#include "engine/core/Object.h"

#include <string_view>

namespace Game::Tools {

class ExtensionMethodsMR {
public:
    static void debugNew(std::string_view message, bool enable, const Engine::Object* context = nullptr);
};

}  // namespace Game::Tools
