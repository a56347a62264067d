/*
 * Measures the world-space extent of the meshes under an object and turns it into centre points
 * and fitted box colliders. The mesh filters found by ActiveMeshes give corner pairs,
 * getMinMaxPoints folds these into one box, and the centre and collider methods work from that
 * box. The vertex mean takes another path: getCenterPointOLD empties the shared m_verts, lets
 * analyzeMesh fill it and averages the result. An object without meshes gives a zero box, so its
 * centre is the origin.
 */
#include "game/tools/vehiclekit/QVK_centerPivot.h"

#include "game/tools/vehiclekit/QVK_Extensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Game::Tools {

std::vector<Engine::Vector3> QVK_centerPivot::m_verts;

namespace {

// Filters whose mesh is missing are dropped here, which lets the callers dereference sharedMesh()
// without a check of their own. A null object gives an empty list.
std::vector<Engine::MeshFilter*> ActiveMeshes(Engine::GameObject* object) {
    std::vector<Engine::MeshFilter*> out;
    if (!object) return out;
    for (Engine::MeshFilter* f : object->GetComponentsInChildren<Engine::MeshFilter>(false))
        if (f->sharedMesh()) out.push_back(f);
    return out;
}

Engine::Vector3 Abs(const Engine::Vector3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

void QVK_centerPivot::Awake() {
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    Engine::Log::Info("Center of Mesh: {}", filter->sharedMesh()->bounds().center().ToString());
}

// Turning a mesh can swap its transformed corners on an axis: after half a turn about y, local x
// from -1 to 1 arrives as 1 and -1. The pairs are therefore passed on unsorted to
// filterateTheList2, which orders them, and not to filterateTheList.
QVK_MinMaxPoints QVK_centerPivot::getMinMaxPoints(Engine::GameObject* object) {
    std::vector<QVK_MinMaxPoints> pairs;
    for (Engine::MeshFilter* f : ActiveMeshes(object)) {
        const Engine::Bounds& b = f->sharedMesh()->bounds();
        const Engine::Transform& t = *f->transform();
        pairs.emplace_back(t.TransformPoint(b.center() - b.extents()), t.TransformPoint(b.center() + b.extents()));
    }
    // A null object ends here too, as its mesh list is empty, hence the fallback name in the
    // warning.
    if (pairs.empty()) {
        Engine::Log::Warning("no mesh under \"{}\": its box is empty", object ? object->name() : std::string("none"));
        return {};
    }
    return filterateTheList2(pairs);
}

Engine::Vector3 QVK_centerPivot::centerPoint(Engine::GameObject* object) {
    const QVK_MinMaxPoints box = getMinMaxPoints(object);
    return (box.min + box.max) / 2.0f;
}

Engine::Vector3 QVK_centerPivot::getCenterPoint(Engine::GameObject* object) { return centerPoint(object); }

Engine::Vector3 QVK_centerPivot::getWorldPointCenter(Engine::GameObject* object) {
    const QVK_MinMaxPoints box = getMinMaxPoints(object);
    return (box.min + box.max) / 2.0f;
}

Engine::BoxCollider* QVK_centerPivot::AddBoxCollider(Engine::GameObject* object) {
    return AddBoxCollider_on_other_object(object, object);
}

// The size is divided by the scale of the meshes object, not by that of the object carrying the
// collider: a world span of 4 under a scale of 2 gives 2. The two scales agree when both arguments
// are the same object, as in AddBoxCollider.
Engine::BoxCollider* QVK_centerPivot::AddBoxCollider_on_other_object(Engine::GameObject* object, Engine::GameObject* meshes) {
    if (!object || !meshes) return nullptr;
    auto* box = QVK_Extensions::getSetComponent<Engine::BoxCollider>(object);
    Engine::Log::Info("{} mesh filters under \"{}\"", ActiveMeshes(meshes).size(), meshes->name());
    const QVK_MinMaxPoints corners = getMinMaxPoints(meshes);
    box->SetSize(QVK_Extensions::divideVector3(Abs(corners.max - corners.min), meshes->transform()->lossyScale()));
    return box;
}

Engine::BoxCollider* QVK_centerPivot::getBoxColliderOnOtherTransform(Engine::GameObject* target, Engine::GameObject* meshes) {
    if (!target || !meshes) return nullptr;
    Engine::BoxCollider* source = AddBoxCollider(meshes);
    // Kept as a value because the source collider is already destroyed by the time the size is
    // used if meshes and target are the same object.
    const Engine::Vector3 sourceSize = source->size();
    const Engine::Vector3 centre = getWorldPointCenter(meshes);
    const Engine::Transform& t = *target->transform();
    const Engine::Quaternion q = Engine::Quaternion::Euler(t.eulerAngles());
    Engine::Log::Info("New Vector: {}", (q * Engine::Vector3::one).ToString());

    while (Engine::Collider* old = target->GetComponent<Engine::Collider>()) Engine::Object::DestroyImmediate(old);
    // Added after the loop has removed the target's colliders, so that the new one is not
    // destroyed with them. The loop relies on DestroyImmediate taking effect at once, since it
    // asks for the next collider until none is left.
    auto* fitted = target->AddComponent<Engine::BoxCollider>();
    const Engine::Vector3 targetScale = t.lossyScale();
    Engine::Vector3 c = QVK_Extensions::divideVector3(centre - t.position(), targetScale);
    // Multiplying by the scale of the meshes object undoes the division made in AddBoxCollider and
    // restores the world span. With a span of 4, a meshes scale of 2 and a target scale of 0.5,
    // the source size 2 becomes 4 and then 8.
    Engine::Vector3 size = QVK_Extensions::divideVector3(
        QVK_Extensions::multiplyVector3(sourceSize, meshes->transform()->lossyScale()), targetScale);
    c = q * c;
    size = q * size;
    fitted->SetCenter(QVK_Extensions::changeDir(c, t));
    fitted->SetSize(size);
    if (meshes != target) Engine::Object::DestroyImmediate(source);  // on the target itself it went with the rest
    return fitted;
}

Engine::GameObject* QVK_centerPivot::createNewPoint(const std::string& name, const Engine::Vector3& position) {
    Engine::GameObject* point = Engine::GameObject::Create(name);
    point->transform()->SetPosition(position);
    return point;
}

// The mean leans towards areas with many vertices, unlike the box centre: x values 0, 0, 0 and 4
// average 1, while their box centre is 2.
Engine::GameObject* QVK_centerPivot::getCenterPointOLD(Engine::GameObject* object) {
    if (!object) return nullptr;
    // analyzeMesh only appends, so vertices left from an earlier call would otherwise shift the
    // mean.
    m_verts = {};
    for (Engine::MeshFilter* f : ActiveMeshes(object)) analyzeMesh(*f);
    Engine::Vector3 sum;
    for (const Engine::Vector3& v : m_verts) sum += v;
    const Engine::Vector3 mean = m_verts.empty() ? Engine::Vector3::zero : sum / static_cast<float>(m_verts.size());
    return createNewPoint(object->name() + "_pivot", mean);
}

void QVK_centerPivot::analyzeMesh(const Engine::MeshFilter& filter) {
    if (!filter.sharedMesh()) return;
    for (const Engine::Vector3& v : filter.sharedMesh()->vertices()) m_verts.push_back(filter.transform()->TransformPoint(v));
}

Engine::Bounds QVK_centerPivot::resultantBound(Engine::GameObject* object) {
    const std::vector<Engine::MeshFilter*> meshes = ActiveMeshes(object);
    Engine::Log::Info("total mesh count: {}", meshes.size());
    if (meshes.empty()) return {};
    // Starting from a real box keeps the origin out of the union, which a default box would bring
    // in. The loop meets this first box again, without effect.
    Engine::Bounds all = meshes.front()->sharedMesh()->bounds();
    for (Engine::MeshFilter* f : meshes) all.Encapsulate(f->sharedMesh()->bounds());
    return all;
}

// Starting from an unsorted pair is fine, as the loop visits it again and compares both of its
// corners. A single pair with x values 3 and 1 ends as min 1 and max 3.
QVK_MinMaxPoints QVK_centerPivot::filterateTheList2(const std::vector<QVK_MinMaxPoints>& pairs) {
    if (pairs.empty()) return {};
    QVK_MinMaxPoints box = pairs.front();
    for (const QVK_MinMaxPoints& p : pairs) {
        box.min = compareLess(box.min, compareLess(p.min, p.max));
        box.max = compareGreater(box.max, compareGreater(p.min, p.max));
    }
    return box;
}

// Expects each pair to be ordered per axis already; a single pair with x values 3 and 1 comes back
// unchanged.
QVK_MinMaxPoints QVK_centerPivot::filterateTheList(const std::vector<QVK_MinMaxPoints>& pairs) {
    if (pairs.empty()) return {};
    QVK_MinMaxPoints box = pairs.front();
    for (const QVK_MinMaxPoints& p : pairs) {
        box.min = compareLess(box.min, p.min);
        box.max = compareGreater(box.max, p.max);
    }
    return box;
}

Engine::Vector3 QVK_centerPivot::compareLess(const Engine::Vector3& a, const Engine::Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Engine::Vector3 QVK_centerPivot::compareGreater(const Engine::Vector3& a, const Engine::Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace Game::Tools
