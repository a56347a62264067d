#pragma once
// The degrees of freedom behind the humanoid muscles: for each bone, its twist axis and up to three
// rotations (twist and two swings), each with the muscle that drives it and its limits. Axes are in the
// model's space with the figure in its T-pose (+X right, +Y up, +Z forward); a positive angle is the motion
// the muscle's name ends with. Right-side axes are the left ones mirrored.
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Engine::HumanMuscles {

struct Dof {
    int muscle = -1;  // -1: the bone cannot move this way
    Vector3 axis;
    float minDegrees = 0.0f;  // at muscle -1
    float maxDegrees = 0.0f;  // at muscle +1

    // Muscle value of an angle, clamped to -1…1, and back.
    float MuscleOf(float degrees) const;
    float DegreesOf(float muscle) const;
};

struct BoneDofs {
    int bone = -1;
    Vector3 twistAxis;
    std::array<Dof, 3> dofs;  // twist, first swing, second swing
};

// Every bone that has a muscle, in muscle order.
const std::vector<BoneDofs>& Bones();

}  // namespace Engine::HumanMuscles
