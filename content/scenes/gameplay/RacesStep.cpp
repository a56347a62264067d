// The street races of "GamePlay": the race manager and the race offer beside the race table, two races on
// the roads east of the race quests' start (race 0: three rivals on two lines, two laps around a block, only a
// win pays; race 1: one rival, one lap, one file), the checkpoint marker, the computer drivers of the rivals,
// and the race interface on the HUD: place and lap, the countdown with its frame events and beeps, and the
// result table whose close button ends the race mode.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/audio/SoundLibrary.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/missions/Countdown.h"
#include "game/missions/QuestToRaceAdapter.h"
#include "game/missions/Race.h"
#include "game/missions/RaceItemView.h"
#include "game/missions/RaceManager.h"
#include "game/missions/RacePositionController.h"
#include "game/missions/RaceTrackPointClick.h"
#include "game/missions/ResultTableInfoPanel.h"
#include "game/missions/StartGrid.h"
#include "game/missions/UiRaceManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutGroup.h"

#include <string>
#include <vector>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Game::Missions::Race;
using Game::Missions::RaceManager;

// Junction (ns, ew) of the city grid, as the quest table places the race quests (at junction 5, 6).
Vector3 Junction(float ns, float ew, float y = 0.2f) { return {-450.0f + 100.0f * ns, y, -450.0f + 100.0f * ew}; }

// The description of one race as plain data, turned into objects by BuildRace. Sheets fills the
// fields by position, so inserting or swapping fields here means changing each row there.
struct RaceSheet {
    const char* name;
    Vector3 start;
    float heading;  // degrees about y; 90 faces east
    // In driving order, in world coordinates.
    std::vector<Vector3> checkpoints;
    std::vector<const char*> rivals;  // car template names
    bool twoLines;
    int laps;
    // The player's place on the start grid, counted from 1: with three rivals, 4 is the last
    // place.
    int place;
    // The worst place that still counts as a win, so 1 asks for first place.
    int minPlaceForWin;
    std::vector<int> money;  // reward per winning place
};

// The table is made on the first call and lives until the program ends, so the reference stays
// valid. Junction turns grid numbers into world positions: Junction(5.3, 6) is x = -450 + 530 = 80
// and z = -450 + 600 = 150. The order of the rows is the number of the race.
const std::vector<RaceSheet>& Sheets() {
    static const std::vector<RaceSheet> sheets = {
        // East from the quests' start, north, west and back south round the block.
        {"Race0", Junction(5.3f, 6.0f), 90.0f,
         {Junction(6.0f, 6.0f), Junction(6.0f, 6.6f), Junction(6.0f, 7.0f), Junction(5.4f, 7.0f), Junction(5.0f, 7.0f),
          Junction(5.0f, 6.35f)},
         {"Car_Alpine", "Car_Alpine", "Car_Alpine"}, true, 2, 4, 1, {2000}},
        // Straight north and back round the next block east.
        {"Race1", Junction(5.0f, 5.3f), 0.0f,
         {Junction(5.0f, 6.0f), Junction(5.6f, 6.0f), Junction(6.0f, 6.0f), Junction(6.0f, 5.0f), Junction(5.0f, 5.0f)},
         {"Car_Alpine"}, false, 1, 2, 1, {800}},
    };
    return sheets;
}

// One shared builder, made on first use, whose materials the marker parts pick by name. It is
// static because the template's builder function may run long after RegisterMarker has returned.
const Models::ModelBuilder& Kit() {
    static const Models::ModelBuilder kit({{"Beam", {0.2f, 0.85f, 1.0f, 1.0f}}, {"Start", {1.0f, 1.0f, 1.0f, 1.0f}}});
    return kit;
}

constexpr const char* kMarkerTemplate = "RaceCheckpointMarker";

void RegisterMarker() {
    // Keeps a second run of the step from registering the same name again.
    if (Engine::Templates::Has(kMarkerTemplate)) return;
    Engine::Templates::Register(kMarkerTemplate, [](GameObject& root) {
        // The centre at 8 is half of the height of 16, so the beam's foot stands at the marker's
        // origin.
        Kit().AddPart(&root, {.name = "Beam", .shape = Models::PartShape::Cylinder, .position = {0, 8.0f, 0},
                              .size = {1.2f, 16.0f, 1.2f}, .material = "Beam"});
        // A flat disc 8 across that marks the place on the road around the foot of the beam.
        Kit().AddPart(&root, {.name = "Ring", .shape = Models::PartShape::Cylinder, .position = {0, 0.05f, 0},
                              .size = {8.0f, 0.05f, 8.0f}, .material = "Beam"});
    });
}

