/*
 * Checks and stores the surface values of a material and works out how two touching surfaces
 * blend. A setter either rejects its input through Refuse, leaving value and version alone, or
 * stores it and raises version_, which is how polling colliders learn of the change. Combine holds
 * no state and depends only on its arguments.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool Refuse(const std::string& name, const char* what, float value) {
    Log::Error("PhysicMaterial \"{}\": {} {} refused (must be finite and in range)", name, what, value);
    return false;
}

}  // namespace

void PhysicMaterial::SetDynamicFriction(float value) {
    // The isfinite test must stay beside the range test: NaN compares false with everything, so
    // value < 0.0f alone would let it through.
    if (!std::isfinite(value) || value < 0.0f) {
        Refuse(name_, "dynamicFriction", value);
        return;
    }
    dynamicFriction_ = value;
    ++version_;
}

void PhysicMaterial::SetStaticFriction(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Refuse(name_, "staticFriction", value);
        return;
    }
    staticFriction_ = value;
    ++version_;
}

void PhysicMaterial::SetBounciness(float value) {
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f) {
        Refuse(name_, "bounciness", value);
        return;
    }
    bounciness_ = value;
    ++version_;
}

const PhysicMaterial& PhysicMaterial::Default() {
    static const PhysicMaterial material("Default");
    return material;
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // Rank: Average < Minimum < Multiply < Maximum.
    auto rank = [](PhysicMaterialCombine m) {
        switch (m) {
            case PhysicMaterialCombine::Average: return 0;
            case PhysicMaterialCombine::Minimum: return 1;
            case PhysicMaterialCombine::Multiply: return 2;
            case PhysicMaterialCombine::Maximum: return 3;
        }
        return 0;
    };
    // Equal ranks mean equal modes, so swapping the sides gives the same result. For example 0.6
    // with Average against 0.2 with Minimum ranks 0 against 1, so Minimum applies and gives 0.2.
    const PhysicMaterialCombine mode = rank(modeA) >= rank(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average: return 0.5f * (a + b);
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return 0.5f * (a + b);
}

}  // namespace Engine
