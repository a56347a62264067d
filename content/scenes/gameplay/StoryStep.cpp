// The story's scene objects: the dialog manager with its panel, the cutscene panel, a closed room on the start
// plaza behind an animated door (its entry cutscene walks the hero in; a "LEAVE ROOM" button takes him out),
// and the metro: a station kiosk on the start plaza and one on the next plaza, with the metro map panel and
// the get-in button.
#include "content/city/CityGenerator.h"
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/StoryPanels.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/camera/EmptyCameraMode.h"
#include "game/camera/EmptyConfig.h"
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

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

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

constexpr const char* kCutsceneCamera = "CutsceneCamera";
constexpr float kWallHeight = 3.5f;
constexpr float kRoomHalf = 4.0f;
constexpr float kDoorWidth = 2.0f;
constexpr float kDoorSwing = 1.0f;  // seconds

const M::ModelBuilder& Kit() {
    static const M::ModelBuilder kit({{"Wall", {0.78f, 0.72f, 0.62f, 1}},
                                      {"Roof", {0.35f, 0.2f, 0.15f, 1}},
                                      {"Door", {0.45f, 0.26f, 0.12f, 1}},
                                      {"Metro", {0.1f, 0.35f, 0.75f, 1}},
                                      {"Sign", {0.95f, 0.95f, 0.95f, 1}},
                                      {"Stair", {0.3f, 0.3f, 0.32f, 1}}});
    return kit;
}

GameObject* Part(GameObject* parent, const char* name, const Vector3& at, const Vector3& size, const char* material,
                 M::PartCollision collision = M::PartCollision::Solid) {
    return Kit().AddPart(parent, {.name = name, .shape = M::PartShape::Box, .position = at, .size = size, .material = material,
                                  .collision = collision});
}

GameObject* Point(GameObject* parent, const char* name, const Vector3& world, float yaw = 0.0f) {
    GameObject* point = GameObject::Create(name, parent->transform());
    point->transform()->SetPositionAndRotation(world, Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    return point;
}

Engine::BoxCollider* Trigger(GameObject* go, const Vector3& center, const Vector3& size) {
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetIsTrigger(true);
    return box;
}

// The plazas of the default city, nearest the centre first (the hero starts on the first).
std::vector<City::Area> Plazas() {
    static const std::vector<City::Area> plazas = [] {
        std::vector<City::Area> out;
        for (const City::Block& block : City::CityGenerator::Generate().blocks) {
            if (block.kind == City::BlockKind::Plaza) out.push_back(block.area);
        }
        std::sort(out.begin(), out.end(), [](const City::Area& a, const City::Area& b) {
            return a.centerX() * a.centerX() + a.centerZ() * a.centerZ() < b.centerX() * b.centerX() + b.centerZ() * b.centerZ();
        });
        return out;
    }();
    return plazas;
}

Vector3 PlazaPoint(std::size_t plaza, float dx, float dz) {
    const std::vector<City::Area> plazas = Plazas();
    const City::Area& area = plazas.at(std::min(plaza, plazas.size() - 1));
    return {area.centerX() + dx, City::CityMetrics::CurbHeight, area.centerZ() + dz};
}

// --- the cutscene camera and the door's clips -----------------------------------------------------------------------

void RegisterTemplates() {
    if (Engine::Templates::Has(kCutsceneCamera)) return;
    Engine::Templates::Register(kCutsceneCamera, [](GameObject& root) {
        root.AddComponent<Game::Character::Config::EmptyConfig>();
        root.AddComponent<Game::Character::Modes::EmptyCameraMode>();
    });
}

std::shared_ptr<Engine::RuntimeAnimatorController> DoorController() {
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        Engine::AnimatedProperty::Register("DoorAnimator", "m_IsFullOpen", &Game::Doors::DoorAnimator::m_IsFullOpen);
        Engine::AnimatedProperty::Register("DoorAnimator", "m_IsFullClose", &Game::Doors::DoorAnimator::m_IsFullClose);
        // Each clip swings the hinge between two angles and writes the door's flags: clear while it moves,
        // set at its end.
        auto clip = [](const char* name, float from, float to, float length, bool open, bool closed) {
            auto c = std::make_shared<Engine::AnimationClip>(name);
            c->SetRotationKeys(Engine::BoneTarget::Path("Hinge"),
                               {{0.0f, Engine::Quaternion::Euler(0, from, 0)}, {length, Engine::Quaternion::Euler(0, to, 0)}});
            const float end = length > 0.0f ? length : 0.1f;
            c->SetCurve("", "DoorAnimator", "m_IsFullOpen", {{0.0f, 0.0f}, {end * 0.99f, 0.0f}, {end, open ? 1.0f : 0.0f}});
            c->SetCurve("", "DoorAnimator", "m_IsFullClose", {{0.0f, 0.0f}, {end * 0.99f, 0.0f}, {end, closed ? 1.0f : 0.0f}});
            c->SetLength(end);
            return c;
        };
        auto hold = [](const char* name, float angle, bool open) {
            auto c = std::make_shared<Engine::AnimationClip>(name);
            c->SetRotationKeys(Engine::BoneTarget::Path("Hinge"), {{0.0f, Engine::Quaternion::Euler(0, angle, 0)}, {0.5f, Engine::Quaternion::Euler(0, angle, 0)}});
            c->SetCurve("", "DoorAnimator", "m_IsFullOpen", {{0.0f, open ? 1.0f : 0.0f}, {0.5f, open ? 1.0f : 0.0f}});
            c->SetCurve("", "DoorAnimator", "m_IsFullClose", {{0.0f, open ? 0.0f : 1.0f}, {0.5f, open ? 0.0f : 1.0f}});
            c->SetIsLooping(true);
            return c;
        };
        auto c = std::make_shared<Engine::AnimatorController>("Door");
        c->AddParameter({"Open", Engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false});
        c->AddParameter({"Close", Engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false});
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Closed", hold("DoorClosed", 0.0f, false))
            .AddTransition("Opening")
            .AddCondition(Engine::AnimatorConditionMode::If, "Open")
            .duration = 0.0f;
        auto& opening = layer.AddState("Opening", clip("DoorOpening", 0.0f, -95.0f, kDoorSwing, true, false));
        auto& toOpen = opening.AddTransition("Opened");
        toOpen.hasExitTime = true;
        toOpen.exitTime = 1.0f;
        toOpen.duration = 0.0f;
        opening.AddTransition("Closing").AddCondition(Engine::AnimatorConditionMode::If, "Close").duration = 0.0f;
        layer.AddState("Opened", hold("DoorOpened", -95.0f, true))
            .AddTransition("Closing")
            .AddCondition(Engine::AnimatorConditionMode::If, "Close")
            .duration = 0.0f;
        auto& closing = layer.AddState("Closing", clip("DoorClosing", -95.0f, 0.0f, kDoorSwing, false, true));
        auto& toClosed = closing.AddTransition("Closed");
        toClosed.hasExitTime = true;
        toClosed.exitTime = 1.0f;
        toClosed.duration = 0.0f;
        closing.AddTransition("Opening").AddCondition(Engine::AnimatorConditionMode::If, "Open").duration = 0.0f;
        return c;
    }();
    return controller;
}

