#include "game/combat/powers/SP_RewardCnt.h"

#include "game/combat/weapons/ThrowController.h"
#include "game/foundation/AppPreferences.h"

namespace {
Engine::Ref<SP_RewardCnt> g_instance;

void Show(const Engine::Ref<Engine::GameObject>& button, bool shown) {
    if (Engine::GameObject* go = button.Get()) go->SetActive(shown);
}
}  // namespace

SP_RewardCnt* SP_RewardCnt::Instance() { return g_instance.Get(); }

void SP_RewardCnt::Awake() {
    g_instance = this;
    if (AppPreferences::GetInt("AxePowers", 0) > 0) {
        if (auto* throwing = Game::Weapons::ThrowController::Instance()) throwing->isAxe = true;
    }
}

void SP_RewardCnt::OnEnable() { g_instance = this; }

void SP_RewardCnt::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void SP_RewardCnt::shootingState(bool val) {
    Show(m_shootButton, val);
    Show(m_shoot_punch, val);
    Show(m_axeThrowButton, !val);
}
