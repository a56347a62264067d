// The side missions of "GamePlay": the countdown they share, the hero's trigger router, the fly-ring mission
// (two courses over the start plaza: the start marker, four pooled rings, the ring trigger, the final ring, two
// breaking glasses) and the rampage (eight disks, the first on the plaza and the rest on junctions across the
// city, side points round each, two gang looks for its enemy groups), each with its offer, running, pass and
// fail panels on the HUD.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/ProjectSettings.h"
#include "content/figures/FigureLook.h"
#include "content/templates/vehicles/DriverTemplates.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/city/world/GlassBreak.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/missions/EnemyGroupManager.h"
#include "game/missions/FlyMissionManager.h"
#include "game/missions/MissionDependencyManager.h"
#include "game/missions/NearestSidePointsUtil.h"
#include "game/missions/PlayerGTrigger.h"
#include "game/missions/RampageMissionManager.h"
#include "game/missions/RampageUIX.h"
#include "game/missions/RingCP.h"
#include "game/missions/TimeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Game::Missions::FlyMissionManager;

// Fewer than the 8 and 10 ring positions of the courses: the positions are bare points, and these
// few rings have to serve them in turn.
constexpr int kPooledRings = 4;

// One kit for both missions, built on the first call. Parts refer to its materials by name, so a
// name used in Frame, Glass or a marker has to be in this list.
const Models::ModelBuilder& Kit() {
    static const Models::ModelBuilder kit({{"Ring", {0.2f, 0.85f, 1.0f, 1.0f}},
                                           {"FinalRing", {1.0f, 0.8f, 0.1f, 1.0f}},
                                           {"Marker", {0.3f, 0.7f, 1.0f, 1.0f}},
                                           {"Glass", {0.75f, 0.9f, 1.0f, 0.6f}},
                                           {"Disk", {0.9f, 0.1f, 0.15f, 1.0f}}});
    return kit;
}

// One row describes a whole course as an arc round the fountain that climbs evenly. BuildCourse
// turns it into points, so a new course needs only a new row.
struct CourseSheet {
    const char* name;
    Vector3 startFromHero;  // the start marker
    float radius;           // of the circle round the plaza's fountain
    float firstAngle;       // degrees, of the first ring (0 is east of the fountain, 90 north)
    float step;             // degrees from ring to ring (negative: clockwise)
    float lowHeight, highHeight;
    // Has to be above zero, since BuildCourse divides by it to find the height.
    int rings;              // ring positions, the final ring not counted
};

// The fountain stands 12 m north of the hero's start.
const Vector3 kFountain{0.0f, 0.0f, 12.0f};

// Course_0 turns clockwise from 200 degrees and ends at 200 - 8 * 36 = -88, almost due south of
// the fountain. Course_1 turns the other way, from 330 to 330 + 10 * 32 = 650, which is 290
// degrees. Both stay short of a full turn, so the final ring does not land on the first.
const std::vector<CourseSheet>& Courses() {
    static const std::vector<CourseSheet> sheets = {
        {"Course_0", {-10.0f, 0.0f, 4.0f}, 22.0f, 200.0f, -36.0f, 5.0f, 12.0f, 8},
        {"Course_1", {10.0f, 0.0f, 4.0f}, 26.0f, 330.0f, 32.0f, 8.0f, 18.0f, 10},
    };
    return sheets;
}

// A square frame of four bars, facing along its local z.
void Frame(GameObject* ring, const char* material, float size) {
    // The bars are centred on the edge of the square, so the clear opening is size - bar: 4.65 for
    // a ring of 5 and 5.65 for the final ring of 6. The trigger boxes of 4.6 and 5.6 just fit
    // inside.
    const float bar = 0.35f, half = size * 0.5f;
    Kit().AddPart(ring, {.name = "Top", .position = {0, half, 0}, .size = {size, bar, bar}, .material = material});
    Kit().AddPart(ring, {.name = "Bottom", .position = {0, -half, 0}, .size = {size, bar, bar}, .material = material});
    Kit().AddPart(ring, {.name = "Left", .position = {-half, 0, 0}, .size = {bar, size, bar}, .material = material});
    Kit().AddPart(ring, {.name = "Right", .position = {half, 0, 0}, .size = {bar, size, bar}, .material = material});
}

