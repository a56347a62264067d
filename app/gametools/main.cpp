// gametools: the designer tools that have no editor here, run from the command line on the game's content.
// Each command writes only under --out (default: the game's data folder) and refuses bad input with a message
// naming it and status 1, having written nothing.
#include "app/gametools/OutputFolder.h"
#include "app/superhero/AppPaths.h"
#include "app/gametools/ToolError.h"
#include "app/gametools/ViewCommand.h"
#include "app/gametools/ZoneCommands.h"
#include "app/gametools/ZoneMeshCommand.h"
#include "content/ContentRegistry.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

using Superhero::DefaultDataDir;
using Superhero::ExecutableDir;

int main(int argc, char** argv) {
    CLI::App app{"gametools: zone meshes, zone wiring, quest export, vehicle kit, layout, copy and map tools"};
    app.require_subcommand(1);
    std::string outDir;
    app.add_option("--out", outDir, "the folder every command writes into (default: the game's data folder)");

    GameTools::ZoneMeshOptions zonemesh;
    CLI::App* zm = app.add_subcommand("zonemesh", "build a zone outline into a mesh resource and an OBJ");
    zm->add_option("outline", zonemesh.outline, "the outline JSON ({\"name\": ..., \"corners\": [[x, z], ...]})")->required();
    std::string builders;
    for (const std::string& b : GameTools::ZoneMeshBuilders()) builders += (builders.empty() ? "" : ", ") + b;
    zm->add_option("--builder", zonemesh.builder, "the generator's command or builder: " + builders);
    zm->add_flag("--center", zonemesh.center, "a centre point first, the ring closed on its first corner");
    zm->add_flag("--sort", zonemesh.sort, "sort the points clockwise first");
    zm->add_flag("--finalize", zonemesh.finalize, "finalize: only the mesh object is left");
    zm->add_flag("--watch", zonemesh.watch, "rebuild after each change of the file, once it has been quiet for 1 s");
    zm->add_option("--seconds", zonemesh.watchSeconds, "with --watch: stop after this many seconds (default: never)");

    std::string zonesScene;
    CLI::App* zones = app.add_subcommand("zones", "wire a scene's zones to their meshes and print the handlers");
    zones->add_option("--scene", zonesScene, "the scene")->required();
    std::string dupScene;
    float dupDistance = 1;
    CLI::App* dup = app.add_subcommand("dupmeshes", "list the mesh objects stacked on an earlier copy of their mesh");
    dup->add_option("--scene", dupScene, "the scene")->required();
    dup->add_option("--distance", dupDistance, "closer than this counts as stacked (default 1)");

    std::string viewScene, viewDataDir;
    double viewSeconds = 0;
    CLI::App* view = app.add_subcommand("view", "show a scene in a window with the \"Gizmos\" panel open");
    view->add_option("--scene", viewScene, "the scene")->required();
    view->add_option("--seconds", viewSeconds, "close after this many seconds (default: when the window closes)");
    view->add_option("--data-dir", viewDataDir, "accepted for the play scripts; the view writes nothing");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 1;
    }

    Engine::Resources::SetDirectory(ExecutableDir(argv[0]).parent_path() / "resources");
    Engine::Log::SetEnabled(true);
    int status = 0;
    try {
        const GameTools::OutputFolder out(outDir.empty() ? DefaultDataDir() : std::filesystem::path(outDir));
        Content::RegisterAll();
        if (zm->parsed()) {
            if (zonemesh.watch && zonemesh.finalize) throw GameTools::ToolError("--watch and --finalize do not go together");
            status = GameTools::RunZoneMesh(zonemesh, out);
        } else if (zones->parsed()) {
            status = GameTools::RunZones(zonesScene);
        } else if (view->parsed()) {
            status = GameTools::RunView(viewScene, viewSeconds);
        } else if (dup->parsed()) {
            status = GameTools::RunDupMeshes(dupScene, dupDistance);
        }
    } catch (const std::exception& e) {
        fmt::print(stderr, "gametools: {}\n", e.what());
        status = 1;
    }
    try {
        Engine::Runtime::Reset();
    } catch (const std::exception& e) {
        fmt::print(stderr, "gametools: shutting down: {}\n", e.what());
    }
    return status;
}
