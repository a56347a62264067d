#include "game/interface/hud/MiniMap.h"

namespace Game::UI {

namespace {
Engine::Ref<MiniMap> g_instance;
}

MiniMap* MiniMap::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<MiniMap>();
    return g_instance.Get();
}

void MiniMap::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void MiniMap::HasSignal(bool hasSignal) {
    if (hasSignal == m_hasSignal) return;
    m_hasSignal = hasSignal;
    if (NoSignalPanel) NoSignalPanel->SetActive(!hasSignal);
    OnSignalChange.Invoke(hasSignal);
}

void MiniMap::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Game::UI
