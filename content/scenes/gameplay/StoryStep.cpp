// The story's scene objects: the dialog manager with its panel, the cutscene panel, a closed room on the start
// plaza behind an animated door (its entry cutscene walks the hero in; a "LEAVE ROOM" button takes him out),
// and the metro: a station kiosk on the start plaza and one on the next plaza, with the metro map panel and
// the get-in button.
#include "content/city/CityGenerator.h"
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/city/RoomDoor.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/StoryPanels.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/city/world/ClosedRoom.h"
#include "game/city/world/DoorAnimator.h"
#include "game/city/world/MetroManager.h"
#include "game/city/world/MetroPanel.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/hud/MetroMarkForMiniMap.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/quests/story/CutscenePanel.h"
#include "game/quests/story/CutsceneSteps.h"
#include "game/quests/story/DialogManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"


using Game::World::Metro;
using Game::World::MetroManager;
using Game::UI::MetroMarkForMiniMap;
using Game::World::MetroPanel;

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Cutscenes::CutsceneManager;
namespace Cs = Game::Cutscenes;
namespace M = Models;

constexpr float kWallHeight = 3.5f;
constexpr float kRoomHalf = 4.0f;
// Taken from the door template, so the gap left in the south wall follows the width of the door
// that RoomDoor::Build puts there.
constexpr float kDoorWidth = RoomDoor::kDoorWidth;

// One kit serves the room and both stations. It is a function-local static, made on the first call
// and kept after that. The names in its table are the ones callers pass to Part as `material`, so
// a part in a new colour needs an entry here first.
const M::ModelBuilder& Kit() {
    static const M::ModelBuilder kit({{"Wall", {0.78f, 0.72f, 0.62f, 1}},
                                      {"Roof", {0.35f, 0.2f, 0.15f, 1}},
                                      {"Metro", {0.1f, 0.35f, 0.75f, 1}},
                                      {"Sign", {0.95f, 0.95f, 0.95f, 1}},
                                      {"Stair", {0.3f, 0.3f, 0.32f, 1}}});
    return kit;
}

// Adds one box from the shared kit. `at` is the centre of the box relative to `parent`, not its
// bottom, which is why the callers work with half heights. Parts are solid unless the caller asks
// otherwise.
GameObject* Part(GameObject* parent, const char* name, const Vector3& at, const Vector3& size, const char* material,
                 M::PartCollision collision = M::PartCollision::Solid) {
    return Kit().AddPart(parent, {.name = name, .shape = M::PartShape::Box, .position = at, .size = size, .material = material,
                                  .collision = collision});
}

// The box is laid out in the space of `go`; since it is a trigger, it reports the hero without
// blocking him.
Engine::BoxCollider* Trigger(GameObject* go, const Vector3& center, const Vector3& size) {
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetIsTrigger(true);
    return box;
}

Vector3 PlazaPoint(std::size_t plaza, float dx, float dz) { return City::CityGenerator::PlazaPoint(plaza, dx, dz); }

// --- the closed room ------------------------------------------------------------------------------------------------

