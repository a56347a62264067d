// The arena of "GamePlay": its gate beside the hero's start on the plaza (a closed room behind an animated door,
// the arena quest's goal), whose entry opens the arena panel; the game-mode manager that takes its mode from the
// arena's mode getter; the arena interface (mode selection, result panel, in-game strip, roulette); the two
// roulette controllers with their prize lists and luck offers; and the arena tutorial's hints and locks.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/ProjectSettings.h"
#include "content/data/ArenaModes.h"
#include "content/templates/city/RoomDoor.h"
#include "content/templates/interface/ArenaPanels.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/city/world/ClosedRoom.h"
#include "game/city/world/DoorAnimator.h"
#include "game/economy/Prize.h"
#include "game/economy/PrizeDistribution.h"
#include "game/economy/RoulettePanel.h"
#include "game/economy/SurvivalRouletteController.h"
#include "game/economy/WaveRouletteController.h"
#include "game/interface/MenuPanelManager.h"
#include "game/missions/ArenaTutorial.h"
#include "game/missions/ChooseGameModePanel.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeInfo.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/GameModeSetter.h"
#include "game/missions/GameModeUI.h"
#include "game/missions/VariableGameModeGetter.h"
#include "game/missions/VisualGameMode.h"

#include "engine/animation/Animator.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Engine::DataAssets;
using Engine::GameObject;
using Engine::Vector3;
namespace M = Models;

// The plan is measured to the middle of the walls: they stand 3.5 m either side of the centre, 7 m
// apart. The door, the sign and the spots for hero and camera derive from this value too, so they
// follow when it changes.
constexpr float kRoomHalf = 3.5f;
constexpr float kWallHeight = 4.0f;

// Built on the first call and kept for every later one. The names in the list are the ones Part
// passes as its material, so a new wall material has to be added here first.
const M::ModelBuilder& Kit() {
    static const M::ModelBuilder kit({{"Wall", {0.35f, 0.33f, 0.4f, 1}}, {"Sign", {0.75f, 0.12f, 0.1f, 1}}});
    return kit;
}

// Positions are offsets from the parent, with the centre of the box as its origin. Every part made
// here is solid, the sign included.
GameObject* Part(GameObject* parent, const char* name, const Vector3& at, const Vector3& size, const char* material) {
    return Kit().AddPart(parent, {.name = name, .position = at, .size = size, .material = material, .collision = M::PartCollision::Solid});
}

// The gate: a walled room south-west of the hero's start on the plaza, its door to the east, under a red sign.
// It stands well clear of the zone missions' points (one within 30 m starts its mission) and of the level's
// goal south of the start.
Game::Doors::RoomAnimatableDoor* BuildGate(const Vector3& start, Game::Doors::ClosedRoom*& room) {
    // Centre of the room, 12 m west and 12 m south of the start, about 17 m away in a straight
    // line. It keeps the start's height, so the walls rise from that level.
    const Vector3 c = start + Vector3(-12.0f, 0.0f, -12.0f);
    GameObject* gate = GameObject::Create("ArenaGate");
    gate->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    gate->transform()->SetPosition(c);
    // The east wall is split by the doorway, and `side` is the width of each remaining strip. With
    // a door 2 m wide it would be (7 - 2) / 2 = 2.5 m.
    const float h = kWallHeight, y = h * 0.5f, t = 0.3f, side = (2.0f * kRoomHalf - RoomDoor::kDoorWidth) * 0.5f;
    // The west wall is longer by one wall thickness, 7.3 m, so it reaches 0.15 m past the centre
    // lines of the north and south walls and closes both corners.
    Part(gate, "WallWest", {-kRoomHalf, y, 0}, {t, h, 2 * kRoomHalf + t}, "Wall");
    Part(gate, "WallNorth", {0, y, kRoomHalf}, {2 * kRoomHalf, h, t}, "Wall");
    Part(gate, "WallSouth", {0, y, -kRoomHalf}, {2 * kRoomHalf, h, t}, "Wall");
    // Each strip starts at its corner and ends at the edge of the doorway, hence a centre half a
    // strip in from the corner.
    Part(gate, "WallEastNorth", {kRoomHalf, y, kRoomHalf - side * 0.5f}, {t, h, side}, "Wall");
    Part(gate, "WallEastSouth", {kRoomHalf, y, -kRoomHalf + side * 0.5f}, {t, h, side}, "Wall");
    // The lintel is centred at 3.4 m and is 1.2 m high, so it fills 2.8 m to 4.0 m and leaves an
    // opening 2.8 m high.
    Part(gate, "Lintel", {kRoomHalf, h - 0.6f, 0}, {t, 1.2f, RoomDoor::kDoorWidth}, "Wall");
    // Centred half a metre above the wall and one metre high, the sign rests on the top edge, from
    // 4 m to 5 m.
    Part(gate, "Sign", {kRoomHalf + 0.1f, h + 0.5f, 0}, {0.2f, 1.0f, 2 * kRoomHalf}, "Sign");
    room = gate->AddComponent<Game::Doors::ClosedRoom>();
    // Unlike the parts, these points are in world space, so they all start from `c`. The hero
    // stands 0.5 m west of the centre when inside and 4 m beyond the door wall when outside. The
    // room is assigned first because the door is built for it, and the caller receives it through
    // the reference.
    return RoomDoor::Build(gate, room,
                           {.doorway = c + Vector3(kRoomHalf, 0, 0),
                            .yaw = -90.0f,
                            .inside = c + Vector3(-0.5f, 0, 0),
                            .cameraCorner = c + Vector3(-kRoomHalf + 0.8f, 2.6f, -kRoomHalf + 0.8f),
                            .outside = c + Vector3(kRoomHalf + 4.0f, 0, 0),
                            .outsideYaw = 90.0f});
}

