/*
 * Shows short-lived combat effects and HUD gain lines for the scene's one manager. Hit effects are
 * pooled copies that go back after a fixed delay, while the penalty, cash and ammunition lines are
 * single texts switched on and later off by a routine. Each line has its own counter, raised at
 * every showing, and a routine hides the text only if the counter still has the value it started
 * with. A hook installed at static initialisation connects the hero's landed hits to the manager.
 */
#include "game/interface/hud/AllFxManager.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::UI {

using Game::Character::CharacterController::HitEntity;

namespace {
Engine::Ref<AllFxManager> g_instance;

// Does nothing without a prefab or a pool manager, so effects are optional. The copy returns to
// the pool after one second, however long its own animation lasts.
void Spawn(Engine::GameObject* prefab, const Engine::Vector3& position) {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!prefab || !pools) return;
    if (Engine::GameObject* copy = pools->GetFromPool(prefab, position, Engine::Quaternion::identity)) {
        pools->ReturnToPoolWithDelay(copy, 1.0f);
    }
}
}  // namespace

AllFxManager* AllFxManager::Instance() {
    // Covers calls made before Awake has registered the manager; the one found is kept for later
    // calls.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<AllFxManager>();
    return g_instance.Get();
}

void AllFxManager::Awake() { g_instance = this; }

void AllFxManager::OnDestroy() {
    // A manager destroyed after another has registered must not clear the newer one's entry.
    if (g_instance == this) g_instance = nullptr;
}

void AllFxManager::playDNG_CombatHit(const Engine::Vector3& position) { Spawn(CombatHitPrefab.Get(), position); }

void AllFxManager::playP_hitEffect(const Engine::Vector3& position) { Spawn(HitEffectPrefab.Get(), position); }

void AllFxManager::playPropDamage(const Engine::Vector3&) {
    Engine::UI::Text* text = PropDamageText.Get();
    if (!text) return;
    // The integer draw leaves out its upper bound, giving 5 to 9 and so 50 to 90.
    const int amount = 10 * Engine::Random::Range(5, 10);
    text->SetText("Damage Property Penalty -" + std::to_string(amount));
    text->gameObject()->SetActive(true);
    StartRoutine(HidePropDamage(++propDamageShown_));
}

Engine::Routine AllFxManager::HidePropDamage(int shown) {
    co_await Engine::WaitSeconds(PropDamageShowTime);
    // A second penalty after 1 s raises the counter from 1 to 2, so the first timer wakes at 1.5
    // s, sees 2 and leaves the text up until the second ends at 2.5 s.
    if (shown != propDamageShown_) co_return;
    if (Engine::UI::Text* text = PropDamageText.Get()) text->gameObject()->SetActive(false);
}

void AllFxManager::playDN_cash(const Engine::Vector3&, int number) { ShowNumber(CashNumberText.Get(), number, cashShown_); }

void AllFxManager::playDN_ammo(const Engine::Vector3&, int number) { ShowNumber(AmmoNumberText.Get(), number, ammoShown_); }

void AllFxManager::ShowNumber(Engine::UI::Text* text, int number, int& shown) {
    if (!text) return;
    text->SetText("+" + std::to_string(number));
    text->gameObject()->SetActive(true);
    StartRoutine(HideNumber(Engine::Ref<Engine::UI::Text>(text), &shown, ++shown));
}

Engine::Routine AllFxManager::HideNumber(Engine::Ref<Engine::UI::Text> text, int* shown, int at) {
    co_await Engine::WaitSeconds(NumberShowTime);
    // The pointer leads to the manager's own counter, cash or ammunition, so a new gain of one
    // kind does not prolong the other's line.
    if (*shown != at) co_return;
    if (Engine::UI::Text* line = text.Get()) line->gameObject()->SetActive(false);
}

namespace {
// A hit the hero lands with anything but a bullet shows the combat marker and the hit effect.
const Game::GlobalComponent::HookInstaller heroLandedHit(HitEntity::HeroLandedHit, [](const Engine::Vector3& hitPos) {
    if (AllFxManager* fx = AllFxManager::Instance()) {
        fx->playDNG_CombatHit(Engine::Vector3());
        fx->playP_hitEffect(hitPos);
    }
});
}  // namespace

}  // namespace Game::UI
