#pragma once
// Transform: position, rotation and scale of a scene object, and its place in the hierarchy.
// Conventions: left-handed, Y up, +Z forward; Euler angles in degrees (Z, then X, then Y).
// World values are cached and recomputed on demand after a change anywhere above. A change marks the
// subtree below stale only as far as the first transform already stale, and change counts are summed up the
// parent chain when read, so moving a figure whose bones nobody has looked at since costs no walk over them.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class Space { World, Self };

class Transform final : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Transform();
    // Copies the local pose only (Instantiate rebuilds the hierarchy).
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    // World scale, approximate under skewed (rotated non-uniform) hierarchies.
    Vector3 lossyScale() const;

    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World axes.
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    // Turns the object so that its axis points along v (forward: keeping up as close to world up as possible).
    void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }
    void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up, v)); }
    void SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::right, v)); }

    // Local ↔ world. Points get position, rotation and scale; directions rotation only; vectors rotation and
    // scale.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 TransformPoint(float x, float y, float z) const { return TransformPoint(Vector3(x, y, z)); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(float x, float y, float z) const { return InverseTransformPoint(Vector3(x, y, z)); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 TransformDirection(float x, float y, float z) const { return TransformDirection(Vector3(x, y, z)); }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 InverseTransformDirection(float x, float y, float z) const {
        return InverseTransformDirection(Vector3(x, y, z));
    }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    // Points forward at the target, up as close to worldUp as possible.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);
    // Degrees about the axes of relativeTo (Self: local axes, applied Z, X, Y).
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self) {
        Rotate(Vector3(xAngle, yAngle, zAngle), relativeTo);
    }
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // Turns position and rotation by angle degrees about the world axis through point.
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) { Translate(Vector3(x, y, z), relativeTo); }
    // Along relativeTo's axes (world axes when null).
    void Translate(const Vector3& translation, const Transform* relativeTo);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (local values change); otherwise the local values are kept.
    // Moving under a parent of another scene moves the object to that scene; a parent inside this object's
    // own subtree is refused with Engine::Error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws Engine::Error when index is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    std::vector<Transform*>::const_iterator begin() const { return children_.begin(); }
    std::vector<Transform*>::const_iterator end() const { return children_.end(); }
    // Child by name, or by path of names "a/b/c" below this transform (inactive ones too); null if none.
    Transform* Find(std::string_view path) const;
    // Position among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for this transform itself too.
    bool IsChildOf(const Transform* parent) const;
    // Every child becomes a root (keeping its world pose).
    void DetachChildren();

    // Set whenever the pose of this transform (or anything above it) changes; game code clears it.
    bool hasChanged() const { return hasChanged_ || changeCount() != changesSeen_; }
    void SetHasChanged(bool value);
    // Grows whenever the world pose of this transform changes (its own change or one above it); physics
    // compares it with the value it saw last to notice moves it did not make.
    std::uint64_t changeCount() const { return dirty_ ? SumChanges() : worldChanges_; }
    // Grows whenever an object joins or leaves the tree under this transform or a component is added to or
    // taken from an object in it (this one included): a list of components found below stays right while
    // it holds.
    std::uint64_t structureCount() const { return structureCount_; }

private:
    void MarkDirty();
    void MarkSubtreeStale();
    void NoteStructureChange();  // here and on every ancestor
    std::uint64_t SumChanges() const;
    void UpdateWorld() const;
    void SetParentInternal(Transform* parent, bool worldPositionStays, bool notify);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable Matrix4x4 worldToLocal_ = Matrix4x4::identity;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    // Stale world values; a stale transform's whole subtree is stale too.
    mutable bool dirty_ = false;
    mutable bool inverseDirty_ = false;
    bool hasChanged_ = true;
    // changeCount() is ownChanges_ plus the parent's count (wrapping: a reparent sets it so the sum goes on
    // growing); worldChanges_ holds that sum while the world values are fresh.
    std::uint64_t ownChanges_ = 0;
    mutable std::uint64_t worldChanges_ = 0;
    std::uint64_t changesSeen_ = 0;  // changeCount() when hasChanged was last cleared
    std::uint64_t structureCount_ = 0;

    friend struct Detail::CoreAccess;
    friend class GameObject;
};

}  // namespace Engine