// A template because the two roulette controllers are separate types that share field names. Any
// type used here needs these fields and a "SetCurrent" method that can be bound by name.
template <typename Controller>
Controller* BuildController(GameObject* parent, const char* name, const char* prizes, Engine::UI::Button* show,
                            Engine::UI::Text* chips, Game::Shop::RoulettePanel* panel) {
    auto* controller = GameObject::Create(name, parent->transform())->AddComponent<Controller>();
    controller->m_ShowButton = show;
    controller->m_ChipsIndicator = chips;
    controller->m_RoulettePanel = panel;
    controller->m_Distribution = DataAssets::Get<Roulette::PrizeDistribution>(prizes);
    // Both roulettes get the same two luck offers; only the distribution above differs between
    // them.
    controller->m_LuckPrizes = {{DataAssets::Get<Roulette::Prize>(ArenaModes::kGemsPrize), 0.05f},
                                {DataAssets::Get<Roulette::Prize>(ArenaModes::kBigMoneyPrize), 0.1f}};
    // The button makes this the panel's controller and shows the panel.
    show->onClick().AddBinding(controller, "SetCurrent");
    // The two roulettes share one panel, so the controller is bound ahead of the showing.
    // Otherwise the panel could open while it still belongs to the other roulette.
    show->onClick().AddBinding(panel->gameObject(), "SetActive", true);
    return controller;
}

}  // namespace

