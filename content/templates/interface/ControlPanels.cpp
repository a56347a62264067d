/*
 * Builds the whole tree of touch controls in code, one panel per control kind under "Controls".
 * Small helpers make the rects, labels, hold buttons, axis buttons, sticks and look pads, and each
 * panel builder combines them and stores in its panel component the parts that component needs.
 * Input leaves through virtual button and axis names or, for the pedals, through the panel's own
 * axis manager. The panels are assembled while "Controls" is inactive, and the switcher and
 * manager are added last, so they wake with every panel in place. All panels share one animator
 * controller for their fades.
 */
#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/camera/BikeControlPanel.h"
#include "game/camera/CarControlPanel.h"
#include "game/camera/CharacterControlPanel.h"
#include "game/camera/ControlButtonManager.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/camera/InputButton.h"
#include "game/camera/LookControlsSwitcher.h"
#include "game/camera/MechControlPanel.h"
#include "game/camera/TankControlPanel.h"
#include "game/camera/Wheel.h"
#include "game/interface/MenuPanelManager.h"
#include "game/vehicles/HelicopterControlPanel.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

using Game::Character::AxisOption;
using Game::Character::BikeControlPanel;
using Game::Character::CarControlPanel;
using Game::Character::ControlButtonManager;
using Game::Character::Controls;
using Game::Character::ControlsPanelManager;
using Game::Character::ControlStyle;
using Game::Character::ControlsType;
using Game::Character::InputButton;
using Game::Character::JoyPad;
using Game::Character::Joystick;
using Game::Character::LookControlsSwitcher;
using Game::Character::MechControlPanel;
using Game::Character::SubCharacterPanel;
using Game::Character::SubPanelsController;
using Game::Character::TankControlPanel;
using Game::Character::TouchPad;
using Game::Character::Wheel;

namespace Content {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::EventSystems::EventTriggerType;

const Color kPad{1, 1, 1, 0.3f};
const Color kKnob{1, 1, 1, 0.7f};
const Color kButton{0.1f, 0.12f, 0.16f, 0.6f};
const Color kLabel{1, 1, 1, 0.95f};
// The vehicle panels' buttons of the top right: below the map's row (the pause button and the map).
const Vector2 kVehicleTopRow{-20, -120};

// The size is a size delta, added to the span between the anchors. With equal anchors it is the
// plain size; with anchors {0, 0} and {1, 1} a size of {0, 0} means exactly the parent's rect,
// which is what Fill relies on.
RectTransform* Rect(const std::string& name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 size, Vector2 position = {0, 0}) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}
RectTransform* Fill(const std::string& name, RectTransform* parent) { return Rect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}); }
// Placed at a corner (or edge point) of the parent, pivot on that point.
RectTransform* At(const std::string& name, RectTransform* parent, Vector2 corner, Vector2 size, Vector2 position = {0, 0}) {
    return HudCanvas::Place(name, parent, corner, size, position);
}

// The text covers the whole parent but ignores raycasts, so a press on the letters still lands on
// the parent's image and reaches the button or trigger there.
void Label(RectTransform* parent, const std::string& text, int size = 18) {
    RectTransform* rt = Fill("Label", parent);
    auto* label = rt->gameObject()->AddComponent<Engine::UI::Text>();
    label->SetFont(Engine::Font::Default());
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(kLabel);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
}

// A round button that holds the virtual button `name` while pressed.
RectTransform* HoldButton(RectTransform* parent, std::string_view name, const std::string& text, Vector2 corner, Vector2 position,
                          float size = 84) {
    // The object is named after its input plus "Button", and the name is more than decoration: the
    // super kick's button is known elsewhere as "SuperKickButton".
    RectTransform* rt = At(std::string(name) + "Button", parent, corner, {size, size}, position);
    HudCanvas::Paint(rt, kButton);
    auto* handler = rt->gameObject()->AddComponent<Engine::ButtonHandler>();
    handler->Name = std::string(name);
    auto* trigger = rt->gameObject()->AddComponent<Engine::EventSystems::EventTrigger>();
    // Press and release come as a pair: the down state is held until the second entry clears it.
    // The bindings name the handler's methods as strings, so renaming a method there has to be
    // followed here; the compiler won't notice.
    trigger->AddEntry(EventTriggerType::PointerDown).AddBinding(handler, "SetDownState");
    trigger->AddEntry(EventTriggerType::PointerUp).AddBinding(handler, "SetUpState");
    Label(rt, text);
    HudCanvas::AddKeyLabel(rt, Engine::DesktopKeyMap::ButtonLabel(name));
    return rt;
}

