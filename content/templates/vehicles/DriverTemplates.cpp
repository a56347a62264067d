/*
 * Builds the drivers who sit in vehicles, the NPCs who climb out of them and an autopilot with its
 * navigator, and registers these as named templates. BuildNpc puts the body, status and model on
 * one root, then hangs a fight controller, a walk controller and a water probe below it as
 * children. The fight's sensors, both controllers' animators and the navigator start switched off.
 * Templates refer to each other by name through Engine::Templates::Get, so the weapon cases and
 * the ragdoll have to be available when a builder runs.
 */
#include "content/templates/vehicles/DriverTemplates.h"

#include "content/ProjectSettings.h"
#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"
#include "content/animation/HumanoidClips.h"
#include "content/templates/city/NpcWeaponCases.h"

#include "game/city/npc/HumanoidNPC.h"
#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/npc/DriverStatus.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/NPCRootMotion.h"
#include "game/city/npc/NPCSensor.h"
#include "game/city/npc/SetNPCWeapons.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/CollisionTrigger.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/animation/HumanoidRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <string>
#include <utility>

using Game::Enemy::HumanoidStatusNPC;

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::WaterSensor;

namespace Content::Vehicles {

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Game::Character::CharacterController::Faction;

// Depth-first search for an exact name with the rig's prefix put in front, so callers pass the
// bare bone name such as "Hips". The root itself is tested too and must not be null. A missing
// bone gives nullptr, which Turn and BuildNpc pass over in silence.
Transform* BoneOf(Transform* root, const char* name) {
    const std::string wanted = std::string(Engine::HumanoidRig::kPrefix) + name;
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->name() == wanted) return t;
        // The last child pushed is searched first; should two bones carry the same name, that
        // order decides which one is returned.
        for (Transform* child : t->children()) stack.push_back(child);
    }
    return nullptr;
}

// Multiplying on the left turns the bone about its parent's axes, on top of the rotation it
// already has. Repeated calls add up, so a pose made of these turns is meant for a fresh rig.
void Turn(Transform* root, const char* bone, const Quaternion& rotation) {
    if (Transform* t = BoneOf(root, bone)) t->SetLocalRotation(rotation * t->localRotation());
}