// A trigger reports what enters it without blocking the way, and the layer is meant to keep it out
// of raycasts. The tag tells one kind of trigger from another, so it has to be spelled as the code
// that receives the contact expects.
GameObject* TriggerBox(const std::string& name, Engine::Transform* parent, const char* tag, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTag(tag);
    go->SetLayer(ProjectSettings::Layer("Ignore Raycast"));
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go;
}

// Makes only empty points: the start, then the rings by index, then the final one, in that child
// order. The visible rings are separate objects made by BuildFly, which hands the manager the
// parent of all courses as checkpointPar.
void BuildCourse(const CourseSheet& sheet, const Vector3& heroStart, Engine::Transform* parent) {
    GameObject* course = GameObject::Create(sheet.name, parent);
    GameObject* start = GameObject::Create("Start", course->transform());
    start->transform()->SetPosition(heroStart + sheet.startFromHero);
    const Vector3 centre = heroStart + kFountain;
    // Takes a fraction as well as a whole index, so the loop below can also ask for places between
    // two rings. Course_0 at index 4 has the angle 200 - 4 * 36 = 56 degrees and the height 5 + 7
    // * 0.5 = 8.5.
    const auto at = [&](float index) {
        const float angle = (sheet.firstAngle + sheet.step * index) * std::numbers::pi_v<float> / 180.0f;
        // Runs from 0 at the first ring to exactly 1 at the final one, which therefore hangs at
        // highHeight.
        const float t = index / static_cast<float>(sheet.rings);
        return centre + Vector3(sheet.radius * std::cos(angle), sheet.lowHeight + (sheet.highHeight - sheet.lowHeight) * t,
                                sheet.radius * std::sin(angle));
    };
    // The rings and the final ring after them, each turned along the path.
    for (int i = 0; i <= sheet.rings; ++i) {
        const auto index = static_cast<float>(i);
        // The loop runs one past the last ring: Course_0 gets Ring_0 to Ring_7 and then Final at
        // index 8.
        GameObject* point = GameObject::Create(i < sheet.rings ? "Ring_" + std::to_string(i) : std::string("Final"), course->transform());
        const Vector3 here = at(index);
        // The line from half a step before to half a step after follows the arc and its climb. It
        // also works at both ends, because at() simply carries the curve on past the first and the
        // final ring, so neither needs a case of its own.
        point->transform()->SetPositionAndRotation(here, Engine::Quaternion::LookRotation(at(index + 0.5f) - at(index - 0.5f)));
    }
}

// Builds the frame shared by the offer, pass and fail panels of both missions and returns it
// hidden; the buttons are added by the caller. lineText is an optional way out for the text under
// the title, used where a manager has to write the reward into it.
RectTransform* MissionPanel(RectTransform* parent, const std::string& name, const std::string& title, const std::string& line,
                            Engine::UI::Text** lineText = nullptr) {
    RectTransform* rect = HudCanvas::Place(name, parent, {0.5f, 0.5f}, {500.0f, 300.0f});
    HudCanvas::Paint(rect, {0.05f, 0.07f, 0.12f, 0.88f}, false);
    HudCanvas::AddText(rect->transform(), "Title", title, HudCanvas::TitleFontSize)
        ->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 90.0f});
    Engine::UI::Text* text = HudCanvas::AddText(rect->transform(), "Line", line);
    text->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 20.0f});
    if (lineText) *lineText = text;
    rect->gameObject()->SetActive(false);
    return rect;
}

