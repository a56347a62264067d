#pragma once
// Lines the children up from the first one by a fixed offset each (and a fixed local turn), in every gizmo pass
// while operateInGizmo is set; its context menu shuffles their order.
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/math/Vector3.h"

namespace Game::Tools {

class LinearFormation : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(LinearFormation)
public:
    int x = 0;
    int count = 0;
    Engine::Vector3 offset;
    bool rotate = false;
    Engine::Vector3 locEulerAngle;
    bool operateInGizmo = true;

    void OnDrawGizmos() override;
    void randomizeOrder();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("randomizeOrder", &LinearFormation::randomizeOrder); }
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