// The fight of an NPC: steering agent, combat animator set, the auto-aim trigger, three side sensors and the
// sight sensor.
Game::Enemy::SmartHumanoidController* BuildSmartController(GameObject& object, Faction faction) {
    auto* smart = object.AddComponent<Game::Enemy::SmartHumanoidController>();
    auto* animation = object.AddComponent<Game::Enemy::SmartHumanoidAnimationController>();
    animation->GroundLayerMask =
        ProjectSettings::LayerMaskOf({"Default", "Terrain", "SimpleStaticObject", "ComplexStaticObject", "BigDynamic", "SmallDynamic"});
    smart->AnimationController = animation;
    smart->WeaponController = object.AddComponent<Game::Enemy::SmartHumanoidWeaponController>();
    smart->WeaponController->WeaponAudio = object.AddComponent<Engine::AudioSource>();
    smart->WeaponController->WeaponAudio->SetSpatialBlend(1.0f);
    // The combat states run on an animator of their own, disabled for now. The animator that moves
    // the visible figure is another one, on the "Model" child, which BuildNpc stores in
    // NPCAnimator.
    auto* combat = object.AddComponent<Engine::Animator>();
    combat->SetRuntimeAnimatorController(Animation::HumanoidClips::Shared(City::NpcWeaponCases::kSmartController));
    combat->SetEnabled(false);
    smart->AnimatorWithController = combat;
    auto* agent = object.AddComponent<Engine::NavMeshAgent>();
    agent->SetAgentTypeID(ProjectSettings::AgentType("Humanoid"));
    agent->SetAreaMask(ProjectSettings::AreaMaskOf({"Walkable", "Roads"}));
    agent->SetRadius(0.3f);
    // The agent sits on a child object. If it wrote the transform itself, it would pull that
    // child, and the sensors below it, away from the NPC's root.
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    agent->SetEnabled(false);
    smart->NavMeshAgent = agent;
    // True for soldiers alone; any other faction, police included, leaves it false.
    smart->VehiclesAsTargets = faction == Faction::Military;
    // The NPC's sensors stay out of every ray: a shot or a sight line never stops at them.
    const int unseen = ProjectSettings::Layer("NpcSensor");
    GameObject* aim = GameObject::Create("AutoAim", object.transform());
    aim->SetLayer(unseen);
    auto* aimSphere = aim->AddComponent<Engine::SphereCollider>();
    aimSphere->SetRadius(0.8f);
    aimSphere->SetCenter({0, 1.0f, 0});
    aimSphere->SetIsTrigger(true);
    // Disabled at build time, like the side boxes and the sight sphere, so a fresh NPC senses
    // nothing through them until they are enabled.
    aimSphere->SetEnabled(false);
    smart->AutoAimTrigger = aimSphere;
    struct Side {
        const char* name;
        Game::Enemy::HumanoidSensorType type;
        Engine::Vector3 at;
    };
    for (const Side& side : {Side{"FrontSensor", Game::Enemy::HumanoidSensorType::Front, {0, 0.9f, 0.6f}},
                             Side{"RightSensor", Game::Enemy::HumanoidSensorType::Right, {0.5f, 0.9f, 0.2f}},
                             Side{"LeftSensor", Game::Enemy::HumanoidSensorType::Left, {-0.5f, 0.9f, 0.2f}}}) {
        GameObject* sensor = GameObject::Create(side.name, object.transform());
        sensor->SetLayer(unseen);
        // The boxes are 1.0 high around y 0.9, so they cover 0.4 to 1.4 above the NPC's origin; an
        // obstacle lower than 0.4 passes under them.
        sensor->transform()->SetLocalPosition(side.at);
        auto* box = sensor->AddComponent<Engine::BoxCollider>();
        box->SetSize({0.3f, 1.0f, 0.3f});
        box->SetIsTrigger(true);
        box->SetEnabled(false);  // on while the fight runs
        auto* trigger = sensor->AddComponent<Game::Enemy::SmartHumanoidCollisionTrigger>();
        trigger->SensorType = side.type;
        trigger->HumanoidController = smart;
    }
    GameObject* sight = GameObject::Create("SightSensor", object.transform());
    sight->SetLayer(unseen);
    auto* sightSphere = sight->AddComponent<Engine::SphereCollider>();
    sightSphere->SetRadius(15.0f);
    sightSphere->SetIsTrigger(true);
    sightSphere->SetEnabled(false);
    sight->AddComponent<Game::Character::NPCSensor>()->SmartNpcController = smart;
    return smart;
}

// Police carry a pistol, gangs a bat or a knife, soldiers a rifle, everyone else fists; civilians run.
void ArmByFaction(GameObject& root, Game::Enemy::HumanoidNPC& npc, Faction faction) {
    auto* arms = root.AddComponent<SetNPCWeapons>();
    arms->npcLinkObject = &npc;
    auto caseOf = [](const char* name) {
        // The result of Get is dereferenced at once, so the weapon case templates must be
        // registered before an NPC is built.
        return Engine::Templates::Get(name)->GetComponent<Game::Enemy::WeaponForSmartHumanoidNPC>();
    };
    using Cases = City::NpcWeaponCases;
    auto& links = npc.SpecificNpcLinks;
    switch (faction) {
        case Faction::Police:
            arms->weaponsList = {{caseOf(Cases::kPolice), 1}};
            links.SmartActionType = Game::Enemy::ActionType::Agressive;
            break;
        case Faction::Gang:
        case Faction::Yakuza:
        case Faction::Mafia:
            // The bat stands first on purpose of the line after the switch, which takes the front
            // entry; swapping the two changes the weapon the NPC is linked to.
            arms->weaponsList = {{caseOf(Cases::kBat), 1}, {caseOf(Cases::kKnife), 1}};
            links.SmartActionType = Game::Enemy::ActionType::Agressive;
            break;
        case Faction::Military:
            arms->weaponsList = {{caseOf(Cases::kMilitary), 1}};
            links.SmartActionType = Game::Enemy::ActionType::Agressive;
            break;
        case Faction::Civilian:
            arms->weaponsList = {{caseOf(Cases::kFists), 1}};
            links.SmartActionType = Game::Enemy::ActionType::Coward;
            break;
        // Catches the factions not named above: they get fists like civilians, but act Neutral
        // instead of Coward.
        default:
            arms->weaponsList = {{caseOf(Cases::kFists), 1}};
            links.SmartActionType = Game::Enemy::ActionType::Neutral;
            break;
    }
    // front() needs a non-empty list. That holds because each case, the default included, assigns
    // at least one entry; a new case has to do the same.
    links.UsingWeapons = arms->weaponsList.front().weapon;
}

}  // namespace