// A button that closes its panel, then calls the manager's method when one is named.
void PanelButton(RectTransform* panel, const std::string& label, Engine::Vector2 at, Engine::Object* manager, const char* method) {
    GameObject* object = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(),
                                                                   panel->transform(), label);
    // The name follows from the label, as in "AcceptButton" or "OKButton", so a new label also
    // renames the object.
    object->SetName(label + "Button");
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({200.0f, 56.0f});
    rect->SetAnchoredPosition(at);
    auto& click = object->GetComponent<Engine::UI::Button>()->onClick();
    click.AddBinding(panel->gameObject(), "SetActive", false);
    // The OK buttons pass null for both manager and method and only close their panel. The method
    // is given as text, so renaming it in a manager calls for the same change where the button is
    // made.
    if (method) click.AddBinding(manager, method);
}

// A pane of four shards that the effect lets fall and puts back.
Game::World::GlassBreak* Glass(const std::string& name, Engine::Transform* parent) {
    GameObject* pane = GameObject::Create(name, parent);
    for (int i = 0; i < 4; ++i) {
        // Parity picks the column and i < 2 the upper row: shard 0 is top left, shard 3 bottom
        // right. Shards of 1.9 placed 2 apart leave gaps of 0.1 and a pane 3.9 across, which fits
        // the 4.65 opening of a regular ring.
        const float x = i % 2 == 0 ? -1.0f : 1.0f, y = i < 2 ? 1.0f : -1.0f;
        GameObject* shard = Kit().AddPart(pane, {.name = "Shard_" + std::to_string(i), .position = {x, y, 0},
                                                 .size = {1.9f, 1.9f, 0.08f}, .material = "Glass", .collision = Models::PartCollision::Solid});
        shard->SetLayer(ProjectSettings::Layer("SmallDynamic"));
        auto* body = shard->AddComponent<Engine::RigidBody>();
        body->SetMass(0.5f);
        // Kinematic bodies ignore gravity, so the pane holds together until the effect lets the
        // shards go.
        body->SetIsKinematic(true);
    }
    auto* effect = pane->AddComponent<Game::World::GlassBreak>();
    // Comes after the loop, when all four shards and their bodies are in place under the pane.
    effect->getArrays();
    pane->SetActive(false);
    return effect;
}

// Fills the manager's panel and text fields. Without a HUD it returns early and they stay unset,
// while the rest of the mission is still built.
void BuildFlyHud(GamePlayBuild& build, FlyMissionManager& fly) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return;
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    Engine::Transform* gameTransform = panels->transform()->Find("Game");
    // The running panel goes under the "Game" panel so that it hides along with the controls. If
    // there is no such child, it hangs beside the other panels instead.
    RectTransform* game = gameTransform ? gameTransform->gameObject()->GetComponent<RectTransform>() : panels;

    RectTransform* offer = MissionPanel(panels, "FlyOfferPanel", "FLY RINGS", "Fly through every ring before the time runs out!");
    PanelButton(offer, "Accept", {-115.0f, -70.0f}, &fly, "missionYes");
    PanelButton(offer, "Later", {115.0f, -70.0f}, &fly, "missionDoNotAccept");
    fly.missionStartPanel = offer->gameObject();

    // Texts are sized to what they first hold: room for the longest they will show.
    Engine::UI::Text* reward = nullptr;
    RectTransform* passed = MissionPanel(panels, "FlyCompletePanel", "MISSION PASSED", "Reward $00000", &reward);
    PanelButton(passed, "OK", {0.0f, -70.0f}, nullptr, nullptr);
    fly.missionCompletePanel = passed->gameObject();
    fly.rewardText = reward;
    RectTransform* failed = MissionPanel(panels, "FlyFailedPanel", "MISSION FAILED", "The rings are gone. Try again!");
    PanelButton(failed, "OK", {0.0f, -70.0f}, nullptr, nullptr);
    fly.missionFailedPanel = failed->gameObject();

    // The running mission: what to do and the time left, under the top bar.
    RectTransform* running = HudCanvas::Place("FlyMissionPanel", game, {0.5f, 1.0f}, {300.0f, 70.0f}, {0.0f, -70.0f});
    HudCanvas::Paint(running, {0.05f, 0.2f, 0.35f, 0.7f}, false);
    HudCanvas::AddText(running->transform(), "Label", "FLY THROUGH THE RINGS", HudCanvas::SmallFontSize)
        ->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 16.0f});
    fly.timeText = HudCanvas::AddText(running->transform(), "Time", "000:00", HudCanvas::FontSize);
    fly.timeText->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -14.0f});
    running->gameObject()->SetActive(false);
    fly.missionContinousPanel = running->gameObject();
}

