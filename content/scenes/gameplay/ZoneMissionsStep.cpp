// The campaign's zone missions in "GamePlay": four zones at go-to points near the start, each a ring the hero
// walks into, then gang waves from the city's NPC kit (one zone takes its templates from a shared preset);
// the enemy counter and wave banner on the HUD, the completion and failure panels with their buttons, the
// screen indicators of the go-to point and of the enemies, and the map marker of the zone on offer.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/ProjectSettings.h"
#include "content/figures/FigureLook.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/gpStarter.h"
#include "game/missions/LevEnemyGroupPreset.h"
#include "game/missions/MissionCSStarter.h"
#include "game/missions/LevelZonesManager.h"
#include "game/missions/MissionDependencyManager.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/ZoneMissionManager.h"

#include "engine/core/DataAsset.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalReceiver.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Game::Missions::LevEnemyGroupPreset;
using Game::Missions::LevelZonesManager;
using Game::Missions::Mission_Zone;
using Game::Missions::WaveFight;
using Game::Missions::ZoneMissionManager;

// The gang members of the waves: the city's smart NPC kit in the gang's three looks.
constexpr std::array<const char*, 3> kGangTemplates = {"ZoneGang_0", "ZoneGang_1", "ZoneGang_2"};
// Registry key of the shared wave preset. BuildZoneMissionsStep registers it under this name and
// fetches it again for each zone whose sheet sets the preset flag.
constexpr const char* kPresetName = "ZonePreset_Mixed";
constexpr double kMissionCutsceneSeconds = 4.0;

// One row per zone, filled by position in Sheets(). The two flags come last and default to false,
// so a plain zone leaves them out, and a zone that wants only the cutscene has to write "false,
// true". A new field put in the middle would shift the values of the existing rows.
struct ZoneSheet {
    const char* key;
    Vector3 fromStart;              // the go-to point, from the hero's start
    std::vector<int> waves;         // enemies per wave
    std::vector<std::string> gang;  // templates by name
    bool preset = false;
    bool cutscene = false;  // a shot of the zone with subtitles before its first wave
};

// The first zone is a short walk to the right of the start (outside the 30 m trigger range, clear of the
// level's goal behind him), the later ones further out.
const std::vector<ZoneSheet>& Sheets() {
    // Built once, on the first call. The row order sets both the "Zone_" index and the order of
    // manager->Levels. Straight-line distances from the start are 33 m, about 39.7 m (26 and 30),
    // about 41 m (30 and 28) and about 41 m again, so each go-to point lies beyond the 30 m range.
    // The third row has no gang because its templates come from the preset.
    static const std::vector<ZoneSheet> sheets = {
        {"LevelLocked1", {33.0f, 0.0f, 0.0f}, {2, 3}, {kGangTemplates[0], kGangTemplates[1]}},
        {"LevelLocked2", {26.0f, 0.0f, 30.0f}, {4, 6, 8}, {kGangTemplates[0], kGangTemplates[1], kGangTemplates[2]}},
        {"LevelLocked3", {-30.0f, 0.0f, 28.0f}, {3, 4}, {}, true},
        {"LevelLocked4", {30.0f, 0.0f, -28.0f}, {5, 6}, {kGangTemplates[2]}, false, true},
    };
    return sheets;
}

// Puts one NPC builder per look into the template registry, where Templates() later finds them by
// name. The array index is the look number, so "ZoneGang_2" is built with Gang(2), and reordering
// kGangTemplates changes who appears in which zone.
void RegisterGang() {
    for (std::size_t i = 0; i < kGangTemplates.size(); ++i) {
        // A name that is already registered is skipped, so running the step again does not
        // register it twice.
        if (Engine::Templates::Has(kGangTemplates[i])) continue;
        // The look is captured by value, so the builder does not depend on the loop counter when
        // it runs after the loop has ended.
        Engine::Templates::Register(kGangTemplates[i], [look = static_cast<int>(i)](GameObject& root) {
            Vehicles::DriverTemplates::BuildNpc(root, Figures::FigureLooks::Gang(look),
                                                Game::Character::CharacterController::Faction::Gang, 100.0f);
        });
    }
}

