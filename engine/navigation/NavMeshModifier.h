#pragma once
// NavMeshModifier: changes how the static colliders of its object and of everything below it go into the
// navigation mesh: another area (say "Roads"), or left out altogether. The nearest modifier above a
// collider wins. Changes take effect at the next collection of sources (it asks for one when it is
// switched on or off).
#include "engine/core/Behaviour.h"

namespace Engine {

class NavMeshModifier final : public Behaviour {
    ENGINE_COMPONENT(NavMeshModifier)
public:
    bool overrideArea() const { return overrideArea_; }
    void SetOverrideArea(bool on);
    int area() const { return area_; }
    void SetArea(int areaIndex);
    bool ignoreFromBuild() const { return ignoreFromBuild_; }
    void SetIgnoreFromBuild(bool ignore);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    bool overrideArea_ = false;
    int area_ = 0;
    bool ignoreFromBuild_ = false;
};

}  // namespace Engine
