// gametools: the designer tools that have no editor here, run from the command line on the game's content.
// Each command writes only under --out (default: the game's data folder) and refuses bad input with a message
// naming it and status 1, having written nothing.
#include "app/gametools/EditorCommands.h"
#include "app/gametools/MinimapSnapshotCommand.h"
#include "app/gametools/OutputFolder.h"
#include "app/gametools/QuestsCommand.h"
#include "app/superhero/AppPaths.h"
#include "app/gametools/ToolError.h"
#include "app/gametools/VehicleKitCommands.h"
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

// Declares the subcommands, parses the line into local variables, then runs the chosen command and
// returns its status. The variables are bound by reference, so they must stay alive until parsing
// is done, and their initial values are the defaults when an option is not given. Parsing ends
// before the engine is set up, so --help and a mistyped option never load any content.
int main(int argc, char** argv) {
    CLI::App app{"gametools: zone meshes, zone wiring, quest export, vehicle kit, layout, copy and map tools"};
    // Exactly one subcommand must be given, which is why the dispatch below needs no final else.
    app.require_subcommand(1);
    std::string outDir;
    // Belongs to the main program, not to a subcommand, so it goes before the command's name:
    // "gametools --out maps zones --scene S".
    app.add_option("--out", outDir, "the folder every command writes into (default: the game's data folder)");

    GameTools::ZoneMeshOptions zonemesh;
    CLI::App* zm = app.add_subcommand("zonemesh", "build a zone outline into a mesh resource and an OBJ");
    zm->add_option("outline", zonemesh.outline, "the outline JSON ({\"name\": ..., \"corners\": [[x, z], ...]})")->required();
    std::string builders;
    // Taken from the builder table itself, so the help cannot fall out of step with the names that
    // are accepted.
    for (const std::string& b : GameTools::ZoneMeshBuilders()) builders += (builders.empty() ? "" : ", ") + b;
    // The name is not checked while parsing; FindBuilder refuses an unknown one later, once the
    // outline has been read.
    zm->add_option("--builder", zonemesh.builder, "the generator's command or builder: " + builders);
    zm->add_flag("--center", zonemesh.center, "a centre point first, the ring closed on its first corner");
    zm->add_flag("--sort", zonemesh.sort, "sort the points clockwise first");
    zm->add_flag("--finalize", zonemesh.finalize, "finalize: only the mesh object is left");
    zm->add_flag("--watch", zonemesh.watch, "rebuild after each change of the file, once it has been quiet for 1 s");
    // Has no effect without --watch, because only the watch loop reads it. Zero, the default,
    // means no limit.
    zm->add_option("--seconds", zonemesh.watchSeconds, "with --watch: stop after this many seconds (default: never)");

    std::string zonesScene;
    CLI::App* zones = app.add_subcommand("zones", "wire a scene's zones to their meshes and print the handlers");
    zones->add_option("--scene", zonesScene, "the scene")->required();
    std::string dupScene;
    float dupDistance = 1;
    CLI::App* dup = app.add_subcommand("dupmeshes", "list the mesh objects stacked on an earlier copy of their mesh");
    dup->add_option("--scene", dupScene, "the scene")->required();
    // Passed on as the finder's minimum distance between positions.
    dup->add_option("--distance", dupDistance, "closer than this counts as stacked (default 1)");

    CLI::App* quests = app.add_subcommand("quests", "append the game's quest table to \"Test.txt\" as the statements that build it");

    std::string kitModel, kitKind = "traffic";
    CLI::App* kit = app.add_subcommand("vehiclekit", "assemble a car model with the vehicle kit and print the tree as JSON");
    kit->add_option("--model", kitModel, "the car model")->required();
    // A kind outside the three is a parse error, so the kit itself is never started with one.
    kit->add_option("--kind", kitKind, "traffic, specific or wreck (default traffic)")
        ->check(CLI::IsMember({"traffic", "specific", "wreck"}));
    std::string checkTemplate;
    CLI::App* carcheck = app.add_subcommand("carcheck", "measure a car against typical cars and list the repairs");
    carcheck->add_option("--template", checkTemplate, "the car template")->required();

    GameTools::RunOptions run;
    CLI::App* runCmd = app.add_subcommand("run", "set fields, run a command or gizmo passes on a scene object, by name");
    runCmd->add_option("--scene", run.scene, "the scene")->required();
    runCmd->add_option("--object", run.object, "the object's path from its scene root (\"Roads/Linker\")");
    // Bound to a list, so each repeat adds an entry in the order given and does not replace the
    // one before.
    runCmd->add_option("--command", run.commands, "a command, button field or context-menu label of its components; may repeat");
    runCmd->add_option("--set", run.sets, "FIELD=VALUE (JSON of the field's kind), set before the command; may repeat");
    runCmd->add_option("--gizmos", run.gizmos, "run this many gizmo passes over the object");
    runCmd->add_flag("--list", run.list, "list the commands, buttons, labels and fields (of the object, or the whole scene)");

    int priceMin = 100, priceMax = 1000, priceCount = 10;
    CLI::App* prices = app.add_subcommand("prices", "the price table of a row of shop items along a straight curve");
    prices->add_option("--min", priceMin, "the lowest price (default 100)");
    prices->add_option("--max", priceMax, "the highest price (default 1000)");
    prices->add_option("--count", priceCount, "how many prices (default 10)");

    std::string layersScene, layersNames;
    CLI::App* layers = app.add_subcommand("layers", "list a scene's objects on the given layers, inactive ones too");
    layers->add_option("--scene", layersScene, "the scene")->required();
    // The names arrive as one string; splitting it at the commas is left to the command.
    layers->add_option("--layers", layersNames, "layer names, comma-separated")->required();

    std::string snapScene = "GamePlay";
    int snapSize = 1024;
    CLI::App* snapshot = app.add_subcommand("minimap-snapshot", "render the city from above into \"newMap.png\" and a named snapshot");
    snapshot->add_option("--scene", snapScene, "the scene (default GamePlay)");
    snapshot->add_option("--size", snapSize, "width and height in pixels (default 1024)");

    std::string viewScene, viewDataDir;
    double viewSeconds = 0;
    CLI::App* view = app.add_subcommand("view", "show a scene in a window with the \"Gizmos\" panel open");
    view->add_option("--scene", viewScene, "the scene")->required();
    view->add_option("--seconds", viewSeconds, "close after this many seconds (default: when the window closes)");
    // Bound only so that the parser accepts the option; the value is not read afterwards.
    view->add_option("--data-dir", viewDataDir, "accepted for the play scripts; the view writes nothing");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // The exit call is made for its message; CLI11's own error codes are dropped so that a
        // mistake on the command line gives status 1 like any other refusal.
        app.exit(e);
        return 1;
    }

    // Resources are looked for beside the program's folder, not in it: a program at
    // /opt/game/bin/gametools reads /opt/game/resources. This must be set before the content is
    // registered and any scene is loaded.
    Engine::Resources::SetDirectory(ExecutableDir(argv[0]).parent_path() / "resources");
    Engine::Log::SetEnabled(true);
    int status = 0;
    try {
        // Made inside the try block, so a folder that cannot be used is reported like any other
        // error. An empty --out means the default data folder.
        const GameTools::OutputFolder out(outDir.empty() ? DefaultDataDir() : std::filesystem::path(outDir));
        Content::RegisterAll();
        // The output folder is handed only to the commands that can write files; the others print
        // to the console or show a window.
        if (zm->parsed()) {
            // The two exclude each other because finalizing strips the object down to its mesh,
            // while watching needs the generator to go on rebuilding. The parser does not know
            // this rule, so it is checked here, before the outline is read.
            if (zonemesh.watch && zonemesh.finalize) throw GameTools::ToolError("--watch and --finalize do not go together");
            status = GameTools::RunZoneMesh(zonemesh, out);
        } else if (zones->parsed()) {
            status = GameTools::RunZones(zonesScene);
        } else if (kit->parsed()) {
            status = GameTools::RunVehicleKit(kitModel, kitKind, out);
        } else if (carcheck->parsed()) {
            status = GameTools::RunCarCheck(checkTemplate);
        } else if (runCmd->parsed()) {
            status = GameTools::RunEditorCommand(run, out);
        } else if (prices->parsed()) {
            status = GameTools::RunPrices(priceMin, priceMax, priceCount);
        } else if (layers->parsed()) {
            status = GameTools::RunLayers(layersScene, layersNames);
        } else if (snapshot->parsed()) {
            status = GameTools::RunMinimapSnapshot(snapScene, snapSize, out);
        } else if (quests->parsed()) {
            status = GameTools::RunQuests(out);
        } else if (view->parsed()) {
            status = GameTools::RunView(viewScene, viewSeconds);
        } else if (dup->parsed()) {
            status = GameTools::RunDupMeshes(dupScene, dupDistance);
        }
    } catch (const std::exception& e) {
        fmt::print(stderr, "gametools: {}\n", e.what());
        status = 1;
    }
    // Runs after success and failure alike. It has its own handler so that a problem while
    // shutting down is reported without changing the command's status.
    try {
        Engine::Runtime::Reset();
    } catch (const std::exception& e) {
        fmt::print(stderr, "gametools: shutting down: {}\n", e.what());
    }
    return status;
}
