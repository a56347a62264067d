/*
 * Assembles a hinged room door and the two cutscenes that take the hero in and out. Build sets up
 * the trigger, animator and leaf, then composes each cutscene from the small helpers: a step is
 * made on a child object of its manager, and AddFrame puts it into the manager's list. The
 * finished managers go to the door component. One animator controller, built on first use, serves
 * every door, and Camera registers the camera template on demand.
 */
#include "content/templates/city/RoomDoor.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/camera/EmptyCameraMode.h"
#include "game/camera/EmptyConfig.h"
#include "game/city/world/ClosedRoom.h"
#include "game/city/world/DoorAnimator.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/quests/story/CutsceneSteps.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Cutscenes::CutsceneManager;
namespace Cs = Game::Cutscenes;

const Models::ModelBuilder& Kit() {
    static const Models::ModelBuilder kit({{"Door", {0.45f, 0.26f, 0.12f, 1}}});
    return kit;
}

// Creating a step does not schedule it: it only gets an object below the manager, and joins the
// cutscene when AddFrame lists it.
template <typename Step>
Step* AddStep(CutsceneManager* cutscene, const char* name) {
    auto* step = GameObject::Create(name, cutscene->transform())->AddComponent<Step>();
    step->Name = name;
    return step;
}

}  // namespace

void RoomDoor::RegisterTemplates() {
    // Camera calls this for each camera step, so repeated registration under the same name stops
    // here.
    if (Engine::Templates::Has(kCutsceneCamera)) return;
    Engine::Templates::Register(kCutsceneCamera, [](GameObject& root) {
        root.AddComponent<Game::Character::Config::EmptyConfig>();
        root.AddComponent<Game::Character::Modes::EmptyCameraMode>();
    });
}

// The lambda runs once, at the first call, and its result is kept, so a change to a state or clip
// here reaches every door.
std::shared_ptr<Engine::RuntimeAnimatorController> RoomDoor::DoorController() {
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        // These strings tie the clips' curves to the two members; the SetCurve calls below must
        // use exactly the same type and property names.
        Engine::AnimatedProperty::Register("DoorAnimator", "m_IsFullOpen", &Game::Doors::DoorAnimator::m_IsFullOpen);
        Engine::AnimatedProperty::Register("DoorAnimator", "m_IsFullClose", &Game::Doors::DoorAnimator::m_IsFullClose);
        // Each clip swings the hinge between two angles and writes the door's flags: clear while it moves,
        // set at its end.
        auto clip = [](const char* name, float from, float to, float length, bool open, bool closed) {
            auto c = std::make_shared<Engine::AnimationClip>(name);
            c->SetRotationKeys(Engine::BoneTarget::Path("Hinge"),
                               {{0.0f, Engine::Quaternion::Euler(0, from, 0)}, {length, Engine::Quaternion::Euler(0, to, 0)}});
            // A zero length would put all three flag keys at time 0, so such a clip lasts 0.1 s
            // instead.
            const float end = length > 0.0f ? length : 0.1f;
            // The key at 99% holds the flag at 0 until the last hundredth: in a 1 s swing it is
            // still 0 at 0.99 s and reaches 1 at 1 s. Without that key it would climb during the
            // whole swing.
            c->SetCurve("", "DoorAnimator", "m_IsFullOpen", {{0.0f, 0.0f}, {end * 0.99f, 0.0f}, {end, open ? 1.0f : 0.0f}});
            c->SetCurve("", "DoorAnimator", "m_IsFullClose", {{0.0f, 0.0f}, {end * 0.99f, 0.0f}, {end, closed ? 1.0f : 0.0f}});
            c->SetLength(end);
            return c;
        };
        // Equal keys keep the hinge still, and looping lets the state last until a parameter ends
        // it. At rest exactly one of the two flags is set.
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
        // This transition has no condition: the swing passes to Opened once its clip has played
        // through, when angle and flags already match those of the hold clip.
        toOpen.hasExitTime = true;
        toOpen.exitTime = 1.0f;
        toOpen.duration = 0.0f;
        // A Close during the swing is answered at once, without going through Opened first;
        // Closing has the matching way back.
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

CutsceneManager* RoomDoor::Cutscene(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->transform())->AddComponent<CutsceneManager>();
}

Cs::CutscenePlayerMoveToPoint* RoomDoor::Walk(CutsceneManager* cutscene, const char* name, GameObject* end) {
    auto* walk = AddStep<Cs::CutscenePlayerMoveToPoint>(cutscene, name);
    walk->EndPosition = end->transform();
    walk->IsMainAction = true;
    return walk;
}

Cs::CustscenCameraControl* RoomDoor::Camera(CutsceneManager* cutscene, GameObject* point) {
    // The template must be there before Get asks for it, so callers need no setup call.
    RegisterTemplates();
    auto* camera = AddStep<Cs::CustscenCameraControl>(cutscene, "Camera");
    camera->CameraMode = Engine::Templates::Get(kCutsceneCamera);
    camera->CameraPosition = point->transform();
    return camera;
}

