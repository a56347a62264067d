#pragma once
// The vehicle kit's geometry: the world box of every mesh under a model, centre points, and box colliders fitted
// to a model's meshes on another object of the car ("Source", "Collider"). As a component it only logs the centre
// of its own mesh when it is created.
#include "game/tools/vehiclekit/QVK_MinMaxPoints.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

#include <string>
#include <vector>

namespace Engine {
class BoxCollider;
class MeshFilter;
}  // namespace Engine

namespace Game::Tools {

class QVK_centerPivot : public Engine::Behaviour {
    ENGINE_COMPONENT(QVK_centerPivot)
public:
    // The vertices the vertex mean collects, replaced at each use.
    static std::vector<Engine::Vector3> m_verts;

    void Awake() override;

    // World min and max of the active meshes under the object (itself included): two opposite corners of each
    // mesh's box carried to world space. No mesh gives a zero box and a warning.
    static QVK_MinMaxPoints getMinMaxPoints(Engine::GameObject* object);
    static Engine::Vector3 centerPoint(Engine::GameObject* object);
    static Engine::Vector3 getCenterPoint(Engine::GameObject* object);
    static Engine::Vector3 getWorldPointCenter(Engine::GameObject* object);
    // The object's box collider (added when missing) sized to its meshes' world box in its own scale; the centre
    // stays as it was.
    static Engine::BoxCollider* AddBoxCollider(Engine::GameObject* object);
    static Engine::BoxCollider* AddBoxCollider_on_other_object(Engine::GameObject* object, Engine::GameObject* meshes);
    // Exactly one box collider on the target covering the meshes object's meshes, in the target's space.
    static Engine::BoxCollider* getBoxColliderOnOtherTransform(Engine::GameObject* target, Engine::GameObject* meshes);
    static Engine::GameObject* createNewPoint(const std::string& name, const Engine::Vector3& position);
    // An object "<name>_pivot" at the mean of every vertex under the object (at the origin when there is none).
    static Engine::GameObject* getCenterPointOLD(Engine::GameObject* object);
    static void analyzeMesh(const Engine::MeshFilter& filter);
    // The union of the meshes' own boxes, not moved to world space; a zero box when there is none.
    static Engine::Bounds resultantBound(Engine::GameObject* object);
    // Smallest and largest per axis over every corner of the pairs.
    static QVK_MinMaxPoints filterateTheList2(const std::vector<QVK_MinMaxPoints>& pairs);
    // Smallest min and largest max per axis (mins only with mins, maxes only with maxes).
    static QVK_MinMaxPoints filterateTheList(const std::vector<QVK_MinMaxPoints>& pairs);
    static Engine::Vector3 compareLess(const Engine::Vector3& a, const Engine::Vector3& b);
    static Engine::Vector3 compareGreater(const Engine::Vector3& a, const Engine::Vector3& b);
};

}  // namespace Game::Tools