// A round button that writes value to a virtual axis while pressed, through the handler's axis states.
void AxisButton(RectTransform* parent, std::string_view axis, bool positive, const std::string& text, Vector2 corner,
                Vector2 position) {
    // The suffix keeps the two buttons of one axis apart, as both would otherwise carry the same
    // name.
    RectTransform* rt = At(std::string(axis) + (positive ? "Plus" : "Minus"), parent, corner, {84, 84}, position);
    HudCanvas::Paint(rt, kButton);
    auto* handler = rt->gameObject()->AddComponent<Engine::ButtonHandler>();
    handler->Name = std::string(axis);
    auto* trigger = rt->gameObject()->AddComponent<Engine::EventSystems::EventTrigger>();
    // The handler's name is an axis here, not a button. The direction is fixed when the button is
    // built, and both directions share the same neutral state on release.
    trigger->AddEntry(EventTriggerType::PointerDown).AddBinding(handler, positive ? "SetAxisPositiveState" : "SetAxisNegativeState");
    trigger->AddEntry(EventTriggerType::PointerUp).AddBinding(handler, "SetAxisNeutralState");
    Label(rt, text);
    HudCanvas::AddKeyLabel(rt, Engine::DesktopKeyMap::AxisLabel(axis, positive ? 1 : -1));
}

// Pedal buttons writing the panel's button axis (ControlButtonManager.SetAxis ±1, 0 on release).
void Pedals(RectTransform* parent, ControlButtonManager* axis) {
    // One row per pedal; the sign of the value sets the direction of the axis and also picks the
    // key shown on the pedal. Gas, at 1, gets the label of the positive vertical key, Brake, at
    // -1, that of the negative one.
    const struct {
        const char* name;
        const char* text;
        float value;
        Vector2 position;
    } pedals[] = {{"Gas", "GAS", 1.0f, {-40, 150}}, {"Brake", "BRAKE", -1.0f, {-150, 40}}};
    for (const auto& p : pedals) {
        RectTransform* rt = At(p.name, parent, {1, 0}, {96, 96}, p.position);
        HudCanvas::Paint(rt, kButton);
        auto* trigger = rt->gameObject()->AddComponent<Engine::EventSystems::EventTrigger>();
        // The value travels inside the binding as its argument, so both pedals can call the same
        // method and need no component of their own.
        trigger->AddEntry(EventTriggerType::PointerDown).AddBinding(axis, "SetAxis", p.value);
        trigger->AddEntry(EventTriggerType::PointerUp).AddBinding(axis, "SetAxis", 0.0f);
        Label(rt, p.text, 16);
        HudCanvas::AddKeyLabel(rt, Engine::DesktopKeyMap::AxisLabel(Controls::Vertical, p.value > 0 ? 1 : -1));
    }
}