// The hero's fly toggle on the foot panel.
GameObject* FlyButton(GameObject* hud) {
    // Looks for a "FlyButton" directly under "OnFoot", so a button of the same name on another
    // panel is passed over. Gives null when there is no HUD or no match, and BuildFly stores that
    // as it is.
    if (!hud) return nullptr;
    // The argument true takes in inactive objects too, so the button is found even while the foot
    // panel is hidden.
    for (Engine::Transform* t : hud->GetComponentsInChildren<Engine::Transform>(true)) {
        const Engine::Transform* parent = t->parent();
        if (t->name() == "FlyButton" && parent && parent->name() == "OnFoot") return t->gameObject();
    }
    return nullptr;
}

// Relies on the caller having checked playerStart. The root is still off while this runs, so the
// manager can be given its fields one after another before it starts.
void BuildFly(GamePlayBuild& build, GameObject* root, Game::Missions::TimeController* timer, GameObject* markers) {
    const Vector3 heroStart = build.city.playerStart->transform()->position();
    auto* fly = root->AddComponent<FlyMissionManager>();
    fly->timeController = timer;
    fly->layerMaskCP = ProjectSettings::LayerMaskOf({"Terrain"});
    fly->flyButtonD = FlyButton(build.hud);

    GameObject* courses = GameObject::Create("FlyCourses", root->transform());
    for (const CourseSheet& sheet : Courses()) BuildCourse(sheet, heroStart, courses->transform());
    fly->checkpointPar = courses->transform();

    // Hangs under the markers' own container and not under the root, so the family switch can hide
    // it without touching the rest of the mission. It gets no position here, since each course has
    // a start of its own.
    GameObject* marker = TriggerBox("FlyMissionMarker", markers->transform(), "flyMTrigger", {3.0f, 4.0f, 3.0f});
    Kit().AddPart(marker, {.name = "Beam", .shape = Models::PartShape::Cylinder, .position = {0, 5.0f, 0}, .size = {0.5f, 10.0f, 0.5f},
                           .material = "Marker"});
    Kit().AddPart(marker, {.name = "Pad", .shape = Models::PartShape::Cylinder, .position = {0, 0.05f, 0}, .size = {3.0f, 0.08f, 3.0f},
                           .material = "Marker"});
    marker->SetActive(false);
    fly->flyMissionCheckpoint = marker->transform();

    GameObject* rings = GameObject::Create("FlyRings", root->transform());
    for (int i = 0; i < kPooledRings; ++i) {
        // The pooled rings carry no telling tag. The tags "flyRing" and "flyEndRing" belong to the
        // single ring trigger and the final ring below, while each pooled ring knows its manager
        // through RingCP.
        GameObject* ring = TriggerBox("Ring_" + std::to_string(i), rings->transform(), "Untagged", {4.6f, 4.6f, 1.0f});
        Frame(ring, "Ring", 5.0f);
        ring->AddComponent<Game::Missions::RingCP>()->fmm = fly;
        ring->SetActive(false);
        fly->regularRing.emplace_back(ring);
    }
    // One bare trigger without a frame serves the whole course. It is 2 deep where a ring's own
    // box is 1, so it reaches out on both sides of the ring it is centred on.
    GameObject* trigger = TriggerBox("RingTrigger", rings->transform(), "flyRing", {4.6f, 4.6f, 2.0f});
    trigger->SetActive(false);
    fly->ringTrigger = trigger;
    GameObject* final = TriggerBox("FinalRing", rings->transform(), "flyEndRing", {5.6f, 5.6f, 2.0f});
    Frame(final, "FinalRing", 6.0f);
    final->SetActive(false);
    fly->finalRing = final;
    for (std::size_t i = 0; i < 2; ++i) {
        Game::World::GlassBreak* glass = Glass("RingGlass_" + std::to_string(i), rings->transform());
        // The two arrays run in parallel: index i has to mean the same pane in both, once as the
        // object and once as its effect.
        fly->ringGlasses[i] = glass->gameObject();
        fly->ringGlassesBreak[i] = glass;
        glass->audioSource = glass->gameObject()->AddComponent<Engine::AudioSource>();
        glass->audioSource->SetClip(Audio::SoundLibrary::Get("CarHit"));
    }
    // The root also carries the countdown's warning source, so each AudioSource is reached through
    // the field that holds it and not by searching the root.
    fly->checkpointSound = root->AddComponent<Engine::AudioSource>();
    fly->checkpointSound->SetClip(Audio::SoundLibrary::Get("CountdownGo"));
    BuildFlyHud(build, *fly);
}

