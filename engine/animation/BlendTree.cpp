/*
 * Turns the blend parameters into one weight per child motion. ComputeWeights picks a weighting
 * function by blendType, and that function writes into the caller's span, which needs a slot for
 * each child. The 1-D form shares the weight between two neighbouring thresholds. The 2-D forms
 * let every child limit every other, then divide by the total; Direct takes the weights from the
 * caller.
 */
#include "engine/animation/BlendTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

void Weights1D(const std::vector<ChildMotion>& children, float x, std::span<float> out) {
    const std::size_t n = children.size();
    std::fill(out.begin(), out.end(), 0.0f);
    // Has to precede front() and back(), which need at least one child.
    if (n == 0) return;
    // Thresholds are checked to be ascending when the controller is validated.
    if (x <= children.front().threshold) { out[0] = 1.0f; return; }
    if (x >= children.back().threshold) { out[n - 1] = 1.0f; return; }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float a = children[i].threshold, b = children[i + 1].threshold;
        // With thresholds 0, 2, 6 and x = 3 the second pair matches: t = (3 - 2) / 4 = 0.25, so
        // the weights are 0, 0.75, 0.25. Where two children share a threshold the earlier pair
        // matches first with t = 1, giving the first of them the full weight.
        if (x >= a && x <= b) {
            const float span = b - a;
            const float t = span > 0.0f ? (x - a) / span : 0.0f;
            out[i] = 1.0f - t;
            out[i + 1] = t;
            return;
        }
    }
}

// Gradient band interpolation: each child's influence falls off linearly towards every other child.
void WeightsCartesian(const std::vector<ChildMotion>& children, Vector2 p, std::span<float> out) {
    const std::size_t n = children.size();
    float total = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 pi = children[i].position;
        float h = 1.0f;
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            const Vector2 pij = children[j].position - pi;
            const float len2 = Vector2::Dot(pij, pij);
            // Children at the same position do not limit each other, and skipping them avoids a
            // division by zero.
            if (len2 <= 0.0f) continue;
            // The dot product over len2 is how far p has gone from child i towards child j: 0 at
            // i, 1 at j. For children at (0,0) and (1,0) and p = (0.25,0), the first gets 0.75 and
            // the second 0.25. The smallest value over all j wins.
            h = std::min(h, 1.0f - Vector2::Dot(p - pi, pij) / len2);
        }
        h = std::max(h, 0.0f);
        out[i] = h;
        total += h;
    }
    if (total > 0.0f)
        for (std::size_t i = 0; i < n; ++i) out[i] /= total;
}

float SignedAngleRad(Vector2 a, Vector2 b) {
    // Cross product against dot product gives the angle from a to b within -pi to pi, with no need
    // to normalise either vector.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
}

// Gradient bands in polar space: direction matters more than distance, so a walk and a run in the
// same direction blend by speed while neighbouring directions blend by angle.
void WeightsDirectional(const std::vector<ChildMotion>& children, Vector2 p, std::span<float> out) {
    constexpr float kAngleScale = 2.0f;
    const std::size_t n = children.size();
    const float magP = p.magnitude();
    float total = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 pi = children[i].position;
        const float magI = pi.magnitude();
        float h = 1.0f;
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            const Vector2 pj = children[j].position;
            const float magJ = pj.magnitude();
            const float avg = (magI + magJ) * 0.5f;
            if (avg <= 0.0f) continue;
            float angIJ, angIP;
            if (magI > 0.0f && magJ > 0.0f) {
                angIJ = SignedAngleRad(pi, pj);
                angIP = magP > 0.0f ? SignedAngleRad(pi, p) : 0.0f;
            } else if (magI > 0.0f) {  // j is the centre: only the distance counts
                angIJ = magP > 0.0f ? SignedAngleRad(pi, p) : 0.0f;
                angIP = angIJ;
            } else {  // i is the centre
                angIJ = 0.0f;
                angIP = 0.0f;
            }
            // Both vectors hold a speed difference relative to the pair's average speed and a
            // scaled angle, so the projection below works as in the Cartesian case. Walk at (0,1),
            // run at (0,3) and p = (0,2) give vij = (1,0) and vip = (0.5,0), hence 0.5 for walk.
            const Vector2 vij{(magJ - magI) / avg, angIJ * kAngleScale};
            const Vector2 vip{(magP - magI) / avg, angIP * kAngleScale};
            const float len2 = Vector2::Dot(vij, vij);
            if (len2 <= 0.0f) continue;
            h = std::min(h, 1.0f - Vector2::Dot(vip, vij) / len2);
        }
        h = std::max(h, 0.0f);
        out[i] = h;
        total += h;
    }
    if (total > 0.0f)
        for (std::size_t i = 0; i < n; ++i) out[i] /= total;
}

}  // namespace

void BlendTree::AddChild(std::shared_ptr<Motion> motion, float threshold) {
    ChildMotion c;
    c.motion = std::move(motion);
    c.threshold = threshold;
    children.push_back(std::move(c));
}

void BlendTree::AddChild(std::shared_ptr<Motion> motion, Vector2 position) {
    ChildMotion c;
    c.motion = std::move(motion);
    c.position = position;
    children.push_back(std::move(c));
}

void BlendTree::ComputeWeights(float x, float y, std::span<const float> direct, std::span<float> out) const {
    switch (blendType) {
        case BlendTreeType::Simple1D: Weights1D(children, x, out); return;
        case BlendTreeType::FreeformCartesian2D: WeightsCartesian(children, {x, y}, out); return;
        case BlendTreeType::SimpleDirectional2D:
        case BlendTreeType::FreeformDirectional2D: WeightsDirectional(children, {x, y}, out); return;
        case BlendTreeType::Direct: {
            float total = 0.0f;
            for (std::size_t i = 0; i < children.size(); ++i) {
                // A child without a direct value gets 0, and negative values are raised to 0 so
                // they cannot lower the total.
                const float w = i < direct.size() ? std::max(direct[i], 0.0f) : 0.0f;
                out[i] = w;
                total += w;
            }
            // Direct weights are used as given unless they sum above one.
            if (total > 1.0f)
                for (std::size_t i = 0; i < children.size(); ++i) out[i] /= total;
            return;
        }
    }
}

}  // namespace Engine
