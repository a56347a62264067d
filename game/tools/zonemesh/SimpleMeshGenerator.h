#pragma once
// The zone mesh generator: its object's children mark the corners of a zone outline in order; it builds a flat
// mesh in the object's local x-z plane, shown with the shared zone material. While the corners are edited it
// rebuilds once they have been left alone for refreshTimeSeconds (checked on each gizmo pass); finalizing leaves
// a plain mesh object.
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Inspector.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Game::Tools {

class SimpleMeshGenerator : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(SimpleMeshGenerator)
public:
    static constexpr const char* kMaterialResource = "MeshGen/meshGenMat";

    bool updateMeshRealtime = false;
    int oldCount = 0;
    bool autoSortClockwise = false;
    bool addExtraVertInCenter = false;
    std::shared_ptr<Engine::Material> genMat;
    std::chrono::system_clock::time_point oldTime, currentTime;
    float refreshTimeSeconds = 1;
    bool changeStateBool = false;
    float timeG = 0;
    bool finalized = false;
    std::vector<Engine::Vector3> points;
    int readOnlyPointsCount = 0;
    int readOnlyUniquePointsCount = 0;
    float DuplicateThreshold = 0.5f;
    std::vector<Engine::Vector3> uniquePoints;
    float minDist = 0;
    int matFetchTries = 0;

    // Point collection.
    void setPoints_default();
    void setPoints2();
    Engine::Vector3 getCenter() const;
    // Around getCenter, largest angle first. With a centre point (addExtraVertInCenter) the centre stays first
    // and the closing point last, as the fan needs them.
    void sortPointsClockwise();
    void sortPointsCounterClockwise();
    void filterPoints();
    std::vector<Engine::Vector2> pointsIn2D() const;

    // Commands (each needs 3 or more children).
    void generateMesh();
    void generateMeshEarClipping();
    void generateMeshWithCenterConnect();
    void proceedGenerateMesh();
    void Centeralize();
    void reverseOrder();
    void finalizeMesh();
    void finalTouch() {}
    void drawHandles() {}
    Engine::Routine pr_routine();

    // Mesh builders on the current points.
    void method1_default();
    void method5_earClipping();
    void method5_earClippingO2();
    void method2_functionPoint();
    void method3_furtherEdges();
    void method4_furtherEdges();
    void method5_earClippingOld();
    void represent(const std::shared_ptr<Engine::Mesh>& mesh);

    static bool ArePointsOnSamePlane(const Engine::Vector3& p1, const Engine::Vector3& p2, const Engine::Vector3& p3);
    static float CustomCrossV2(const Engine::Vector2& a, const Engine::Vector2& b) { return a.x * b.y - a.y * b.x; }
    static float TriangleArea(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c);

    // The periodic rebuild, run from the gizmo pass with the real frame time.
    void OnDrawGizmos() override;
    void GizmoTick(float realDeltaTime);
    bool changeState();
    void changeAll();

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);

private:
    bool HasOutline() const;
    std::vector<int> TriangulatePolygon();
    int FindEarVertex() const;
    bool IsConvex(int i) const;
    bool IsEar(int i) const;
    static bool IsPointInsideTriangle(const Engine::Vector3& p, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                      const Engine::Vector3& p3);
    void RemoveVertex(int i);
};

}  // namespace Game::Tools
