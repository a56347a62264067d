#pragma once
// Tween shortcuts for materials (and lights). A material tween holds the material only weakly: it ends
// quietly once nothing else keeps the material. The material is the tween's target (DOTween::Kill(mat.get())).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace Engine {

class Material;
class Light;

// "_Color" unless a property is named.
Tween DOColor(const std::shared_ptr<Material>& m, const Color& endValue, float duration);
Tween DOColor(const std::shared_ptr<Material>& m, const Color& endValue, const std::string& property, float duration);
// The alpha of "_Color" (or of the named colour).
Tween DOFade(const std::shared_ptr<Material>& m, float endValue, float duration);
Tween DOFade(const std::shared_ptr<Material>& m, float endValue, const std::string& property, float duration);
Tween DOFloat(const std::shared_ptr<Material>& m, float endValue, const std::string& property, float duration);
Tween DOVector(const std::shared_ptr<Material>& m, const Vector4& endValue, const std::string& property, float duration);
// Main texture offset / tiling.
Tween DOOffset(const std::shared_ptr<Material>& m, const Vector2& endValue, float duration);
Tween DOTiling(const std::shared_ptr<Material>& m, const Vector2& endValue, float duration);

Tween DOColor(Light* light, const Color& endValue, float duration);
Tween DOIntensity(Light* light, float endValue, float duration);

int DOKill(const std::shared_ptr<Material>& m, bool complete = false);

}  // namespace Engine
