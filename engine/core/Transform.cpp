/*
 * Keeps a tree of local poses and works out world poses from them on demand. Setters store local
 * values and mark the subtree stale; getters call UpdateWorld, which refreshes stale ancestors
 * first and caches the result. Change counters run alongside, so a move of an ancestor also shows
 * in its descendants. SetParentInternal does all reparenting: it keeps the parent's child list or
 * the scene's root list in step with the parent link, then runs callbacks and refreshes the active
 * state.
 */
#include "engine/core/Transform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

using Detail::CoreAccess;

Transform::Transform() = default;

// Copies the local pose but neither parent nor children, and starts stale so that no world value
// of the source is taken over.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      dirty_(true) {}

Transform::~Transform() = default;

// The counter rises even if the transform is already stale, so two writes without a read between
// them count as two changes.
void Transform::MarkDirty() {
    ++ownChanges_;
    MarkSubtreeStale();
}

// The early return relies on a rule that UpdateWorld keeps: a transform becomes fresh only after
// its parent has. So a fresh child never sits below a stale parent, and repeated writes to a stale
// transform don't walk its subtree again.
void Transform::MarkSubtreeStale() {
    // Below a stale transform everything is stale already.
    if (dirty_) return;
    dirty_ = true;
    inverseDirty_ = true;
    for (Transform* child : children_) child->MarkSubtreeStale();
}

// Counts on every ancestor up to the root, so a change in the hierarchy can be noticed from any
// level above it.
void Transform::NoteStructureChange() {
    for (Transform* t = this; t; t = t->parent_) ++t->structureCount_;
}

std::uint64_t Transform::SumChanges() const { return ownChanges_ + (parent_ ? parent_->changeCount() : 0); }

// Clearing the flag also records the current change count, which includes the ancestors' changes,
// as already seen.
void Transform::SetHasChanged(bool value) {
    hasChanged_ = value;
    if (!value) changesSeen_ = changeCount();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // The recursion climbs until it meets a fresh ancestor, so reading many siblings computes
        // their shared parents once.
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(localPosition_);
        // Own counts of 1, 2 and 3 from root to leaf give the leaf 6; a move of the root makes it
        // 7.
        worldChanges_ = ownChanges_ + parent_->worldChanges_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
        worldChanges_ = ownChanges_;
    }
    dirty_ = false;
    // The inverse is only marked stale here; worldToLocalMatrix computes it when asked.
    inverseDirty_ = true;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;  // a root's world pose is its own: no matrix to make
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    // The parent's inverse turns the world point into a local one, which brings the parent's world
    // matrix up to date first.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so local is the parent's inverse * world; the order of the
    // factors matters.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    if (!parent_) return localScale_;
    // Diagonal of (world rotation)^-1 * (world 3x3): exact without skew, a fair estimate with it.
    const Quaternion inv = Quaternion::Inverse(worldRotation_);
    // Each matrix column is a scaled world axis. Undoing the rotation lines it up with its own
    // axis again, and the diagonal is then the scale: a parent scale of 2 over a child scale of 3,
    // unrotated, gives 6.
    const Vector3 c0 = inv * Vector3(localToWorld_.m00, localToWorld_.m10, localToWorld_.m20);
    const Vector3 c1 = inv * Vector3(localToWorld_.m01, localToWorld_.m11, localToWorld_.m21);
    const Vector3 c2 = inv * Vector3(localToWorld_.m02, localToWorld_.m12, localToWorld_.m22);
    return {c0.x, c1.y, c2.z};
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = Quaternion::Inverse(parent_->rotation()) * rotation;
    } else {
        localPosition_ = position;
        localRotation_ = rotation;
    }
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    UpdateWorld();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.inverse();
        // A scale of 0 on an axis (a UI element flattened in z) leaves no inverse; the other axes still map
        // back, as each level's own inverse with that axis dropped.
        if (worldToLocal_ == Matrix4x4::zero) {
            // A scale of (2, 4, 0) is inverted as (0.5, 0.25, 0), so local x and y are recovered
            // and local z comes out as 0.
            const auto safe = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
            const Vector3 inverseScale(safe(localScale_.x), safe(localScale_.y), safe(localScale_.z));
            // TRS applies scale, then rotation, then translation; the inverse undoes them in the
            // opposite order, with the rightmost factor acting first. That is why the parent's
            // inverse is multiplied on the right below.
            worldToLocal_ = Matrix4x4::Scale(inverseScale) * Matrix4x4::Rotate(Quaternion::Inverse(localRotation_)) *
                            Matrix4x4::Translate(-localPosition_);
            if (parent_) worldToLocal_ = worldToLocal_ * parent_->worldToLocalMatrix();
        }
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the other branch
        // multiplies the world rotation on the left, which turns about the world axes.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the pivot is turned and added back: with the pivot at the origin, 180
    // degrees about y takes (1, 0, 0) to (-1, 0, 0). The rotation is then turned by the same q.
    const Vector3 pos = point + q * (position() - point);
    SetPositionAndRotation(pos, q * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetPosition(position() + TransformDirection(translation));
    } else {
        SetPosition(position() + translation);
    }
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    // A null relativeTo means the translation is already along the world axes.
    SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SetParentInternal(parent, worldPositionStays, true);
}

