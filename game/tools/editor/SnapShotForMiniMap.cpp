/*
 * Fits a camera to the minimap's world rectangle and saves what it renders as a PNG.
 * CreateNewMinimapSnapshot places the camera and sets the resolution; TakeSnapshot renders, reads
 * the pixels back and writes the file. Failures are thrown as Engine::Error. SnapshotName only
 * composes a path and writes nothing.
 */
#include "game/tools/editor/SnapShotForMiniMap.h"

#include "game/interface/hud/WorldSpaceForMiniMap.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <filesystem>

namespace Game::Tools {

int SnapShotForMiniMap::msaa = 1;
std::string SnapShotForMiniMap::folderPath = "/Prefabs/Managers/MiniMap/Resources/";

void SnapShotForMiniMap::CreateNewMinimapSnapshot(const Engine::Vector2& snapshotSize) {
    auto* world = Engine::Object::FindObjectOfType<MiniMap::WorldSpaceForMiniMap>(true);
    if (!world) throw Engine::Error("Not find world space!");
    // Taken before the local position is overwritten below.
    const float z = transform()->position().z;
    transform()->SetParent(world->transform(), true);
    transform()->SetLocalPosition({0.0f, 0.0f, z});
    transform()->SetLocalEulerAngles(Engine::Vector3::zero);
    auto* rect = world->GetComponent<Engine::RectTransform>();
    // The orthographic size is half the view's height, so a rectangle 200 wide gives 100: a view
    // 200 high, and as wide when the image is square.
    if (auto* camera = GetComponent<Engine::Camera>(); camera && rect) camera->SetOrthographicSize(rect->rect().width() * 0.5f);
    // Fractions are cut off by the cast.
    ResWidth = static_cast<int>(snapshotSize.x);
    ResHeight = static_cast<int>(snapshotSize.y);
}

std::string SnapShotForMiniMap::TakeSnapshot() {
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) throw Engine::Error("the snapshot needs a camera on \"" + gameObject()->name() + "\"");
    std::shared_ptr<Engine::RenderTexture> target = camera->targetTexture();
    // A target already on the camera is used at its own size. ResWidth and ResHeight count only
    // when one is made here, and that one stays attached for later shots.
    if (!target) {
        target = std::make_shared<Engine::RenderTexture>(ResWidth, ResHeight);
        camera->SetTargetTexture(target);
    }
    camera->Render();
    Engine::Image image;
    image.width = target->width();
    image.height = target->height();
    image.pixels = target->ReadPixels();
    // A short read would not fit the stated dimensions, so it stops here, before the existing file
    // is replaced. Widening before the product keeps it from overflowing int.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        throw Engine::Error("the snapshot could not be read back (no graphics device)");
    const std::string path = (std::filesystem::path(Engine::Application::dataPath()) / "newMap.png").string();
    std::string error;
    if (!image.SavePng(path, &error)) throw Engine::Error("cannot write \"" + path + "\": " + error);
    return path;
}

std::string SnapShotForMiniMap::SnapshotName(int width, int height, std::string* name) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct instead of the shared one that localtime returns.
    localtime_r(&now, &local);
    // A scene City at 1024 by 512 gives MapSnapshot_City_1024x512_ followed by the local date and
    // time. The time goes down to seconds, so two calls within the same second give the same name.
    const std::string bare = fmt::format("MapSnapshot_{}_{}x{}_{:%Y-%m-%d_%H-%M-%S}", Engine::SceneManager::GetActiveScene().name(), width,
                                         height, local);
    if (name) *name = bare;
    return GetFullFolderPath() + bare + ".png";
}

// Plain joining works because folderPath carries its own leading and trailing slash; a new value
// must keep both.
std::string SnapShotForMiniMap::GetFullFolderPath() { return Engine::Application::dataPath() + folderPath; }

// Registers the void wrapper, which drops the path that TakeSnapshot returns; the button and the
// context menu both arrive through this name.
void SnapShotForMiniMap::DeclareMessages(Engine::MessageTable& m) { m.Add("TakeSnapshot", &SnapShotForMiniMap::TakeSnapshotCommand); }

void SnapShotForMiniMap::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("ResWidth", &SnapShotForMiniMap::ResWidth);
    t.Field("ResHeight", &SnapShotForMiniMap::ResHeight);
    t.Button("TakeSnapShot", Engine::InspectorButtonAttribute("TakeSnapshot"));
    t.ContextMenu("Take Snap Shot", "TakeSnapshot");
}

}  // namespace Game::Tools

using Game::Tools::SnapShotForMiniMap;
ENGINE_INSPECTOR(SnapShotForMiniMap)
