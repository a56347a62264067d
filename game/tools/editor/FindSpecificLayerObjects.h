#pragma once
// Lists every object of the active scene, inactive ones too, whose layer is in the mask, in hierarchy order.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Tools {

class FindSpecificLayerObjects : public Engine::Behaviour {
    ENGINE_COMPONENT(FindSpecificLayerObjects)
public:
    bool valBool = false;
    Engine::LayerMask layerMask;
    std::vector<Engine::Ref<Engine::GameObject>> lObjects;

    // Fills lObjects; logs "success " and the count.
    void Find();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("Find", &FindSpecificLayerObjects::Find); }
    static void DeclareInspector(Engine::InspectorTable& t) { t.ContextMenu("Find", "Find"); }
};

}  // namespace Game::Tools