// A stick of range 100: base and thumb discs inside a touch area of 300 x 300 whose pivot sits at the anchor.
Joystick* Stick(RectTransform* parent, const std::string& name, Vector2 corner, Vector2 position, AxisOption axes,
                std::string_view horizontal = Controls::Horizontal, std::string_view vertical = Controls::Vertical) {
    RectTransform* area = At(name, parent, corner, {300, 300}, position);
    HudCanvas::Paint(area, Color(1, 1, 1, 0.0f), false);  // catches the finger anywhere in the area
    RectTransform* base = At("Base", area, {0.5f, 0.5f}, {200, 200});
    HudCanvas::Paint(base, kPad);
    RectTransform* thumb = At("Thumb", area, {0.5f, 0.5f}, {90, 90});
    HudCanvas::Paint(thumb, kKnob);
    // The keys that move it, on its base ("WASD" for both ways).
    using Map = Engine::DesktopKeyMap;
    // The order is up, left, down, right, with the directions of an unused axis left out. A stick
    // for both axes reads "WASD", a horizontal one "AD" and a vertical one "WS", given those keys
    // in the map.
    std::string keys;
    if (axes != AxisOption::OnlyHorizontal) keys += Map::AxisLabel(vertical, 1);
    if (axes != AxisOption::OnlyVertical) keys += Map::AxisLabel(horizontal, -1);
    if (axes != AxisOption::OnlyHorizontal) keys += Map::AxisLabel(vertical, -1);
    if (axes != AxisOption::OnlyVertical) keys += Map::AxisLabel(horizontal, 1);
    HudCanvas::AddKeyLabel(base, keys);
    // The joystick sits on the large area, not on the visible base, since the area is what
    // receives the finger. Base and thumb are handed over as the parts to show.
    auto* stick = area->gameObject()->AddComponent<Joystick>();
    stick->Base = base->gameObject();
    stick->Thumb = thumb->gameObject();
    stick->axesToUse = axes;
    stick->horizontalAxisName = std::string(horizontal);
    stick->verticalAxisName = std::string(vertical);
    return stick;
}

// The look area over the right half and the aim pad in it. The aim pad's base and thumb hang from a frame
// pinned to the bottom-right corner, as the pad's base keeps itself on screen from that corner.
template <typename Panel>
void LookControls(RectTransform* parent, Panel* panel) {
    // Anchored from the middle to the right edge over the full height, with no extra size, so it
    // stays the right half at any screen width. It is built before the panels' buttons, which
    // makes them later siblings that lie above it.
    RectTransform* look = Rect("LookArea", parent, {0.5f, 0}, {1, 1}, {1, 0}, {0, 0});
    HudCanvas::Paint(look, Color(1, 1, 1, 0.0f), false);
    // This pad and the aim pad below write the same two look axes. That is why the aim pad starts
    // disabled and a switcher holds both: they are alternatives, not a pair to run side by side.
    auto* rotate = look->gameObject()->AddComponent<TouchPad>();
    rotate->HorizontalAxisName = std::string(Controls::HorizontalR);
    rotate->VerticalAxisName = std::string(Controls::VerticalR);

    RectTransform* frame = Rect("AimFrame", parent, {0, 0}, {1, 1}, {1, 0}, {0, 0});
    RectTransform* base = At("AimBase", frame, {1, 0}, {170, 170}, {-350, 280});
    HudCanvas::Paint(base, kPad);
    base->gameObject()->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    // The offsets centre the thumb on the base although both hang by their bottom-right corners:
    // the base's centre is at -350 - 85 = -435 and 280 + 85 = 365, the thumb's at -395 - 40 = -435
    // and 325 + 40 = 365. A change to either size or position needs the other adjusted.
    RectTransform* thumb = At("AimThumb", frame, {1, 0}, {80, 80}, {-395, 325});
    HudCanvas::Paint(thumb, Color(1, 0.35f, 0.3f, 0.7f));
    thumb->gameObject()->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);

    // An invisible rect over the same spot as the base takes the touches. The drawn base and thumb
    // have raycasts off, so neither can take the finger from it.
    RectTransform* aimArea = At("AimPad", parent, {1, 0}, {170, 170}, {-350, 280});
    HudCanvas::Paint(aimArea, Color(1, 1, 1, 0.0f), false);
    auto* aim = aimArea->gameObject()->AddComponent<JoyPad>();
    aim->Base = base->gameObject();
    aim->Thumb = thumb->gameObject();
    aim->HorizontalAxisName = std::string(Controls::HorizontalR);
    aim->VerticalAxisName = std::string(Controls::VerticalR);
    aim->PadControlStyle = ControlStyle::Look;
    aim->SetEnabled(false);  // the look switcher hands it the finger
    aimArea->gameObject()->AddComponent<Engine::ButtonHandler>();
    auto* switcher = aimArea->gameObject()->AddComponent<LookControlsSwitcher>();
    switcher->TouchPad = rotate;
    switcher->JoyPad = aim;
    Label(aimArea, "AIM");
    HudCanvas::AddKeyLabel(aimArea, Engine::DesktopKeyMap::ButtonLabel(Controls::Aim));

    // This is what the template asks of a panel: a RotatePad and an AimJoystick member. The
    // on-foot, flying, helicopter and mech panels are built through it.
    panel->RotatePad = rotate;
    panel->AimJoystick = aim;
}