void BuildRoom(GameObject* story, Engine::RectTransform* hudButtons) {
    // Parts below are placed relative to the room, but the points given to the door are world
    // positions, hence the `c +` in each of them. Moving the room means changing only this line.
    const Vector3 c = PlazaPoint(0, 18.0f, 18.0f);
    GameObject* room = GameObject::Create("StoryRoom", story->transform());
    room->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    room->transform()->SetPosition(c);
    // `side` is the length of wall left on either side of the doorway. For a door 2 wide it would
    // be (8 - 2) / 2 = 3, and the left piece, centred at -4 + 1.5 = -2.5, would run from -4 to -1,
    // where the opening begins.
    const float h = kWallHeight, y = h * 0.5f, t = 0.3f, side = (2.0f * kRoomHalf - kDoorWidth) * 0.5f;
    // Longer than the room by one wall thickness, so it reaches x = 4.15 on both sides and closes
    // the corners with the outer faces of the side walls.
    Part(room, "WallNorth", {0, y, kRoomHalf}, {2 * kRoomHalf + t, h, t}, "Wall");
    Part(room, "WallEast", {kRoomHalf, y, 0}, {t, h, 2 * kRoomHalf}, "Wall");
    Part(room, "WallWest", {-kRoomHalf, y, 0}, {t, h, 2 * kRoomHalf}, "Wall");
    Part(room, "WallSouthLeft", {-kRoomHalf + side * 0.5f, y, -kRoomHalf}, {side, h, t}, "Wall");
    Part(room, "WallSouthRight", {kRoomHalf - side * 0.5f, y, -kRoomHalf}, {side, h, t}, "Wall");
    // Fills the top of the doorway: centred at 3.2 and 0.6 high, it spans 2.9 to 3.5, flush with
    // the wall tops, and leaves an opening 2.9 high.
    Part(room, "Lintel", {0, h - 0.3f, -kRoomHalf}, {kDoorWidth, 0.6f, t}, "Wall");
    auto* closedRoom = room->AddComponent<Game::Doors::ClosedRoom>();

    // The doorway is in the south wall, so going in means moving along +z: from 4 m in front of
    // the wall to half a metre past the centre. The camera corner is the far right one, 0.8 m in
    // from both wall lines and below the wall tops.
    Game::Doors::RoomAnimatableDoor* opener = RoomDoor::Build(
        room, closedRoom,
        {.doorway = c + Vector3(0, 0, -kRoomHalf),
         .inside = c + Vector3(0, 0, 0.5f),
         .cameraCorner = c + Vector3(kRoomHalf - 0.8f, 2.6f, kRoomHalf - 0.8f),
         .outside = c + Vector3(0, 0, -kRoomHalf - 4.0f)});

    // The way out, shown while the hero is in the room.
    Engine::RectTransform* leave = HudCanvas::Place("LeaveRoomButton", hudButtons, {1.0f, 1.0f}, {190.0f, 60.0f}, {-20.0f, -130.0f});
    HudCanvas::Paint(leave, {0.65f, 0.15f, 0.12f, 1.0f}, false);
    // The handler is bound by its name in a string, so the compiler will not notice if PlayerExit
    // is renamed. The same holds for the other AddBinding calls here.
    leave->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(opener, "PlayerExit");
    HudCanvas::AddText(leave->transform(), "Label", "LEAVE ROOM", HudCanvas::SmallFontSize)->SetRaycastTarget(false);
    GameObject* leaveButton = leave->gameObject();
    leaveButton->SetActive(false);
    // The button belongs to the HUD and the room to the city, so the two events keep a reference
    // and test it on each call; when it yields nothing, they leave the button alone.
    const Engine::Ref<GameObject> shown(leaveButton);
    closedRoom->m_OnEnterEvent.push_back([shown] {
        if (GameObject* b = shown.Get()) b->SetActive(true);
    });
    closedRoom->m_OnExitEvent.push_back([shown] {
        if (GameObject* b = shown.Get()) b->SetActive(false);
    });
}

// --- the metro ------------------------------------------------------------------------------------------------------

