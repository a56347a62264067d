#pragma once
// RectTransform: the rectangle of an interface element, placed in its parent's rectangle by anchors, pivot,
// size delta and anchored position. It sits beside the object's Transform and drives its local position (the
// Transform stays the one source of the object's pose, so game code may also move an element through it).
//
//   rect size        = parent size × (anchorMax − anchorMin) + sizeDelta
//   anchor reference = parent min + parent size × (anchorMin + (anchorMax − anchorMin) × pivot)
//   local position   = anchor reference + anchoredPosition
// In a screen-overlay canvas world units are screen pixels (origin bottom-left, z 0).
//
// Changes apply at once: a rect that changes size or place moves its children's rects with it. Re-parenting
// through SetParent keeps the local placement (anchored position, size delta, anchors) with
// worldPositionStays false, or the place and size on screen with true. Re-parenting through the Transform is
// recognised too: an unchanged local position is read as "placement kept".
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine {

class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    // A new active object carrying a RectTransform, under parent (local placement kept) or at the root.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    static RectTransform* Create(std::string name, RectTransform* parent) {
        return Create(std::move(name), parent ? parent->transform() : nullptr);
    }
    // The object's RectTransform, adding one when it has none.
    static RectTransform* Ensure(GameObject* go);

    Vector2 anchorMin() const;
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const;
    void SetAnchorMax(const Vector2& v);
    Vector2 pivot() const;
    void SetPivot(const Vector2& v);
    Vector2 sizeDelta() const;
    void SetSizeDelta(const Vector2& v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // Lower-left corner relative to the lower-left anchor; upper-right relative to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);
    // In the element's own space: (−pivot × size, size).
    Rect rect() const;

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    std::array<Vector3, 4> GetLocalCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on that parent edge; the element `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Re-reads the Transform (after it was moved or re-parented directly) and the parent's rect.
    void ForceUpdateRectTransforms();
    // Grows whenever the rect changes (size or place in the element's own space).
    std::uint64_t rectVersion() const { return rectVersion_; }

    // The Transform, for convenience.
    Vector3 position() const { return transform()->position(); }
    void SetPosition(const Vector3& p) { transform()->SetPosition(p); }
    Vector3 localPosition() const { return transform()->localPosition(); }
    void SetLocalPosition(const Vector3& p) { transform()->SetLocalPosition(p); }
    Quaternion rotation() const { return transform()->rotation(); }
    void SetRotation(const Quaternion& q) { transform()->SetRotation(q); }
    Quaternion localRotation() const { return transform()->localRotation(); }
    void SetLocalRotation(const Quaternion& q) { transform()->SetLocalRotation(q); }
    Vector3 localEulerAngles() const { return transform()->localEulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { transform()->SetLocalEulerAngles(e); }
    Vector3 eulerAngles() const { return transform()->eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { transform()->SetEulerAngles(e); }
    Vector3 localScale() const { return transform()->localScale(); }
    void SetLocalScale(const Vector3& s) { transform()->SetLocalScale(s); }
    Vector3 lossyScale() const { return transform()->lossyScale(); }
    Transform* parent() const { return transform()->parent(); }
    RectTransform* parentRect() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(RectTransform* parent, bool worldPositionStays = true) {
        SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
    }
    int childCount() const { return transform()->childCount(); }
    Transform* GetChild(int index) const { return transform()->GetChild(index); }
    int GetSiblingIndex() const { return transform()->GetSiblingIndex(); }
    void SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }
    void SetAsFirstSibling() { transform()->SetAsFirstSibling(); }
    void SetAsLastSibling() { transform()->SetAsLastSibling(); }
    Vector3 TransformPoint(const Vector3& p) const { return transform()->TransformPoint(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return transform()->InverseTransformPoint(p); }

    // The canvas places its own rect (engine use).
    void EngineDriveAsRoot(const Vector2& size, const Vector3& position, const Quaternion& rotation, float scale);

protected:
    void OnEngineAttached() override;
    void OnEngineParentChanged() override;
    void OnEngineEnable() override { Sync(); }

private:
    void Sync() const;
    void HandleReparent() const;
    void Apply() const;
    Rect ParentRectValue() const;
    void WriteLocal(const Vector3& local) const;
    void ChildrenFollow() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Derived state (kept in step with the Transform by Sync).
    mutable Vector2 anchored_;
    mutable Vector2 anchorRef_;
    mutable Vector3 lastLocal_;
    mutable Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    mutable const Transform* knownParent_ = nullptr;
    mutable ObjectId knownParentId_;
    mutable bool attached_ = false;
    bool copied_ = false;
    mutable std::uint64_t rectVersion_ = 1;
    // Set by SetParent for the re-parenting it causes.
    mutable int explicitKeep_ = -1;  // -1: infer, 0: keep local placement, 1: keep world placement
};

}  // namespace Engine
