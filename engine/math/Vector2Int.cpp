/*
 * Text form of an integer vector, with stream output built on the same ToString.
 */
#include "engine/math/Vector2Int.h"

#include <ostream>
#include <stdexcept>

namespace Engine {



std::string Vector2Int::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::ostream& operator<<(std::ostream& os, const Vector2Int& v) { return os << v.ToString(); }

} // namespace Engine