// Turns one sheet into a race object with its start point, grid, track, rivals and rewards. The
// sheet's points are world positions, so they are set as such and not relative to the parent.
Race* BuildRace(const RaceSheet& sheet, Engine::Transform* parent) {
    GameObject* object = GameObject::Create(sheet.name, parent);
    auto* race = object->AddComponent<Race>();
    GameObject* start = GameObject::Create("StartPoint", object->transform());
    start->transform()->SetPositionAndRotation(sheet.start, Engine::Quaternion::Euler(0, sheet.heading, 0));
    race->startPoint = start->transform();
    // The kind of grid is the only thing chosen by type; either one goes into the same field, so
    // the rest of the race does not depend on which it is.
    if (sheet.twoLines) {
        race->grid = object->AddComponent<Game::Missions::TwoLinesGrid>();
    } else {
        race->grid = object->AddComponent<Game::Missions::OneLineGrid>();
    }
    auto* track = object->AddComponent<Game::Missions::RaceTrackPointClick>();
    GameObject* nodes = GameObject::Create("RaceNodes", object->transform());
    // The list keeps the order of the sheet, and the number in a node's name is its index there.
    for (std::size_t i = 0; i < sheet.checkpoints.size(); ++i) {
        GameObject* node = GameObject::Create("RaceNode_" + std::to_string(i), nodes->transform());
        node->transform()->SetPosition(sheet.checkpoints[i]);
        track->raceNodesList.push_back(node);
    }
    // The last checkpoint is the track's current node at the start. For race 0 that is Junction(5,
    // 6.35), or x = 50, z = 185. The test is needed because back() on an empty list is undefined.
    if (!track->raceNodesList.empty()) track->raceNode = track->raceNodesList.back();
    race->raceCheckPoints = track;
    int number = 1;
    // Each rival gets an entry even if its car template is unknown, with a null car in that case,
    // so the names run on without gaps: "Racer 1" to "Racer 3" in race 0.
    for (const char* car : sheet.rivals) {
        GameObject* templ = Engine::Templates::TryGet(car);
        race->racers.emplace_back(templ ? templ->GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr,
                                  "Racer " + std::to_string(number++));
    }
    race->lapsCount = sheet.laps;
    race->playerPlaceOnStartGrid = sheet.place;
    race->minPlaceForWin = sheet.minPlaceForWin;
    // One reward per winning place, best first, so the length of the list should match the worst
    // place that wins.
    for (int money : sheet.money) {
        Game::GlobalComponent::Qwest::UniversalReward reward;
        reward.MoneyReward = money;
        // Whole-number division: 2000 money brings 666 experience, and 800 brings 266.
        reward.ExperienceReward = money / 3;
        race->rewards.push_back(reward);
    }
    race->marksType = "Car";
    return race;
}

// "3", "2", "1" a second apart with a beep each, then "GO!" with the high tone; the clip's length is the
// race's countdown.
std::shared_ptr<Engine::AnimationClip> CountdownClip() {
    auto clip = std::make_shared<Engine::AnimationClip>("RaceCountdown");
    // The events below must all fall before this end, the last of them at 3.95.
    clip->SetLength(4.0f);
    // Adds one event and picks its kind of parameter by whether a text is given. Only a null
    // pointer means a sound number; an empty string still counts as a text, and the last event
    // relies on that to clear the display.
    const auto event = [&](float at, const char* function, const char* text, int sound) {
        Engine::AnimationEvent e;
        e.time = at;
        e.functionName = function;
        if (text) {
            e.parameter = Engine::AnimationEventParameter::String;
            e.stringParameter = text;
        } else {
            e.parameter = Engine::AnimationEventParameter::Int;
            e.intParameter = sound;
        }
        clip->AddEvent(e);
    };
    const char* texts[] = {"3", "2", "1", "GO!"};
    // Beat i shows its text at i + 0.02 and sounds at i + 0.03, so "GO!" appears at 3.02. The
    // sound number is an index into the clips BuildInterface gives the countdown: 0 is the beep
    // and 1 the higher tone.
    for (int i = 0; i < 4; ++i) {
        event(0.02f + static_cast<float>(i), "SetText", texts[i], 0);
        event(0.03f + static_cast<float>(i), "SetAudio", nullptr, i < 3 ? 0 : 1);
    }
    // Blanks the text just before the clip ends, so that "GO!" does not stay on the screen.
    event(3.95f, "SetText", "", 0);
    return clip;
}