// --- cutscene steps -------------------------------------------------------------------------------------------------

template <typename Step>
Step* AddStep(CutsceneManager* cutscene, const char* name) {
    auto* step = GameObject::Create(name, cutscene->transform())->AddComponent<Step>();
    step->Name = name;
    return step;
}

Cs::CutscenePlayerMoveToPoint* Walk(CutsceneManager* cutscene, const char* name, GameObject* end) {
    auto* walk = AddStep<Cs::CutscenePlayerMoveToPoint>(cutscene, name);
    walk->EndPosition = end->transform();
    walk->IsMainAction = true;
    return walk;
}

Cs::CustscenCameraControl* Camera(CutsceneManager* cutscene, GameObject* point) {
    auto* camera = AddStep<Cs::CustscenCameraControl>(cutscene, "Camera");
    camera->CameraMode = Engine::Templates::Get(kCutsceneCamera);
    camera->CameraPosition = point->transform();
    return camera;
}

Cs::AnimatePanel* Fade(CutsceneManager* cutscene, const char* name, const Engine::Color& from, const Engine::Color& to) {
    auto* fade = AddStep<Cs::AnimatePanel>(cutscene, name);
    fade->StartColor = from;
    fade->EndColor = to;
    fade->TimeOut = 0.6f;
    fade->Speed = 12.0f;
    return fade;
}

void AddFrame(CutsceneManager* cutscene, const char* name, std::initializer_list<Cs::Cutscene*> steps, bool endMain) {
    CutsceneManager::Frame frame;
    frame.Name = name;
    for (Cs::Cutscene* step : steps) frame.Scenes.emplace_back(step);
    frame.EndMainAction = endMain;
    cutscene->Scenes.push_back(frame);
}

CutsceneManager* Cutscene(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->transform())->AddComponent<CutsceneManager>();
}

// --- the closed room ------------------------------------------------------------------------------------------------