// The order matters. The figure is built first because its animator and bones are looked up right
// after, and the npc component must exist before the status and ArmByFaction link to it. Health is
// used for both arguments of Setup, so the NPC starts with the full amount.
void DriverTemplates::BuildNpc(GameObject& root, const Figures::FigureLook& look, Faction faction, float health) {
    root.SetLayer(ProjectSettings::Layer("Character"));
    auto* npc = root.AddComponent<Game::Enemy::HumanoidNPC>();
    GameObject* model = GameObject::Create("Model", root.transform());
    Figures::HumanoidFigure::Build(*model, look);
    const auto [capsule, body] = Figures::HumanoidFigure::AddUprightBody(root, 75.0f);
    npc->RootModel = model;
    npc->NPCAnimator = model->GetComponent<Engine::Animator>();
    npc->NPCAnimator->SetApplyRootMotion(true);
    // With root motion on, the displacement comes out of the clips, so NPCRootMotion is added to
    // the same object as the animator.
    model->AddComponent<Game::Enemy::NPCRootMotion>();
    // Each pair ties a link field to a bone name. A bone the rig lacks leaves its link as it was
    // instead of failing the build.
    for (auto [link, bone] : {std::pair{&npc->SpecificNpcLinks.RightHand, "RightHand"}, std::pair{&npc->SpecificNpcLinks.LeftHand, "LeftHand"},
                              std::pair{&npc->SpecificNpcLinks.Hips, "Hips"}, std::pair{&npc->SpecificNpcLinks.Head, "Head"}})
        if (Transform* t = BoneOf(model->transform(), bone)) *link = t->gameObject();
    npc->NPCRigidbody = body;
    npc->SpecificNpcLinks.ModelColliders.emplace_back(capsule);
    auto* status = root.AddComponent<HumanoidStatusNPC>();
    status->BaseNPC = npc;
    status->Faction = faction;
    status->Health.Setup(health, health);
    // One ragdoll template serves whatever look or faction is passed in, so a change to it shows
    // on civilians as well as on police.
    status->Ragdoll = Engine::Templates::Get(Figures::HumanoidRagdoll::kPoliceTemplate);
    npc->StatusNpc = status;

    GameObject* smartObject = GameObject::Create("SmartController", root.transform());
    auto* smart = BuildSmartController(*smartObject, faction);
    auto* walk = GameObject::Create("PedestrianController", root.transform())->AddComponent<Game::Enemy::PedestrianHumanoidController>();
    walk->ObstacleSensor = walk->gameObject()->AddComponent<Game::Enemy::DummyNPCSensor>();
    // Each controller brings its own animator set: the walk its locomotion, the fight its combat states.
    auto* walkAnimations = walk->gameObject()->AddComponent<Engine::Animator>();
    walkAnimations->SetRuntimeAnimatorController(Animation::HumanoidClips::Locomotion());
    walkAnimations->SetEnabled(false);
    walk->AnimatorWithController = walkAnimations;
    ArmByFaction(root, *npc, faction);
    npc->Controllers.push_back({Game::Enemy::BaseNPC::NPCControllerType::Smart, smart});
    npc->Controllers.push_back({Game::Enemy::BaseNPC::NPCControllerType::Pedestrian, walk});
    // The quiet type has to name a controller that is in the list above; here that is the walk,
    // with the fight as the other choice.
    npc->QuietControllerType = Game::Enemy::BaseNPC::NPCControllerType::Pedestrian;

    GameObject* water = GameObject::Create("WaterSensor", root.transform());
    // A sphere of 0.2 at height 1.0 covers 0.8 to 1.2 above the root, so water shallower than that
    // does not reach the probe.
    water->transform()->SetLocalPosition({0, 1.0f, 0});
    auto* probe = water->AddComponent<Engine::SphereCollider>();
    probe->SetRadius(0.2f);
    probe->SetIsTrigger(true);
    npc->WaterSensor = water->AddComponent<WaterSensor>();
}

