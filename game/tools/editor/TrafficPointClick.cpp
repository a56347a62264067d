/*
 * Keeps the placed nodes in order and undoes from the end of that list. CtrlZ destroys the newest
 * node, then points CarsNode or PedestrainNode at the one before it, choosing by the name of that
 * node's parent. ClearLastLinks works on the same last entry but leaves the node in place.
 * Instance gives static access to the scene's component.
 */
#include "game/tools/editor/TrafficPointClick.h"

#include "game/city/traffic/Node.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Game::Tools {

bool TrafficPointClick::SelectCarTraffic = false;
bool TrafficPointClick::SelectPedestrianTraffic = false;
bool TrafficPointClick::SelectPedestrianNodeNet = false;
int TrafficPointClick::netLenth = 5;
float TrafficPointClick::distanceBetweenNodes = 10.0f;
bool TrafficPointClick::connectNextNode = true;
Engine::Ref<TrafficPointClick> TrafficPointClick::instance;

TrafficPointClick* TrafficPointClick::Instance() {
    // The search is repeated whenever the reference is empty, so a call can cost a scene search,
    // and callers must be ready for null.
    if (!instance.Get()) instance = Engine::Object::FindObjectOfType<TrafficPointClick>(true);
    if (!instance.Get()) Engine::Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return instance.Get();
}

void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    // The entry is popped even if its object is already gone, so an undo on a filled list shortens
    // it by one.
    if (Engine::GameObject* last = tmpArray.back().Get()) Engine::Object::DestroyImmediate(last);
    tmpArray.pop_back();
    if (tmpArray.empty() || !tmpArray.back().Get()) return;
    Engine::GameObject* node = tmpArray.back().Get();
    Engine::Transform* parent = node->transform()->parent();
    if (!parent) return;
    // The parent's name tells the two nets apart, so renaming these groups in the scene stops the
    // last node from being restored. Under another parent both fields stay as they were.
    if (parent->gameObject()->name() == "VehicleNodes") CarsNode = node;
    else if (parent->gameObject()->name() == "PedestrianNodes") PedestrainNode = node;
}

void TrafficPointClick::ClearLastLinks() {
    if (tmpArray.empty() || !tmpArray.back().Get()) return;
    if (auto* node = tmpArray.back()->GetComponent<Traffic::Node>()) node->NodeLinks.clear();
}

void TrafficPointClick::DeclareMessages(Engine::MessageTable& m) {
    m.Add("CtrlZ", &TrafficPointClick::CtrlZ);
    m.Add("ClearLastLinks", &TrafficPointClick::ClearLastLinks);
}

void TrafficPointClick::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("CarTrafficSelected", &TrafficPointClick::CarTrafficSelected);
    t.Field("PedestrianTrafficSelected", &TrafficPointClick::PedestrianTrafficSelected);
    t.Field("PedestrianNodeNetSelected", &TrafficPointClick::PedestrianNodeNetSelected);
    t.Field("NodeNetLenth", &TrafficPointClick::NodeNetLenth);
    t.Field("DistanceBetweenNodes", &TrafficPointClick::DistanceBetweenNodes);
    t.Field("ConnectNextNode", &TrafficPointClick::ConnectNextNode);
    t.Button("DeleteLastPoint", Engine::InspectorButtonAttribute("CtrlZ"));
    t.Button("ClearLastPoint", Engine::InspectorButtonAttribute("ClearLastLinks"));
}

}  // namespace Game::Tools

using Game::Tools::TrafficPointClick;
ENGINE_INSPECTOR(TrafficPointClick)
