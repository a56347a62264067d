/*
 * Answers questions about input names from two constant tables, forwards input reads to the
 * cross-platform input manager, and turns a vehicle kind into a panel switch. Reads go straight
 * through without consulting the tables, so a name missing from them can still be read. Panel
 * switches all go through the ControlsPanelManager, which is looked up anew on each call.
 */
#include "game/camera/Controls.h"

#include "game/camera/ControlsPanelManager.h"

#include "engine/core/Error.h"
#include "engine/input/CrossPlatformInputManager.h"

#include <array>

using Game::Vehicle::VehicleType;

namespace Game::Character {

namespace {

using CPIM = Engine::CrossPlatformInputManager;
using K = Controls::NameKind;

// The size is written out and must grow with the list: 12 axes and 23 buttons make 35. One entry
// too many does not compile, but one too few leaves an empty name of kind Axis at the end, which
// KindOf would match for an empty string.
constexpr std::array<Controls::Name, 35> kVocabulary = {{
    {Controls::Horizontal, K::Axis},    {Controls::Vertical, K::Axis},      {Controls::HorizontalR, K::Axis},
    {Controls::VerticalR, K::Axis},     {Controls::MouseX, K::Axis},        {Controls::MouseY, K::Axis},
    {Controls::VerticalHeli, K::Axis},  {Controls::Lean, K::Axis},          {Controls::Radio, K::Axis},
    {Controls::MapZoom, K::Axis},       {Controls::HorizontalMap, K::Axis}, {Controls::VerticalMap, K::Axis},
    {Controls::Aim, K::Button},         {Controls::Fire, K::Button},        {Controls::Fire2, K::Button},
    {Controls::Reset, K::Button},       {Controls::Crouch, K::Button},      {Controls::Walk, K::Button},
    {Controls::Jump, K::Button},        {Controls::Sprint, K::Button},      {Controls::Jab, K::Button},
    {Controls::Cross, K::Button},       {Controls::ShootRope, K::Button},   {Controls::Fly, K::Button},
    {Controls::Action, K::Button},      {Controls::SuperPower1, K::Button}, {Controls::SuperPower2, K::Button},
    {Controls::SuperPower3, K::Button}, {Controls::SuperPower4, K::Button}, {Controls::Lazer, K::Button},
    {Controls::Fireball, K::Button},    {Controls::SuperKick, K::Button},   {Controls::ThrowAxe, K::Button},
    {Controls::TurnRight, K::Button},   {Controls::TurnLeft, K::Button},
}};

// No kind is stored here because KindOf reports each of these names as a button. The explicit size
// needs the same care as the one above.
constexpr std::array<std::string_view, 11> kSceneButtons = {Controls::GetIn,        Controls::GetOut,        Controls::WeaponPanel,
                                                            Controls::AxeActivate,  Controls::ChangeControl, Controls::Transformation,
                                                            Controls::QuestList,    Controls::Shop,          Controls::UseHealthKit,
                                                            Controls::UseBodyArmor, Controls::Achievements};

// Turns a failed lookup into an error, so callers can use the reference without a null check.
ControlsPanelManager& Panels() {
    ControlsPanelManager* manager = ControlsPanelManager::Instance();
    if (!manager) throw Engine::Error("ControlsPanelManager is not initialized");
    return *manager;
}

}  // namespace

// The span views a constant with static storage, so callers may keep it.
std::span<const Controls::Name> Controls::Vocabulary() { return kVocabulary; }
std::span<const std::string_view> Controls::SceneButtons() { return kSceneButtons; }

// Compares exact, case-sensitive text: "Lean" gives Axis, "Shop" gives Button from the second
// table, and "lean" gives nothing.
std::optional<Controls::NameKind> Controls::KindOf(std::string_view name) {
    for (const Name& n : kVocabulary) {
        if (n.name == name) return n.kind;
    }
    for (std::string_view n : kSceneButtons) {
        if (n == name) return NameKind::Button;
    }
    return std::nullopt;
}

float Controls::GetAxis(std::string_view axisName) { return CPIM::GetAxis(axisName); }
bool Controls::GetButton(std::string_view buttonName) { return CPIM::GetButton(buttonName); }
bool Controls::GetButtonDown(std::string_view buttonName) { return CPIM::GetButtonDown(buttonName); }
bool Controls::GetButtonUp(std::string_view buttonName) { return CPIM::GetButtonUp(buttonName); }

// An empty result means that the vehicle kind has no panel of its own, which differs from
// ControlsType::None. Motorbike maps to Moto and Bicycle to Bike, so the two are easy to mix up.
std::optional<ControlsType> Controls::PanelForVehicle(VehicleType type) {
    switch (type) {
        case VehicleType::Car: return ControlsType::Car;
        case VehicleType::Motorbike: return ControlsType::Moto;
        case VehicleType::Bicycle: return ControlsType::Bike;
        case VehicleType::Tank: return ControlsType::Tank;
        case VehicleType::Copter: return ControlsType::Copter;
        case VehicleType::Mech: return ControlsType::Mech;
        default: return std::nullopt;
    }
}

// For a kind without a panel the manager is not even looked up, so this cannot raise the error for
// a missing manager.
void Controls::SetControlsByVehicle(VehicleType type) {
    if (const auto panel = PanelForVehicle(type)) SetControlsByType(*panel);
}

void Controls::SetControlsByType(ControlsType type) { Panels().SwitchPanel(type); }

void Controls::SetControlsSubPanel(ControlsType type, int index) { Panels().SwitchSubPanel(type, index); }

}  // namespace Game::Character
