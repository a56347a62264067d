#pragma once
// NavMeshModifierVolume: a box (centre and size local to its transform) whose walkable surface gets
// another area, e.g. "Water" over a river or "Roads" over a street. Where volumes overlap the higher area
// index wins; "Not Walkable" removes the surface (keeping agents their radius away from it).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {

class NavMeshModifierVolume final : public Behaviour {
    ENGINE_COMPONENT(NavMeshModifierVolume)
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);
    int area() const { return area_; }
    void SetArea(int areaIndex);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void Changed();
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
    int area_ = 0;
};

}  // namespace Engine