// A panel of the kind filling parent, fading in through its "Open" animator.
template <typename Panel>
Panel* MakePanel(RectTransform* parent, const std::string& name, ControlsType type) {
    RectTransform* rt = Fill(name, parent);
    // The animator's clips drive the alpha of a canvas group on this same object, so a panel
    // without one would have nothing to fade.
    rt->gameObject()->AddComponent<Engine::CanvasGroup>();
    rt->gameObject()->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(ControlPanels::PanelController());
    auto* panel = rt->gameObject()->AddComponent<Panel>();
    panel->ControlsType = type;
    return panel;
}

// A plain button clicked by a tap or by the key of its scene button name.
RectTransform* KeyedButton(RectTransform* parent, const std::string& name, std::string_view input, const std::string& text,
                           Vector2 corner, Vector2 position) {
    RectTransform* rt = At(name, parent, corner, {84, 84}, position);
    HudCanvas::Paint(rt, kButton);
    // Unlike a hold button this one has no handler or trigger: it acts through the button's click,
    // and the input component carries the key's name. What the click does is bound by whoever
    // needs it.
    rt->gameObject()->AddComponent<Engine::UI::Button>();
    rt->gameObject()->AddComponent<InputButton>()->InputButtonName = std::string(input);
    Label(rt, text, 16);
    HudCanvas::AddKeyLabel(rt, Engine::DesktopKeyMap::ButtonLabel(input));
    return rt;
}

// "Transformation" and "GetOutButton", hidden, at the top right under the pause button and the map's row of the
// HUD. Their keys (the key map's "Transformation" and "GetOut") click them.
Engine::GameObject* VehicleButtons(RectTransform* panel) {
    // Placed 100 to the left of the exit button, at {-120, -120}; with buttons 84 wide that leaves
    // a gap of 16.
    KeyedButton(panel, "Transformation", Controls::Transformation, "ROBOT", {1, 1}, kVehicleTopRow + Vector2(-100, 0))
        ->gameObject()
        ->SetActive(false);
    RectTransform* getOut = KeyedButton(panel, "GetOutButton", Controls::GetOut, "EXIT", {1, 1}, kVehicleTopRow);
    getOut->gameObject()->SetActive(false);
    // The exit button is returned so that a panel can keep it for showing later; the
    // transformation button is left to be found by its name.
    return getOut->gameObject();
}

RectTransform* RectOf(Engine::Component* c) { return c->GetComponent<RectTransform>(); }

