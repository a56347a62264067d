#include "game/interface/hud/AllFxManager.h"

#include "game/city/world/RandomizeSinglePooler.h"
#include "game/foundation/Hook.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <string>

namespace Game::UI {

using Engine::UI::FloatingNumber;
using Game::Character::CharacterController::HitEntity;

namespace {
Engine::Ref<AllFxManager> g_instance;
}  // namespace

AllFxManager* AllFxManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<AllFxManager>();
    return g_instance.Get();
}

void AllFxManager::Awake() { g_instance = this; }

void AllFxManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

FloatingNumber* AllFxManager::Required(const Engine::Ref<FloatingNumber>& prefab, const char* field) const {
    if (FloatingNumber* p = prefab.Get()) return p;
    throw Engine::NullReferenceError(std::string("AllFxManager: the template ") + field + " is missing");
}

Engine::Transform* AllFxManager::EffectsParent() const {
    Engine::GameObject* parent = effectsPar.Get();
    return parent ? parent->transform() : nullptr;
}

void AllFxManager::Place(FloatingNumber* number, Engine::RectTransform* rectTarget) {
    temp = number;
    number->SetAnchoredPosition(rectTarget, anchoredPosition);
}

void AllFxManager::playDN(FloatingNumber* prefab, Engine::RectTransform* rectTarget, int number) {
    if (!prefab) throw Engine::NullReferenceError("AllFxManager: playDN without a template");
    Place(FloatingNumber::Spawn(prefab, Engine::Vector3::zero, number, EffectsParent()), rectTarget);
}

void AllFxManager::playDN(FloatingNumber* prefab, Engine::RectTransform* rectTarget) {
    if (!prefab) throw Engine::NullReferenceError("AllFxManager: playDN without a template");
    Place(FloatingNumber::Spawn(prefab, Engine::Vector3::zero, EffectsParent()), rectTarget);
}

void AllFxManager::playDNG_CombatHit(const Engine::Vector3&) {
    FloatingNumber* prefab = Required(d_hitPoints, "d_hitPoints");
    FloatingNumber* number = FloatingNumber::Spawn(prefab, Engine::Vector3::zero, EffectsParent());
    number->ApplySettings(prefabSettings);
    Place(number, rectTargetLeft.Get());
}

void AllFxManager::playP_hitEffect(const Engine::Vector3& position) {
    if (Game::World::RandomizeSinglePooler* pooler = hitEffectsPooler.Get()) pooler->playFx(position);
}

void AllFxManager::playDN_cash(const Engine::Vector3&, int number) {
    playDN(Required(d_cash, "d_cash"), rectTargetTop.Get(), number);
}

void AllFxManager::playDN_ammo(const Engine::Vector3&, int number) {
    playDN(Required(d_ammo, "d_ammo"), rectTargetTop.Get(), number);
}

void AllFxManager::playDN_xp(const Engine::Vector3&, int number) {
    playDN(Required(d_xp, "d_xp"), rectTargetTop.Get(), number);
}

void AllFxManager::playDN_flyCP(const Engine::Vector3&) {
    FloatingNumber* prefab = Required(d_flyCP, "d_flyCP");
    Place(FloatingNumber::Spawn(prefab, Engine::Vector3::zero, std::string("Checkpoint Collected!"), EffectsParent()),
          rectTargetTop.Get());
}

void AllFxManager::playPropDamage(const Engine::Vector3&) {
    // The instance's template, as breakable props reach the scene's manager.
    AllFxManager* manager = Instance() ? Instance() : this;
    FloatingNumber* prefab = Required(manager->d_propertyDamage, "d_propertyDamage");
    const int amount = 10 * Engine::Random::Range(5, 10);
    manager->Place(FloatingNumber::Spawn(prefab, Engine::Vector3::zero, std::string("Damage Property Penalty -"),
                                         amount, manager->EffectsParent()),
                   manager->rectTargetRight.Get());
}

void AllFxManager::clearEffectsOnScreen() { FloatingNumber::DeactivateAll(EffectsParent(), FloatingNumber::Kind::Interface); }

namespace {
// A hit the hero lands with anything but a bullet shows the combat number and a hit particle. A broken
// manager costs the effect, never the hit.
const Game::GlobalComponent::HookInstaller heroLandedHit(HitEntity::HeroLandedHit, [](const Engine::Vector3& hitPos) {
    AllFxManager* fx = AllFxManager::Instance();
    if (!fx) return;
    try {
        fx->playDNG_CombatHit(Engine::Vector3());
    } catch (const Engine::Error& e) {
        Engine::Log::Error("{}", e.what());
    }
    fx->playP_hitEffect(hitPos);
});
}  // namespace

}  // namespace Game::UI