namespace {

// A copy of a short list without touching the heap: reparenting pooled objects happens thousands of times
// a frame, and the calls below may change the lists they walk.
template <typename T, std::size_t N = 16>
class Snapshot {
public:
    explicit Snapshot(const std::vector<T>& list) : size_(list.size()) {
        // Up to N items stay in the inline array; with the default of 16, a list of 17 goes to the
        // vector. begin() makes the same test, so size_ must not change after construction.
        if (size_ <= N) {
            std::copy(list.begin(), list.end(), small_.begin());
        } else {
            large_ = list;
        }
    }
    const T* begin() const { return size_ <= N ? small_.data() : large_.data(); }
    const T* end() const { return begin() + size_; }

private:
    std::size_t size_;
    std::array<T, N> small_{};
    std::vector<T> large_;
};

// Reaches the whole subtree, since a new parent higher up concerns every descendant. Each
// component gets the engine callback, but OnTransformParentChanged goes only to behaviours that
// are active and enabled.
void NotifyParentChanged(Transform* t) {
    GameObject* go = t->gameObject();
    const Snapshot<Component*> comps(go->components());
    for (Component* c : comps) {
        GuardedCall(c, "OnEngineParentChanged", [&] { CoreAccess::CallParentChanged(c); });
        if (auto* b = c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr; b && b->isActiveAndEnabled()) {
            GuardedCall(c, "OnTransformParentChanged", [&] { b->OnTransformParentChanged(); });
        }
    }
    const Snapshot<Transform*> children(t->children());
    for (Transform* child : children) NotifyParentChanged(child);
}

// Unlike the parent notice, this one stays on the object itself and does not descend. Null is
// accepted and does nothing.
void NotifyChildrenChanged(Transform* t) {
    if (!t) return;
    const Snapshot<Component*> comps(t->gameObject()->components());
    for (Component* c : comps) {
        if (auto* b = c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr; b && b->isActiveAndEnabled()) {
            GuardedCall(c, "OnTransformChildrenChanged", [&] { b->OnTransformChildrenChanged(); });
        }
    }
}

// A divisor of practically zero yields 0 instead of infinity, so an object put under a flattened
// parent gets a finite local scale on that axis.
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto div = [](float x, float y) { return std::fabs(y) < 1e-12f ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

void Transform::SetParentInternal(Transform* parent, bool worldPositionStays, bool notify) {
    // Setting the same parent again changes nothing: the sibling index stays and no callback runs.
    if (parent == parent_) return;
    GameObject* go = gameObject();
    // IsChildOf is also true for the transform itself, so this rejects self-parenting too. A cycle
    // would make the walks up the parent links endless. The check comes before any change, so a
    // throw leaves the tree intact.
    if (parent && parent->IsChildOf(this)) {
        throw Error(fmt::format("can't put '{}' under '{}', which is inside it", go->name(), parent->name()));
    }
    // Read while the old parent is still linked. If it is 5 and the new parent's count is 8, the
    // own count becomes -3, wrapped in unsigned arithmetic; MarkDirty makes it -2, and the sum
    // with the parent is 6.
    const std::uint64_t changes = changeCount();
    Vector3 wp, ws;
    Quaternion wr;
    // The world pose must be taken before the links change, as these getters read through the
    // current parent.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    Transform* old = parent_;
    if (old) {
        auto it = std::find(old->children_.begin(), old->children_.end(), this);
        if (it != old->children_.end()) old->children_.erase(it);
        old->NoteStructureChange();
    } else {
        // A transform without a parent is listed among its scene's roots instead of in a child
        // list, so leaving the root level means removing it there.
        CoreAccess::DetachRoot(go);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        parent->NoteStructureChange();
        const int handle = CoreAccess::sceneOf(parent->gameObject());
        // A child has to be in its parent's scene, so parenting across scenes moves the object
        // along.
        if (handle != CoreAccess::sceneOf(go)) CoreAccess::MoveToScene(go, handle);
    } else {
        Detail::SceneRecord* scene = Detail::FindScene(CoreAccess::sceneOf(go));
        // An object that becomes a root stays in its current scene; the target scene is used only
        // if that scene can't be found.
        CoreAccess::AttachRoot(go, scene ? *scene : Detail::TargetScene());
    }
    // The count goes on from where it was (MarkDirty below adds this change), whatever the new parent's count.
    ownChanges_ = changes - (parent ? parent->changeCount() : 0);
    // Otherwise the local values are kept, and the object takes on a new world pose under the new
    // parent.
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(wp);
            localRotation_ = Quaternion::Inverse(parent->rotation()) * wr;
            // A world scale of 6 under a parent scale of 3 becomes a local scale of 2.
            localScale_ = SafeDivide(ws, parent->lossyScale());
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    MarkDirty();
    // Taken before the callbacks, because they may destroy the object; the last step resolves this
    // id before it uses go.
    const ObjectId gid = go->id();
    if (notify) {
        NotifyParentChanged(this);
        if (old && Object::Resolve(old->id())) NotifyChildrenChanged(old);
        if (parent && Object::Resolve(parent->id())) NotifyChildrenChanged(parent);
    }
    // The active state is refreshed last, with links, scene and pose already settled and the
    // parent callbacks done.
    if (Object::Resolve(gid)) CoreAccess::RefreshActive(go, CoreAccess::ParentActive(go));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Error(fmt::format("child index {} out of range on '{}' ({} children)", index, name(), childCount()));
    }
    return children_[static_cast<std::size_t>(index)];
}

// Each part is matched against direct children only. Empty parts are skipped, so "/Arm//Hand"
// equals "Arm/Hand", and an empty path returns the transform itself. The first child with a
// matching name is taken without trying others: if only a second "Arm" has a "Hand", the result is
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : t->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    // A root's index is its place in the scene's root list, or 0 when it isn't found there.
    if (const Detail::SceneRecord* s = Detail::FindScene(CoreAccess::sceneOf(gameObject()))) {
        auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
        if (it != s->roots.end()) return static_cast<int>(it - s->roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the erase, when the list is one shorter: among 4 siblings, index 10
        // becomes 3, the last place.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_) {
        move(parent_->children_, this);
        // Only a parent is told about the new order; reordering scene roots runs no callback.
        NotifyChildrenChanged(parent_);
    } else if (Detail::SceneRecord* s = Detail::FindScene(CoreAccess::sceneOf(gameObject()))) {
        move(s->roots, gameObject());
    }
}

// Relies on the clamp in SetSiblingIndex to bring the large index down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Counts the transform as a child of itself, which SetParentInternal depends on.
bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == parent) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy because each SetParent call erases the child from children_.
    const std::vector<Transform*> copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

}  // namespace Engine