void BuildCharacter(RectTransform* controls) {
    // The outer panel is a control panel like the vehicles' and holds two more of the same build,
    // so each level has its own animator and canvas group.
    auto* character = MakePanel<SubPanelsController>(controls, "Character", ControlsType::Character);
    RectTransform* root = RectOf(character);

    auto* foot = MakePanel<SubCharacterPanel>(root, "OnFoot", ControlsType::OnFoot);
    RectTransform* footRect = RectOf(foot);
    foot->MoveJoystick = Stick(footRect, "MoveStick", {0, 0}, {30, 30}, AxisOption::Both);
    LookControls(footRect, foot);
    // The buttons stand on a grid of 100 counted from the bottom-right corner. At 84 wide they
    // keep 16 between them, and a new one needs a free cell; the super kick below uses {-120,
    // 220}.
    const struct {
        std::string_view name;
        const char* text;
        Vector2 position;
    } footButtons[] = {
        {Controls::Jump, "JUMP", {-20, 20}},       {Controls::Fire, "FIRE", {-120, 20}},
        {Controls::Sprint, "RUN", {-20, 120}},     {Controls::Jab, "JAB", {-220, 20}},
        {Controls::Cross, "KICK", {-120, 120}},    {Controls::ShootRope, "ROPE", {-20, 220}},
        {Controls::Crouch, "DUCK", {-320, 20}},    {Controls::Fly, "FLY", {-20, 320}},
        {Controls::Action, "USE", {-220, 120}},
    };
    for (const auto& b : footButtons) HoldButton(footRect, b.name, b.text, {1, 0}, b.position);
    // Shown by the hero's super kick while a kick is possible.
    HoldButton(footRect, Controls::SuperKick, "SUPER", {1, 0}, {-120, 220})->gameObject()->SetActive(false);

    auto* fly = MakePanel<SubCharacterPanel>(root, "OnFly", ControlsType::OnFly);
    RectTransform* flyRect = RectOf(fly);
    fly->MoveJoystick = Stick(flyRect, "MoveStick", {0, 0}, {30, 30}, AxisOption::Both);
    LookControls(flyRect, fly);
    HoldButton(flyRect, Controls::Sprint, "BOOST", {1, 0}, {-20, 20});
    HoldButton(flyRect, Controls::Fly, "LAND", {1, 0}, {-120, 20});
    HoldButton(flyRect, Controls::Fire, "FIRE", {1, 0}, {-20, 120});
    fly->gameObject()->SetActive(false);

    // The position in this list is the sub-panel's index, so walking has to stay before flying.
    // Flying is switched off above, which leaves walking as the starting state.
    character->ControlPanels = {foot->gameObject(), fly->gameObject()};
}

// The car has two ways to steer, arrow buttons and a wheel, each in a full-size group of its own
// so that one can be switched off as a whole. The arrows start visible and the wheel hidden. The
// pedals and the vehicle buttons are outside both groups and stay through a change.
void BuildCar(RectTransform* controls) {
    auto* car = MakePanel<CarControlPanel>(controls, "Car", ControlsType::Car);
    RectTransform* panel = RectOf(car);
    RectTransform* buttons = Fill("Buttons", panel);
    AxisButton(buttons, Controls::Horizontal, false, "<", {0, 0}, {30, 40});
    AxisButton(buttons, Controls::Horizontal, true, ">", {0, 0}, {140, 40});
    RectTransform* steering = Fill("Steering", panel);
    RectTransform* wheelImage = At("Wheel", steering, {0, 0}, {220, 220}, {40, 40});
    HudCanvas::Paint(wheelImage, kPad);
    Label(wheelImage, "WHEEL");
    wheelImage->gameObject()->AddComponent<Wheel>()->WheelImage = wheelImage->gameObject();
    HudCanvas::AddKeyLabel(wheelImage, Engine::DesktopKeyMap::AxisLabel(Controls::Horizontal));
    steering->gameObject()->SetActive(false);
    car->buttons = buttons->transform();
    car->steering = steering->transform();
    // Despite its name this is a stick, not a pair of pedal buttons: pushing it up or down writes
    // the vertical axis.
    Stick(panel, "Pedals", {1, 0}, {-30, 30}, AxisOption::OnlyVertical);
    // Above the steering, clear of the stats at the top left.
    RectTransform* change = KeyedButton(panel, "ChangeControl", Controls::ChangeControl, "WHEEL", {0, 0}, {30, 290});
    change->GetComponent<Engine::UI::Button>()->onClick().AddBinding(car, "ChangeControl");
    VehicleButtons(panel);
}

