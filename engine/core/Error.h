#pragma once
// Base of every error the engine and the game raise.
#include <stdexcept>
#include <string>

namespace Engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