void BuildRoom(GameObject* story, Engine::RectTransform* hudButtons) {
    const Vector3 c = PlazaPoint(0, 18.0f, 18.0f);
    GameObject* room = GameObject::Create("StoryRoom", story->transform());
    room->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    room->transform()->SetPosition(c);
    const float h = kWallHeight, y = h * 0.5f, t = 0.3f, side = (2.0f * kRoomHalf - kDoorWidth) * 0.5f;
    Part(room, "WallNorth", {0, y, kRoomHalf}, {2 * kRoomHalf + t, h, t}, "Wall");
    Part(room, "WallEast", {kRoomHalf, y, 0}, {t, h, 2 * kRoomHalf}, "Wall");
    Part(room, "WallWest", {-kRoomHalf, y, 0}, {t, h, 2 * kRoomHalf}, "Wall");
    Part(room, "WallSouthLeft", {-kRoomHalf + side * 0.5f, y, -kRoomHalf}, {side, h, t}, "Wall");
    Part(room, "WallSouthRight", {kRoomHalf - side * 0.5f, y, -kRoomHalf}, {side, h, t}, "Wall");
    Part(room, "Lintel", {0, h - 0.3f, -kRoomHalf}, {kDoorWidth, 0.6f, t}, "Wall");
    auto* closedRoom = room->AddComponent<Game::Doors::ClosedRoom>();

    // The door: its trigger reaches 3 m out on both sides; the leaf swings on its hinge at the doorway's west edge.
    GameObject* door = GameObject::Create("RoomDoor", room->transform());
    door->SetLayer(ProjectSettings::Layer("Ignore Raycast"));
    door->transform()->SetPosition(c + Vector3(0, 0, -kRoomHalf));
    Trigger(door, {0, 1.2f, 0}, {kDoorWidth + 1.0f, 2.4f, 6.0f});
    auto* animator = door->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(DoorController());
    auto* opener = door->AddComponent<Game::Doors::RoomAnimatableDoor>();
    opener->m_closedRoom = closedRoom;
    GameObject* hinge = GameObject::Create("Hinge", door->transform());
    hinge->transform()->SetLocalPosition({-kDoorWidth * 0.5f, 0, 0});
    GameObject* leaf = Part(hinge, "Leaf", {kDoorWidth * 0.5f, 1.1f, 0}, {kDoorWidth - 0.05f, 2.2f, 0.1f}, "Door");
    leaf->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    auto* leafBody = leaf->AddComponent<Engine::RigidBody>();
    leafBody->SetIsKinematic(true);
    leafBody->SetUseGravity(false);

    // In: the hero walks to the room's middle watched from its far corner, then a short dip to black.
    CutsceneManager* enter = Cutscene(room, "RoomEntryCutscene");
    GameObject* inside = Point(room, "InsidePoint", c + Vector3(0, 0, 0.5f));
    GameObject* corner = Point(room, "CameraCorner", c + Vector3(kRoomHalf - 0.8f, 2.6f, kRoomHalf - 0.8f));
    AddFrame(enter, "WalkIn", {Walk(enter, "WalkIn", inside), Camera(enter, corner)}, true);
    AddFrame(enter, "Dip", {Fade(enter, "FadeOut", {0, 0, 0, 0}, {0, 0, 0, 1})}, false);
    opener->m_EnterCutsceneManager = enter;

    // Out: to black, put outside the door, back from black.
    CutsceneManager* exit = Cutscene(room, "RoomExitCutscene");
    auto* out = AddStep<Cs::CutscenePlayerTeleport>(exit, "PutOutside");
    out->teleportPosition.Point = c + Vector3(0, 0, -kRoomHalf - 4.0f);
    out->teleportPosition.Rotation = Engine::Quaternion::Euler(0, 180, 0);
    AddFrame(exit, "Dark", {Fade(exit, "FadeOut", {0, 0, 0, 0}, {0, 0, 0, 1})}, false);
    AddFrame(exit, "Outside", {out}, false);
    AddFrame(exit, "Light", {Fade(exit, "FadeIn", {0, 0, 0, 1}, {0, 0, 0, 0})}, false);
    opener->m_ExitCutsceneManager = exit;

    // The way out, shown while the hero is in the room.
    Engine::RectTransform* leave = HudCanvas::Place("LeaveRoomButton", hudButtons, {1.0f, 1.0f}, {190.0f, 60.0f}, {-20.0f, -130.0f});
    HudCanvas::Paint(leave, {0.65f, 0.15f, 0.12f, 1.0f}, false);
    leave->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(opener, "PlayerExit");
    HudCanvas::AddText(leave->transform(), "Label", "LEAVE ROOM", HudCanvas::SmallFontSize)->SetRaycastTarget(false);
    GameObject* leaveButton = leave->gameObject();
    leaveButton->SetActive(false);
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
    Trigger(go, {0, -1.5f, 0}, {2.4f, 2.0f, 2.4f});
    auto* metro = go->AddComponent<Metro>();
    GameObject* model = GameObject::Create("Model", go->transform());
    model->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    for (const float x : {-1.4f, 1.4f}) {
        for (const float z : {-1.4f, 1.4f}) Part(model, "Post", {x, -1.2f, z}, {0.15f, 2.6f, 0.15f}, "Metro");
    }
    Part(model, "Roof", {0, 0.15f, 0}, {3.4f, 0.3f, 3.4f}, "Metro");
    Part(model, "Sign", {0, 0.75f, 0}, {1.6f, 0.9f, 0.2f}, "Sign", M::PartCollision::None);
    Part(model, "Stairs", {0, -2.45f, 0.3f}, {2.0f, 0.05f, 2.2f}, "Stair", M::PartCollision::None);

    GameObject* exit = Point(go, "EnterPoint", ground + Vector3(0, 0, -3.2f), 180.0f);
    metro->EnterPoint = exit->transform();
    GameObject* walkedOut = Point(go, "WalkedOut", ground + Vector3(0, 0, -8.2f));
    metro->DeathBox = Engine::Bounds({0, -1.5f, -6.0f}, {3.0f, 3.0f, 7.0f});
    GameObject* view = Point(go, "CameraPoint", ground + Vector3(4.5f, 3.0f, -7.0f));

    CutsceneManager* enter = Cutscene(go, "EnterCutscene");
    GameObject* down = Point(go, "DownPoint", ground + Vector3(0, 0, 0.2f));
    AddFrame(enter, "WalkDown", {Walk(enter, "WalkDown", down), Camera(enter, view)}, true);
    AddFrame(enter, "Dark", {Fade(enter, "FadeOut", {0, 0, 0, 0}, {0, 0, 0, 1})}, false);
    metro->MainEnterCutsceneManager = enter;

    CutsceneManager* leave = Cutscene(go, "ExitCutscene");
    AddFrame(leave, "WalkOut", {Walk(leave, "WalkOut", walkedOut), Camera(leave, view), Fade(leave, "FadeIn", {0, 0, 0, 1}, {0, 0, 0, 0})}, true);
    metro->MainExitCutsceneManager = leave;

    GameObject* markObject = GameObject::Create("MapMark", go->transform());
    auto* mark = markObject->AddComponent<MetroMarkForMiniMap>();
    mark->Icon = StoryPanels::AddStationIcon(map, name, ground);
    mark->Icon->GetComponent<Engine::UI::Button>()->onClick().AddBinding(mark, "MarckOnClick");
    metro->MetroMark = mark;
    return metro;
}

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
    BuildStation(story, "Metro Central", PlazaPoint(0, -18.0f, -18.0f), map);
    BuildStation(story, "Metro Uptown", PlazaPoint(1, -18.0f, -18.0f), map);

    // The hero's sensor shows this button beside a station.
    Engine::RectTransform* getIn = HudCanvas::Place("GetInMetroButton", hudButtons, {1.0f, 1.0f}, {190.0f, 60.0f}, {-20.0f, -200.0f});
    HudCanvas::Paint(getIn, {0.1f, 0.35f, 0.75f, 1.0f}, false);
    auto* button = getIn->gameObject()->AddComponent<Engine::UI::Button>();
    button->onClick().AddBinding(manager, "GetInMetro");
    HudCanvas::AddText(getIn->transform(), "Label", "METRO", HudCanvas::SmallFontSize)->SetRaycastTarget(false);
    getIn->gameObject()->SetActive(false);
    if (PlayerInteractionsManager* hub = build.players ? build.players->GetComponent<PlayerInteractionsManager>() : nullptr) {
        hub->GetInMetroButton = button;
    }
}

}  // namespace

bool BuildStoryStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    Engine::Transform* menuObject = hud ? hud->Anchor(HudAnchor::Panels)->transform()->Find("Menu") : nullptr;
    auto* menu = menuObject ? menuObject->gameObject()->GetComponent<Game::UI::MenuPanelManager>() : nullptr;
    if (!build.managers || !menu) throw Engine::Error("the story content needs the HUD's menu manager: put its step after \"death\"");
    RegisterTemplates();
    Engine::RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    // The story's buttons hide with the game panel (the controls) whenever another panel opens.
    Engine::Transform* gamePanel = panels->transform()->Find("Game");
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
    cutscenes->mainAnimator = menu->FirstOpen.Get();
    cutscenes->MenuManager = menu;

    // The room and the stations stand in the city under one root.
    GameObject* story = GameObject::Create("Story");
    BuildRoom(story, hudButtons);
    BuildMetro(build, story, panels, menu, hudButtons);
    return true;
}

}  // namespace Content