// The templates named; an unknown name is logged and left out.
std::vector<Engine::Ref<Engine::Transform>> Templates(const std::vector<std::string>& names) {
    // The result keeps the order of the names but can be shorter than the list, or empty, so
    // callers must not pair the two by index. An empty list of names gives an empty result and
    // logs nothing.
    std::vector<Engine::Ref<Engine::Transform>> out;
    for (const std::string& name : names) {
        if (GameObject* t = Engine::Templates::TryGet(name)) {
            out.emplace_back(t->transform());
        } else {
            Engine::Log::Error("Zone missions: no enemy template \"{}\"", name);
        }
    }
    return out;
}

// One builder shared by all the zones and the marker, made on first use. Parts and MaterialFor
// pick a material by these names, so renaming one here means changing the strings in
// BuildZoneMissionsStep too.
const Models::ModelBuilder& Kit() {
    static const Models::ModelBuilder kit({{"Offered", {0.95f, 0.25f, 0.2f, 1.0f}},
                                           {"Cleared", {0.55f, 0.58f, 0.6f, 1.0f}},
                                           {"Marker", {1.0f, 0.8f, 0.1f, 1.0f}}});
    return kit;
}

// The click is bound by method name, passed as a string, so the compiler does not check it:
// renaming a method of the manager means changing the callers in BuildHud as well. The label
// serves as both the caption and the first part of the object's name, "Retry" giving
// "RetryButton".
Engine::UI::Button* PanelButton(RectTransform* panel, const std::string& label, Engine::Vector2 at, ZoneMissionManager* manager,
                                const char* method) {
    GameObject* object = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(), panel->transform(), label);
    object->SetName(label + "Button");
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({220.0f, 56.0f});
    rect->SetAnchoredPosition(at);
    auto* button = object->GetComponent<Engine::UI::Button>();
    button->onClick().AddBinding(manager, method);
    return button;
}

// Shared frame of the completion and failure panels. It comes back hidden, and the caller adds the
// buttons and hands it to the manager.
RectTransform* MissionPanel(RectTransform* parent, const std::string& name, const std::string& title, const std::string& line) {
    RectTransform* rect = HudCanvas::Place(name, parent, {0.5f, 0.5f}, {480.0f, 300.0f});
    HudCanvas::Paint(rect, {0.05f, 0.07f, 0.12f, 0.88f}, false);
    HudCanvas::AddText(rect->transform(), "Title", title, HudCanvas::TitleFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 90.0f});
    HudCanvas::AddText(rect->transform(), "Line", line)->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 20.0f});
    rect->gameObject()->SetActive(false);
    return rect;
}

// An indicator template: a small disc (and a distance text under it), hidden; copies are made beside it.
Engine::Transform* Indicator(RectTransform* parent, const std::string& name, const Engine::Color& color, bool distance) {
    RectTransform* rect = HudCanvas::Place(name, parent, {0.5f, 0.5f}, {28.0f, 28.0f});
    HudCanvas::Paint(rect, color, true);
    if (distance) HudCanvas::AddText(rect->transform(), "Distance", "", HudCanvas::SmallFontSize)
                      ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -26.0f});
    rect->gameObject()->SetActive(false);
    return rect->transform();
}

