#pragma once
// Places the children on a circle round the component, evenly turned about the vertical axis, the first straight
// ahead, each facing outward; in every gizmo pass while operateInGizmo is set.
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Tools {

class CircularFormation : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(CircularFormation)
public:
    int count = 0;
    float radius = 1.0f;
    Engine::Vector3 pivot;
    bool operateInGizmo = true;
    bool ignoreHidden = false;
    std::vector<Engine::Ref<Engine::Transform>> activeTransforms;

    void circulateNow();
    void OnDrawGizmos() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("circulateNow", &CircularFormation::circulateNow); }
    static void DeclareInspector(Engine::InspectorTable& t);

private:
    void Place(const std::vector<Engine::Transform*>& children);
};

}  // namespace Game::Tools
