#pragma once
// Bodies and the triggers they carry, for queries: Bullet's dynamic bounding-box tree over their Bullet objects,
// apart from the static colliders (which the static grid answers). Bounds are refreshed from the objects' poses
// at the first query after anything moved, so a query sees a body where the last step left it.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

namespace Engine::Detail {

class BodyTree {
public:
    BodyTree() = default;
    BodyTree(const BodyTree&) = delete;
    BodyTree& operator=(const BodyTree&) = delete;

    void Insert(btCollisionObject& object);
    void Remove(btCollisionObject& object);
    // Something moved: bounds are read again before the next query.
    void MarkMoved() { moved_ = true; }
    bool empty() const { return leaves_.empty(); }

    // visit(object) for every object whose bounds, grown by `grow`, the segment from -> to crosses.
    template <typename Visit>
    void Along(const btVector3& from, const btVector3& to, btScalar grow, Visit&& visit);
    // visit(object) for every object whose bounds overlap the box.
    template <typename Visit>
    void Overlapping(const btVector3& lo, const btVector3& hi, Visit&& visit);

private:
    void Refresh();
    static btDbvtVolume BoundsOf(const btCollisionObject& object);

    template <typename Visit>
    struct Policy final : btDbvt::ICollide {
        Visit& visit;
        explicit Policy(Visit& v) : visit(v) {}
        void Process(const btDbvtNode* leaf) override { visit(static_cast<btCollisionObject*>(leaf->data)); }
    };

    btDbvt tree_;
    std::vector<btDbvtNode*> leaves_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
    bool moved_ = false;
};

template <typename Visit>
void BodyTree::Along(const btVector3& from, const btVector3& to, btScalar grow, Visit&& visit) {
    if (leaves_.empty()) return;
    Refresh();
    btVector3 dir = to - from;
    const btScalar length = dir.length();
    if (length > 0) dir /= length;
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        signs[i] = inverse[i] < btScalar(0);
    }
    const btVector3 g(grow, grow, grow);
    Policy<std::remove_reference_t<Visit>> policy(visit);
    tree_.rayTestInternal(tree_.m_root, from, to, inverse, signs, length, -g, g, stack_, policy);
}

template <typename Visit>
void BodyTree::Overlapping(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    if (leaves_.empty()) return;
    Refresh();
    Policy<std::remove_reference_t<Visit>> policy(visit);
    tree_.collideTVNoStackAlloc(tree_.m_root, btDbvtVolume::FromMM(lo, hi), stack_, policy);
}

}  // namespace Engine::Detail
