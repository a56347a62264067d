#pragma once
// gametools zonemesh OUTLINE.json --builder NAME [--center] [--sort] [--finalize] [--watch]: a zone outline
// (its corners as the generator's children) built into a mesh resource and an OBJ under the output folder.
#include "app/gametools/OutputFolder.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace GameTools {

struct ZoneOutline {
    std::string name;
    std::vector<Engine::Vector3> corners;
};

// The outline file: {"name": "ZoneA", "corners": [[x, z], [x, y, z], ...]}. ToolError naming the file and the
// fault: unreadable, malformed, a name that is no plain file name, fewer than 3 or more than 1024 corners, a
// corner that is not two or three finite numbers.
ZoneOutline ReadZoneOutline(const std::string& path);
ZoneOutline ParseZoneOutline(const std::string& text, const std::string& source);

struct ZoneMeshOptions {
    std::string outline;
    std::string builder = "generateMesh";
    bool center = false;
    bool sort = false;
    bool finalize = false;
    bool watch = false;
    double watchSeconds = 0;  // 0: until interrupted
};

// The builders by name, in the order --help lists them.
std::vector<std::string> ZoneMeshBuilders();

int RunZoneMesh(const ZoneMeshOptions& options, const OutputFolder& out);

}  // namespace GameTools