// Fills the HUD fields of the manager and the zones manager. Without a HUD canvas it returns early
// and those fields keep their defaults. It has to run before the root is activated, since the
// components should find their references in place by then.
void BuildHud(GamePlayBuild& build, ZoneMissionManager& manager, LevelZonesManager& zones) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return;
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    // What shows during play goes with the HUD's game panel, hidden with it (death screen, cutscenes).
    Engine::Transform* gameTransform = panels->transform()->Find("Game");
    RectTransform* game = gameTransform ? gameTransform->gameObject()->GetComponent<RectTransform>() : nullptr;
    // Without a "Game" child, everything goes straight under the Panels anchor.
    if (!game) game = panels;
    // The counter, banner and reopen button share the game panel with the indicators, while the
    // two result panels are parented to the Panels anchor. Hiding the game panel therefore does
    // not hide a result panel.
    RectTransform* messages = game;

    // The counter, the wave banner and the reopen button hang from the top centre at -70, -130 and
    // -190, 60 units apart, so each has its own row when they show together.
    RectTransform* counter = HudCanvas::Place("EnemyCounter", messages, {0.5f, 1.0f}, {220.0f, 40.0f}, {0.0f, -70.0f});
    HudCanvas::Paint(counter, {0.5f, 0.05f, 0.05f, 0.7f}, false);
    HudCanvas::AddText(counter->transform(), "Count", "0");
    HudCanvas::AddText(counter->transform(), "Label", "Enemies", HudCanvas::SmallFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-70.0f, 0.0f});
    counter->gameObject()->SetActive(false);

    RectTransform* banner = HudCanvas::Place("WaveLabel", messages, {0.5f, 1.0f}, {260.0f, 60.0f}, {0.0f, -130.0f});
    manager.waveMsg = HudCanvas::AddText(banner->transform(), "WaveText", "", HudCanvas::TitleFontSize);
    manager.waveLabel = banner->gameObject();
    manager.showWaveMsg = true;
    banner->gameObject()->SetActive(false);

    RectTransform* complete = MissionPanel(panels, "ZoneCompletePanel", "MISSION COMPLETE", "+200 money");
    // Continue here and Retry on the failure panel both call RestartMissionButton, so a change to
    // that method affects both.
    PanelButton(complete, "Continue", {0.0f, -70.0f}, &manager, "RestartMissionButton");
    manager.levelComplete = complete->gameObject();

    RectTransform* failed = MissionPanel(panels, "ZoneFailedPanel", "MISSION FAILED", "The gang got away");
    // The manager takes this panel as its Image component, not as an object like levelComplete.
    // The lookup relies on MissionPanel having painted the panel first.
    manager.levelFailed = failed->gameObject()->GetComponent<Engine::UI::Image>();
    // The buttons are 220 wide and their centres 240 apart, which leaves a gap of 20 between them.
    PanelButton(failed, "Retry", {-120.0f, -70.0f}, &manager, "RestartMissionButton");
    PanelButton(failed, "FreeRoam", {120.0f, -70.0f}, &manager, "PlayFreeButton");

    // Back to the failure panel after free roam.
    RectTransform* reopen = HudCanvas::Place("MissionButtonHolder", messages, {0.5f, 1.0f}, {200.0f, 48.0f}, {0.0f, -190.0f});
    manager.reactivateFailButton = PanelButton(reopen, "Mission", {0.0f, 0.0f}, &manager, "ReactivateFailPanelFunction");
    // Only the button is hidden and its unpainted holder stays active, so activating the button
    // alone is enough to show it.
    manager.reactivateFailButton->gameObject()->SetActive(false);

    // Two pairs of templates, one for the go-to point and one for enemies. The edge variant has
    // the same colour at 0.6 opacity, and only the go-to point's main indicator carries a distance
    // text.
    Engine::Transform* target = Indicator(game, "GoToIndicator", {1.0f, 0.8f, 0.1f, 1.0f}, true);
    Engine::Transform* targetEdge = Indicator(game, "GoToEdgeIndicator", {1.0f, 0.8f, 0.1f, 0.6f}, false);
    Engine::Transform* enemy = Indicator(game, "EnemyIndicator", {0.95f, 0.15f, 0.1f, 1.0f}, false);
    Engine::Transform* enemyEdge = Indicator(game, "EnemyEdgeIndicator", {0.95f, 0.15f, 0.1f, 0.6f}, false);
    // Every zone copies these when it is made.
    zones.TextSubject = counter->transform();
    zones.OnscreenTarget = target;
    zones.OffScreen = targetEdge;
    zones.EnemyOnScreenIcon = enemy;
    zones.EnemyOffScreenIcon = enemyEdge;
}

// The subtitle strip of the mission cutscenes, over the HUD's panels: the shared root the manager shows for
// a cutscene and hides after it.
void BuildMissionSubtitles(GamePlayBuild& build, ZoneMissionManager& manager) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return;
    Engine::UI::Text* line = HudCanvas::SubtitleStrip(hud->Anchor(HudAnchor::Panels), "MissionSubtitle");
    // SubtitleStrip returns the text, so the strip is reached as its parent. This holds only while
    // the text is a direct child of the strip.
    GameObject* strip = line->transform()->parent()->gameObject();
    manager.common_Mission_CS_PAR = strip;
    auto* subtitles = strip->AddComponent<Game::Missions::MissionCSStarter>();
    subtitles->subtitleText = line;
    // The lines are listed under gangWar, the mission type that BuildZoneMissionsStep gives every
    // zone. A zone of another type would have no entry here.
    subtitles->allExistingMissions = {{Game::Missions::missionZType::gangWar,
                                       {{0.3f, "Word is the gangs run this block now."}, {2.0f, "Not while I'm around."}},
                                       1.5f}};
    manager.missionCutsceneStarter = subtitles;
}

