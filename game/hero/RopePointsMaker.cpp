#include "game/hero/RopePointsMaker.h"

#include <algorithm>
#include <cmath>

namespace RopeNamespace {

const std::vector<Engine::Vector3>& RopePointsMaker::CreateCurve(float d) {
    const float a = std::tan(maxR / maxL);
    const float length = std::min(d, maxL);
    // A step that is not positive would never reach the end: then the rope is only its two ends.
    const int n = dz > 0.0f && length > 0.0f ? static_cast<int>(length / dz) : 0;
    clear();
    curR = curPhi = curZ = 0.0f;
    emplace_back(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < n; ++i) {
        curZ += dz;
        curPhi += phiSpeed;
        curR = curR < 0.0f ? 0.0f : a * (length - curZ);
        emplace_back(curR, curPhi, curZ);
    }
    emplace_back(0.0f, 0.0f, d);
    points.clear();
    points.reserve(size());
    for (const CPoint& p : *this) points.push_back(p.ToVector3());
    return points;
}

std::vector<Engine::Vector3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<Engine::Vector3> out;
    out.reserve(size());
    for (const CPoint& p : *this) out.push_back(p.decreaseR(progress).ToVector3());
    return out;
}

}  // namespace RopeNamespace
