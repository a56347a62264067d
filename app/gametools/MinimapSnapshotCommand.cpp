/*
 * Renders a square minimap picture of a scene through a hidden window and saves it twice under the
 * output folder. The size and the scene name are checked first, then the graphics context is
 * opened, and only then is the scene loaded. The snapshot component found in the scene, or one
 * made here, sets up its camera and takes the picture. The file it reports is then copied to its
 * longer-lived name.
 */
#include "app/gametools/MinimapSnapshotCommand.h"

#include "app/gametools/ToolError.h"
#include "app/gametools/ToolScene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "game/tools/editor/SnapShotForMiniMap.h"

#include <fmt/format.h>

#include <filesystem>

namespace GameTools {

int RunMinimapSnapshot(const std::string& scene, int size, const OutputFolder& out) {
    if (size < 1 || size > 8192) throw ToolError(fmt::format("--size {} is outside 1 to 8192", size));
    // An unknown name makes LoadToolScene throw here, before a window is opened; a known scene is
    // loaded further down.
    if (!Engine::SceneManager::HasScene(scene)) LoadToolScene(scene);  // the error naming it
    out.Resolve("newMap.png");
    Engine::WindowSettings settings;
    settings.title = "gametools: minimap snapshot";
    // The window can stay tiny because the camera draws into a texture of the snapshot's own size.
    settings.width = settings.height = 64;
    settings.hidden = true;
    if (!Engine::Window::Open(settings)) throw ToolError("no graphics device: the snapshot needs an OpenGL context");
    LoadToolScene(scene);
    auto* snap = Engine::Object::FindObjectOfType<Game::Tools::SnapShotForMiniMap>(true);
    if (!snap) {
        // A scene without one gets the capture camera a designer would add, high over the world rectangle.
        Engine::GameObject* capture = Engine::GameObject::Create("MiniMapSnapshot");
        capture->transform()->SetPosition({0, 0, -400});
        auto* camera = capture->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetFarClipPlane(1000.0f);
        camera->SetEnabled(false);
        snap = capture->AddComponent<Game::Tools::SnapShotForMiniMap>();
    }
    snap->CreateNewMinimapSnapshot({static_cast<float>(size), static_cast<float>(size)});
    auto* camera = snap->GetComponent<Engine::Camera>();
    // The texture takes its size from the component, so it has to be made after
    // CreateNewMinimapSnapshot.
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(snap->ResWidth, snap->ResHeight));

    std::filesystem::create_directories(out.root());
    // The data path must point at the output folder before TakeSnapshot and SnapshotName are
    // called.
    Engine::Application::SetDataPath(out.root().string());
    const std::string map = snap->TakeSnapshot();
    std::string bare;
    const std::filesystem::path named = Game::Tools::SnapShotForMiniMap::SnapshotName(snap->ResWidth, snap->ResHeight, &bare);
    // Resolve is called for its check alone: it throws before the copy if the named file would lie
    // outside the output folder.
    out.Resolve(std::filesystem::relative(named, out.root()).string());
    std::filesystem::create_directories(named.parent_path());
    std::filesystem::copy_file(map, named, std::filesystem::copy_options::overwrite_existing);
    const Engine::Vector3 at = snap->transform()->position();
    fmt::print("minimap-snapshot: {} x {}, orthographic size {:.0f}, camera at ({:.1f}, {:.1f}, {:.1f})\n", snap->ResWidth, snap->ResHeight,
               camera->orthographicSize(), at.x, at.y, at.z);
    fmt::print("minimap-snapshot: wrote {} and {}\n", map, named.string());
    return 0;
}

}  // namespace GameTools
