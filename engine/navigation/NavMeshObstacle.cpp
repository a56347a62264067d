/*
 * Steps an obstacle through the navigation update: it takes the world shape, measures velocity,
 * then adds, moves or removes one hole in the NavMeshWorld. carvedId_ is the handle to that hole,
 * and 0 means there is none. The anchor fields remember the pose that later movement is measured
 * against.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavigationSystem.h"

#include <cmath>

namespace Engine {

namespace {
// A turn of less than this (degrees) does not move a carved box.
constexpr float kYawThreshold = 1.0f;

// Leaves out centre and yaw, which Step judges by thresholds instead; a change of size has no
// tolerance of its own here.
bool SameSize(const NavObstacleShape& a, const NavObstacleShape& b) {
    return a.kind == b.kind && a.size.Equals(b.size) && a.radius == b.radius && a.height == b.height;
}
}  // namespace

NavMeshObstacle::NavMeshObstacle() = default;

// Copies the settings only. The hole's id and the anchor start fresh, otherwise destroying the
// copy would remove the original's hole.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Behaviour(other),
      shape_(other.shape_),
      center_(other.center_),
      size_(other.size_),
      radius_(other.radius_),
      height_(other.height_),
      carving_(other.carving_),
      carveOnlyStationary_(other.carveOnlyStationary_),
      carvingMoveThreshold_(other.carvingMoveThreshold_),
      carvingTimeToStationary_(other.carvingTimeToStationary_) {}

NavMeshObstacle::~NavMeshObstacle() {
    if (carvedId_)
        if (NavigationSystem* s = NavigationSystem::Find()) s->world().RemoveObstacle(carvedId_);
}

void NavMeshObstacle::OnEngineEnable() {
    hasAnchor_ = false;
    stillTime_ = 0.0f;
    // Gives the first Step a starting point, so it does not report a jump from the origin as
    // velocity.
    lastPosition_ = transform()->TransformPoint(center_);
    velocity_ = Vector3::zero;
    NavigationSystem::Get().AddObstacle(this);
}

void NavMeshObstacle::OnEngineDisable() {
    if (NavigationSystem* s = NavigationSystem::Find()) s->RemoveObstacle(this);
    // Cleared after the system has dropped the obstacle, because this id is the only handle to the
    // hole.
    carvedId_ = 0;
    velocity_ = Vector3::zero;
}

NavObstacleShape NavMeshObstacle::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    NavObstacleShape s;
    s.center = t->TransformPoint(center_);
    s.yawDegrees = t->rotation().eulerAngles().y;
    if (shape_ == NavMeshObstacleShape::Box) {
        s.kind = NavObstacleShape::Kind::Box;
        s.size = {std::abs(size_.x * scale.x), std::abs(size_.y * scale.y), std::abs(size_.z * scale.z)};
    } else {
        s.kind = NavObstacleShape::Kind::Capsule;
        // The larger horizontal scale wins: radius 0.5 under scale (2, 1, 3) becomes 1.5.
        s.radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.z));
        s.height = std::abs(height_ * scale.y);
    }
    return s;
}

void NavMeshObstacle::Uncarve(NavMeshWorld& world) {
    if (carvedId_) world.RemoveObstacle(carvedId_);
    carvedId_ = 0;
}

void NavMeshObstacle::Step(NavMeshWorld& world, float dt) {
    const NavObstacleShape s = WorldShape();
    velocity_ = dt > 0.0f ? (s.center - lastPosition_) / dt : Vector3::zero;
    lastPosition_ = s.center;
    if (!carving_) {
        Uncarve(world);
        hasAnchor_ = false;
        return;
    }
    // Measured from the anchor, not from the last step, so slow creeping adds up: at 0.03 per step
    // the default 0.1 threshold is passed on the fourth step.
    const bool moved = hasAnchor_ && (Vector3::Distance(s.center, anchor_) > carvingMoveThreshold_ ||
                                      std::abs(Mathf::DeltaAngle(s.yawDegrees, anchorYaw_)) > kYawThreshold ||
                                      !SameSize(s, carvedShape_));
    if (carveOnlyStationary_) {
        if (!hasAnchor_ || moved) {
            // Started moving (or just appeared): no hole until it has stood still long enough.
            Uncarve(world);
            anchor_ = s.center;
            anchorYaw_ = s.yawDegrees;
            carvedShape_ = s;
            hasAnchor_ = true;
            stillTime_ = 0.0f;
            return;
        }
        // With the default 0.5 s and steps of 0.25 s, the first step sets the anchor and the third
        // one carves.
        stillTime_ += dt;
        if (!carvedId_ && stillTime_ >= carvingTimeToStationary_) {
            carvedId_ = world.AddObstacle(s);
            carvedShape_ = s;
        }
        return;
    }
    if (!carvedId_) {
        carvedId_ = world.AddObstacle(s);
    } else if (moved) {
        world.MoveObstacle(carvedId_, s);
    } else {
        // The anchor stays where it was, so small moves keep counting towards the threshold.
        return;
    }
    anchor_ = s.center;
    anchorYaw_ = s.yawDegrees;
    carvedShape_ = s;
    hasAnchor_ = true;
}

}  // namespace Engine
