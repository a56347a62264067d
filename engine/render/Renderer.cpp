/*
 * Manages a renderer's material slots, its cached world matrix and bounds, and its registration
 * with the render system. materials_ and ownsInstance_ run in parallel, one flag per slot, so a
 * method that resizes one must resize the other. material() and materials() put private copies
 * into slots not yet owned, while the shared accessors leave the asset in place. bounds() and
 * localToWorld() both go through RefreshCache, which recomputes only when a stamp has moved.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderSystem.h"

#include <cmath>

namespace Engine {
namespace {

// Absolute matrix entries give the axis-aligned box around the transformed one. Extents (2, 1, 1)
// turned 90 degrees about Y become (1, 1, 2). The result is doubled because Bounds takes a full
// size.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 c = m.MultiplyPoint3x4(local.center());
    const Vector3& e = local.extents();
    const Vector3 x(std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                    std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                    std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z);
    return Bounds(c, x * 2.0f);
}

}  // namespace

Renderer::Renderer() = default;

// All ownership flags start false: the copy shares the other's materials, even its private
// instances, until material() or materials() makes new ones.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials_(other.materials_),
      ownsInstance_(other.materials_.size(), false),
      shadowCasting_(other.shadowCasting_),
      receiveShadows_(other.receiveShadows_),
      sortingOrder_(other.sortingOrder_) {}

Renderer::~Renderer() {
    // Covers a renderer destroyed while it still holds a place in the system.
    if (systemIndex >= 0)
        if (auto* system = Detail::RenderSystem::Find()) system->RemoveRenderer(this);
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const { return Material::Default(); }

// An index past the end and an empty slot both fall back to the default material, so callers need
// no check of their own.
std::shared_ptr<Material> Renderer::MaterialAt(std::size_t index) const {
    if (index < materials_.size() && materials_[index]) return materials_[index];
    return DefaultMaterial();
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        ownsInstance_.push_back(false);
    }
    // Only the first call copies; later ones return the same instance. An empty slot gets a copy
    // of the default material, so edits never reach the shared default.
    if (!ownsInstance_[0] || !materials_[0]) {
        auto copy = std::make_shared<Material>(*MaterialAt(0));
        copy->SetName(copy->name() + " (Instance)");
        materials_[0] = std::move(copy);
        ownsInstance_[0] = true;
    }
    return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        ownsInstance_.push_back(false);
    }
    materials_[0] = std::move(material);
    // A material given here counts as owned, so material() returns it without copying. Null is not
    // owned.
    ownsInstance_[0] = materials_[0] != nullptr;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // Static, so the returned reference stays valid when there are no slots.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        ownsInstance_.push_back(false);
    }
    materials_[0] = std::move(material);
    // Clearing the flag makes the next material() copy this asset before handing it out for
    // changes.
    ownsInstance_[0] = false;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // Creates slot 0, so the result has at least one material.
    if (materials_.empty()) material();
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (!ownsInstance_[i] || !materials_[i]) {
            auto copy = std::make_shared<Material>(*MaterialAt(i));
            copy->SetName(copy->name() + " (Instance)");
            materials_[i] = std::move(copy);
            ownsInstance_[i] = true;
        }
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Null entries are flagged as owned too, which is why the getters also test the pointer.
    ownsInstance_.assign(materials_.size(), true);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsInstance_.assign(materials_.size(), false);
}

void Renderer::RefreshCache() const {
    const Transform* t = transform();
    // Without a transform the cache keeps its last values.
    if (!t) return;
    const std::uint64_t stamp = t->changeCount();
    const std::uint64_t geometry = geometryStamp();
    // Both stamps must match: moving the object changes one, a new shape the other.
    if (stamp == cachedTransformStamp_ && geometry == cachedGeometryStamp_) return;
    cachedTransformStamp_ = stamp;
    cachedGeometryStamp_ = geometry;
    localToWorld_ = t->localToWorldMatrix();
    // Bounds already in world space skip the matrix, which would otherwise move them a second
    // time.
    worldBounds_ = boundsInWorldSpace() ? localBounds() : TransformBounds(localBounds(), localToWorld_);
}

Bounds Renderer::bounds() const {
    RefreshCache();
    return worldBounds_;
}

const Matrix4x4& Renderer::localToWorld() const {
    RefreshCache();
    return localToWorld_;
}

void Renderer::SetVisible(bool visible) {
    // Messages go out only on a change, not on every call with the same value.
    if (visible == visible_) return;
    visible_ = visible;
    GameObject* go = gameObject();
    if (!go) return;
    // The components are gathered first, so a callback that adds or removes one does not alter the
    // list being walked.
    std::vector<Behaviour*> behaviours;
    go->GetComponents(behaviours);
    for (Behaviour* b : behaviours) {
        // Tested just before each call, so a behaviour disabled by an earlier callback is skipped.
        if (!b->isActiveAndEnabled()) continue;
        GuardedCall(b, visible ? "OnBecameVisible" : "OnBecameInvisible", [&] {
            if (visible) b->OnBecameVisible();
            else b->OnBecameInvisible();
        });
    }
}

void Renderer::OnEngineEnable() { Detail::RenderSystem::Get().AddRenderer(this); }

void Renderer::OnEngineDisable() {
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveRenderer(this);
    // Set directly, so no OnBecameInvisible is sent; after enabling again, the next
    // SetVisible(true) reports visibility anew.
    visible_ = false;
}

void Renderer::OnEngineDestroy() {
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveRenderer(this);
}

}  // namespace Engine
