#pragma once
// Surface of a collider: friction and bounciness and how they combine with the other surface.
// Materials are shared between colliders (std::shared_ptr); a change reaches every collider using it at the
// next physics step.
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class PhysicMaterial {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : name_(std::move(name)) {}
    static std::shared_ptr<PhysicMaterial> Create(std::string name = {}) {
        return std::make_shared<PhysicMaterial>(std::move(name));
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    float dynamicFriction() const { return dynamicFriction_; }
    float staticFriction() const { return staticFriction_; }
    float bounciness() const { return bounciness_; }
    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }

    // Values outside the valid range (negative friction, bounciness outside 0..1, NaN) are refused with a
    // logged error and the old value stays.
    void SetDynamicFriction(float value);
    void SetStaticFriction(float value);
    void SetBounciness(float value);
    void SetFrictionCombine(PhysicMaterialCombine mode) { frictionCombine_ = mode; ++version_; }
    void SetBounceCombine(PhysicMaterialCombine mode) { bounceCombine_ = mode; ++version_; }

    // Bumped on every change; colliders poll it.
    std::uint32_t version() const { return version_; }

    // The surface colliders without a material use.
    static const PhysicMaterial& Default();

    // Combined value of two sides under their modes (the higher-ranked mode of the two applies).
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

private:
    std::string name_;
    float dynamicFriction_ = 0.6f;
    float staticFriction_ = 0.6f;
    float bounciness_ = 0.0f;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
    std::uint32_t version_ = 0;
};

// The spelling scene data uses for the same thing.
using PhysicsMaterial = PhysicMaterial;

}  // namespace Engine
