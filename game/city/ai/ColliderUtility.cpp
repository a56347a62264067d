/*
 * Turns colliders into blocked angular sectors seen from a point, merges overlapping ones, and
 * subtracts them from the circle to get the free ones. GetBorderInfo takes a collider's two
 * outermost corners as sides; its list version also merges, and Inverse and Contains work on such
 * lists. Merging, subtracting and Contains all rest on one strict test, InSector. Sectors are held
 * by shared pointers, and one that is merged or used as a minuend may be edited in place, which
 * its other holders see.
 */
#include "game/city/ai/ColliderUtility.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Vorbek::AI {

using Engine::Vector3;

namespace {

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

// Positive in the sense of headings (+X toward +Z).
float SignedHorizontalAngle(const Vector3& from, const Vector3& to) {
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return 0.0f;
    return Vector3::SignedAngle(from, to, Vector3::down);
}

}  // namespace

float ColliderUtility::Heading(const Vector3& direction) {
    const Vector3 flat = Flat(direction);
    const float angle = Vector3::Angle(flat, Vector3::right);
    // Vector3::Angle gives only 0 to 180, so the sign comes from z: (0, 0, -1) yields -90, while
    // (-1, 0, 0) yields 180, not -180.
    return flat.z < 0.0f ? -angle : angle;
}

namespace {

// The remainder by 180 only turns ±180 into 0 for headings.
bool InSector(float left, float right, float angle) {
    angle = std::fmod(angle, 180.0f);
    if (left < right) return left < angle && angle < right;
    // A wrapping sector holds what is past its left side or before its right one: with 170 and
    // -170, 175 passes the first test, -175 the second, 0 neither. Equal sides also land here and
    // hold every angle but their own.
    return angle > left || angle < right;
}

}  // namespace

bool ColliderUtility::BorderInfo::SectorContains(float angle) const { return InSector(Left->AngleNorm, Right->AngleNorm, angle); }

ColliderUtility::BorderInfoMeneger& ColliderUtility::BorderInfoMeneger::Instance() {
    static BorderInfoMeneger instance;
    return instance;
}

bool ColliderUtility::BorderInfoMeneger::SectorContains(float left, float right, float angle) const {
    return InSector(std::fmod(left, 180.0f), std::fmod(right, 180.0f), angle);
}

void ColliderUtility::BorderInfoMeneger::SortBorderInfos(Borders& borders) const {
    Borders merged;
    for (const Border& b : borders) AddBorderInfo(b, merged);
    borders = std::move(merged);
}

void ColliderUtility::BorderInfoMeneger::AddBorderInfo(Border added, Borders& borders) const {
    // Every change after the first removes one entry, so the walk ends.
    for (std::size_t i = 0; i < borders.size(); ++i) {
        const Border& e = borders[i];
        if (e == added) continue;
        const bool hasLeft = e->SectorContains(added->Left->AngleNorm);
        const bool hasRight = e->SectorContains(added->Right->AngleNorm);
        if (hasLeft && hasRight) continue;
        if (hasLeft) {
            e->Right = added->Right;
        } else if (hasRight) {
            e->Left = added->Left;
        } else if (added->SectorContains(e->Right->AngleNorm)) {
            // Neither side of added is inside e, so a hit here means added covers e, as 10 to 80
            // covers 30 to 50. Sectors that merely touch, such as 10 to 50 and 50 to 80, fail the
            // strict tests and stay separate.
            e->Left = added->Left;
            e->Right = added->Right;
        } else {
            continue;
        }
        // e refers into the vector, so its pointer is copied before the erase shifts elements.
        // From the second merge on, added is the entry grown last, now absorbed.
        Border grown = e;
        std::erase(borders, added);
        added = std::move(grown);
        // The unsigned wrap makes ++i give 0: the grown sector may now overlap entries already
        // passed.
        i = static_cast<std::size_t>(-1);
    }
    if (std::find(borders.begin(), borders.end(), added) == borders.end()) borders.push_back(std::move(added));
}

