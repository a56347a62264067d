/*
 * Turns integer vectors into text; the stream operator goes through ToString, so both give
 * identical output.
 */
#include "engine/math/Vector3Int.h"

#include <ostream>
#include <stdexcept>

namespace Engine {



std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

std::ostream& operator<<(std::ostream& os, const Vector3Int& v) { return os << v.ToString(); }

} // namespace Engine
