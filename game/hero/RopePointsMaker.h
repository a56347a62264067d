#pragma once
// RopePointsMaker: the list of helix points of the flying rope, in the rope object's local space with z toward
// the target. The helix turns by phiSpeed a point, dz apart, over at most maxL metres, its radius shrinking
// linearly from about maxR (for a maxL rope) at the hand to 0 at its end; a longer rope goes on straight to the
// target from there.
#include "game/hero/CPoint.h"

#include "engine/math/Vector3.h"

#include <vector>

namespace RopeNamespace {

class RopePointsMaker : public std::vector<CPoint> {
public:
    float distance = 0.0f;  // not read
    float phiSpeed = 0.0f;
    float maxR = 0.0f;
    float maxL = 0.0f;
    float dz = 0.0f;
    float curR = 0.0f;
    float curPhi = 0.0f;
    float curZ = 0.0f;
    std::vector<Engine::Vector3> points;

    RopePointsMaker() = default;
    RopePointsMaker(float phiSpeed_, float maxR_, float maxL_, float dz_) : phiSpeed(phiSpeed_), maxR(maxR_), maxL(maxL_), dz(dz_) {}

    // The start point, one point every dz over min(distance, maxL), and the end point at the distance.
    const std::vector<Engine::Vector3>& CreateCurve(float distance);
    // The points of the last curve with their radius shrunk by the progress (1: a straight line).
    std::vector<Engine::Vector3> straighteningPoints(float progress) const;
};

}  // namespace RopeNamespace