// The rampage's enemies: the city's smart NPC kit in two gang looks.
constexpr std::array<const char*, 2> kRampageGang = {"RampageGang_0", "RampageGang_1"};

// Has to run before BuildRampage fetches these templates by name. Names already registered are
// skipped, so the step can run again.
void RegisterRampageGang() {
    for (std::size_t i = 0; i < kRampageGang.size(); ++i) {
        if (Engine::Templates::Has(kRampageGang[i])) continue;
        // The look is captured by value because the builder outlives the loop. Looks count from 1
        // here: RampageGang_0 gets Gang(1) and RampageGang_1 gets Gang(2).
        Engine::Templates::Register(kRampageGang[i], [look = static_cast<int>(i) + 1](GameObject& root) {
            Vehicles::DriverTemplates::BuildNpc(root, Figures::FigureLooks::Gang(look),
                                                Game::Character::CharacterController::Faction::Gang, 100.0f);
        });
    }
}

// Junction (ns, ew) of the city grid.
Vector3 Junction(float ns, float ew) { return {-450.0f + 100.0f * ns, 0.2f, -450.0f + 100.0f * ew}; }

// The disks: the first on the start plaza, behind the hero to his right (clear of the metro kiosk on his left),
// the others on junctions.
std::vector<Vector3> DiskSpots(const Vector3& heroStart) {
    // The place in this list becomes the disk's number, so new spots are best added at the end.
    // Only the first moves with the hero's start; the others are fixed in the world: Junction(2,
    // 3) is x = -450 + 200 = -250 and z = -450 + 300 = -150, at a height of 0.2.
    return {heroStart + Vector3(16.0f, 0.0f, -10.0f), Junction(2, 3), Junction(7, 2), Junction(3, 7),
            Junction(8, 8), Junction(1, 5), Junction(6, 3), Junction(4, 1)};
}

