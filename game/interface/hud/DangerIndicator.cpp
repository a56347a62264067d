/*
 * Shows a warning panel and pulses its image by starting one cross-fade at a time. Activate and
 * Deactivate switch the panel and IsActive together, and Update does nothing unless IsActive is
 * set and Awake found an image.
 */
#include "game/interface/hud/DangerIndicator.h"

#include "game/interface/SceneSingleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::UI {

namespace {
SceneSingleton<DangerIndicator> g_instance;
}

DangerIndicator* DangerIndicator::Instance() { return g_instance.Get(); }

// A panel without an image is reported once here and then shown without pulsing.
void DangerIndicator::Awake() {
    g_instance.Register(this);
    if (Engine::GameObject* panel = Panel.Get()) panelImage = panel->GetComponent<Engine::UI::Image>();
    if (!panelImage.Get()) Engine::Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    Deactivate();
}

void DangerIndicator::OnDestroy() { g_instance.Unregister(this); }

void DangerIndicator::Activate(std::string_view message) {
    if (IsActive) return;
    if (Engine::UI::Text* text = Text.Get()) text->SetText(std::string(message));
    if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
    IsActive = true;
}

void DangerIndicator::Deactivate() {
    if (!IsActive) return;
    if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
    IsActive = false;
}

void DangerIndicator::Update() {
    Engine::UI::Image* image = panelImage.Get();
    if (!IsActive || !image) return;
    const float alpha = image->canvasRenderer().GetAlpha();
    // The alpha is read back from the renderer, so the direction turns only once a fade has
    // reached its limit. The increase flag lets each fade start once instead of restarting on
    // every frame spent at the limit. With Duration 1, a full pulse down and up takes about 2 s.
    if (alpha >= MaxAlpha && increase) {
        increase = false;
        image->CrossFadeAlpha(MinAlpha, Duration, false);
    } else if (alpha <= MinAlpha && !increase) {
        increase = true;
        image->CrossFadeAlpha(MaxAlpha, Duration, false);
    }
}

}  // namespace Game::UI
