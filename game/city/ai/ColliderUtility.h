#pragma once
// Which horizontal directions around a point colliders block. Each collider blocks an angular sector (from its
// left side up to its right side, seen from the point); the sectors of several colliders merge into a union
// whose complement is the free sectors. Angles are headings: degrees in the world XZ plane from +X toward +Z,
// −180 to 180. A sector whose left side is not below its right side wraps through ±180.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
class Component;
}  // namespace Engine

namespace Vorbek::AI {

class ColliderUtility {
public:
    struct SideInfo {
        Engine::Ref<Engine::Collider> BaseCollider;
        Engine::Vector3 Vertex;  // height 0
        float AngleNorm = 0.0f;  // heading from the observing point to Vertex
    };
    using Side = std::shared_ptr<const SideInfo>;

    // Sides are shared between sectors and never change; the operations swap a sector's side references.
    struct BorderInfo {
        Side Left;
        Side Right;
        // Strictly inside (the sides are not); ±180 counts as 0.
        bool SectorContains(float angle) const;
    };
    using Border = std::shared_ptr<BorderInfo>;
    using Borders = std::vector<Border>;

    // The merge and subtraction of sectors (stateless).
    class BorderInfoMeneger {
    public:
        static BorderInfoMeneger& Instance();
        // Rebuilds the list as the union of its sectors, in insertion order.
        void SortBorderInfos(Borders& borders) const;
        void AddBorderInfo(Border added, Borders& borders) const;
        // The pieces of the minuend outside the subtrahend.
        Borders Subtract(const Border& minuend, const Border& subtrahend) const;
        bool SectorContains(float left, float right, float angle) const;
    };

    // Heading of a direction (its height ignored); 0 for a zero direction.
    static float Heading(const Engine::Vector3& direction);
    static Border GetBorderInfo(Engine::Collider& collider, const Engine::Vector3& point);
    static Borders GetBorderInfo(const std::vector<Engine::Collider*>& colliders, const Engine::Vector3& point);
    // The free sectors left by the blocked ones; none when nothing is blocked.
    static Borders Inverse(const Borders& blocked);
    static bool Contains(const Borders& borders, float angle);
    // The largest horizontal half-diagonal of the world bounds of the solid colliders under the component.
    static float GetMaxColliderRadius(const Engine::Component& component);
};

}  // namespace Vorbek::AI
