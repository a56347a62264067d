/*
 * Shows a scene in a window with the debug panels and the gizmos panel up. RunView opens the
 * window, then starts input and loads the scene; only after the load can it tell whether the scene
 * brought a camera, and AddOverviewCamera supplies one if not. The player loop then holds control
 * until its condition or the loop itself ends it.
 */
#include "app/gametools/ViewCommand.h"

#include "app/gametools/ToolError.h"
#include "app/gametools/ToolScene.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/DebugPanels.h"
#include "engine/ui/GizmosPanel.h"

#include <fmt/format.h>

namespace GameTools {

namespace {

// Above the middle of everything drawn, far enough back to see it all.
void AddOverviewCamera() {
    Engine::Bounds all;
    bool any = false;
    for (Engine::Renderer* r : Engine::Object::FindObjectsOfType<Engine::Renderer>()) {
        // The first renderer's box replaces the empty one, so the starting value of the total
        // never counts.
        if (!any) all = r->bounds();
        all.Encapsulate(r->bounds());
        any = true;
    }
    const Engine::Vector3 centre = any ? all.center() : Engine::Vector3::zero;
    // Objects spread 200 by 120 give a reach of 200: the camera sits 160 above and 120 behind the
    // centre, with its far plane at 900.
    const float reach = any ? std::max(all.size().x, all.size().z) : 50.0f;
    auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    cam->gameObject()->SetTag("MainCamera");
    cam->SetFarClipPlane(reach * 4 + 100);
    cam->transform()->SetPosition(centre + Engine::Vector3(0, reach * 0.8f, -reach * 0.6f));
    cam->transform()->LookAt(centre);
}

}  // namespace

int RunView(const std::string& scene, double seconds) {
    // An unknown scene is refused here, before a window appears.
    if (!Engine::SceneManager::HasScene(scene)) LoadToolScene(scene);  // the error naming it
    Engine::WindowSettings settings;
    settings.title = fmt::format("gametools: {}", scene);
    if (!Engine::Window::Open(settings)) throw ToolError("no window could be opened");
    Engine::Input::Initialize();
    LoadToolScene(scene);
    if (!Engine::Camera::main()) AddOverviewCamera();
    Engine::DebugPanels::SetVisible(true);
    Engine::GizmosPanel::Open();
    // Unscaled time keeps the limit in real seconds when a scene slows or pauses its clock.
    Engine::PlayerLoop::Run([seconds] { return seconds <= 0 || Engine::Time::unscaledTimeAsDouble() < seconds; });
    return 0;
}

}  // namespace GameTools