// Builds both the motorcycle and the bicycle, which differ here by name, control type and the
// get-in length passed in. The panel type must offer the joystick list, button manager, exit
// button and get-in length filled below.
template <typename Panel>
Panel* BuildTwoWheeler(RectTransform* controls, const char* name, ControlsType type, float getInAnimation) {
    auto* bike = MakePanel<Panel>(controls, name, type);
    RectTransform* panel = RectOf(bike);
    bike->Joysticks = {Stick(panel, "SteerStick", {0, 0}, {30, 30}, AxisOption::OnlyHorizontal)};
    // The "template" keyword is required, because the type of the panel depends on the template
    // parameter and the compiler would otherwise read the "<" as a comparison. The manager has to
    // exist before the pedals, whose bindings point at it.
    bike->ButtonManager = bike->gameObject()->template AddComponent<ControlButtonManager>();
    Pedals(panel, bike->ButtonManager.Get());
    // The brake is 96 wide at -150, so its left edge is at -246, and the button at -260 stays 14
    // clear of it.
    HoldButton(panel, Controls::Jump, "JUMP", {1, 0}, {-260, 40});
    bike->GetOutButton = VehicleButtons(panel);
    bike->GetInAnimationLength = getInAnimation;
    return bike;
}

void BuildTank(RectTransform* controls) {
    auto* tank = MakePanel<TankControlPanel>(controls, "Tank", ControlsType::Tank);
    RectTransform* panel = RectOf(tank);
    tank->Joysticks = {Stick(panel, "SteerStick", {0, 0}, {30, 30}, AxisOption::OnlyHorizontal)};
    tank->ButtonManager = tank->gameObject()->AddComponent<ControlButtonManager>();
    Pedals(panel, tank->ButtonManager.Get());
    RectTransform* fire = HoldButton(panel, Controls::Fire, "FIRE", {1, 0}, {-260, 40}, 96);
    // Lies over the whole fire button as its child. The filled image type lets the indicator be
    // drawn in part, and with raycasts off it doesn't block the press on the button under it.
    RectTransform* reload = Fill("Reload", fire);
    tank->ReloadIndicator = HudCanvas::Paint(reload, Color(1, 0.8f, 0.2f, 0.5f));
    tank->ReloadIndicator->SetType(Engine::UI::Image::Type::Filled);
    tank->ReloadIndicator->SetRaycastTarget(false);
    tank->GetOutButton = VehicleButtons(panel);
    tank->GetInAnimationLength = 1.0f;
}

void BuildCopter(RectTransform* controls) {
    auto* copter = MakePanel<Game::Vehicle::HelicopterControlPanel>(controls, "Copter", ControlsType::Copter);
    RectTransform* panel = RectOf(copter);
    copter->MoveJoystick = Stick(panel, "MoveStick", {0, 0}, {30, 30}, AxisOption::Both);
    LookControls(panel, copter);
    // Height has an axis of its own, apart from the two the move stick writes. The four buttons
    // form a square, with climb and descent in the outer column and the weapons in the inner one.
    AxisButton(panel, Controls::VerticalHeli, true, "UP", {1, 0}, {-20, 120});
    AxisButton(panel, Controls::VerticalHeli, false, "DOWN", {1, 0}, {-20, 20});
    HoldButton(panel, Controls::Fire, "FIRE", {1, 0}, {-120, 20});
    HoldButton(panel, Controls::Fire2, "ROCKET", {1, 0}, {-120, 120});
    copter->GetOutButton = VehicleButtons(panel);
}

void BuildMech(RectTransform* controls) {
    auto* mech = MakePanel<MechControlPanel>(controls, "Mech", ControlsType::Mech);
    RectTransform* panel = RectOf(mech);
    mech->MoveJoystick = Stick(panel, "MoveStick", {0, 0}, {30, 30}, AxisOption::Both);
    LookControls(panel, mech);
    HoldButton(panel, Controls::Fire, "FIRE", {1, 0}, {-20, 20});
    HoldButton(panel, Controls::Fire2, "ROCKET", {1, 0}, {-120, 20});
    // The move stick's touch area reaches up to 30 + 300 = 330, so at 340 these sit just above it.
    // The panel keeps both objects, because they start hidden and have to be switched on through
    // it.
    mech->RotateLeft = HoldButton(panel, Controls::TurnLeft, "TURN L", {0, 0}, {30, 340})->gameObject();
    mech->RotateRight = HoldButton(panel, Controls::TurnRight, "TURN R", {0, 0}, {130, 340})->gameObject();
    mech->RotateLeft->SetActive(false);
    mech->RotateRight->SetActive(false);
    mech->GetOutButton = VehicleButtons(panel);
    mech->GetInAnimationLength = 2.0f;
}

}  // namespace

