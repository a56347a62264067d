#pragma once
// Shared by the line and trail renderers.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

#include <memory>

namespace Engine {
class Material;
}

namespace Engine::Detail {

// Unlit, alpha-blended white: what lines and trails draw with when no material is set.
const std::shared_ptr<Material>& DefaultLineMaterial();
// Start and end width as a straight curve (keeping the multiplier, which 0 would make useless).
void SetLinearWidth(AnimationCurve& curve, float& multiplier, float start, float end);
void SetTwoColors(Gradient& gradient, const Color& start, const Color& end);

}  // namespace Engine::Detail