Cs::AnimatePanel* RoomDoor::Fade(CutsceneManager* cutscene, const char* name, const Engine::Color& from, const Engine::Color& to) {
    auto* fade = AddStep<Cs::AnimatePanel>(cutscene, name);
    fade->StartColor = from;
    fade->EndColor = to;
    fade->TimeOut = 0.6f;
    fade->Speed = 12.0f;
    return fade;
}

// Steps given in one call share a frame. Frames are appended, so the order of AddFrame calls sets
// the cutscene's order, not the order in which steps were created.
void RoomDoor::AddFrame(CutsceneManager* cutscene, const char* name, std::initializer_list<Cs::Cutscene*> steps, bool endMain) {
    CutsceneManager::Frame frame;
    frame.Name = name;
    for (Cs::Cutscene* step : steps) frame.Scenes.emplace_back(step);
    frame.EndMainAction = endMain;
    cutscene->Scenes.push_back(frame);
}

GameObject* RoomDoor::Point(GameObject* parent, const char* name, const Vector3& world, float yaw) {
    GameObject* point = GameObject::Create(name, parent->transform());
    point->transform()->SetPositionAndRotation(world, Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    return point;
}

Game::Doors::RoomAnimatableDoor* RoomDoor::Build(GameObject* room, Game::Doors::ClosedRoom* closedRoom, const Sheet& sheet) {
    // The trigger reaches 3 m out on both sides; the leaf swings on its hinge at the doorway's west edge.
    GameObject* door = GameObject::Create("RoomDoor", room->transform());
    door->SetLayer(ProjectSettings::Layer("Ignore Raycast"));
    door->transform()->SetPositionAndRotation(sheet.doorway, Engine::Quaternion::Euler(0.0f, sheet.yaw, 0.0f));
    auto* trigger = door->AddComponent<Engine::BoxCollider>();
    // Centred at half its height, the box stands on the floor. Its width is 2 + 1 = 3 m, half a
    // metre past the doorway on either side.
    trigger->SetCenter({0, 1.2f, 0});
    trigger->SetSize({kDoorWidth + 1.0f, 2.4f, 6.0f});
    trigger->SetIsTrigger(true);
    auto* animator = door->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(DoorController());
    auto* opener = door->AddComponent<Game::Doors::RoomAnimatableDoor>();
    opener->m_closedRoom = closedRoom;
    // The rotation keys find this object by the path "Hinge", so its name and its place under the
    // animator must stay. It sits 1 m to the side and the leaf 1 m back, which centres the closed
    // leaf in the doorway while it turns about its edge.
    GameObject* hinge = GameObject::Create("Hinge", door->transform());
    hinge->transform()->SetLocalPosition({-kDoorWidth * 0.5f, 0, 0});
    GameObject* leaf = Kit().AddPart(hinge, {.name = "Leaf", .shape = Models::PartShape::Box, .position = {kDoorWidth * 0.5f, 1.1f, 0},
                                             .size = {kDoorWidth - 0.05f, 2.2f, 0.1f}, .material = "Door",
                                             .collision = Models::PartCollision::Solid});
    leaf->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    auto* leafBody = leaf->AddComponent<Engine::RigidBody>();
    // The animation alone moves the leaf; a kinematic body is not pushed off that pose by
    // contacts.
    leafBody->SetIsKinematic(true);
    leafBody->SetUseGravity(false);

    // In: the hero walks in watched from the far corner, then a short dip to black.
    CutsceneManager* enter = Cutscene(room, "RoomEntryCutscene");
    GameObject* inside = Point(room, "InsidePoint", sheet.inside);
    GameObject* corner = Point(room, "CameraCorner", sheet.cameraCorner);
    // The walk is the main action, so the frame ends with it and the camera step does not prolong
    // it.
    AddFrame(enter, "WalkIn", {Walk(enter, "WalkIn", inside), Camera(enter, corner)}, true);
    AddFrame(enter, "Dip", {Fade(enter, "FadeOut", {0, 0, 0, 0}, {0, 0, 0, 1})}, false);
    opener->m_EnterCutsceneManager = enter;

    // Out: to black, put outside the door, back from black.
    CutsceneManager* exit = Cutscene(room, "RoomExitCutscene");
    // Created first but listed second: the Outside frame stands between the two fades, so the jump
    // happens behind a black screen.
    auto* out = AddStep<Cs::CutscenePlayerTeleport>(exit, "PutOutside");
    out->teleportPosition.Point = sheet.outside;
    out->teleportPosition.Rotation = Engine::Quaternion::Euler(0, sheet.outsideYaw, 0);
    AddFrame(exit, "Dark", {Fade(exit, "FadeOut", {0, 0, 0, 0}, {0, 0, 0, 1})}, false);
    AddFrame(exit, "Outside", {out}, false);
    AddFrame(exit, "Light", {Fade(exit, "FadeIn", {0, 0, 0, 1}, {0, 0, 0, 0})}, false);
    opener->m_ExitCutsceneManager = exit;
    return opener;
}

}  // namespace Content
