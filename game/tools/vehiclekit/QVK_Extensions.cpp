/*
 * Searches object hierarchies by name, duplicates objects and does component-wise vector
 * arithmetic. The two substring searches share one recursive walk, which expects text already
 * lower-cased, so each entry point lowers it once before descending. The helpers hold no state
 * except the installed component copier, which the copy templates in the header consult on each
 * call.
 */
#include "game/tools/vehiclekit/QVK_Extensions.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Game::Tools {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Lowers only the object's name; the caller must pass text that is already lower-case, or a
// capital in it would never match.
bool NameContains(const Engine::Transform& t, const std::string& lowered) {
    return Lower(t.gameObject()->name()).find(lowered) != std::string::npos;
}

Engine::Transform* Search(Engine::Transform* root, const std::string& lowered) {
    if (NameContains(*root, lowered)) return root;
    // Finishes one child's whole subtree before the next, so a deep match under child 0 wins over
    // a shallow one under child 1.
    for (int i = 0; i < root->childCount(); ++i)
        if (Engine::Transform* found = Search(root->GetChild(i), lowered)) return found;
    return nullptr;
}

// s: the rotation built from t's world Euler angles, applied to (1, 1, 1).
Engine::Vector3 Turned(const Engine::Transform& t) { return Engine::Quaternion::Euler(t.eulerAngles()) * Engine::Vector3::one; }

}  // namespace

Engine::Transform* QVK_Extensions::FindChildRecursiveContainsZ(Engine::Transform* root, std::string_view text) {
    return root ? Search(root, Lower(text)) : nullptr;
}

Engine::Transform* QVK_Extensions::FindChildRecursiveContains(Engine::Transform* parent, std::string_view text) {
    if (!parent) return nullptr;
    const std::string lowered = Lower(text);
    for (int i = 0; i < parent->childCount(); ++i)
        if (Engine::Transform* found = Search(parent->GetChild(i), lowered)) return found;
    return nullptr;
}

Engine::Transform* QVK_Extensions::FindChildRecursive(Engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    // Asking the engine at this level first lets a match here win over one further down.
    if (Engine::Transform* found = parent->Find(name)) return found;
    for (int i = 0; i < parent->childCount(); ++i)
        if (Engine::Transform* found = FindChildRecursive(parent->GetChild(i), name)) return found;
    return nullptr;
}

QVK_Extensions::ComponentCopier& QVK_Extensions::copier() {
    // Built on the first call and returned by reference, so assigning to the result installs a
    // copier. Until then the empty function tests false, which copyComponent relies on.
    static ComponentCopier installed;
    return installed;
}

Engine::GameObject* QVK_Extensions::cloneGo(Engine::GameObject* source) {
    if (!source) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(source, source->transform()->position(), source->transform()->rotation());
    copy->transform()->SetParent(source->transform()->parent(), true);
    copy->SetName(source->name());
    return copy;
}

Engine::GameObject* QVK_Extensions::cloneIndependent(Engine::GameObject* source) {
    if (!source) return nullptr;
    // Passes neither pose nor parent, unlike cloneGo.
    Engine::GameObject* copy = Engine::Object::Instantiate(source);
    copy->SetName(source->name());
    return copy;
}

Engine::GameObject* QVK_Extensions::cloneEmpty(Engine::GameObject* source) {
    if (!source) return nullptr;
    Engine::GameObject* empty = Engine::GameObject::Create("cloneEmpty", source->transform()->parent());
    // Local values can be copied directly because both objects have the same parent.
    empty->transform()->SetLocalPosition(source->transform()->localPosition());
    empty->transform()->SetLocalRotation(source->transform()->localRotation());
    empty->transform()->SetLocalScale(source->transform()->localScale());
    return empty;
}

void QVK_Extensions::posRotScaleBasic(Engine::Transform* transform) {
    if (!transform) return;
    transform->SetLocalPosition(Engine::Vector3::zero);
    transform->SetLocalRotation(Engine::Quaternion::identity);
    transform->SetLocalScale(Engine::Vector3::one);
}

// No component of b may be zero if the result is to be finite.
Engine::Vector3 QVK_Extensions::divideVector3(const Engine::Vector3& a, const Engine::Vector3& b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

Engine::Vector3 QVK_Extensions::multiplyVector3(const Engine::Vector3& a, const Engine::Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Engine::Vector3 QVK_Extensions::diffVector3(const Engine::Vector3& a, const Engine::Vector3& b) {
    // Difference of the magnitudes, given the sign of b; the sign of a is ignored. For 3 and -5 it
    // is (3 - 5) * -1 = 2. A zero b counts as positive.
    auto part = [](float x, float y) { return (std::abs(x) - std::abs(y)) * (y < 0.0f ? -1.0f : 1.0f); };
    return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

Engine::Vector3 QVK_Extensions::getRotVector3(const Engine::Vector3& v, const Engine::Transform& t) {
    // A half turn about y makes s about (-1, 1, -1), so (2, 3, 4) becomes (-2, 3, -4).
    const Engine::Vector3 s = Turned(t);
    Engine::Log::Info("==========={}", s.ToString());
    return {s.x * v.x, s.y * v.y, s.z * v.z};
}

Engine::Vector3 QVK_Extensions::changeDir(const Engine::Vector3& v, const Engine::Transform& t) {
    const Engine::Vector3 s = Turned(t);
    Engine::Log::Info("==========={}", s.ToString());
    auto sign = [](float x) { return x < 0.0f ? -1.0f : 1.0f; };
    // An odd number of negative signs gives -1. A quarter turn about y makes one horizontal part
    // negative, so (2, 0, 3) becomes (-2, 0, -3); a half turn makes two negative and leaves the
    // offset as it was.
    const float k = sign(s.x) * sign(s.y) * sign(s.z);
    return {k * v.x, v.y, k * v.z};
}

}  // namespace Game::Tools
