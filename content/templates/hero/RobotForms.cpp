/*
 * Builds the plated body that is shown while a robot folds into a car or stands up again, and
 * hands it to the Transformer that runs the change. One table gives each plate its place in both
 * forms: Build sets the parts up as the robot, and Change turns the same rows into key frames that
 * find the parts by name. The controller picks a clip from two parameters that the Transformer
 * names. Kit, table and controller are made once and shared; the model, the box and the
 * Transformer belong to one robot.
 */
#include "content/templates/hero/RobotForms.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/combat/powers/Transformer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

#include <string>
#include <vector>

using Game::Character::CharacterController::Transformer;

namespace Content::Hero {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Models::ModelBuilder;
using Models::PartShape;

// The names are the keys for the material column of the plates. The first four colours equal the
// first four in Look, so the robot keeps its colouring when the model takes the figure's place;
// change them together.
const ModelBuilder& Kit() {
    static const ModelBuilder kit({{"Steel", {0.55f, 0.60f, 0.68f, 1}},
                                   {"Red", {0.75f, 0.12f, 0.10f, 1}},
                                   {"Blue", {0.15f, 0.25f, 0.60f, 1}},
                                   {"Dark", {0.08f, 0.08f, 0.09f, 1}},
                                   {"Glass", {0.05f, 0.25f, 0.35f, 1}}});
    return kit;
}

// One plate of the transformation model: where it sits on the standing robot and where in the car.
struct Plate {
    // Names the part's object and is also the path its key frames are bound to, so it must be
    // unique in the table.
    const char* name;
    PartShape shape;
    Vector3 size;
    const char* material;
    // Centre and turn measured from the model's origin on the ground between the feet, as are the
    // car's.
    Vector3 robotAt, robotEuler;
    Vector3 carAt, carEuler;
};

// 0.66 m across, so a centre at y = 0.33 puts the tyre exactly on the ground.
constexpr Vector3 kWheel{0.66f, 0.22f, 0.66f};
// A cylinder's axis stands upright; a quarter turn about z lays it across the car as an axle.
constexpr Vector3 kWheelTurn{0, 0, 90};

// Left plates have a negative x and mirror the right ones. The hood shows how a row reads: turned
// by 90 degrees its 1.3 m length stands upright as the chest, from 0.95 to 2.25 m high, and in the
// car it lies flat at 0.62 m.
const std::vector<Plate>& Plates() {
    static const std::vector<Plate> plates = {
        {"Hood", PartShape::Box, {1.7f, 0.4f, 1.3f}, "Red", {0, 1.6f, 0.1f}, {90, 0, 0}, {0, 0.62f, 1.5f}, {0, 0, 0}},
        {"Trunk", PartShape::Box, {1.7f, 0.4f, 1.1f}, "Red", {0, 0.95f, 0.05f}, {90, 0, 0}, {0, 0.62f, -1.65f}, {0, 0, 0}},
        {"Cabin", PartShape::Wedge, {1.5f, 0.5f, 2.0f}, "Glass", {0, 1.35f, -0.4f}, {90, 0, 0}, {0, 1.07f, -0.1f}, {0, 0, 0}},
        {"LegLeft", PartShape::Box, {0.5f, 1.0f, 0.5f}, "Blue", {-0.4f, 0.5f, 0}, {0, 0, 0}, {-0.6f, 0.55f, -0.1f}, {90, 0, 0}},
        {"LegRight", PartShape::Box, {0.5f, 1.0f, 0.5f}, "Blue", {0.4f, 0.5f, 0}, {0, 0, 0}, {0.6f, 0.55f, -0.1f}, {90, 0, 0}},
        {"ArmLeft", PartShape::Box, {0.35f, 1.2f, 0.35f}, "Steel", {-1.1f, 1.45f, 0}, {0, 0, -10}, {-0.8f, 0.5f, 0.3f}, {90, 0, 0}},
        {"ArmRight", PartShape::Box, {0.35f, 1.2f, 0.35f}, "Steel", {1.1f, 1.45f, 0}, {0, 0, 10}, {0.8f, 0.5f, 0.3f}, {90, 0, 0}},
        {"Head", PartShape::Box, {0.4f, 0.45f, 0.4f}, "Steel", {0, 2.5f, 0}, {0, 0, 0}, {0, 1.05f, -0.1f}, {0, 0, 0}},
        {"WheelFrontLeft", PartShape::Cylinder, kWheel, "Dark", {-0.95f, 2.05f, -0.1f}, kWheelTurn, {-0.8f, 0.33f, 1.35f}, kWheelTurn},
        {"WheelFrontRight", PartShape::Cylinder, kWheel, "Dark", {0.95f, 2.05f, -0.1f}, kWheelTurn, {0.8f, 0.33f, 1.35f}, kWheelTurn},
        {"WheelBackLeft", PartShape::Cylinder, kWheel, "Dark", {-0.7f, 0.33f, -0.3f}, kWheelTurn, {-0.8f, 0.33f, -1.35f}, kWheelTurn},
        {"WheelBackRight", PartShape::Cylinder, kWheel, "Dark", {0.7f, 0.33f, -0.3f}, kWheelTurn, {0.8f, 0.33f, -1.35f}, kWheelTurn},
    };
    return plates;
}

// The plates move from one form to the other, lifted half a metre half-way so that they clear each other.
std::shared_ptr<Engine::AnimationClip> Change(const char* name, bool toCar) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    const float half = RobotForms::ChangeSeconds * 0.5f;
    for (const Plate& p : Plates()) {
        const Vector3 from = toCar ? p.robotAt : p.carAt, to = toCar ? p.carAt : p.robotAt;
        const Engine::Quaternion turnFrom = Engine::Quaternion::Euler(toCar ? p.robotEuler : p.carEuler);
        const Engine::Quaternion turnTo = Engine::Quaternion::Euler(toCar ? p.carEuler : p.robotEuler);
        // For the hood on its way to the car: half-way between (0, 1.6, 0.1) and (0, 0.62, 1.5) is
        // (0, 1.11, 0.8), and the lift makes it (0, 1.61, 0.8). The way back passes through the
        // same point.
        const Vector3 middle = Vector3::Lerp(from, to, 0.5f) + Vector3(0, 0.5f, 0);
        clip->SetPositionKeys(Engine::BoneTarget::Path(p.name), {{0.0f, from}, {half, middle}, {RobotForms::ChangeSeconds, to}});
        // The middle key is half of the turn, 45 degrees for the hood, reached at 1.77 s together
        // with the lifted position.
        clip->SetRotationKeys(Engine::BoneTarget::Path(p.name),
                              {{0.0f, turnFrom}, {half, Engine::Quaternion::Slerp(turnFrom, turnTo, 0.5f)}, {RobotForms::ChangeSeconds, turnTo}});
    }
    return clip;
}

}  // namespace

