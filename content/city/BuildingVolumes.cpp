/*
 * Finds the city's solid building boxes and puts a shrunken trigger and a thin floor slab in their
 * place in the hierarchy under one new group. The work runs in two passes: bounds are gathered
 * first, then the new objects are created from them. Nothing is kept between calls, so a second
 * call on the same root adds a second group.
 */
#include "content/city/BuildingVolumes.h"

#include "content/ProjectSettings.h"

#include "game/hero/DontGoTrowBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <vector>

using Game::Character::CharacterController::DontGoTrowBuilding;

namespace Content::City {

using Engine::GameObject;
using Engine::Vector3;

GameObject* BuildingVolumes::Place(GameObject* cityRoot) {
    if (!cityRoot) return nullptr;
    const int buildingLayer = ProjectSettings::Layer("ComplexStaticObject");
    const int volumeLayer = ProjectSettings::Layer("BuildingVolume");
    std::vector<Engine::Bounds> buildings;
    for (Engine::BoxCollider* box : cityRoot->GetComponentsInChildren<Engine::BoxCollider>(true)) {
        const GameObject* o = box->gameObject();
        if (o->name() != "Building" || o->layer() != buildingLayer || box->isTrigger()) continue;
        // From the transform: a scene being loaded has no physics world to ask yet. Buildings stand upright
        // and square to the grid.
        const Engine::Transform* t = box->transform();
        // Size is only scaled, not rotated, so these bounds fit unrotated boxes; a quarter turn
        // would need width and depth swapped.
        buildings.emplace_back(t->TransformPoint(box->center()), Vector3::Scale(box->size(), t->lossyScale()));
    }
    GameObject* group = GameObject::Create("BuildingVolumes", cityRoot->transform());
    for (const Engine::Bounds& b : buildings) {
        const Vector3 size = b.size();
        // A 20 m wide building gets a 16 m wide trigger. One under 4.5 m wide is skipped below,
        // and gets no floor either.
        const float width = size.x - 2.0f * WallInset, depth = size.z - 2.0f * WallInset;
        const float bottom = b.min().y + 0.3f, top = b.max().y - RoofInset;
        if (width < 0.5f || depth < 0.5f || top - bottom < 0.5f) continue;
        GameObject* volume = GameObject::Create("BuildingVolume", group->transform());
        volume->SetLayer(volumeLayer);
        volume->SetIsStatic(true);
        volume->transform()->SetPosition({b.center().x, (bottom + top) * 0.5f, b.center().z});
        auto* trigger = volume->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({width, top - bottom, depth});
        volume->AddComponent<DontGoTrowBuilding>();
        // The floor inside: what the way out's downward rays find under a point inside the building.
        GameObject* floor = GameObject::Create("BuildingFloor", volume->transform());
        floor->SetLayer(volumeLayer);
        floor->SetIsStatic(true);
        // The slab spans 0.05 to 0.15 m above the building's base, below the trigger, which starts
        // at 0.3 m.
        floor->transform()->SetPosition({b.center().x, b.min().y + 0.1f, b.center().z});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({size.x - 0.1f, 0.1f, size.z - 0.1f});
    }
    return group;
}

}  // namespace Content::City
