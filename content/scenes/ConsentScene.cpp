// "Consent": the first scene. The consent manager asks the consent service and shows its form while consent is
// required; behind it a plain dark screen. It loads "Starter" as soon as ads may be requested or the device is
// offline.
#include "content/scenes/StartupScenes.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/ads/advertising/CMP_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/DefaultControls.h"

namespace Content {

void BuildConsentScene() {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.05f, 0.06f, 0.1f, 1.0f});
    Engine::GameObject* canvas = Engine::UI::DefaultControls::CreateCanvas("ConsentCanvas");
    Engine::UI::DefaultControls::CreateEventSystem();
    HudCanvas::AddText(canvas->transform(), "Title", "SUPERHERO", HudCanvas::TitleFontSize);
    Engine::GameObject::Create("CMP_Manager")->AddComponent<Game::Ads::CMP_Manager>()->sceneName = "Starter";
}

}  // namespace Content
