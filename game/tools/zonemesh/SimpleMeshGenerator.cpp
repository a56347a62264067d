/*
 * Turns the positions of an object's children into points, triangulates them in one of several
 * ways, and puts the result on the object's own mesh filter and renderer. The generate commands
 * first refill points, optionally sort them, and then call a builder; the builders read whatever
 * points holds and end in represent. The gizmo pass watches the children and, after a quiet spell,
 * goes through proceedGenerateMesh to the plain fan. Because points is shared by all of this, a
 * builder called on its own works on the points left by the last command.
 */
#include "game/tools/zonemesh/SimpleMeshGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialResource.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/vehiclekit/QVK_Extensions.h"
#include "game/tools/zonemesh/EarClippingTechnique2.h"
#include "game/tools/zonemesh/EarClippingTechnique3.h"
#include "game/tools/zonemesh/SimplePointsPlacer.h"

#include <algorithm>
#include <cmath>

namespace Game::Tools {

using Engine::Vector2;
using Engine::Vector3;

namespace {

Vector3 Flat(const Vector3& p) { return Vector3(p.x, 0, p.z); }

// A cross product of two triangle edges is twice the area long, so near-degenerate triangles get a
// zero normal here instead of a division by almost nothing.
Vector3 UnitOrZero(const Vector3& v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Vector3::zero;
}

}  // namespace

bool SimpleMeshGenerator::HasOutline() const { return transform()->childCount() >= 3; }

void SimpleMeshGenerator::setPoints_default() {
    points.clear();
    for (int i = 0; i < transform()->childCount(); ++i) points.push_back(Flat(transform()->GetChild(i)->localPosition()));
    readOnlyPointsCount = static_cast<int>(points.size());
}

// Lays the points out as centre, corners, first corner again, so that a fan around point 0 closes.
// Four children give six points and four triangles.
void SimpleMeshGenerator::setPoints2() {
    points.clear();
    points.push_back(getCenter());
    for (int i = 0; i < transform()->childCount(); ++i) points.push_back(Flat(transform()->GetChild(i)->localPosition()));
    if (transform()->childCount() > 0) points.push_back(points[1]);
    readOnlyPointsCount = transform()->childCount() + 2;
}

Vector3 SimpleMeshGenerator::getCenter() const {
    const int n = transform()->childCount();
    if (n == 0) return Vector3::zero;
    Vector3 sum;
    // The mean is taken in world space and then brought into local space, where the corner points
    // are.
    for (int i = 0; i < n; ++i) sum += transform()->GetChild(i)->position();
    return transform()->InverseTransformPoint(sum / static_cast<float>(n));
}

namespace {

void SortByAngle(std::vector<Vector3>& points, bool centred, const Vector3& c, bool largestFirst) {
    // With a centre point the fan needs it first and the ring closed on its first corner: sort the corners only.
    const bool keepEnds = centred && points.size() >= 3;
    auto first = points.begin() + (keepEnds ? 1 : 0);
    auto last = points.end() - (keepEnds ? 1 : 0);
    std::stable_sort(first, last, [&](const Vector3& a, const Vector3& b) {
        const float aa = std::atan2(a.z - c.z, a.x - c.x), ab = std::atan2(b.z - c.z, b.x - c.x);
        return largestFirst ? aa > ab : aa < ab;
    });
    // The closing point was a copy of the corner that came first before sorting, so it must be
    // copied again from the new first corner.
    if (keepEnds) points.back() = points[1];
}

}  // namespace

void SimpleMeshGenerator::sortPointsClockwise() { SortByAngle(points, addExtraVertInCenter, getCenter(), true); }
void SimpleMeshGenerator::sortPointsCounterClockwise() { SortByAngle(points, addExtraVertInCenter, getCenter(), false); }

void SimpleMeshGenerator::filterPoints() {
    uniquePoints.clear();
    for (const Vector3& p : points) {
        const bool repeat = std::any_of(uniquePoints.begin(), uniquePoints.end(),
                                        [&](const Vector3& kept) { return Vector3::Distance(p, kept) < DuplicateThreshold; });
        if (!repeat) uniquePoints.push_back(p);
    }
    readOnlyUniquePointsCount = static_cast<int>(uniquePoints.size());
}

// Keeps the order and number of points, so triangle indices found on the 2D list also fit the 3D
// vertices.
std::vector<Vector2> SimpleMeshGenerator::pointsIn2D() const {
    std::vector<Vector2> out;
    for (const Vector3& p : points) out.emplace_back(p.x, p.z);
    return out;
}

void SimpleMeshGenerator::generateMesh() {
    if (!HasOutline()) return;
    addExtraVertInCenter ? setPoints2() : setPoints_default();
    if (autoSortClockwise) sortPointsClockwise();
    filterPoints();
    method1_default();
}

void SimpleMeshGenerator::generateMeshEarClipping() {
    if (!HasOutline()) return;
    addExtraVertInCenter ? setPoints2() : setPoints_default();
    // Unlike the other generate commands, this one does not sort, even with autoSortClockwise set:
    // the children's order is taken as the outline, which may bend inwards.
    method5_earClipping();
}

void SimpleMeshGenerator::generateMeshWithCenterConnect() {
    if (!HasOutline()) return;
    // Uses the centred layout whatever addExtraVertInCenter says.
    setPoints2();
    if (autoSortClockwise) sortPointsClockwise();
    method2_functionPoint();
}

void SimpleMeshGenerator::proceedGenerateMesh() {
    Engine::Log::Info("proceed G M");
    generateMesh();
}

void SimpleMeshGenerator::Centeralize() {
    Engine::Transform* t = transform();
    const int n = t->childCount();
    if (n > 0) {
        Vector3 sum;
        std::vector<Vector3> world;
        for (int i = 0; i < n; ++i) {
            // World positions are saved before the parent moves, because moving it carries the
            // children along; they are written back below so that the corners stay where they
            // were. Only the parent's x and z change: corners at x 2, 4 and 6 put it at x 4.
            world.push_back(t->GetChild(i)->position());
            sum += world.back();
        }
        t->SetPosition(Vector3(sum.x / static_cast<float>(n), t->position().y, sum.z / static_cast<float>(n)));
        for (int i = 0; i < n; ++i) t->GetChild(i)->SetPosition(world[static_cast<std::size_t>(i)]);
    }
    proceedGenerateMesh();
}

void SimpleMeshGenerator::reverseOrder() {
    // The children are collected first because each SetAsFirstSibling shifts the sibling indices.
    // Moving A, B, C to the front in turn gives A, then B A C, then C B A.
    std::vector<Engine::Transform*> children;
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i));
    for (Engine::Transform* child : children) child->SetAsFirstSibling();
}