// A controller with two states driven by one flag: raising "StartCountdown" enters "Count",
// lowering it returns to "Idle". The flag has to be lowered and raised again before the next
// countdown can begin from "Idle".
std::shared_ptr<Engine::AnimatorController> CountdownController(const std::shared_ptr<Engine::AnimationClip>& clip) {
    auto controller = std::make_shared<Engine::AnimatorController>("RaceCountdown");
    controller->AddParameter("StartCountdown", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    // The resting clip has no events, so nothing is written or played while the animator waits.
    auto idleClip = std::make_shared<Engine::AnimationClip>("RaceCountdownIdle");
    idleClip->SetLength(1.0f);
    auto& idle = layer.AddState("Idle", idleClip);
    auto& count = layer.AddState("Count", clip);
    auto& go = idle.AddTransition("Count");
    go.AddCondition(Engine::AnimatorConditionMode::If, "StartCountdown");
    // No blending, so the count starts at once and its events keep their times.
    go.duration = 0.0f;
    auto& back = count.AddTransition("Idle");
    back.AddCondition(Engine::AnimatorConditionMode::IfNot, "StartCountdown");
    back.duration = 0.0f;
    return controller;
}

// Builds the race views and hands each to the interface object. Without a HUD it returns early:
// the races still exist, but the fields of the interface stay unset.
void BuildInterface(GamePlayBuild& build, Game::Missions::UiRaceManager& ui, RaceManager& manager) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return;
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    Engine::Transform* gameTransform = panels->transform()->Find("Game");
    // The race views go under the "Game" panel if there is one, otherwise straight under the
    // panels. The result table always goes under the panels, so it does not depend on "Game" being
    // shown.
    RectTransform* game = gameTransform ? gameTransform->gameObject()->GetComponent<RectTransform>() : panels;

    // Shown by the interface during the race; the lap only on races of more than one lap.
    ui.racePositionView = HudCanvas::AddText(game->transform(), "RacePosition", "", HudCanvas::TitleFontSize);
    // Each made empty: sized for its widest text ("4/4", "LAP 2/2"), which would be cut off otherwise.
    ui.racePositionView->GetComponent<RectTransform>()->SetSizeDelta({160.0f, 60.0f});
    // The place and the lap share one line: 160 wide around -120 and 240 wide around 120, which
    // leaves a gap of 40 between them.
    ui.racePositionView->GetComponent<RectTransform>()->SetAnchoredPosition({-120.0f, 230.0f});
    ui.racePositionView->gameObject()->SetActive(false);
    ui.lapNumberView = HudCanvas::AddText(game->transform(), "RaceLap", "", HudCanvas::TitleFontSize);
    ui.lapNumberView->GetComponent<RectTransform>()->SetSizeDelta({240.0f, 60.0f});
    ui.lapNumberView->GetComponent<RectTransform>()->SetAnchoredPosition({120.0f, 230.0f});
    ui.lapNumberView->gameObject()->SetActive(false);

    RectTransform* countdown = HudCanvas::Place("RaceCountdown", game, {0.5f, 0.5f}, {300.0f, 160.0f}, {0.0f, 80.0f});
    auto* view = countdown->gameObject()->AddComponent<Game::Missions::Countdown>();
    view->text = HudCanvas::AddText(countdown->transform(), "CountText", "", 96);
    view->text->GetComponent<RectTransform>()->SetSizeDelta({300.0f, 160.0f});
    view->audioSource = countdown->gameObject()->AddComponent<Engine::AudioSource>();
    // The order is fixed by the numbers in the clip's sound events: the beep first, the start tone
    // second.
    view->audioClips = {Audio::SoundLibrary::Get("CountdownBeep"), Audio::SoundLibrary::Get("CountdownGo")};
    auto clip = CountdownClip();
    auto* animator = countdown->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(CountdownController(clip));
    ui.countdown = animator;
    // The same clip that the animator plays, so the length the interface sees cannot differ from
    // what is shown.
    ui.animationCountdown = clip;

    RectTransform* table = HudCanvas::Place("RaceResultTable", panels, {0.5f, 0.5f}, {460.0f, 380.0f});
    HudCanvas::Paint(table, {0.05f, 0.07f, 0.12f, 0.9f}, false);
    HudCanvas::AddText(table->transform(), "Title", "RACE RESULTS", HudCanvas::TitleFontSize)
        ->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 150.0f});
    auto* results = table->gameObject()->AddComponent<Game::Missions::ResultTableInfoPanel>();
    // Rows of 40 with 4 between them: the four racers of race 0 take 172 of the 220, and five rows
    // would take 216. A race with more racers needs a taller holder.
    RectTransform* rows = HudCanvas::Place("Rows", table, {0.5f, 1.0f}, {420.0f, 220.0f}, {0.0f, -70.0f});
    auto* layout = rows->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(4.0f);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);  // the rows keep their 40 px: plain rects have no height of their own
    results->raceItemViewHolder = rows;

    // The row template stays hidden beside the rows; copies are made under them.
    RectTransform* row = HudCanvas::Place("RaceItemView", table, {0.5f, 0.5f}, {420.0f, 40.0f});
    HudCanvas::Paint(row, {1.0f, 1.0f, 1.0f, 0.08f}, false);
    auto* item = row->gameObject()->AddComponent<Game::Missions::RaceItemView>();
    item->position = HudCanvas::AddText(row->transform(), "Position", "");
    item->position->GetComponent<RectTransform>()->SetSizeDelta({70.0f, 36.0f});
    // The columns fit the row's 420 without touching: the place covers -195 to -125 and the name
    // -110 to 190.
    item->position->GetComponent<RectTransform>()->SetAnchoredPosition({-160.0f, 0.0f});
    item->racerName = HudCanvas::AddText(row->transform(), "RacerName", "");
    item->racerName->GetComponent<RectTransform>()->SetSizeDelta({300.0f, 36.0f});
    item->racerName->GetComponent<RectTransform>()->SetAnchoredPosition({40.0f, 0.0f});
    row->gameObject()->SetActive(false);
    results->raceItemViewPrefab = item;

    GameObject* close = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(),
                                                                  table->transform(), "Continue");
    close->SetName("CloseButton");
    auto* closeRect = close->GetComponent<RectTransform>();
    closeRect->SetSizeDelta({220.0f, 56.0f});
    closeRect->SetAnchoredPosition({0.0f, -150.0f});
    // Bound by the method's name in text, so renaming it in the manager means changing it here as
    // well.
    close->GetComponent<Engine::UI::Button>()->onClick().AddBinding(&manager, "DeInit");
    table->gameObject()->SetActive(false);
    ui.resultTableInfoPanelView = results;
}

}  // namespace

