#pragma once
// A motion that mixes child motions by one or two float parameters.
#include "engine/animation/Motion.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class BlendTreeType {
    Simple1D = 0,
    SimpleDirectional2D = 1,   // weighted as FreeformDirectional2D
    FreeformDirectional2D = 2,
    FreeformCartesian2D = 3,
    Direct = 4,
};

struct ChildMotion {
    std::shared_ptr<Motion> motion;
    float threshold = 0.0f;         // 1-D position
    Vector2 position;               // 2-D position
    float timeScale = 1.0f;
    std::string directBlendParameter;

    int directParameterIndex = -1;  // resolved when the controller is validated
};

class BlendTree : public Motion {
public:
    BlendTree() : Motion(MotionKind::BlendTree) {}

    // The motion as a blend tree; null when it is none.
    static const BlendTree* Of(const Motion* motion) {
        return motion && motion->motionKind() == MotionKind::BlendTree ? static_cast<const BlendTree*>(motion) : nullptr;
    }
    static BlendTree* Of(Motion* motion) {
        return motion && motion->motionKind() == MotionKind::BlendTree ? static_cast<BlendTree*>(motion) : nullptr;
    }

    BlendTreeType blendType = BlendTreeType::Simple1D;
    std::string blendParameter;
    std::string blendParameterY;
    std::vector<ChildMotion> children;

    void AddChild(std::shared_ptr<Motion> motion, float threshold);
    void AddChild(std::shared_ptr<Motion> motion, Vector2 position);

    // Weights of the direct children for the given parameter values (x, y; Direct reads `direct`,
    // one value per child). `out` has one slot per child; the weights sum to 1 unless all are 0.
    void ComputeWeights(float x, float y, std::span<const float> direct, std::span<float> out) const;

    // Filled when the owning controller is validated.
    int parameterIndex = -1;
    int parameterYIndex = -1;
};

}  // namespace Engine