void SimpleMeshGenerator::finalizeMesh() {
    Engine::Transform* t = transform();
    // Goes backwards because each immediate destruction shortens the child list, and a forward
    // loop would skip children.
    for (int i = t->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(t->GetChild(i)->gameObject());
    finalized = true;
    Engine::GameObject* go = gameObject();
    if (auto* placer = go->GetComponent<SimplePointsPlacer>()) Engine::Object::DestroyImmediate(placer);
    Engine::Object::DestroyImmediate(this);  // last: nothing of this component is touched after it
}

Engine::Routine SimpleMeshGenerator::pr_routine() {
    co_await Engine::WaitRealSeconds(1);
    Engine::Log::Info("pr_routine");
}

// Builds a fan around point 0: five points give (0,1,2), (0,2,3), (0,3,4). This covers the outline
// only if point 0 can see every edge, as in a convex outline or one seen whole from its centre
// point. The order of the points sets the winding and so the side the normals face.
void SimpleMeshGenerator::method1_default() {
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(points);
    std::vector<int> triangles;
    for (int i = 0; i + 2 < static_cast<int>(points.size()); ++i) triangles.insert(triangles.end(), {0, i + 1, i + 2});
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    represent(mesh);
}

void SimpleMeshGenerator::method5_earClipping() {
    const std::vector<Vector2> flat = pointsIn2D();
    const std::optional<std::vector<int>> triangles = EarClippingTechnique3::TriangulateSimple(&flat);
    // On failure represent is not reached, so the mesh shown before stays in place.
    if (!triangles) {
        Engine::Log::Info("err: t null");
        return;
    }
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(points);
    mesh->SetNormals(std::vector<Vector3>(points.size(), Vector3::up));
    mesh->SetTriangles(*triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    represent(mesh);
    Engine::Log::Info("TRIANGLUTED!");
}

void SimpleMeshGenerator::method5_earClippingO2() { represent(EarClippingTechnique2::GenerateMesh(points)); }

// Walks the index triples i < j < k in rising order and keeps the first n that pass the plane
// test, n being the number of points. With six points these start (0,1,2), (0,1,3), (0,1,4),
// (0,1,5), (0,2,3). Unused slots stay 0,0,0, a triangle without area.
void SimpleMeshGenerator::method2_functionPoint() {
    const int n = static_cast<int>(points.size());
    std::vector<int> indices(static_cast<std::size_t>(3 * n), 0);
    int stored = 0;
    for (int i = 0; i < n && stored < n; ++i)
        for (int j = i + 1; j < n && stored < n; ++j)
            for (int k = j + 1; k < n && stored < n; ++k)
                if (ArePointsOnSamePlane(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(j)],
                                         points[static_cast<std::size_t>(k)])) {
                    indices[static_cast<std::size_t>(3 * stored)] = i;
                    indices[static_cast<std::size_t>(3 * stored + 1)] = j;
                    indices[static_cast<std::size_t>(3 * stored + 2)] = k;
                    ++stored;
                }
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(points);
    mesh->SetNormals(std::vector<Vector3>(points.size(), Vector3::up));
    mesh->SetTriangles(std::move(indices));
    represent(mesh);
}

// Slides a window of three along the points rather than fanning from point 0: five points give
// (0,1,2), (1,2,3), (2,3,4).
void SimpleMeshGenerator::method3_furtherEdges() {
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(points);
    std::vector<int> triangles;
    for (int i = 0; i + 2 < static_cast<int>(points.size()); ++i) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    represent(mesh);
}

// Builds the same fan as method1_default, but each triangle owns its three vertices, so neighbours
// do not share normals and shading stays flat. Five points give three triangles with nine
// vertices.
void SimpleMeshGenerator::method4_furtherEdges() {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (std::size_t j = 2; j < points.size(); ++j) {
        const Vector3 normal = UnitOrZero(Vector3::Cross(points[j - 1] - points[0], points[j] - points[0]));
        const int t = static_cast<int>(j) - 2;
        for (const Vector3& p : {points[0], points[j - 1], points[j]}) {
            vertices.push_back(p);
            normals.push_back(normal);
        }
        triangles.insert(triangles.end(), {3 * t, 3 * t + 1, 3 * t + 2});
    }
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    represent(mesh);
}

void SimpleMeshGenerator::method5_earClippingOld() {
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(points);
    // The vertices must be set before this call, because TriangulatePolygon removes entries from
    // points as it clips.
    mesh->SetTriangles(TriangulatePolygon());
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    represent(mesh);
}

// Clips one ear at a time until n - 2 triangles are stored or no ear is found; in the second case
// the remaining indices stay 0. A full run leaves just two entries in points, so they must be
// collected again before another build.
std::vector<int> SimpleMeshGenerator::TriangulatePolygon() {
    const int n = static_cast<int>(points.size());
    std::vector<int> indices(static_cast<std::size_t>(std::max(0, 3 * n - 6)), 0);
    // Maps current positions to indices in the full outline and is erased in step with points. If
    // corner 0 of a square goes first, the triangle is (3,0,1) and the map becomes 1,2,3; clipping
    // position 0 again then gives (3,1,2).
    std::vector<int> original;
    for (int i = 0; i < n; ++i) original.push_back(i);
    std::size_t at = 0;
    while (at + 3 <= indices.size()) {
        const int i = FindEarVertex();
        if (i < 0) break;
        const int count = static_cast<int>(points.size());
        indices[at++] = original[static_cast<std::size_t>((i + count - 1) % count)];
        indices[at++] = original[static_cast<std::size_t>(i)];
        indices[at++] = original[static_cast<std::size_t>((i + 1) % count)];
        RemoveVertex(i);
        original.erase(original.begin() + i);
    }
    return indices;
}

int SimpleMeshGenerator::FindEarVertex() const {
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (IsConvex(i) && IsEar(i)) return i;
    return -1;
}

bool SimpleMeshGenerator::IsConvex(int i) const {
    const int n = static_cast<int>(points.size());
    if (n < 3) return false;
    const Vector3 &a = points[static_cast<std::size_t>((i + n - 1) % n)], &b = points[static_cast<std::size_t>(i)],
                  &c = points[static_cast<std::size_t>((i + 1) % n)];
    // Negative means a convex corner when the outline runs counterclockwise with x to the right
    // and z up. For (0,0), (1,0), (1,1) the middle corner gives -1 * 1 - 0 * 0 = -1. A straight
    // corner gives 0 and does not count.
    return (a.x - b.x) * (c.z - b.z) - (a.z - b.z) * (c.x - b.x) < 0;
}

bool SimpleMeshGenerator::IsEar(int i) const {
    const int n = static_cast<int>(points.size());
    const int prev = (i + n - 1) % n, next = (i + 1) % n;
    // Moves z into y because IsPointInsideTriangle reads x and y only.
    const auto xz = [](const Vector3& p) { return Vector3(p.x, p.z, 0); };
    for (int p = 0; p < n; ++p) {
        // The triangle's own corners would count as inside, so they are skipped. With three points
        // left nothing remains to test and the corner is an ear.
        if (p == prev || p == i || p == next) continue;
        if (IsPointInsideTriangle(xz(points[static_cast<std::size_t>(p)]), xz(points[static_cast<std::size_t>(prev)]),
                                  xz(points[static_cast<std::size_t>(i)]), xz(points[static_cast<std::size_t>(next)])))
            return false;
    }
    return true;
}

bool SimpleMeshGenerator::IsPointInsideTriangle(const Vector3& p, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const float d = (p3.x - p2.x) * (p1.y - p3.y) + (p2.y - p3.y) * (p1.x - p3.x);
    if (std::abs(d) < 1.1210388e-44f) return false;
    const float w1 = ((p3.x - p2.x) * (p.y - p3.y) + (p2.y - p3.y) * (p.x - p3.x)) / d;
    const float w2 = ((p1.x - p3.x) * (p.y - p3.y) + (p3.y - p1.y) * (p.x - p3.x)) / d;
    return w1 >= 0 && w2 >= 0 && 1 - w1 - w2 >= 0;
}

void SimpleMeshGenerator::RemoveVertex(int i) { points.erase(points.begin() + i); }

void SimpleMeshGenerator::represent(const std::shared_ptr<Engine::Mesh>& mesh) {
    // At most ten loads are tried, since realtime rebuilds come through here repeatedly. Without a
    // material the mesh is still assigned.
    if (!genMat && matFetchTries <= 9) {
        ++matFetchTries;
        genMat = Engine::MaterialResource::Load(kMaterialResource);
    }
    QVK_Extensions::getSetComponent<Engine::MeshRenderer>(gameObject())->SetSharedMaterial(genMat);
    QVK_Extensions::getSetComponent<Engine::MeshFilter>(gameObject())->SetSharedMesh(mesh);
}

// Compares the three points' offsets along their common normal. Points on one line give a zero
// normal, so all offsets are 0 and they pass.
bool SimpleMeshGenerator::ArePointsOnSamePlane(const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const Vector3 normal = UnitOrZero(Vector3::Cross(p2 - p1, p3 - p1));
    return std::abs(Vector3::Dot(normal, p1) - Vector3::Dot(normal, p2)) < 1e-5f &&
           std::abs(Vector3::Dot(normal, p2) - Vector3::Dot(normal, p3)) < 1e-5f;
}

float SimpleMeshGenerator::TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Ignores height: (0,0), (4,0), (0,3) in x and z give 12 * 0.5 = 6.
    return std::abs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) * 0.5f;
}

