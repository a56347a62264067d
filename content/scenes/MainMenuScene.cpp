// "MainMenu": a placeholder until the menus exist. Its loader holds "GamePlay" at 90 % until the Play
// button (clicked, or focused and pressed with Return or Space) calls StartLoading.
#include "content/scenes/StartupScenes.h"

#include "game/foundation/ADV_Async_Load.h"
#include "game/foundation/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using Game::GlobalComponent::ADV_Async_Load;
using Game::GlobalComponent::UIManager;

namespace Content {

void BuildMainMenuScene() {
    auto* menu = Engine::GameObject::Create("MainMenu");
    auto* panel = Engine::GameObject::Create("PanelMenu", menu->transform());
    menu->AddComponent<UIManager>()->panelMenu = panel;
    auto* loader = Engine::GameObject::Create("GamePlayLoader", menu->transform())->AddComponent<ADV_Async_Load>();
    loader->SceneIndex = "GamePlay";

    auto* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* view = camera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.12f, 0.14f, 0.2f, 1.0f});

    using Engine::UI::DefaultControls;
    const auto& sprites = DefaultControls::StandardResources();
    auto* canvas = DefaultControls::CreateCanvas("MenuCanvas");
    Engine::GameObject* events = DefaultControls::CreateEventSystem();
    auto* play = DefaultControls::CreateButton(sprites, canvas->transform(), "Play");
    // Focused from the start: Return or Space at the keyboard presses it.
    events->GetComponent<Engine::EventSystems::EventSystem>()->SetFirstSelectedGameObject(play);
    auto* input = events->GetComponent<Engine::EventSystems::StandaloneInputModule>();
    if (!input) input = events->AddComponent<Engine::EventSystems::StandaloneInputModule>();
    input->submitKeys.push_back(Engine::KeyCode::Space);
    auto* rect = play->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({360.0f, 120.0f});
    // The scene is not live while it is built: inactive children count.
    if (auto* label = play->GetComponentInChildren<Engine::UI::Text>(true)) label->SetFontSize(48);
    play->GetComponent<Engine::UI::Button>()->onClick().AddBinding(loader, "StartLoading");
}

}  // namespace Content
