#pragma once
// A top-down capture camera fitted to the minimap's world rectangle, which renders the city once into the image
// the minimap shows ("newMap.png" in the project's asset folder) or into a named snapshot.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Game::Tools {

class SnapShotForMiniMap : public Engine::Behaviour {
    ENGINE_COMPONENT(SnapShotForMiniMap)
public:
    int ResWidth = 1024;
    int ResHeight = 1024;
    std::string TakeSnapShot;
    static int msaa;
    static std::string folderPath;

    // Puts the camera over the world rectangle's middle (keeping its height) and sizes it to the rectangle;
    // Engine::Error "Not find world space!" when the scene has none.
    void CreateNewMinimapSnapshot(const Engine::Vector2& snapshotSize);
    // Renders once and writes "newMap.png" in the project's asset folder, replacing it; the path written.
    std::string TakeSnapshot();
    // The full path of a named snapshot for that size; the bare name in `name`.
    static std::string SnapshotName(int width, int height, std::string* name = nullptr);
    static std::string GetFullFolderPath();

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);

private:
    void TakeSnapshotCommand() { TakeSnapshot(); }
};

}  // namespace Game::Tools
