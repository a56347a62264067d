/*
 * Keeps a list of reported objects and moves the alpha of each one's shared material by smooth
 * damping. UpdateObject adds an entry or restarts its timer; Update ages the entries, picks the
 * direction of the fade and drops those that are back at their original alpha. The entry is where
 * that alpha is kept, so RestoreAll has to run before the list is lost.
 */
#include "game/camera/TransparencyManager.h"

#include "game/camera/CameraInstance.h"
#include "game/camera/Math.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Game::Character {

namespace {

Engine::Ref<TransparencyManager> g_instance;

constexpr float kBackTolerance = 1e-4f;

Engine::Material* SharedMaterial(const Engine::GameObject* object) {
    const auto* renderer = object ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->sharedMaterial().get() : nullptr;
}

}  // namespace

TransparencyManager* TransparencyManager::Instance() {
    if (TransparencyManager* m = g_instance.Get()) return m;
    TransparencyManager* m = CameraInstance::CreateInstance<TransparencyManager>(ObjectName);
    g_instance = m;
    return m;
}

float TransparencyManager::GetAlpha(const Engine::GameObject* object) {
    const Engine::Material* material = SharedMaterial(object);
    return material ? material->color().a : 1.0f;
}

void TransparencyManager::SetAlpha(Engine::GameObject* object, float alpha) {
    Engine::Material* material = SharedMaterial(object);
    if (!material) return;
    Engine::Color color = material->color();
    color.a = alpha;
    material->SetColor(color);
}

void TransparencyManager::Awake() { g_instance = this; }

void TransparencyManager::Update() {
    const float dt = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto& [ref, trans] = objects[i];
        Engine::GameObject* object = ref.Get();
        if (!object) {
            // The entry after the erased one moves into slot i, so i steps back for the loop's
            // increment to land on it. At i = 0 the unsigned index wraps and the increment brings
            // it back to 0.
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i--));
            continue;
        }
        trans.fadeoutTimer += dt;
        // With frames of 0.03 s the timer reads 0.03, 0.06, 0.09 and 0.12, so the fourth Update
        // after the last report starts the way back.
        if (trans.fadeoutTimer > fadeoutTimerMax) trans.fadeIn = false;
        const float alpha = GetAlpha(object);
        if (trans.fadeIn) {
            SetAlpha(object, Utils::Math::SmoothDamp(alpha, TransparencyMax, fadeVelocity, TransparencyFadeIn,
                                                     Utils::Math::Unbounded, dt));
            continue;
        }
        const float back = Utils::Math::SmoothDamp(alpha, trans.originalAlpha, fadeVelocity, TransparencyFadeOut,
                                                   Utils::Math::Unbounded, dt);
        // Smooth damping creeps toward the original alpha and may stop a float step short of it; closer
        // than any display can show counts as back.
        if (std::fabs(back - trans.originalAlpha) <= kBackTolerance) {
            // The alpha is written first because the erase invalidates trans.
            SetAlpha(object, trans.originalAlpha);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            return;  // the ones after it go on next frame
        }
        SetAlpha(object, back);
    }
}

void TransparencyManager::RestoreAll() {
    for (auto& [ref, trans] : objects) {
        if (Engine::GameObject* object = ref.Get()) SetAlpha(object, trans.originalAlpha);
    }
    // Emptying the list makes a second call do nothing, as when OnDestroy follows
    // OnApplicationQuit.
    objects.clear();
}

void TransparencyManager::OnApplicationQuit() { RestoreAll(); }

void TransparencyManager::OnDestroy() {
    RestoreAll();
    if (g_instance == this) g_instance = nullptr;
}

void TransparencyManager::UpdateObject(Engine::GameObject* object) {
    if (!object) return;
    for (auto& [ref, trans] : objects) {
        if (ref.Get() == object) {
            // originalAlpha is left alone here: the material may already be faded, say to 0.6, and
            // reading it again would make 0.6 the value to return to.
            trans.fadeIn = true;
            trans.fadeoutTimer = 0.0f;
            return;
        }
    }
    objects.push_back({object, TransObject{GetAlpha(object), true, 0.0f}});
}

bool TransparencyManager::IsRegistered(const Engine::GameObject* object) const {
    return std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.first.Get() == object; });
}

}  // namespace Game::Character