// A zone's cutscene: a camera high over the zone, shown while the manager holds the game's camera off; its
// timeline ends it after kMissionCutsceneSeconds, which starts the first wave.
void BuildZoneCutscene(GameObject* zoneObject, Mission_Zone& zone, ZoneMissionManager& manager) {
    GameObject* shot = GameObject::Create("Cutscene", zoneObject->transform());
    // Switched off before the camera and director are added, so that neither starts until the shot
    // is activated.
    shot->SetActive(false);
    GameObject* cameraObject = GameObject::Create("ZoneCamera", shot->transform());
    // The position must be set before LookAt, which turns the camera from where it stands. The aim
    // is 1 m above the zone's centre.
    cameraObject->transform()->SetLocalPosition({-10.0f, 12.0f, -14.0f});
    cameraObject->transform()->LookAt(zoneObject->transform()->TransformPoint({0.0f, 1.0f, 0.0f}));
    cameraObject->AddComponent<Engine::Camera>()->SetDepth(5.0f);
    // The end travels as a signal: the track emits it at 4 seconds, the receiver on the shot
    // matches it and calls zoneCutsceneEnded on the manager. The track and the reaction must use
    // the same signal asset, or the call is not made.
    auto timeline = Engine::TimelineAsset::Create("ZoneCutscene");
    auto* track = timeline->CreateSignalTrack("Signals");
    auto signal = Engine::SignalAsset::Create("End");
    track->CreateSignal(kMissionCutsceneSeconds, signal);
    shot->AddComponent<Engine::SignalReceiver>()->AddReaction(signal).AddBinding(&manager, "zoneCutsceneEnded");
    auto* director = shot->AddComponent<Engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    // Ties the signal track to the shot, the object that holds the receiver.
    director->SetGenericBinding(track, shot);
    zone.showCutscene = true;
    zone.cutsceneObj = shot;
}

}  // namespace