// Fields not set here keep the defaults of FigureLook.
Figures::FigureLook RobotForms::Look() {
    Figures::FigureLook look;
    look.name = "Robot";
    look.colours = {Engine::Color(0.55f, 0.60f, 0.68f, 1), Engine::Color(0.75f, 0.12f, 0.10f, 1), Engine::Color(0.15f, 0.25f, 0.60f, 1),
                    Engine::Color(0.08f, 0.08f, 0.09f, 1), Engine::Color(0.35f, 0.38f, 0.42f, 1)};
    look.longSleeves = true;
    return look;
}

std::shared_ptr<Engine::AnimatorController> RobotForms::TransformationController() {
    static const auto controller = [] {
        using Mode = Engine::AnimatorConditionMode;
        auto c = std::make_shared<Engine::AnimatorController>("RobotTransformation");
        c->AddParameter(::Transformer::TransformatingBool, Engine::AnimatorControllerParameterType::Bool);
        c->AddParameter(::Transformer::SpeedMultiplerFloat, Engine::AnimatorControllerParameterType::Float);
        auto& layer = c->AddLayer("Base Layer");
        // A state without a clip, where both changes start and end.
        auto& robot = layer.AddState("Robot");
        for (auto [state, toCar] : {std::pair{"ToCar", true}, std::pair{"ToRobot", false}}) {
            auto& change = layer.AddState(state, Change(state, toCar));
            auto& start = robot.AddTransition(state);
            start.AddCondition(Mode::If, ::Transformer::TransformatingBool);
            // The sign of the speed picks the clip: below 0 folds, above 0 unfolds. At exactly 0
            // neither condition holds and the model stays in "Robot", so the speed has to be set
            // as well as the bool.
            start.AddCondition(toCar ? Mode::Less : Mode::Greater, ::Transformer::SpeedMultiplerFloat, 0.0f);
            // No blending: a mix of the resting pose and the clip would pull the plates off their
            // keyed paths.
            start.duration = 0.0f;
            auto& end = change.AddTransition("Robot");
            // Waits for the bool to be cleared, so whoever sets it must keep it set for the whole
            // change or the plates jump before they arrive.
            end.AddCondition(Mode::IfNot, ::Transformer::TransformatingBool);
            end.duration = 0.0f;
        }
        return c;
    }();
    return controller;
}