// A kiosk whose origin is its roof, 2.5 m up: the hero at street level stands more than 2 m below it, so its
// trigger takes him down. The exit point is in front of it, outside the trigger; the walk out goes on 5 m.
Metro* BuildStation(GameObject* story, const char* name, const Vector3& ground, const MetroPanelObjects& map) {
    GameObject* go = GameObject::Create(name, story->transform());
    go->SetLayer(ProjectSettings::Layer("Ignore Raycast"));
    go->transform()->SetPosition(ground + Vector3(0, 2.5f, 0));
    // With the origin 2.5 m up, this box runs from the ground to 2 m above it, and 1.2 m to each
    // side, which keeps it inside the posts at 1.4.
    Trigger(go, {0, -1.5f, 0}, {2.4f, 2.0f, 2.4f});
    auto* metro = go->AddComponent<Metro>();
    GameObject* model = GameObject::Create("Model", go->transform());
    model->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    for (const float x : {-1.4f, 1.4f}) {
        // Each post runs from the ground (-2.5) to 0.1, so its top sinks into the roof slab, which
        // starts at 0, and no gap shows.
        for (const float z : {-1.4f, 1.4f}) Part(model, "Post", {x, -1.2f, z}, {0.15f, 2.6f, 0.15f}, "Metro");
    }
    Part(model, "Roof", {0, 0.15f, 0}, {3.4f, 0.3f, 3.4f}, "Metro");
    Part(model, "Sign", {0, 0.75f, 0}, {1.6f, 0.9f, 0.2f}, "Sign", M::PartCollision::None);
    // A thin slab just above the ground, from 2.5 to 7.5 cm. It has no collision, so the hero
    // walks over it into the trigger without catching on its edge.
    Part(model, "Stairs", {0, -2.45f, 0.3f}, {2.0f, 0.05f, 2.2f}, "Stair", M::PartCollision::None);

    // The hero comes back at this point, 2 m beyond the trigger's front face at z = -1.2. Moving
    // it closer than that face would put him back in the trigger on his way out.
    GameObject* exit = RoomDoor::Point(go, "EnterPoint", ground + Vector3(0, 0, -3.2f), 180.0f);
    metro->EnterPoint = exit->transform();
    GameObject* walkedOut = RoomDoor::Point(go, "WalkedOut", ground + Vector3(0, 0, -8.2f));
    // Given relative to the kiosk, unlike the world points around it. Along z it runs from -9.5 to
    // -2.5, so it holds the whole walk out, from -3.2 to -8.2; change those points and this box
    // together.
    metro->DeathBox = Engine::Bounds({0, -1.5f, -6.0f}, {3.0f, 3.0f, 7.0f});
    GameObject* view = RoomDoor::Point(go, "CameraPoint", ground + Vector3(4.5f, 3.0f, -7.0f));

    CutsceneManager* enter = RoomDoor::Cutscene(go, "EnterCutscene");
    GameObject* down = RoomDoor::Point(go, "DownPoint", ground + Vector3(0, 0, 0.2f));
    RoomDoor::AddFrame(enter, "WalkDown", {RoomDoor::Walk(enter, "WalkDown", down), RoomDoor::Camera(enter, view)}, true);
    // The entry ends on opaque black, and the exit's fade starts from that same black. Keep the
    // two colours equal, or the picture will jump between them.
    RoomDoor::AddFrame(enter, "Dark", {RoomDoor::Fade(enter, "FadeOut", {0, 0, 0, 0}, {0, 0, 0, 1})}, false);
    metro->MainEnterCutsceneManager = enter;

    CutsceneManager* leave = RoomDoor::Cutscene(go, "ExitCutscene");
    RoomDoor::AddFrame(leave, "WalkOut", {RoomDoor::Walk(leave, "WalkOut", walkedOut), RoomDoor::Camera(leave, view), RoomDoor::Fade(leave, "FadeIn", {0, 0, 0, 1}, {0, 0, 0, 0})}, true);
    metro->MainExitCutsceneManager = leave;

    GameObject* markObject = GameObject::Create("MapMark", go->transform());
    auto* mark = markObject->AddComponent<MetroMarkForMiniMap>();
    // The station's name labels its scene object and is also passed on for its map icon. The icon
    // must carry a Button, because the next line uses it without a test.
    mark->Icon = StoryPanels::AddStationIcon(map, name, ground);
    mark->Icon->GetComponent<Engine::UI::Button>()->onClick().AddBinding(mark, "MarckOnClick");
    metro->MetroMark = mark;
    return metro;
}