namespace {

// Fixes the look, faction and health for the template. The look has to stay the same as
// kDriverModel's, or the officer would change appearance on leaving the seat.
void BuildDriverNpc(GameObject& root) { DriverTemplates::BuildNpc(root, Figures::FigureLooks::Police(), Faction::Police, 120.0f); }

}  // namespace

// Fills an Autopilot the caller has already created. The engine source gets no clip here; the
// navigator, the triggers and the blocking mask are handed over through the autopilot's fields.
void DriverTemplates::BuildAutopilot(GameObject& root, Game::Vehicle::Autopilot& autopilot) {
    auto* engine = root.AddComponent<Engine::AudioSource>();
    engine->SetLoop(true);
    engine->SetVolume(0.6f);
    engine->SetSpatialBlend(1.0f);
    GameObject* navigator = GameObject::Create("Navigator", root.transform());
    auto* agent = navigator->AddComponent<Engine::NavMeshAgent>();
    agent->SetAgentTypeID(ProjectSettings::AgentType("Humanoid"));
    agent->SetSpeed(25.0f);
    agent->SetAcceleration(60.0f);
    agent->SetRadius(1.0f);
    agent->SetAreaMask(ProjectSettings::AreaMaskOf({"Roads", "Walkable", "Water"}));
    // Off the roads only where it must; water last of all.
    agent->SetAreaCost(ProjectSettings::Area("Walkable"), 3.0f);
    // A cost scales the length of a path, so a stretch of water weighs as much as walkable ground
    // nearly 17 times as long (50 / 3).
    agent->SetAreaCost(ProjectSettings::Area("Water"), 50.0f);
    // Inactive from the start: the agent plans nothing until the navigator object is switched on.
    navigator->SetActive(false);
    autopilot.navigator = agent;
    GameObject* triggers = GameObject::Create("Triggers", root.transform());
    const int layer = ProjectSettings::Layer("AutopilotSensor");
    // Indexed by the Sensor value, so the order must follow that enum, and SensorCount must not
    // exceed these five names or the loop would read past the end.
    const char* const names[] = {"Front", "Right", "Left", "RightBlocking", "LeftBlocking"};
    for (int kind = 0; kind < Game::Vehicle::CollisionTrigger::SensorCount; ++kind) {
        GameObject* sensor = GameObject::Create(names[kind], triggers->transform());
        sensor->SetLayer(layer);
        auto* box = sensor->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        // The boxes share one size, and no position is set here, so they start on top of each
        // other at the origin of "Triggers".
        box->SetSize({0.4f, 1.0f, 1.0f});
        sensor->AddComponent<Game::Vehicle::CollisionTrigger>()->SensorType = static_cast<Game::Vehicle::CollisionTrigger::Sensor>(kind);
    }
    autopilot.Triggers = triggers;
    autopilot.DropPassengersBlockingLayer =
        ProjectSettings::LayerMaskOf({"SimpleStaticObject", "ComplexStaticObject", "BigDynamic"});
}