ColliderUtility::Borders ColliderUtility::BorderInfoMeneger::Subtract(const Border& minuend, const Border& subtrahend) const {
    const bool hasLeft = minuend->SectorContains(subtrahend->Left->AngleNorm);
    const bool hasRight = minuend->SectorContains(subtrahend->Right->AngleNorm);
    if (hasLeft && hasRight) {
        // 10 to 80 minus 30 to 50 leaves 10 to 30 and 50 to 80. This case makes new sectors; the
        // one-sided cases below trim the minuend itself.
        return {std::make_shared<BorderInfo>(BorderInfo{minuend->Left, subtrahend->Left}),
                std::make_shared<BorderInfo>(BorderInfo{subtrahend->Right, minuend->Right})};
    }
    if (hasLeft) {
        minuend->Right = subtrahend->Left;
        return {minuend};
    }
    if (hasRight) {
        minuend->Left = subtrahend->Right;
        return {minuend};
    }
    if (subtrahend->SectorContains(minuend->Right->AngleNorm)) return {};
    return {minuend};
}

ColliderUtility::Border ColliderUtility::GetBorderInfo(Engine::Collider& collider, const Vector3& point) {
    const Engine::Bounds bounds = collider.bounds();
    const Vector3 e = bounds.extents();
    const Vector3 origin = collider.transform()->position();
    const Engine::Quaternion rotation = collider.transform()->rotation();
    const Vector3 reference = Vector3::Normalize(Flat(bounds.center() - point));

    // The corners farthest each way round from the reference direction. When all corners lie on one side of
    // it, the corner nearest the reference stands for the other side rather than the world origin.
    float rightAngle = -1000.0f, leftAngle = 1000.0f;
    Vector3 right, left;
    for (float sx : {1.0f, -1.0f}) {
        for (float sy : {1.0f, -1.0f}) {
            for (float sz : {1.0f, -1.0f}) {
                const Vector3 corner = Flat(origin + rotation * Vector3(sx * e.x, sy * e.y, sz * e.z));
                const float angle = SignedHorizontalAngle(reference, Flat(corner - point));
                if (angle >= rightAngle) {
                    rightAngle = angle;
                    right = corner;
                }
                if (angle <= leftAngle) {
                    leftAngle = angle;
                    left = corner;
                }
            }
        }
    }
    auto side = [&](const Vector3& vertex) {
        const Vector3 toVertex = Flat(vertex - point);
        // Sides keep absolute headings, not angles from the reference, so a sector can wrap:
        // corners 20 degrees either way of heading 175 give left 155 and right -165.
        const float heading = toVertex.magnitude() <= Vector3::kEpsilon ? 0.0f : Heading(toVertex);
        return std::make_shared<const SideInfo>(SideInfo{&collider, vertex, heading});
    };
    return std::make_shared<BorderInfo>(BorderInfo{side(left), side(right)});
}

ColliderUtility::Borders ColliderUtility::GetBorderInfo(const std::vector<Engine::Collider*>& colliders, const Vector3& point) {
    Borders borders;
    for (Engine::Collider* c : colliders) {
        if (c) borders.push_back(GetBorderInfo(*c, point));
    }
    BorderInfoMeneger::Instance().SortBorderInfos(borders);
    return borders;
}

ColliderUtility::Borders ColliderUtility::Inverse(const Borders& blocked) {
    if (blocked.empty()) return {};
    // Starts from the complement of the first sector, since two sides cannot express a full
    // circle. With 10 to 50 and 90 to 120 blocked, this is 50 round to 10; the first pass leaves
    // it whole, the second splits it into 50 to 90 and 120 to 10. Being new, it can be trimmed
    // without altering blocked.
    Borders free{std::make_shared<BorderInfo>(BorderInfo{blocked.front()->Right, blocked.front()->Left})};
    for (const Border& b : blocked) {
        Borders pieces;
        for (const Border& f : free) {
            for (Border& piece : BorderInfoMeneger::Instance().Subtract(f, b)) pieces.push_back(std::move(piece));
        }
        free = std::move(pieces);
    }
    return free;
}

bool ColliderUtility::Contains(const Borders& borders, float angle) {
    return std::any_of(borders.begin(), borders.end(), [angle](const Border& b) { return b->SectorContains(angle); });
}

float ColliderUtility::GetMaxColliderRadius(const Engine::Component& component) {
    float radius = 0.0f;
    for (Engine::Collider* c : component.GetComponentsInChildren<Engine::Collider>()) {
        if (c->isTrigger()) continue;
        const Vector3 e = c->bounds().extents();
        // Extents of 3 by 4 give 5, whatever the height; with no solid collider the result stays
        // 0.
        radius = std::max(radius, std::sqrt(e.x * e.x + e.z * e.z));
    }
    return radius;
}

}  // namespace Vorbek::AI
