#pragma once
// Base of every error the engine and the game raise.
#include <stdexcept>
#include <string>

namespace Engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Use of a null or destroyed object through a Ref (or Engine::NotNull). Like any error thrown inside a
// frame call, it ends only that call (or the routine that raised it).
class NullReferenceError : public Error {
public:
    using Error::Error;
};

}  // namespace Engine