// A turn carries down the chain to the child bones. Where the bones share their axes at rest, the
// thigh's -90 is undone by the shin's 90, which leaves the shin hanging straight, and upper arm
// and forearm add up to -80. A second call on the same rig would add the angles again.
void DriverTemplates::Seat(Transform* rigRoot, bool dead) {
    // Thighs forward, shins back down, arms forward to the wheel.
    for (const char* side : {"Left", "Right"}) {
        const std::string s = side;
        Turn(rigRoot, (s + "UpLeg").c_str(), Quaternion::Euler(-90, 0, 0));
        Turn(rigRoot, (s + "Leg").c_str(), Quaternion::Euler(90, 0, 0));
        Turn(rigRoot, (s + "Arm").c_str(), Quaternion::Euler(-60, 0, 0));
        Turn(rigRoot, (s + "ForeArm").c_str(), Quaternion::Euler(-20, 0, 0));
    }
    // The slump comes on top of the seated pose, so legs and arms stay as set above.
    if (dead) {
        Turn(rigRoot, "Spine", Quaternion::Euler(0, 0, 25));
        Turn(rigRoot, "Neck", Quaternion::Euler(20, 0, 15));
    }
}

// Returns the skeleton's own root, not the hips. The rig is built upright, moved to the seat and
// posed last; Seat only rotates bones, so the hips keep the height given here.
Transform* DriverTemplates::BuildSeatSkeleton(GameObject& parts, float seatHeight, bool dead) {
    GameObject* seat = GameObject::Create(dead ? "SkeletonDead" : "Skeleton", parts.transform());
    Transform* hips = Engine::HumanoidRig::Build(*seat);
    // The driver's seat: left of the middle, a little behind it, hips on the cushion.
    seat->transform()->SetLocalPosition({-0.38f, seatHeight - hips->localPosition().y, -0.15f});
    Seat(seat->transform(), dead);
    return seat->transform();
}

void DriverTemplates::RegisterTemplates() {
    Engine::Templates::Register(kDriverModel, [](GameObject& root) {
        Figures::HumanoidFigure::Build(root, Figures::FigureLooks::Police());
    });
    Engine::Templates::Register(kDriverNpc, &BuildDriverNpc);
    // The seated model and the NPC who gets out both use Pedestrian(2); the number has to change
    // in both places to keep them the same person.
    Engine::Templates::Register(kCivilianDriverModel, [](GameObject& root) {
        Figures::HumanoidFigure::Build(root, Figures::FigureLooks::Pedestrian(2));
    });
    Engine::Templates::Register(kCivilianDriverNpc, [](GameObject& root) {
        DriverTemplates::BuildNpc(root, Figures::FigureLooks::Pedestrian(2), Faction::Civilian, 100.0f);
    });
    Engine::Templates::Register(kCivilianDriver, [](GameObject& root) {
        auto* driver = root.AddComponent<Game::Vehicle::DummyDriver>();
        driver->DriverModel = Engine::Templates::Get(kCivilianDriverModel);
        driver->DriverNPC = Engine::Templates::Get(kCivilianDriverNpc);
        // kDriverStatus is registered further down, so this order counts on the builder running
        // later than Register.
        driver->DriverVehStatusPrefab = Engine::Templates::Get(kDriverStatus);
    });
    Engine::Templates::Register(kDriverStatus, [](GameObject& root) {
        root.SetLayer(ProjectSettings::Layer("Character"));
        // A sphere, whatever the variable is called. As a trigger it can be hit without pushing
        // anything.
        auto* box = root.AddComponent<Engine::SphereCollider>();
        box->SetRadius(0.3f);
        box->SetIsTrigger(true);
        auto* status = root.AddComponent<DriverStatus>();
        status->MainCollider = box;
    });
    Engine::Templates::Register(kDriver, [](GameObject& root) {
        auto* driver = root.AddComponent<Game::Vehicle::DummyDriver>();
        driver->DriverModel = Engine::Templates::Get(kDriverModel);
        driver->DriverNPC = Engine::Templates::Get(kDriverNpc);
        driver->DriverVehStatusPrefab = Engine::Templates::Get(kDriverStatus);
    });
    // The Autopilot component is created first, as an argument, because BuildAutopilot writes into
    // its fields.
    Engine::Templates::Register(kAutopilot, [](GameObject& root) { BuildAutopilot(root, *root.AddComponent<Game::Vehicle::Autopilot>()); });
}

}  // namespace Content::Vehicles
