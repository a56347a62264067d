/*
 * Formats a ray as text and streams it through that same text form.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace Engine {

std::string Ray::ToString() const { return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString(); }

std::ostream& operator<<(std::ostream& os, const Ray& r) { return os << r.ToString(); }

} // namespace Engine
