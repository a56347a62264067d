#pragma once
// A component on an interface element (or one of its parents) that can refuse a pointer at a screen point:
// masks outside their rect, canvas groups that do not block raycasts, images transparent at that point.
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine
