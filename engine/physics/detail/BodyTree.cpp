#include "engine/physics/detail/BodyTree.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace Engine::Detail {
namespace {

// Bounds are kept this much larger than the object, so small moves leave the tree alone.
constexpr btScalar kMargin = 0.05f;

}  // namespace

btDbvtVolume BodyTree::BoundsOf(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    return btDbvtVolume::FromMM(lo, hi);
}

// An object's place in leaves_ is kept in its second user index.
void BodyTree::Insert(btCollisionObject& object) {
    if (object.getUserIndex2() >= 0) return;
    btDbvtVolume volume = BoundsOf(object);
    volume.Expand(btVector3(kMargin, kMargin, kMargin));
    object.setUserIndex2(static_cast<int>(leaves_.size()));
    leaves_.push_back(tree_.insert(volume, &object));
}

void BodyTree::Remove(btCollisionObject& object) {
    const int index = object.getUserIndex2();
    if (index < 0 || static_cast<std::size_t>(index) >= leaves_.size()) return;
    tree_.remove(leaves_[static_cast<std::size_t>(index)]);
    leaves_[static_cast<std::size_t>(index)] = leaves_.back();
    static_cast<btCollisionObject*>(leaves_[static_cast<std::size_t>(index)]->data)->setUserIndex2(index);
    leaves_.pop_back();
    object.setUserIndex2(-1);
}

void BodyTree::Refresh() {
    if (!moved_) return;
    moved_ = false;
    for (btDbvtNode* leaf : leaves_) {
        btDbvtVolume volume = BoundsOf(*static_cast<const btCollisionObject*>(leaf->data));
        tree_.update(leaf, volume, kMargin);
    }
}

}  // namespace Engine::Detail