// Builds the map panel first, since both stations add their icons to it. It relies on
// BuildStoryStep having checked `build.managers` and `menu`.
void BuildMetro(GamePlayBuild& build, GameObject* story, Engine::RectTransform* panels, Game::UI::MenuPanelManager* menu, Engine::RectTransform* hudButtons) {
    const MetroPanelObjects map = StoryPanels::BuildMetroPanel(panels);
    auto* panel = map.animator->gameObject()->AddComponent<MetroPanel>();
    panel->MetroPaneleAnimator = map.animator;
    panel->MenuManager = menu;
    panel->MetroMapSprite = StoryPanels::MetroSprite();
    panel->NormalScale = 1.0f;

    auto* manager = GameObject::Create("MetroManager", build.managers->transform())->AddComponent<MetroManager>();
    manager->MetroPanel = panel;
    map.leave->GetComponent<Engine::UI::Button>()->onClick().AddBinding(manager, "ExitMetro");
    // The start plaza's station takes the corner opposite the room: (-18, -18) against (18, 18),
    // about 51 m apart.
    BuildStation(story, "Metro Central", PlazaPoint(0, -18.0f, -18.0f), map);
    BuildStation(story, "Metro Uptown", PlazaPoint(1, -18.0f, -18.0f), map);

    // The hero's sensor shows this button beside a station.
    Engine::RectTransform* getIn = HudCanvas::Place("GetInMetroButton", hudButtons, {1.0f, 1.0f}, {190.0f, 60.0f}, {-20.0f, -200.0f});
    HudCanvas::Paint(getIn, {0.1f, 0.35f, 0.75f, 1.0f}, false);
    auto* button = getIn->gameObject()->AddComponent<Engine::UI::Button>();
    button->onClick().AddBinding(manager, "GetInMetro");
    HudCanvas::AddText(getIn->transform(), "Label", "METRO", HudCanvas::SmallFontSize)->SetRaycastTarget(false);
    getIn->gameObject()->SetActive(false);
    // Without a players object or its interactions manager the step still succeeds, but nobody is
    // handed the button and it stays hidden.
    if (PlayerInteractionsManager* hub = build.players ? build.players->GetComponent<PlayerInteractionsManager>() : nullptr) {
        hub->GetInMetroButton = button;
    }
}

}  // namespace

bool BuildStoryStep(GamePlayBuild& build) {
    // Each lookup passes a null on to the next, so the single test below covers a missing HUD,
    // "Menu" object or manager, and throws before anything has been created. Past it, `hud` is
    // known to be valid too.
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    Engine::Transform* menuObject = hud ? hud->Anchor(HudAnchor::Panels)->transform()->Find("Menu") : nullptr;
    auto* menu = menuObject ? menuObject->gameObject()->GetComponent<Game::UI::MenuPanelManager>() : nullptr;
    if (!build.managers || !menu) throw Engine::Error("the story content needs the HUD's menu manager: put its step after \"death\"");
    Engine::RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    // The story's buttons hide with the game panel (the controls) whenever another panel opens.
    Engine::Transform* gamePanel = panels->transform()->Find("Game");
    // If there is no "Game" panel, the buttons go directly under the panels' root, where they no
    // longer hide together with the controls.
    Engine::RectTransform* hudButtons = gamePanel ? gamePanel->gameObject()->GetComponent<Engine::RectTransform>() : panels;

    const DialogPanelObjects dialogPanel = StoryPanels::BuildDialogPanel(panels);
    auto* dialogs = GameObject::Create("DialogManager", build.managers->transform())->AddComponent<Game::DialogSystem::DialogManager>();
    dialogs->DialogPanel = dialogPanel.panel;
    dialogs->DialogText = dialogPanel.line;
    dialogs->ActorText = dialogPanel.actor;
    dialogs->MenuManager = menu;
    dialogPanel.tapArea->GetComponent<Engine::UI::Button>()->onClick().AddBinding(dialogs, "Continue");

    const CutscenePanelObjects cutscenePanel = StoryPanels::BuildCutscenePanel(panels);
    auto* cutscenes = GameObject::Create("CutscenePanel", build.managers->transform())->AddComponent<Cs::CutscenePanel>();
    cutscenes->CutsceneAnimator = cutscenePanel.animator;
    // Read once, here: the menu's FirstOpen must be set before this step runs, and a later change
    // to it does not reach the cutscene panel.
    cutscenes->mainAnimator = menu->FirstOpen.Get();
    cutscenes->MenuManager = menu;

    // The room and the stations stand in the city under one root.
    GameObject* story = GameObject::Create("Story");
    BuildRoom(story, hudButtons);
    BuildMetro(build, story, panels, menu, hudButtons);
    return true;
}

}  // namespace Content
