#pragma once
// NavMeshObstacle: a box or capsule that carves a hole in the navigation mesh while it is live and carving
// is on, so paths go around it. With carveOnlyStationary it carves only after it has stood still for
// carvingTimeToStationary seconds and stops carving once it moves more than carvingMoveThreshold; without
// it the hole follows the obstacle whenever it has moved more than that threshold. The hole is the shape
// grown by the agent radius, down to one agent height below it. A box turns with its transform's heading
// only; one obstacle carves at most 8 tile layers (some 40 m across with the default tiles). Obstacles
// that do not carve are kept for authored data and change no path.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshWorld.h"

namespace Engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle final : public Behaviour {
    ENGINE_COMPONENT(NavMeshObstacle)
public:
    NavMeshObstacle();
    NavMeshObstacle(const NavMeshObstacle& other);
    ~NavMeshObstacle() override;

    NavMeshObstacleShape shape() const { return shape_; }
    void SetShape(NavMeshObstacleShape shape) { shape_ = shape; }
    // Local to the transform.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    // Box only.
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size) { size_ = size; }
    // Capsule only.
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }

    bool carving() const { return carving_; }
    void SetCarving(bool carving) { carving_ = carving; }
    bool carveOnlyStationary() const { return carveOnlyStationary_; }
    void SetCarveOnlyStationary(bool only) { carveOnlyStationary_ = only; }
    float carvingMoveThreshold() const { return carvingMoveThreshold_; }
    void SetCarvingMoveThreshold(float metres) { carvingMoveThreshold_ = metres; }
    float carvingTimeToStationary() const { return carvingTimeToStationary_; }
    void SetCarvingTimeToStationary(float seconds) { carvingTimeToStationary_ = seconds; }

    // Whether a hole is in the mesh for it now (after the last navigation update).
    bool isCarving() const { return carvedId_ != 0; }
    // Its movement over the last navigation update.
    Vector3 velocity() const { return velocity_; }

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    friend class NavigationSystem;
    void Step(NavMeshWorld& world, float dt);
    void Uncarve(NavMeshWorld& world);
    NavObstacleShape WorldShape() const;

    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Capsule;
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool carving_ = false;
    bool carveOnlyStationary_ = true;
    float carvingMoveThreshold_ = 0.1f;
    float carvingTimeToStationary_ = 0.5f;

    NavMeshWorld::ObstacleId carvedId_ = 0;
    Vector3 anchor_;          // where it was when it last started standing still / was last carved
    float anchorYaw_ = 0.0f;
    NavObstacleShape carvedShape_;
    float stillTime_ = 0.0f;
    bool hasAnchor_ = false;
    Vector3 lastPosition_;
    Vector3 velocity_;
};

using NavObstacle = NavMeshObstacle;

}  // namespace Engine
