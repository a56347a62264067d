/*
 * Fills one container object with traffic light copies, either a pack for each crossing of the
 * node graph or a configured light for each marker object. Both generators go through
 * PrepareContainer, which removes the previous result, so a new run replaces the old lights.
 * ClearTrafficLightsLinks is independent of them and works on lights wherever they stand.
 */
#include "game/city/traffic/TrafficLightsGenerator.h"

#include "game/city/traffic/Node.h"
#include "game/city/traffic/TrafficLight.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Game::Traffic {

namespace {

// Active objects of that name, in the scene's order (roots, then depth first).
std::vector<Engine::GameObject*> ActiveObjectsNamed(const std::string& name) {
    std::vector<Engine::GameObject*> found;
    std::function<void(Engine::Transform*)> walk = [&](Engine::Transform* t) {
        // An inactive object ends the walk there, since nothing below it can be active in the
        // hierarchy either.
        if (!t->gameObject()->activeInHierarchy()) return;
        if (t->name() == name) found.push_back(t->gameObject());
        for (Engine::Transform* child : t->children()) walk(child);
    };
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) walk(root->transform());
    return found;
}

}  // namespace

void TrafficLightsGenerator::PrepareContainer() {
    Engine::GameObject* container = Engine::GameObject::Find(TrafficLightsGameObjectName);
    if (container) {
        // A copy, because destroying a child changes the container's own child list during the
        // loop.
        const std::vector<Engine::Transform*> old = container->transform()->children();
        for (Engine::Transform* child : old) Engine::Object::DestroyImmediate(child->gameObject());
    } else {
        container = Engine::GameObject::Create(TrafficLightsGameObjectName);
    }
    trafficLightsContainer = container;
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    Engine::GameObject* nodes = VehicleNodesContainer.Get();
    // Checked before PrepareContainer, so a missing nodes container leaves the existing lights in
    // place.
    if (!nodes) throw Engine::Error("Vehicle nodes container not found!");
    PrepareContainer();
    Engine::Transform* container = trafficLightsContainer->transform();
    for (Node* node : nodes->GetComponentsInChildren<Node>(true)) {
        if (node->NodeLinks.size() <= 2) continue;
        // Three links take the triple pack; four, five or more share the other one.
        Engine::GameObject* pack = node->NodeLinks.size() == 3 ? TripleTrafficLights.Get() : FourthTrafficLights.Get();
        if (!pack) {
            Engine::Log::Error("No traffic lights template for the crossing {}", node->gameObject()->name());
            continue;
        }
        Engine::GameObject* placed =
            Engine::Object::Instantiate(pack, node->transform()->position(), Engine::Quaternion::identity, container);
        placed->SetName(node->gameObject()->name() + "_" + placed->name());
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    Engine::GameObject* prefab = ConfigurateWorkpiecePrefab.Get();
    PrepareContainer();
    if (!prefab) {
        Engine::Log::Error("No configured traffic lights template to place on the markers");
        return;
    }
    Engine::Transform* container = trafficLightsContainer->transform();
    // Found before anything is placed: each placed light carries a child of the markers' name.
    const std::vector<Engine::GameObject*> markers = ActiveObjectsNamed(WorkpieceName);
    bool redFirst = false;
    for (Engine::GameObject* marker : markers) {
        Engine::GameObject* placed = Engine::Object::Instantiate(prefab);
        // Markers A, B, C get false, true, false; the flag flips even when the template has no
        // TrafficLight.
        if (auto* light = placed->GetComponent<TrafficLight>()) light->RedFirst = redFirst;
        redFirst = !redFirst;
        Engine::Transform* anchor = placed->transform()->Find(WorkpieceName);
        if (anchor) {
            // Moved by its anchor child: the child takes the marker's pose and the light follows it.
            Engine::Transform* anchorParent = anchor->parent();
            // Each SetParent here keeps world poses, so the light's offset from its anchor
            // survives. With nothing rotated or scaled, an anchor 2 to the right of the light
            // leaves the light 2 to the left of the marker.
            anchor->SetParent(nullptr, true);
            placed->transform()->SetParent(anchor, true);
            anchor->SetPositionAndRotation(marker->transform()->position(), marker->transform()->rotation());
            placed->transform()->SetParent(container, true);
            // Only after the light has left the anchor, or the anchor would go back under its own
            // child.
            anchor->SetParent(anchorParent, true);
        } else {
            Engine::Log::Warning("The traffic lights template has no child {}: placed on the marker", WorkpieceName);
            placed->transform()->SetPositionAndRotation(marker->transform()->position(), marker->transform()->rotation());
            placed->transform()->SetParent(container, true);
        }
        // ActiveObjectsNamed skips inactive markers, so this one must be switched on again before
        // another run can use it.
        marker->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (TrafficLight* light : Engine::Object::FindObjectsOfType<TrafficLight>(true)) {
        // Only the object lists shrink; the entries stay, as their index stands for the colour.
        for (TrafficLight::LightObjects& entry : light->LightAndObjects) {
            std::erase_if(entry.Objects, [](const Engine::Ref<Engine::GameObject>& object) { return !object.Get(); });
        }
    }
}

}  // namespace Game::Traffic
