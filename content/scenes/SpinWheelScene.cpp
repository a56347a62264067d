// "V7EruriDoza": the spin wheel of the in-play ad break, loaded over the game with time stopped. Until the wheel
// exists it is a plain panel whose close button ends the break as the wheel's close does.
#include "content/scenes/StartupScenes.h"

#include "game/economy/SpinWheel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

void BuildSpinWheelScene() {
    using Engine::UI::DefaultControls;
    Engine::GameObject* canvas = DefaultControls::CreateCanvas("SpinWheelCanvas");
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(50);  // over the HUD and its panels
    auto* wheel = canvas->AddComponent<Game::Shop::SpinWheel>();

    Engine::RectTransform* panel = Engine::RectTransform::Create("WheelPanel", canvas->transform());
    panel->SetSizeDelta({560.0f, 360.0f});
    panel->gameObject()->AddComponent<Engine::UI::Image>()->SetColor({0.10f, 0.12f, 0.22f, 0.95f});

    Engine::RectTransform* titleRect = Engine::RectTransform::Create("Title", panel->transform());
    titleRect->SetSizeDelta({520.0f, 60.0f});
    titleRect->SetAnchoredPosition({0.0f, 110.0f});
    auto* title = titleRect->gameObject()->AddComponent<Engine::UI::Text>();
    title->SetFont(Engine::Font::Default());
    title->SetFontSize(40);
    title->SetText("SPIN WHEEL");
    title->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    title->SetRaycastTarget(false);

    Engine::GameObject* close = DefaultControls::CreateButton(DefaultControls::StandardResources(), panel->transform(), "Close");
    close->SetName("CloseButton");
    auto* closeRect = close->GetComponent<Engine::RectTransform>();
    closeRect->SetSizeDelta({200.0f, 56.0f});
    closeRect->SetAnchoredPosition({0.0f, -110.0f});
    close->GetComponent<Engine::UI::Button>()->onClick().AddBinding(wheel, "CloseButton");
}

}  // namespace Content