bool BuildZoneMissionsStep(GamePlayBuild& build) {
    GameObject* start = build.city.playerStart;
    if (!start) return true;
    // The gang must be registered before the preset's builder or the zone loop resolves names
    // through Templates(), which drops the unknown ones and would leave waves without enemies.
    RegisterGang();
    if (!Engine::DataAssets::Has(kPresetName)) {
        Engine::DataAssets::Register<LevEnemyGroupPreset>(kPresetName, [](LevEnemyGroupPreset& preset) {
            // Three enemies of the second look, then four from the first and third. The counts
            // match the 3 and 4 in the "LevelLocked3" row, so change them together.
            preset.WaveSystem = {LevEnemyGroupPreset::WaveFight(3, Templates({kGangTemplates[1]})),
                                 LevEnemyGroupPreset::WaveFight(4, Templates({kGangTemplates[0], kGangTemplates[2]}))};
        });
    }

    GameObject* root = GameObject::Create("ZoneMissions");
    // Kept inactive while it is being built, so the managers wake only at the SetActive(true) at
    // the end, with their fields, zones and HUD parts already set.
    root->SetActive(false);
    auto* manager = root->AddComponent<ZoneMissionManager>();
    auto* zonesManager = root->AddComponent<LevelZonesManager>();
    // The two managers refer to each other, and both links are needed before they wake.
    zonesManager->occupyManager = manager;
    manager->lzManager = zonesManager;
    const auto& kit = Kit();
    manager->rend_Mat_lvl_CurrentFightZone = kit.MaterialFor("Offered");
    manager->rend_Mat_lvl_Cleared = kit.MaterialFor("Cleared");

    const Vector3 origin = start->transform()->position();
    for (std::size_t i = 0; i < Sheets().size(); ++i) {
        const ZoneSheet& sheet = Sheets()[i];
        GameObject* zoneObject = GameObject::Create("Zone_" + std::to_string(i), root->transform());
        // The offset is added along the world axes, and the start's rotation plays no part. With a
        // start at (100, 0, 50), the second zone stands at (126, 0, 80). Object names count from 0
        // and keys from 1, so "Zone_0" carries "LevelLocked1".
        zoneObject->transform()->SetPosition(origin + sheet.fromStart);
        // This layer is not in the ShootingLayerMask that BuildWeaponsStep sets, so the zone
        // object itself is not something to shoot at.
        zoneObject->SetLayer(ProjectSettings::Layer("Ignore Raycast"));
        // Zones stay inactive after this step, and activating the root does not show them.
        // Switching them on is left to the managers.
        zoneObject->SetActive(false);
        auto* zone = zoneObject->AddComponent<Mission_Zone>();
        zone->LevelUniqueKey = sheet.key;
        zone->missionType = Game::Missions::missionZType::gangWar;

        // The disc is 14 m across and its top lies at 0.055 m. The ring below reaches 0.09 m, so
        // it stays visible above the disc instead of sharing its surface.
        GameObject* area = Kit().AddPart(zoneObject, {.name = "Area", .shape = Models::PartShape::Cylinder, .position = {0, 0.03f, 0},
                                                      .size = {14.0f, 0.05f, 14.0f}, .material = "Offered"});
        zone->currentLvlRenderer = area->GetComponent<Engine::Renderer>();

        GameObject* goTo = GameObject::Create("GoTo", zoneObject->transform());
        goTo->transform()->SetLocalPosition(Vector3::zero);
        Kit().AddPart(goTo, {.name = "Ring", .shape = Models::PartShape::Cylinder, .position = {0, 0.06f, 0}, .size = {3.0f, 0.06f, 3.0f},
                             .material = "Marker"});
        zone->GotoLocation = goTo->transform();

        GameObject* points = GameObject::Create("SpawnPoints", zoneObject->transform());
        std::vector<Engine::Ref<Engine::Transform>> spawns;
        for (int p = 0; p < 4; ++p) {
            GameObject* point = GameObject::Create("Spawn_" + std::to_string(p), points->transform());
            const float side = p % 2 == 0 ? 1.0f : -1.0f;
            // The points come out as (6, 5), (-6, 5), (5, -6) and (-5, -6) in x and z. Each is
            // about 7.8 m from the centre, just outside the disc's 7 m radius.
            point->transform()->SetLocalPosition(p < 2 ? Vector3(6.0f * side, 0.0f, 5.0f) : Vector3(5.0f * side, 0.0f, -6.0f));
            spawns.emplace_back(point->transform());
        }
        const auto gang = Templates(sheet.gang);
        // All waves of a zone share the same spawn points and templates and differ only in size.
        // The size is not tied to the number of points: the last wave of "LevelLocked2" has 8
        // enemies for 4 points.
        for (int amount : sheet.waves) {
            WaveFight wave;
            wave.AmountOfEnemies = amount;
            wave.EnemySpawnpoints = spawns;
            wave.EnemyArr = gang;
            zone->WaveSystem.push_back(wave);
        }
        // Relies on the registration at the top of this function. The zone still gets its own
        // waves from the sheet, with an empty template list.
        if (sheet.preset) zone->npcPreset = Engine::DataAssets::Get<LevEnemyGroupPreset>(kPresetName);
        if (sheet.cutscene) BuildZoneCutscene(zoneObject, *zone, *manager);
        manager->Levels.emplace_back(zoneObject->transform());
    }

    GameObject* marker = GameObject::Create("MissionMapMarker", root->transform());
    // The beam is 12 m tall and centred at 6 m, so its foot rests at the marker's own position.
    Kit().AddPart(marker, {.name = "Beam", .shape = Models::PartShape::Cylinder, .position = {0, 6.0f, 0}, .size = {0.4f, 12.0f, 0.4f},
                           .material = "Marker"});
    marker->SetActive(false);
    manager->missionMapMarker = marker;
    BuildHud(build, *manager, *zonesManager);
    BuildMissionSubtitles(build, *manager);

    if (Game::GlobalComponent::GameFlowManagerExp* flow = build.flow) {
        // The starter is optional: without one on the flow object, the missions are still built
        // but not linked to it.
        if (auto* starter = flow->GetComponent<Game::GlobalComponent::gpStarter>()) starter->levelMissionsManager = manager;
        // The family switch of the missions, when no other step made one.
        if (!flow->mDepencdencyManager.Get()) {
            // Made only when the flow has none, so a switch set up by another step keeps its own
            // container.
            auto* families = flow->gameObject()->AddComponent<Game::Missions::MissionDependencyManager>();
            families->mainMissionsContainer = root;
            flow->mDepencdencyManager = families;
        }
    }
    // Must stay last: this wakes both managers, and anything wired after it could come too late
    // for their start-up.
    root->SetActive(true);
    return true;
}

}  // namespace Content
