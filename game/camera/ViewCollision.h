#pragma once
// The camera collision's algorithms: how far the camera may stand behind the look-at point along its view
// direction. Each casts from the target point back along the view, takes the nearest collider that blocks
// (classed Collision), fades every transparent one it meets, and keeps at least "MinDistance".
//   Simple:      one ray, length distance + "RaycastTolerance"; result = hit − tolerance.
//   Spherical:   a sphere cast of "SphereCastRadius" (a ray when the sphere starts inside a blocker);
//                result = hit − "SphereCastTolerance".
//   Volumetric:  a cone of "ConeSegments" rays from "ConeRadius".x around the target to "ConeRadius".y
//                around the camera end; result = hit − "RaycastTolerance" − 0.5.
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Collider;
}

namespace Game::Character {

namespace Config {
class Config;
}

class ViewCollision {
public:
    enum class CollisionClass { Collision = 0, Trigger = 1, Ignore = 2, IgnoreTransparent = 3 };

    explicit ViewCollision(Engine::Ref<Config::Config> config) : config(std::move(config)) {}
    virtual ~ViewCollision() = default;
    // The collision distance for target point T, view direction D and the mode's distance.
    virtual float Process(const Engine::Vector3& target, const Engine::Vector3& dir, float distance) = 0;

    // First match: a trigger; an IgnoreCollision working for the current camera mode; the ignore tag; a
    // TransparentCollision; the transparent tag; else Collision.
    static CollisionClass GetCollisionClass(const Engine::Collider& collider, std::string_view ignoreTag,
                                            std::string_view transparentTag);
    // Reports the collider's object to the transparency manager for this frame.
    static void UpdateTransparency(const Engine::Collider& collider);

protected:
    // The common end: nearest blocking hit → (its distance − margin), transparent hits reported, at least
    // "MinDistance", at most the distance. hits must be sorted.
    float Resolve(std::span<const Engine::RaycastHit> hits, float margin, float distance) const;

    Engine::Ref<Config::Config> config;
};

class SimpleCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(const Engine::Vector3& target, const Engine::Vector3& dir, float distance) override;

private:
    Engine::Ray ray;
    std::array<Engine::RaycastHit, 16> hits;
};

class SphericalCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(const Engine::Vector3& target, const Engine::Vector3& dir, float distance) override;

private:
    Engine::Ray ray;
    std::array<Engine::RaycastHit, 16> hits;
    std::array<Engine::Collider*, 16> overlaps{};
};

class VolumetricCollision final : public ViewCollision {
public:
    static constexpr float offset = -0.5f;
    static constexpr int maxRays = 10;

    explicit VolumetricCollision(Engine::Ref<Config::Config> config);
    float Process(const Engine::Vector3& target, const Engine::Vector3& dir, float distance) override;
    // The rays built by the last Process (the first "ConeSegments" of the ten).
    std::span<const Engine::Ray> builtRays() const { return {rays.data(), static_cast<std::size_t>(built)}; }

private:
    std::vector<Engine::RaycastHit> hits;
    std::array<Engine::Ray, maxRays> rays;
    std::array<Engine::RaycastHit, maxRays> currentHits;
    int built = 0;
};

}  // namespace Game::Character
