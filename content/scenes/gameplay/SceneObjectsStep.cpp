// The scene's campaign set-up in "GamePlay": the starter mission's set (a table of bombs and a group of chairs
// the scene organiser places from the props kit, and its entrance beam), switched on by the scene objects
// manager 8 s into play when the main menu chose the campaign.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/templates/models/ModelBuilder.h"

#include "game/missions/SceneObjectsManager.h"
#include "game/missions/SceneOrganizer.h"
#include "game/missions/StarterMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Templates.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Missions::SceneOrganizer;

// Built on the first call, then shared by the entrance beam and both templates, whose builders
// fetch it again when they run instead of capturing it. A part picks its colour by material name,
// so the names given to AddPart have to match this list.
const Models::ModelBuilder& Props() {
    static const Models::ModelBuilder kit({{"Wood", {0.45f, 0.3f, 0.18f, 1.0f}},
                                           {"Bomb", {0.12f, 0.12f, 0.14f, 1.0f}},
                                           {"Fuse", {0.95f, 0.3f, 0.1f, 1.0f}},
                                           {"Beam", {0.3f, 0.7f, 1.0f, 1.0f}}});
    return kit;
}

// Both keys come from SceneOrganizer::getAddress, so they follow the enum instead of being spelled
// out here. A key that is already registered is skipped, so building the scene again leaves the
// first registration in place.
void RegisterProps() {
    if (!Engine::Templates::Has(SceneOrganizer::getAddress(static_cast<int>(SceneOrganizer::pObjType::table_bombs)))) {
        Engine::Templates::Register(SceneOrganizer::getAddress(static_cast<int>(SceneOrganizer::pObjType::table_bombs)), [](GameObject& root) {
            const auto& kit = Props();
            // 0.08 thick round a height of 0.8, the top spans 0.76 to 0.84: the legs end at its
            // underside.
            kit.AddPart(&root, {.name = "Top", .position = {0, 0.8f, 0}, .size = {1.8f, 0.08f, 0.9f}, .material = "Wood"});
            // The counter's two bits choose the corner, leg % 2 the side in x and leg / 2 the side
            // in z: leg 1 stands at (0.8, -0.38), leg 2 at (-0.8, 0.38).
            for (int leg = 0; leg < 4; ++leg)
                kit.AddPart(&root, {.name = "Leg", .position = {leg % 2 ? 0.8f : -0.8f, 0.38f, leg / 2 ? 0.38f : -0.38f},
                                    .size = {0.08f, 0.76f, 0.08f}, .material = "Wood"});
            for (int bomb = 0; bomb < 3; ++bomb) {
                // The bombs stand at x = -0.5, 0 and 0.5. With a radius of 0.16 round a height of
                // 1.0 they touch the table top at 0.84.
                GameObject* b = kit.AddPart(&root, {.name = "Bomb", .shape = Models::PartShape::Sphere,
                                                    .position = {-0.5f + 0.5f * bomb, 1.0f, 0}, .size = {0.32f, 0.32f, 0.32f},
                                                    .material = "Bomb"});
                kit.AddPart(b, {.name = "Fuse", .shape = Models::PartShape::Cylinder, .position = {0, 0.6f, 0},
                                .size = {0.2f, 0.5f, 0.2f}, .material = "Fuse"});
            }
        });
    }
    const std::string chairs = SceneOrganizer::getAddress(static_cast<int>(SceneOrganizer::pObjType::chairGroupA));
    if (!Engine::Templates::Has(chairs)) {
        Engine::Templates::Register(chairs, [](GameObject& root) {
            const auto& kit = Props();
            for (int chair = 0; chair < 3; ++chair) {
                // An empty pivot at floor level for each chair, at x = -0.9, 0 and 0.9, lets seat
                // and back use the same offsets for all three.
                GameObject* c = GameObject::Create("Chair", root.transform());
                c->transform()->SetLocalPosition({-0.9f + 0.9f * chair, 0.0f, 0.0f});
                kit.AddPart(c, {.name = "Seat", .position = {0, 0.45f, 0}, .size = {0.5f, 0.06f, 0.5f}, .material = "Wood"});
                kit.AddPart(c, {.name = "Back", .position = {0, 0.75f, -0.22f}, .size = {0.5f, 0.6f, 0.06f}, .material = "Wood"});
            }
        });
    }
}

}  // namespace

// Without a player start there is nothing to place the set by, so the step adds nothing and still
// reports success.
bool BuildSceneObjectsStep(GamePlayBuild& build) {
    GameObject* start = build.city.playerStart;
    if (!start) return true;
    RegisterProps();
    GameObject* root = GameObject::Create("SceneObjects");
    auto* scene = root->AddComponent<Game::Missions::SceneObjectsManager>();

    // Behind the hero's start and to his left, clear of the zones.
    GameObject* set = GameObject::Create("StarterMission", root->transform());
    set->transform()->SetPosition(start->transform()->position() + Vector3(-22.0f, 0.0f, -20.0f));
    // The set stays off from here on, so the mission gets its beam and target point before the
    // scene objects manager switches it on.
    set->SetActive(false);
    auto* mission = set->AddComponent<Game::Missions::StarterMission>();
    GameObject* beam = Props().AddPart(set, {.name = "Entrance", .shape = Models::PartShape::Cylinder, .position = {0, 5.0f, 0},
                                             .size = {0.5f, 10.0f, 0.5f}, .material = "Beam"});
    mission->enteranceParticle = beam;
    GameObject* target = GameObject::Create("TargetPoint", set->transform());
    target->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
    mission->targetPoint = target->transform();

    GameObject* props = GameObject::Create("Props", set->transform());
    // Off while the organiser's list is being filled, so that it does not start on a partial one.
    props->SetActive(false);
    auto* organizer = props->AddComponent<SceneOrganizer>();
    const auto place = [&](const char* name, Vector3 at, float yaw, SceneOrganizer::pObjType type) {
        GameObject* point = GameObject::Create(name, props->transform());
        point->transform()->SetLocalPosition(at);
        point->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        // The type is set before the push, because the array keeps its own copy and a later change
        // to entry would not reach it.
        SceneOrganizer::pObjLoc entry(point->transform());
        entry.type = type;
        organizer->sceneObjsArray.push_back(entry);
    };
    place("TablePoint", {2.5f, 0.0f, 0.0f}, 90.0f, SceneOrganizer::pObjType::table_bombs);
    place("ChairsPoint", {-2.5f, 0.0f, 0.5f}, -90.0f, SceneOrganizer::pObjType::chairGroupA);
    // A group the kit has no figures for yet: its slot stays empty.
    place("TalkersPoint", {0.0f, 0.0f, -3.0f}, 0.0f, SceneOrganizer::pObjType::talkingGroupA);
    // The list is complete now. The set above is still off, so the props wait for the mission to
    // be switched on.
    props->SetActive(true);

    scene->missions.emplace_back(set->transform());
    return true;
}

}  // namespace Content