::Transformer* RobotForms::Build(GameObject& robot, GameObject* robotModel, const char* carTemplate, bool isPlayer) {
    GameObject* shape = GameObject::Create("TransformationModel", robot.transform());
    shape->SetLayer(robot.layer());
    // Parts start in the robot's pose, which is also the first key of "ToCar", so the change
    // begins without a jump.
    for (const Plate& p : Plates())
        Kit().AddPart(shape, {.name = p.name, .shape = p.shape, .position = p.robotAt, .size = p.size, .euler = p.robotEuler,
                              .material = p.material, .topFront = p.shape == PartShape::Wedge ? 0.6f : 0.0f,
                              .topBack = p.shape == PartShape::Wedge ? 0.3f : 0.0f});
    // The animator sits on the plates' parent, because the clips' paths are bare plate names
    // counted from here.
    shape->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(TransformationController());
    shape->SetActive(false);

    // A separate object, since the box needs another layer than the robot and is switched on and
    // off by itself.
    GameObject* boxObject = GameObject::Create("TransformationCollider", robot.transform());
    boxObject->SetLayer(ProjectSettings::Layer("BigDynamic"));
    auto* box = boxObject->AddComponent<Engine::BoxCollider>();
    box->SetSize(CarBoxSize);
    // The box spans 0.3 to 1.4 m in height and 2.2 m to the front and back; its gap to the ground
    // keeps it from touching a flat road.
    box->SetCenter(CarBoxCentre);
    boxObject->SetActive(false);

    auto* transformer = robot.AddComponent<::Transformer>();
    transformer->robotModel = robotModel;
    transformer->transformationModel = shape;
    transformer->transformationCollider = box;
    // A null name means no car form and skips the look-up; otherwise the car's template has to be
    // registered before a robot is built.
    transformer->carPrefab = carTemplate ? Engine::Templates::Get(carTemplate) : nullptr;
    transformer->carOffset = CarOffset;
    transformer->isPlayer = isPlayer;
    // The same constant as the clips' last key, so the timer and the animation run equally long.
    transformer->timeToTransformation = ChangeSeconds;
    // Walls, buildings, props and vehicles take room; the ground never does.
    transformer->SpaceCheckMask.value = ProjectSettings::LayerMaskOf(
        {"Terrain", "SimpleStaticObject", "ComplexStaticObject", "ClimbWall", "BigDynamic", "VehicleBody", "BigBreakables"});
    return transformer;
}

}  // namespace Content::Hero