// Fills the panels and texts of the rampage manager and the kill counter of its enemy groups. With
// no HUD it returns null and leaves those fields unset.
RectTransform* RampageHud(GamePlayBuild& build, Game::Missions::RampageMissionManager& rampage, Game::Missions::EnemyGroupManager& groups) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return nullptr;
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    Engine::Transform* gameTransform = panels->transform()->Find("Game");
    RectTransform* game = gameTransform ? gameTransform->gameObject()->GetComponent<RectTransform>() : panels;

    RectTransform* offer = MissionPanel(panels, "RampageOfferPanel", "RAMPAGE", "Take on the gang that holds this corner!");
    PanelButton(offer, "Accept", {-115.0f, -70.0f}, &rampage, "missionYes");
    PanelButton(offer, "Later", {115.0f, -70.0f}, &rampage, "missionDoNotAccept");
    rampage.missionStartPanel = offer->gameObject();
    Engine::UI::Text* reward = nullptr;
    RectTransform* passed = MissionPanel(panels, "RampageCompletePanel", "RAMPAGE PASSED", "Reward $00000", &reward);
    PanelButton(passed, "OK", {0.0f, -70.0f}, nullptr, nullptr);
    rampage.missionCompletePanel = passed->gameObject();
    rampage.rewardText = reward;
    RectTransform* failed = MissionPanel(panels, "RampageFailedPanel", "RAMPAGE FAILED", "The gang holds its corner. Try again!");
    PanelButton(failed, "OK", {0.0f, -70.0f}, nullptr, nullptr);
    rampage.missionFailedPanel = failed->gameObject();

    RectTransform* running = HudCanvas::Place("RampagePanel", game, {0.5f, 1.0f}, {420.0f, 96.0f}, {0.0f, -70.0f});
    HudCanvas::Paint(running, {0.4f, 0.05f, 0.05f, 0.7f}, false);
    rampage.descText = HudCanvas::AddText(running->transform(), "Description", "Kill 00 gang members in 2 minutes!", HudCanvas::SmallFontSize);
    rampage.descText->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 28.0f});
    // The banner over the fight's first seconds.
    auto* banner = running->gameObject()->AddComponent<Game::Missions::RampageUIX>();
    // A child of the game panel and not of the running panel, so it can stand large above the
    // middle of the screen. Hiding the running panel therefore does not hide it by itself.
    Engine::UI::Text* title = HudCanvas::AddText(game->transform(), "RampageBanner", "RAMPAGE!", 72);
    title->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 150.0f});
    title->gameObject()->SetActive(false);
    banner->rampageGo = title->gameObject();
    banner->descriptionGo = rampage.descText->gameObject();
    // Banner and description both start hidden; RampageUIX holds the two objects and sits on the
    // running panel.
    rampage.descText->gameObject()->SetActive(false);
    rampage.scoreText = HudCanvas::AddText(running->transform(), "Kills", "000", HudCanvas::FontSize);
    rampage.scoreText->GetComponent<RectTransform>()->SetAnchoredPosition({-80.0f, -14.0f});
    // Both managers hold the same text object, so whatever one writes replaces what the other
    // wrote.
    groups.scoreText = rampage.scoreText;
    rampage.timerText = HudCanvas::AddText(running->transform(), "Time", "000:00", HudCanvas::FontSize);
    rampage.timerText->GetComponent<RectTransform>()->SetAnchoredPosition({80.0f, -14.0f});
    running->gameObject()->SetActive(false);
    rampage.missionContinousPanel = running->gameObject();
    return running;
}

// Expects playerStart to be set, which the caller checks. Returns the disks' container so that the
// family switch can hide all the disks at once.
GameObject* BuildRampage(GamePlayBuild& build, GameObject* root, Game::Missions::TimeController* timer) {
    RegisterRampageGang();
    const Vector3 heroStart = build.city.playerStart->transform()->position();
    auto* rampage = root->AddComponent<Game::Missions::RampageMissionManager>();
    rampage->timeController = timer;

    GameObject* disks = GameObject::Create("RampageDisks", root->transform());
    GameObject* sides = GameObject::Create("RampageSidePoints", root->transform());
    const std::vector<Vector3> spots = DiskSpots(heroStart);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        GameObject* disk = TriggerBox("Disk_" + std::to_string(i), disks->transform(), "rampage", {3.0f, 3.0f, 3.0f});
        disk->transform()->SetPosition(spots[i]);
        Kit().AddPart(disk, {.name = "Plate", .shape = Models::PartShape::Cylinder, .position = {0, 0.06f, 0},
                             .size = {3.2f, 0.1f, 3.2f}, .material = "Disk"});
        Kit().AddPart(disk, {.name = "Beam", .shape = Models::PartShape::Cylinder, .position = {0, 4.0f, 0},
                             .size = {0.4f, 8.0f, 0.4f}, .material = "Disk"});
        // Ten side points round the disk, 14 to 26 m out, where its gangs come from.
        for (int p = 0; p < 10; ++p) {
            // 0.628 radians is about 36 degrees, so ten points go once round the disk. The added
            // 0.3 turns the pattern off the x axis.
            const float angle = static_cast<float>(p) * 0.628f + 0.3f;
            // Scatters the distances without a random source, so they are the same in every run: p
            // = 0, 1, 2, 3 gives 14, 21, 15, 22, near and far by turns.
            const float r = 14.0f + static_cast<float>((p * 7) % 13);
            GameObject* point = GameObject::Create("Side_" + std::to_string(i) + "_" + std::to_string(p), sides->transform());
            // The point keeps the height of its disk. All disks share one flat container, 8 * 10 =
            // 80 points, and only the name tells which disk a point was made for.
            point->transform()->SetPosition(spots[i] + Vector3(r * std::cos(angle), 0.0f, r * std::sin(angle)));
        }
    }
    // The same object in two forms: the transform gives the manager the disks as children, the
    // object is the whole container.
    rampage->rampagePointsPar = disks->transform();
    rampage->disksContainer = disks;

    GameObject* groupsObject = GameObject::Create("EnemyGroups", root->transform());
    auto* groups = groupsObject->AddComponent<Game::Missions::EnemyGroupManager>();
    auto* near = groupsObject->AddComponent<Game::Missions::NearestSidePointsUtil>();
    // The search gets all side points in one container, not sorted by disk, so the points near a
    // fight have to be found by distance.
    near->pointPar = sides->transform();
    groups->kdtData = near;
    // The templates are there because RegisterRampageGang ran at the top of this function.
    for (const char* name : kRampageGang) groups->multiEnemyPrefabs.emplace_back(Engine::Templates::Get(name));
    groups->enemyGroupRange = {2, 3};
    groups->groundLayerMask = ProjectSettings::LayerMaskOf({"Terrain"});
    groups->pointsContainer = GameObject::Create("SpawnPoints", groupsObject->transform())->transform();
    groups->enemyContainer = GameObject::Create("Groups", groupsObject->transform())->transform();
    rampage->enemyGroupManager = groups;
    // Comes after the groups are made, since the HUD also hands them their kill counter.
    RampageHud(build, *rampage, *groups);
    return disks;
}

}  // namespace