// The panels' "Open" animator: a panel shows as it is switched on; "Open" false fades its canvas group out
// (0.2 s) and true fades it back in.
std::shared_ptr<Engine::RuntimeAnimatorController> ControlPanels::PanelController() {
    // Made on the first call and shared by every panel after that. The alpha property is
    // registered inside the same block, so it is known before a clip refers to it and is added
    // once. The setter's cast relies on the getter returning a canvas group.
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        Engine::AnimatedProperty::Add(
            "CanvasGroup", "alpha", [](Engine::GameObject& go) -> Engine::Component* { return go.GetComponent<Engine::CanvasGroup>(); },
            [](Engine::Component& c, float v) { static_cast<Engine::CanvasGroup&>(c).SetAlpha(v); });
        // Each clip holds one alpha for its whole length and does not fade by itself. The fade is
        // the 0.2 s transition blending from one constant to the other, so its speed is changed in
        // the transitions' duration, not in these keys.
        auto hold = [](const char* name, float alpha) {
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetCurve("", "CanvasGroup", "alpha", {{0.0f, alpha}, {0.2f, alpha}});
            return clip;
        };
        auto c = std::make_shared<Engine::AnimatorController>("ControlPanel");
        // The last value is the parameter's start, true, so a panel begins in the opened state and
        // doesn't fade out at once.
        c->AddParameter({"Open", Engine::AnimatorControllerParameterType::Bool, 0.0f, 0, true});
        auto& layer = c->AddLayer("Base Layer");
        // The transition names its target as a string, which lets it point at "Closed" before that
        // state is added.
        layer.AddState("Opened", hold("PanelOpen", 1.0f))
            .AddTransition("Closed")
            .AddCondition(Engine::AnimatorConditionMode::IfNot, "Open")
            .duration = 0.2f;
        layer.AddState("Closed", hold("PanelClosed", 0.0f))
            .AddTransition("Opened")
            .AddCondition(Engine::AnimatorConditionMode::If, "Open")
            .duration = 0.2f;
        return c;
    }();
    return controller;
}

ControlPanelsObjects ControlPanels::Build(RectTransform* parent) {
    ControlPanelsObjects out;
    RectTransform* game = Fill("Game", parent);
    out.game = game->gameObject();
    RectTransform* controls = Fill("Controls", game);
    out.controls = controls->gameObject();
    // Assembled asleep: the manager collects its panels when it wakes.
    out.controls->SetActive(false);

    BuildCharacter(controls);
    BuildCar(controls);
    BuildTwoWheeler<BikeControlPanel>(controls, "Moto", ControlsType::Moto, 1.0f);
    BuildTwoWheeler<BikeControlPanel>(controls, "Bike", ControlsType::Bike, 1.0f);
    BuildTank(controls);
    BuildCopter(controls);
    BuildMech(controls);
    // Begins at 1 to leave the first child on. That child is the character panel because it is
    // built first, and the switcher below opens the same child; a panel built before it would take
    // over both roles.
    for (int i = 1; i < controls->transform()->childCount(); ++i) controls->transform()->GetChild(i)->gameObject()->SetActive(false);

    // The first panel to open is set while the object is still inactive, so the switcher already
    // has it when the activation below wakes it.
    auto* switcher = out.controls->AddComponent<Game::UI::MenuPanelManager>();
    switcher->FirstOpen = controls->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Animator>();
    out.controls->AddComponent<ControlsPanelManager>();
    out.controls->SetActive(true);
    return out;
}

}  // namespace Content