void SimpleMeshGenerator::OnDrawGizmos() { GizmoTick(Engine::Time::unscaledDeltaTime()); }

// Each change restarts the wait, so a corner being dragged does not trigger a rebuild on every
// pass. With refreshTimeSeconds 1 and passes of 0.4 seconds, a change brings timeG to 0.4, then
// 0.8, and the rebuild comes at 1.2.
void SimpleMeshGenerator::GizmoTick(float realDeltaTime) {
    if (finalized || !updateMeshRealtime) return;
    if (changeState()) {
        changeStateBool = true;
        timeG = 0;
    }
    timeG += realDeltaTime;
    if (changeStateBool && timeG >= refreshTimeSeconds) {
        changeStateBool = false;
        timeG = 0;
        proceedGenerateMesh();
    }
}

bool SimpleMeshGenerator::changeState() {
    Engine::Transform* t = transform();
    // oldCount starts at 0, so the first pass over an object with children reports a change and
    // leads to a first build.
    if (t->childCount() != oldCount) {
        oldCount = t->childCount();
        return true;
    }
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->hasChanged()) {
            // Clears the flags of all children at once, so several moved corners count as one
            // change. If they stayed set, every pass would restart the wait.
            changeAll();
            return true;
        }
    return false;
}

void SimpleMeshGenerator::changeAll() {
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->SetHasChanged(false);
}