// Needs the managers object and a HUD whose "Menu" is already built, and throws before creating
// anything when one is absent.
bool BuildArenaStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    // Each lookup hands a null on to the next, so the single test of `menu` below covers a missing
    // HUD, a missing "Menu" object and a missing component.
    Engine::Transform* menuObject = hud ? hud->Anchor(HudAnchor::Panels)->transform()->Find("Menu") : nullptr;
    auto* menu = menuObject ? menuObject->gameObject()->GetComponent<Game::UI::MenuPanelManager>() : nullptr;
    if (!build.managers || !menu) throw Engine::Error("the arena needs the HUD's menu manager: put its step after \"death\"");
    // Has to come before the first lookup by an ArenaModes key, since everything below fetches its
    // assets that way.
    ArenaModes::Register();
    using Vorbek::GameModes::GameMode;

    GameObject* arena = GameObject::Create("Arena", build.managers->transform());
    auto* modes = arena->AddComponent<Game::Missions::GameModeManager>();
    // The same getter goes to the manager here and to the tutorial's mode setter below. That
    // shared asset is how a mode chosen by a button reaches the manager.
    auto* getter = DataAssets::Get<Game::Missions::VariableGameModeGetter>(ArenaModes::kGetter);
    modes->m_VariableGameMode = getter;

    const ArenaPanelObjects ui = ArenaPanels::Build(*hud, *menu);
    ui.waveButton->SetVisualMode(DataAssets::Get<Vorbek::GameModes::UI::VisualGameMode>(ArenaModes::kWaveVisual));
    ui.survivalButton->SetVisualMode(DataAssets::Get<Vorbek::GameModes::UI::VisualGameMode>(ArenaModes::kSurvivalVisual));
    ui.strip->Managers = {DataAssets::Get<Vorbek::GameModes::UI::InfoManager>(ArenaModes::kWaveInfo),
                          DataAssets::Get<Vorbek::GameModes::UI::InfoManager>(ArenaModes::kSurvivalInfo)};

    // Filled by BuildGate through its reference parameter, and used below to hook the entry event.
    Game::Doors::ClosedRoom* room = nullptr;
    const Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Vector3(-102.0f, 0.15f, -212.0f);
    Game::Doors::RoomAnimatableDoor* door = BuildGate(start, room);
    // The callback is stored in the room, so it holds a Ref and asks for the panel at each entry.
    // Nothing happens if the panel no longer exists.
    const Engine::Ref<Vorbek::GameModes::UI::GameModeUI> shown(ui.ui);
    room->m_OnEnterEvent.push_back([shown] {
        if (auto* panel = shown.Get()) panel->ShowChoosePanel();
    });

    // The controls of the panels.
    ui.startButton->onClick().AddBinding(ui.choose, "StartGame");
    ui.restartButton->onClick().AddBinding(ui.choose, "RestartGame");
    auto* tutorial = ui.tutorialButton->gameObject()->AddComponent<Vorbek::GameModes::Inheritors::SingleGameModeSetter>();
    tutorial->m_ModeGetter = getter;
    tutorial->m_SettableGameMode = DataAssets::Get<GameMode>(ArenaModes::kTutorialMode);
    // The mode is set before the start, so this one click starts the tutorial mode and not
    // whichever mode was selected earlier.
    ui.tutorialButton->onClick().AddBinding(tutorial, "SetGameMod");
    ui.tutorialButton->onClick().AddBinding(ui.choose, "StartGame");
    // Leaving ends a run, takes the hero out through the door and brings the HUD back.
    for (Engine::UI::Button* leave : {ui.leaveButton, ui.resultBackButton}) {
        leave->onClick().AddBinding(ui.choose, "EndGame");
        leave->onClick().AddBinding(door, "PlayerExit");
        // FirstOpen is read now, while the binding is made. A later change of that field does not
        // alter what these buttons open.
        leave->onClick().AddBinding(menu, "OpenPanel", static_cast<Engine::Object*>(menu->FirstOpen.Get()));
    }

    GameObject* roulettes = GameObject::Create("Roulettes", arena->transform());
    BuildController<Roulette::SurvivalRouletteController>(roulettes, "SurvivalRoulette", ArenaModes::kSurvivalPrizes,
                                                          ui.survivalRouletteButton, ui.survivalChips, ui.roulette);
    BuildController<Roulette::WaveRouletteController>(roulettes, "WaveRoulette", ArenaModes::kWavePrizes, ui.waveRouletteButton,
                                                      ui.waveChips, ui.roulette);

    // The tutorial receives the very buttons that got their click bindings above, so its hints and
    // locks act on the live controls and not on copies.
    auto* steps = ui.tutorialHint->AddComponent<Game::Missions::ArenaTutorial>();
    steps->m_FingerToTutorial = ui.tutorialFinger;
    steps->m_FingerToRestart = ui.restartFinger;
    steps->m_FingerToBackRoulette = ui.rouletteBackFinger;
    steps->m_EnterStartButton = ui.startButton;
    steps->m_EnterBackButton = ui.leaveButton;
    steps->m_EnterTutorialButton = ui.tutorialButton;
    steps->m_ResultBackButton = ui.resultBackButton;
    steps->m_ResultRestartButton = ui.restartButton;
    steps->m_RouletteBackButton = ui.rouletteBackButton;
    steps->roulettePanel = ui.roulette;
    return true;
}

}  // namespace Content