// Sets up the race object, then the races, then the interface. It is meant to run once for a
// scene, since the adapter, the manager and the races are added on each run without looking for
// earlier ones.
bool BuildRacesStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    Engine::Transform* raceTransform = build.managers->transform()->Find("Race");
    // An object "Race" already under the managers is reused, and its interface and position
    // controller are kept if it has them.
    GameObject* raceObject = raceTransform ? raceTransform->gameObject() : GameObject::Create("Race", build.managers->transform());
    auto* ui = raceObject->GetComponent<Game::Missions::UiRaceManager>();
    if (!ui) ui = raceObject->AddComponent<Game::Missions::UiRaceManager>();
    if (!raceObject->GetComponent<Game::Missions::RacePositionController>())
        raceObject->AddComponent<Game::Missions::RacePositionController>();
    raceObject->AddComponent<Game::Missions::QuestToRaceAdapter>();
    auto* manager = raceObject->AddComponent<RaceManager>();
    // The marker has to be registered before the next line asks for it.
    RegisterMarker();
    manager->nextPointHighlighterPrefab = Engine::Templates::Get(kMarkerTemplate);
    manager->garage = build.garage;

    GameObject* races = GameObject::Create("Races");
    // The races are added in the order of the sheets, so a race's index in the manager is its row
    // in Sheets.
    for (const RaceSheet& sheet : Sheets()) manager->races.emplace_back(BuildRace(sheet, races->transform()));

    // The rivals' computer drivers.
    if (build.traffic) {
        // A driver template that is already set is kept; this only fills an empty slot.
        if (auto* traffic = build.traffic->GetComponent<Game::Traffic::TrafficManager>(); traffic && !traffic->RacerAutopilotPrefab)
            traffic->RacerAutopilotPrefab = Engine::Templates::Get(Vehicles::DriverTemplates::kAutopilot);
    }
    // Comes after the manager has been made, because the close button of the result table is bound
    // to it.
    BuildInterface(build, *ui, *manager);
    return true;
}

}  // namespace Content
