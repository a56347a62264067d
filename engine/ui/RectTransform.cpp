/*
 * Works out an element's rect and local position from its anchors, pivot, size delta and anchored
 * position, and keeps them in step with a Transform that other code may move directly. Sync pulls
 * outside changes in from the Transform; Apply pushes the computed placement out and passes a
 * changed rect down to the children. Setters therefore run Sync, change a field, then run Apply:
 * without the Sync first, Apply would overwrite a direct move that had not been read yet. The
 * derived fields are mutable because const getters also run Sync.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace Engine {
namespace {

bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

ObjectId ParentId(const Transform* t) { return t && t->parent() ? t->parent()->id() : ObjectId{}; }

}  // namespace

RectTransform::RectTransform(const RectTransform& other) : Component(other) {
    // Brings the source up to date first, so that a direct move of it is part of what gets copied.
    // The attached state, the rect version and explicitKeep_ are left at their defaults.
    other.Sync();
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    sizeDelta_ = other.sizeDelta_;
    anchored_ = other.anchored_;
    anchorRef_ = other.anchorRef_;
    lastLocal_ = other.lastLocal_;
    rect_ = other.rect_;
    knownParentId_ = other.knownParentId_;
    copied_ = true;
}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = parent ? GameObject::Create(std::move(name), parent) : GameObject::Create(std::move(name));
    RectTransform* rt = Ensure(go);
    rt->SetAnchoredPosition(Vector2::zero);
    return rt;
}

RectTransform* RectTransform::Ensure(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

void RectTransform::OnEngineAttached() {
    attached_ = true;
    if (copied_) return;  // a copy keeps the original's placement; the first Sync fits it to its new parent
    // A new rect keeps the object where it is.
    knownParentId_ = ParentId(transform());
    // Solves for the anchored position from where the object already stands, so the Apply below
    // has no reason to move it.
    const Rect p = ParentRectValue();
    const Vector2 span = anchorMax_ - anchorMin_;
    anchorRef_ = p.min() + p.size() * (anchorMin_ + span * pivot_);
    lastLocal_ = transform()->localPosition();
    anchored_ = Vector2(lastLocal_.x - anchorRef_.x, lastLocal_.y - anchorRef_.y);
    Apply();
}

void RectTransform::OnEngineParentChanged() { Sync(); }

void RectTransform::Sync() const {
    if (!attached_ || !gameObject()) return;
    const Transform* t = transform();
    // The parent is checked before the position because HandleReparent compares the local position
    // with lastLocal_ to infer what kind of re-parenting took place. Once it returns, lastLocal_
    // is current and the move test below finds nothing left to do.
    if (ParentId(t) != knownParentId_) HandleReparent();
    const Vector3 local = t->localPosition();
    if (!Same(local, lastLocal_)) {
        anchored_ = Vector2(local.x - anchorRef_.x, local.y - anchorRef_.y);
        lastLocal_ = local;
    }
}

void RectTransform::HandleReparent() const {
    const Transform* t = transform();
    // An explicit choice from SetParent wins. Otherwise a changed local position is taken to mean
    // that the world pose was kept, since the Transform had to rewrite it to fit the new parent.
    const bool keepWorld = explicitKeep_ == 1 || (explicitKeep_ == -1 && !Same(t->localPosition(), lastLocal_));
    explicitKeep_ = -1;
    knownParentId_ = ParentId(t);
    if (keepWorld) {
        // The Transform kept the world pose; keep the size too and read the placement from where it is.
        const Rect p = ParentRectValue();
        const Vector2 span = anchorMax_ - anchorMin_;
        auto* self = const_cast<RectTransform*>(this);
        // Cancels the new parent's share of the size. A rect 100 wide with an anchor span of 0.5
        // under a parent 400 wide gets a size delta of 100 - 200 = -100, and Apply arrives at 100
        // again. The cast is needed because sizeDelta_ is not mutable.
        self->sizeDelta_ = rect_.size() - p.size() * span;
        anchorRef_ = p.min() + p.size() * (anchorMin_ + span * pivot_);
        lastLocal_ = t->localPosition();
        anchored_ = Vector2(lastLocal_.x - anchorRef_.x, lastLocal_.y - anchorRef_.y);
    }
    Apply();
}

// Reads the parent's stored rect_ without syncing the parent. With no parent, or one without a
// RectTransform, the result is a zero rect, so the anchors add nothing and sizeDelta_ alone gives
// the size.
Rect RectTransform::ParentRectValue() const {
    const Transform* p = transform()->parent();
    if (!p) return Rect::zero;
    const RectTransform* pr = p->gameObject()->GetComponent<RectTransform>();
    return pr ? pr->rect_ : Rect::zero;
}

void RectTransform::WriteLocal(const Vector3& want) const {
    Transform* t = transform();
    if (!Same(t->localPosition(), want)) t->SetLocalPosition(want);
    // Reads back what the Transform now holds instead of storing want, so that a later Sync does
    // not mistake a difference in the stored value for an outside move.
    lastLocal_ = t->localPosition();
}

// Takes one pass from inputs to placement. With a parent spanning x -200 to 200, anchors 0 to 1,
// pivot 0.5, size delta -20 and anchored position 0, the width is 400 - 20 = 380, the anchor
// reference is -200 + 400 × 0.5 = 0, and the rect starts at -190. The local z is passed through
// unchanged.
void RectTransform::Apply() const {
    if (!attached_ || !gameObject()) return;
    const Rect p = ParentRectValue();
    const Vector2 span = anchorMax_ - anchorMin_;
    const Vector2 size = p.size() * span + sizeDelta_;
    anchorRef_ = p.min() + p.size() * (anchorMin_ + span * pivot_);
    const Vector3 local = transform()->localPosition();
    WriteLocal(Vector3(anchorRef_.x + anchored_.x, anchorRef_.y + anchored_.y, local.z));
    const Rect r(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    // Children depend on this rect, not on where it stands, so a plain move stops here. rect_ must
    // be stored before ChildrenFollow, which makes the children read it.
    if (r != rect_) {
        rect_ = r;
        ++rectVersion_;
        ChildrenFollow();
    }
}

void RectTransform::ChildrenFollow() const {
    // Iterates over a copy of the child list, so the loop does not rely on the live list while
    // children are being moved.
    const std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) {
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) {
            // Sync first, so that a child's own direct move is absorbed before Apply places it. A
            // child whose rect changes carries on to its own children.
            c->Sync();
            c->Apply();
        }
    }
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Properties --------------------------------------------------------------------------------------------------

Vector2 RectTransform::anchorMin() const { return anchorMin_; }
Vector2 RectTransform::anchorMax() const { return anchorMax_; }
Vector2 RectTransform::pivot() const { return pivot_; }
Vector2 RectTransform::sizeDelta() const { return sizeDelta_; }

void RectTransform::SetAnchorMin(const Vector2& v) {
    Sync();
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    Sync();
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetPivot(const Vector2& v) {
    Sync();
    pivot_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    Sync();
    sizeDelta_ = v;
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    Sync();
    anchored_ = v;
    Apply();
}
Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return Vector3(anchored_.x, anchored_.y, transform()->localPosition().z);
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Sync();
    anchored_ = Vector2(v.x, v.y);
    const Vector3 local = transform()->localPosition();
    // z has to reach the Transform before Apply, which keeps whatever z it finds there; x and y
    // are then set by Apply.
    WriteLocal(Vector3(local.x, local.y, v.z));
    Apply();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}
// Moves the lower-left corner while the upper-right one stays. With size delta 100, pivot 0.5 and
// anchored position 0, the offset is -50; setting -30 gives a size delta of 80 and an anchored
// position of 10, and the upper offset is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Sync();
    const Vector2 offset = v - (anchored_ - Vector2::Scale(sizeDelta_, pivot_));
    sizeDelta_ -= offset;
    anchored_ += Vector2::Scale(offset, Vector2::one - pivot_);
    Apply();
}
void RectTransform::SetOffsetMax(const Vector2& v) {
    Sync();
    const Vector2 offset = v - (anchored_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_));
    sizeDelta_ += offset;
    anchored_ += Vector2::Scale(offset, pivot_);
    Apply();
}

Rect RectTransform::rect() const {
    Sync();
    return rect_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (Vector3& v : c) v = m.MultiplyPoint3x4(v);
    return c;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = static_cast<int>(axis);
    const Rect p = ParentRectValue();
    // The size formula solved for the size delta: for a size of 100 under a parent 400 wide with
    // anchors 0.25 to 0.75, it is 100 - 200 = -100.
    sizeDelta_[i] = size - p.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Measured from the edge to the pivot, negative when going inwards from the top or right.
    // Inset 10, size 50 and pivot 0.5 give 35 from the left or -35 from the right, so the element
    // covers 10 to 60 inside that edge.
    anchored_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply();
}

void RectTransform::ForceUpdateRectTransforms() {
    Sync();
    Apply();
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    Sync();
    // Tells HandleReparent which placement to keep while the Transform changes parent. It is reset
    // afterwards because a call that leaves the parent unchanged would not consume it, and the
    // next re-parenting would then obey a stale choice.
    explicitKeep_ = worldPositionStays ? 1 : 0;
    transform()->SetParent(parent, worldPositionStays);
    explicitKeep_ = -1;
    Sync();
}

void RectTransform::EngineDriveAsRoot(const Vector2& size, const Vector3& position, const Quaternion& rotation,
                                      float scale) {
    Sync();
    Transform* t = transform();
    bool changed = anchorMin_ != Vector2::zero || anchorMax_ != Vector2::zero || pivot_ != Vector2(0.5f, 0.5f) ||
                   !(sizeDelta_.x == size.x && sizeDelta_.y == size.y);
    anchorMin_ = anchorMax_ = Vector2::zero;
    pivot_ = Vector2(0.5f, 0.5f);
    sizeDelta_ = size;
    const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::one;
    // Divides out the parent's world scale so that the element ends up at the requested one: 2
    // under a parent scaled by 4 gives 0.5. A zero parent scale skips the division.
    const Vector3 localScale(parentScale.x != 0 ? scale / parentScale.x : scale,
                             parentScale.y != 0 ? scale / parentScale.y : scale,
                             parentScale.z != 0 ? scale / parentScale.z : scale);
    if (!Same(t->localScale(), localScale)) t->SetLocalScale(localScale);
    if (t->rotation() != rotation) t->SetRotation(rotation);
    if (!Same(t->position(), position)) {
        t->SetPosition(position);
        changed = true;
    }
    if (changed) {
        // The pose was written straight to the Transform, so the anchored position is derived from
        // it before Apply; otherwise Apply would put the old placement back.
        lastLocal_ = t->localPosition();
        const Rect p = ParentRectValue();
        anchorRef_ = p.min();  // anchors at the parent's lower-left corner
        anchored_ = Vector2(lastLocal_.x - anchorRef_.x, lastLocal_.y - anchorRef_.y);
        Apply();
    }
}

}  // namespace Engine