void SimpleMeshGenerator::DeclareMessages(Engine::MessageTable& m) {
    m.Add("generateMesh", &SimpleMeshGenerator::generateMesh);
    m.Add("generateMeshEarClipping", &SimpleMeshGenerator::generateMeshEarClipping);
    m.Add("generateMeshWithCenterConnect", &SimpleMeshGenerator::generateMeshWithCenterConnect);
    m.Add("proceedGenerateMesh", &SimpleMeshGenerator::proceedGenerateMesh);
    m.Add("Centeralize", &SimpleMeshGenerator::Centeralize);
    m.Add("reverseOrder", &SimpleMeshGenerator::reverseOrder);
    m.Add("finalizeMesh", &SimpleMeshGenerator::finalizeMesh);
    m.Add("finalTouch", &SimpleMeshGenerator::finalTouch);
    m.Add("drawHandles", &SimpleMeshGenerator::drawHandles);
    m.Add("method5_earClippingO2", &SimpleMeshGenerator::method5_earClippingO2);
    m.Add("method3_furtherEdges", &SimpleMeshGenerator::method3_furtherEdges);
    m.Add("method4_furtherEdges", &SimpleMeshGenerator::method4_furtherEdges);
    m.Add("method5_earClippingOld", &SimpleMeshGenerator::method5_earClippingOld);
}

void SimpleMeshGenerator::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("updateMeshRealtime", &SimpleMeshGenerator::updateMeshRealtime);
    t.Field("autoSortClockwise", &SimpleMeshGenerator::autoSortClockwise);
    t.Field("addExtraVertInCenter", &SimpleMeshGenerator::addExtraVertInCenter);
    t.Field("refreshTimeSeconds", &SimpleMeshGenerator::refreshTimeSeconds);
    t.Field("DuplicateThreshold", &SimpleMeshGenerator::DuplicateThreshold);
    t.Field("points", &SimpleMeshGenerator::points);
    t.Field("readOnlyPointsCount", &SimpleMeshGenerator::readOnlyPointsCount);
    t.Field("readOnlyUniquePointsCount", &SimpleMeshGenerator::readOnlyUniquePointsCount);
    // The two counts are results written by setPoints and filterPoints steps, so they are shown
    // but not offered for editing; the strings repeat the field names above.
    t.ShowOnly("readOnlyPointsCount");
    t.ShowOnly("readOnlyUniquePointsCount");
}

}  // namespace Game::Tools

using Game::Tools::SimpleMeshGenerator;
ENGINE_INSPECTOR(SimpleMeshGenerator)
