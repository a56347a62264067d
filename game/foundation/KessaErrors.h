#pragma once
// Errors raised by the serializer and by the typed profile reads. All derive from Engine::Error.
#include "engine/core/Error.h"

#include <string>

namespace Game::GlobalComponent {

// Text that is not JSON (or is empty, too deep, or holds a number that does not fit).
class KessaParseError : public Engine::Error {
public:
    using Engine::Error::Error;
};

// A value the writer refuses because the reader could not read it back: nested deeper than
// KessaJson::MaxDepth. Nothing is written.
class KessaWriteError : public Engine::Error {
public:
    using Engine::Error::Error;
};

// A rebuilt value that is not of the kind the caller asked for.
class InvalidCastError : public Engine::Error {
public:
    using Engine::Error::Error;
};

// A stored scalar that cannot be converted to the asked kind (bad number text, out of range).
class ConversionError : public Engine::Error {
public:
    using Engine::Error::Error;
};

}  // namespace Game::GlobalComponent
