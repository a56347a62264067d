#pragma once
// Cloth: makes the mesh on its object (the MeshFilter's, given its own copy) a sheet of particles that hangs, swings
// and blows about: a cape, a flag, an awning. Each vertex is a particle; each mesh edge keeps its length (stretching
// stiffness) and each pair of triangles sharing an edge resists folding (bending stiffness). Pinned vertices follow
// a bone; the others fall under gravity and the wind, lose speed to damping, and are kept out of the sphere and
// capsule colliders listed on the cloth (its owner's body, typically).
//
// The cloth runs every frame after LateUpdate (so it follows bones the animators and game code placed), in steps of
// its own (solverFrequency a second), on scaled time. Switched off (enabled false, or its object inactive) it does
// no work at all; switched on again it starts from its mesh's shape where the object and its pins are now, which is
// how a cape is carried over a teleport without a streak across the map.
//
// Bad input is refused with a logged error: a mesh with no vertices (the cloth then does nothing), non-finite
// settings, a pin on a vertex that does not exist.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class CapsuleCollider;
class Mesh;
class SphereCollider;
class Transform;

class Cloth final : public Component {
    ENGINE_COMPONENT(Cloth)
public:
    Cloth() = default;
    // The copy takes the settings, pins and colliders; it starts its own simulation when it first runs.
    Cloth(const Cloth& other);
    ~Cloth() override;

    bool enabled() const { return componentEnabled(); }
    void SetEnabled(bool enabled) { SetComponentEnabled(enabled); }

    // Share of its speed a particle loses in a second (0 .. 1).
    float damping() const { return damping_; }
    void SetDamping(float damping);
    // How firmly edges keep their length and the sheet resists folding (0 .. 1).
    float stretchingStiffness() const { return stretchingStiffness_; }
    void SetStretchingStiffness(float stiffness);
    float bendingStiffness() const { return bendingStiffness_; }
    void SetBendingStiffness(float stiffness);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // Wind: a steady acceleration (m/s^2, world) on every free particle, and gusts of up to randomAcceleration.
    Vector3 externalAcceleration() const { return externalAcceleration_; }
    void SetExternalAcceleration(const Vector3& acceleration);
    Vector3 randomAcceleration() const { return randomAcceleration_; }
    void SetRandomAcceleration(const Vector3& acceleration);
    // Steps a second (30 .. 480).
    float solverFrequency() const { return solverFrequency_; }
    void SetSolverFrequency(float frequency);
    // How far particles keep from the colliders' surfaces (m).
    float thickness() const { return thickness_; }
    void SetThickness(float thickness);

    // The colliders the cloth is kept out of.
    const std::vector<Ref<CapsuleCollider>>& capsuleColliders() const { return capsules_; }
    void SetCapsuleColliders(std::vector<Ref<CapsuleCollider>> colliders) { capsules_ = std::move(colliders); }
    const std::vector<Ref<SphereCollider>>& sphereColliders() const { return spheres_; }
    void SetSphereColliders(std::vector<Ref<SphereCollider>> colliders) { spheres_ = std::move(colliders); }

    // Pins a vertex to a bone (the cloth's own object when null): it keeps where it is on the mesh relative to
    // that bone, as the bone stands when the cloth starts. Returns false (logged) for a vertex the mesh lacks.
    bool Pin(int vertex, Transform* bone = nullptr);
    void Unpin(int vertex);
    bool IsPinned(int vertex) const;

    // Puts every particle back on the mesh's shape where the object and the pins are now, at rest.
    void ClearTransformMotion();

    // Where the particles are (world), one per mesh vertex; empty until the cloth first runs.
    const std::vector<Vector3>& particles() const { return position_; }
    // Whether the cloth has a mesh to work on (false after it refused one).
    bool simulating() const { return ready_; }

    // A grid of columns x rows vertices in the object's X-Y plane hanging down from the origin: row 0 at y = 0
    // (the top edge, where a cape is pinned), the last row at y = -height; vertex index = row * columns + column.
    // Its front faces -Z.
    static std::shared_ptr<Mesh> Grid(int columns, int rows, float width, float height);

    // One frame of cloth work (called by the cloth system for every cloth switched on).
    void Simulate(float dt);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;

private:
    struct PinRecord {
        int vertex = -1;
        Ref<Transform> bone;     // null: the cloth's own object
        bool ownObject = true;
        Vector3 local;           // where the vertex sits in the bone's space (taken when the cloth starts)
    };
    struct Link {
        int a, b;
        float rest;
        bool bend;
    };
    // A collider as the cloth sees it: the points within radius of centre +- axis * half.
    struct Solid {
        Vector3 centre, axis;
        float half, radius;
    };

    bool Start();
    void Reset();
    Vector3 PinTarget(const PinRecord& pin) const;
    void Substep(float h, float along);
    void PlaceColliders();
    void Collide(std::size_t i);
    void WriteMesh();

    float damping_ = 0.8f;
    float stretchingStiffness_ = 1.0f;
    float bendingStiffness_ = 0.5f;
    bool useGravity_ = true;
    Vector3 externalAcceleration_;
    Vector3 randomAcceleration_;
    float solverFrequency_ = 120.0f;
    float thickness_ = 0.02f;
    std::vector<Ref<CapsuleCollider>> capsules_;
    std::vector<Ref<SphereCollider>> spheres_;
    std::vector<PinRecord> pins_;

    // Simulation (not copied).
    bool ready_ = false;
    bool refused_ = false;
    std::shared_ptr<Mesh> mesh_;
    std::vector<Vector3> rest_;       // mesh vertices (local)
    std::vector<Vector3> position_;   // world
    std::vector<Vector3> previous_;
    std::vector<float> inverseMass_;  // 0 for pinned
    std::vector<Vector3> pinFrom_, pinTo_;  // pinned targets at the last and this frame
    std::vector<Link> links_;
    std::vector<Solid> solids_;
    std::vector<Vector3> localScratch_;
    float carried_ = 0.0f;           // time not yet stepped
    Rng gusts_{7};
};

}  // namespace Engine
