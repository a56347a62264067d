#pragma once
// Speed unit factors and the copy of a hierarchy's local placement.
#include "engine/core/Transform.h"

namespace Game::GlobalComponent {

class Utils {
public:
    static constexpr float MsecToKmh = 3.6f;
    static constexpr float KmhToMsec = 0.2777778f;

    // Copies local position, rotation and scale from ethalon to subject, then recursively into subject's
    // children, matched by index when the names agree, else by name; children without a counterpart are skipped.
    static void CopyTransforms(const Engine::Transform* ethalon, Engine::Transform* subject);
};

}  // namespace Game::GlobalComponent