// Needs both the start, which places the courses and the first disk, and the hero, who carries the
// router. If either is absent the step adds nothing and still reports success.
bool BuildSideMissionsStep(GamePlayBuild& build) {
    if (!build.city.playerStart || !build.hero) return true;
    GameObject* root = GameObject::Create("SideMissions");
    // Everything below is added and wired while the root is off, so no manager starts with half of
    // its fields set. The last step switches it on.
    root->SetActive(false);
    // Both missions get this one countdown, so they cannot each keep a time of their own.
    auto* timer = root->AddComponent<Game::Missions::TimeController>();
    timer->warningSound = root->AddComponent<Engine::AudioSource>();
    timer->warningSound->SetClip(Audio::SoundLibrary::Get("CountdownBeep"));

    // What the family switch hides while another family's mission runs.
    GameObject* flyMarkers = GameObject::Create("FlyMissionMarkers", root->transform());
    BuildFly(build, root, timer, flyMarkers);
    GameObject* disks = BuildRampage(build, root, timer);

    // Sits on the hero, who is the one to enter the triggers, and passes contacts on to the
    // managers. It is added after both builders, because the two lookups on the root would find
    // nothing earlier.
    auto* router = build.hero->AddComponent<Game::Missions::PlayerGTrigger>();
    router->FMM = root->GetComponent<FlyMissionManager>();
    router->RMM = root->GetComponent<Game::Missions::RampageMissionManager>();

    // Without a flow manager the missions are still built, but no switch hides one family while
    // the other runs.
    if (Game::GlobalComponent::GameFlowManagerExp* flow = build.flow) {
        // The family switch of the missions, when no other step made one.
        if (!flow->mDepencdencyManager.Get()) flow->mDepencdencyManager = flow->gameObject()->AddComponent<Game::Missions::MissionDependencyManager>();
        // Set in either case, also when another step made the switch. Only these two containers
        // are written, so what that step entered for other families stays.
        flow->mDepencdencyManager->flyMissionsContainer = flyMarkers;
        flow->mDepencdencyManager->rampageContainer = disks;
    }
    // Has to remain last: from here on the managers can run, with panels, rings, disks and router
    // all in place.
    root->SetActive(true);
    return true;
}

}  // namespace Content
