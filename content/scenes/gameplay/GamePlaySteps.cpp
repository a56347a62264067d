/*
 * Keeps the ordered table of build steps and turns it into load steps for the scene manager. Each
 * load gets its own GamePlayBuild, which its steps fill and read in turn, so a row must come after
 * the rows whose results it uses. Variants of the scene append rows of their own after the table.
 */
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Content {

namespace {

// One row per subsystem, in build order (see GamePlaySteps.h).
constexpr GamePlayStepRow kSteps[] = {
    {"managers", &BuildManagersStep},
    {"items", &BuildItemsStep},
    {"city", &BuildCityStep},
    {"traffic", &BuildTrafficStep},
    {"traffic lights", &BuildTrafficLightsStep},
    {"hud", &BuildHudStep},
    {"factions", &BuildFactionsStep},
    {"hero", &BuildHeroStep},
    {"camera", &BuildGameCameraStep},
    {"camera volumes", &BuildCameraVolumesStep},
    {"camera effects", &BuildCameraEffectsStep},
    {"controls", &BuildControlsStep},
    {"weapons", &BuildWeaponsStep},
    {"powers", &BuildPowersStep},
    {"kick", &BuildKickStep},
    {"combos", &BuildCombosStep},
    {"flow", &BuildGameFlowStep},
    {"power-ups", &BuildPowerUpsStep},
    {"skills", &BuildSkillsStep},
    {"death", &BuildDeathStep},
    {"vehicles", &BuildVehiclesStep},
    {"drivers", &BuildDriversStep},
    {"heavy vehicles", &BuildHeavyVehiclesStep},
    {"robots", &BuildRobotsStep},
    {"two-wheelers", &BuildTwoWheelersStep},
    {"vehicle use", &BuildVehicleUseStep},
    {"world", &BuildWorldStep},
    {"story", &BuildStoryStep},
    {"quests", &BuildQuestsStep},
    {"interface", &BuildInterfaceStep},
    {"map", &BuildMapStep},
    {"counters", &BuildCountersStep},
    {"cheats", &BuildCheatsStep},
    {"quality", &BuildQualityStep},
    {"ads", &BuildAdsStep},
    {"zone missions", &BuildZoneMissionsStep},
    {"races", &BuildRacesStep},
    {"side missions", &BuildSideMissionsStep},
    {"arena", &BuildArenaStep},
    {"scene objects", &BuildSceneObjectsStep},
    {"intro", &BuildIntroStep},
    {"tutorial", &BuildTutorialStep},
    {"ambience", &BuildAmbienceStep},
    {"pickups", &BuildPickupsStep},
    {"collections", &BuildCollectionsStep},
    {"achievements", &BuildAchievementsStep},
    {"shop", &BuildShopStep},
    {"garage", &BuildGarageStep},
    {"preview room", &BuildPreviewRoomStep},
    {"trainings", &BuildTrainingsStep},
    {"graph npcs", &BuildGraphNpcsStep},
    {"navigation", &BuildNavigationStep},
    {"debug tools", &BuildDebugToolsStep},
};

}  // namespace

// The view refers to the static table, so it stays valid, and it does not contain the rows a
// variant adds.
std::span<const GamePlayStepRow> GamePlayStepList() { return kSteps; }

std::vector<Engine::SceneLoadStep> MakeGamePlaySteps(std::initializer_list<std::string_view> without,
                                                     std::span<const GamePlayStepRow> extra) {
    // Names are checked before any step is made, so a misspelt one raises an error instead of
    // quietly leaving nothing out. Only the main table is searched: a name from the extra rows,
    // such as "package cars", counts as unknown.
    for (std::string_view name : without) {
        const bool known = std::any_of(std::begin(kSteps), std::end(kSteps),
                                       [name](const GamePlayStepRow& row) { return name == row.name; });
        if (!known) throw Engine::Error(fmt::format("\"GamePlay\" has no load step named \"{}\"", name));
    }
    // Every step's lambda holds a copy of this pointer, so the shared state outlives this function
    // and lasts as long as any of the steps does.
    auto build = std::make_shared<GamePlayBuild>();
    std::vector<Engine::SceneLoadStep> steps;
    for (const GamePlayStepRow& row : kSteps) {
        // Compares the text of the names, not their addresses. Fields that a skipped step would
        // have set keep their defaults, so later steps find null there.
        if (std::find(without.begin(), without.end(), std::string_view(row.name)) != without.end()) continue;
        // The function pointer is copied into the lambda, and the step's result is passed on
        // unchanged so that false still asks for another call next frame.
        steps.push_back({row.name, [build, step = row.build] { return step(*build); }});
    }
    // Extra rows go last and share the same build state, so they can rely on everything the main
    // steps made.
    for (const GamePlayStepRow& row : extra) steps.push_back({row.name, [build, step = row.build] { return step(*build); }});
    return steps;
}

// Leaves the main steps as they are and adds one that runs after all of them, once the objects it
// works on have been built.
std::vector<Engine::SceneLoadStep> MakeGamePlayPackageCarsSteps(std::initializer_list<std::string_view> without) {
    static constexpr GamePlayStepRow kPackageCars[] = {{"package cars", &BuildPackageCarsStep}};
    return MakeGamePlaySteps(without, kPackageCars);
}

}  // namespace Content
