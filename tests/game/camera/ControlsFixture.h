/*
 * Builds the widget tree that the controls tests touch and inspect, and keeps pointers to its
 * parts for them. SetUp makes just the screen: canvas, event system and an empty game rect. The
 * panels come from BuildControls, which a test or a derived fixture calls itself, since some tests
 * check what holds before any panel exists. It puts the panels together from the smaller builders
 * under a parent that is switched off, adds the two managers to that parent and switches it on
 * last, so components wake with their links already set. Touches given in screen pixels then reach
 * the widgets through the raycaster and the input module.
 */
#pragma once
// A small in-game interface for the controls tests: a screen-overlay canvas of 1920 × 1080 with an event
// system, and "UI/Canvas/Game/Controls" holding the panel switcher and one panel per kind, built the way the
// scene builds them (inactive while assembled, then switched on).
#include "game/camera/BikeControlPanel.h"
#include "game/camera/CarControlPanel.h"
#include "game/camera/CharacterControlPanel.h"
#include "game/camera/ControlButtonManager.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/camera/JoyPad.h"
#include "game/camera/Joystick.h"
#include "game/camera/LookControlsSwitcher.h"
#include "game/camera/MechControlPanel.h"
#include "game/camera/TankControlPanel.h"
#include "game/camera/TouchPad.h"
#include "game/camera/Wheel.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputSimulation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/TestWorld.h"

#include <string>

// A panel that counts its openings and closings.
class RecordingPanel : public Game::Character::ControlPanel {
    ENGINE_COMPONENT(RecordingPanel)
public:
    // The counts let a test tell a switch that calls nothing from one that closes the panel and
    // opens it again, which would look the same from outside.
    int opened = 0;
    int closed = 0;
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
};

class ControlsFixture : public Engine::Testing::TestWorld {
protected:
    using CPIM = Engine::CrossPlatformInputManager;

    void SetUp() override {
        TestWorld::SetUp();
        // Set before the canvas exists, so that rects are laid out in the same 1920 × 1080 pixels
        // in which the tests give their touch points.
        Engine::Screen::SetDisplaySize(1920, 1080);
        auto* ui = CreateObject("UI");
        canvas = Engine::RectTransform::Create("Canvas", ui->transform());
        canvas->gameObject()->AddComponent<Engine::Canvas>();
        // The raycaster finds the widget under a touch; the event system and its input module
        // below deliver the touch to it. Without these three no pad or stick would react.
        canvas->gameObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        auto* events = CreateObject("EventSystem");
        events->AddComponent<Engine::EventSystems::EventSystem>();
        events->AddComponent<Engine::EventSystems::StandaloneInputModule>();
        game = Full("Game", canvas);
    }

    // A rect filling its parent.
    Engine::RectTransform* Full(const std::string& name, Engine::RectTransform* parent) {
        Engine::RectTransform* rt = Engine::RectTransform::Create(name, parent);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        // With the anchors on opposite corners the size delta is the difference from the parent's
        // size, so zero means exactly as large.
        rt->SetSizeDelta({0, 0});
        return rt;
    }
    // A rect of this size whose pivot sits at the anchor (0..1 of the parent), placed at offset from it.
    Engine::RectTransform* Rect(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                                Engine::Vector2 size, Engine::Vector2 offset = {0, 0}) {
        Engine::RectTransform* rt = Engine::RectTransform::Create(name, parent);
        // Equal anchors make the size absolute, and the pivot on the same point makes the rect
        // grow inwards from it. Anchor (1, 0) with 960 × 1080 in a full-screen parent covers x
        // from 960 to 1920, the right half.
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }
    // An aim-style pad of 600 × 600 px in the bottom-right screen corner, centred at (1500, 400).
    Game::Character::JoyPad* MakePad() {
        Engine::RectTransform* corner = Rect("Corner", game, {1, 0}, {960, 1080});
        Engine::RectTransform* area = Rect("Pad", corner, {1, 0}, {600, 600}, {-120, 100});
        // The pad is returned still switched off, so the caller can set its fields and must then
        // switch it on. Its place: the right edge is at 1920 - 120 = 1800 and the bottom at 100,
        // which puts the centre at 1500 and 400.
        area->gameObject()->SetActive(false);
        Touchable(area);
        auto* pad = area->gameObject()->AddComponent<Game::Character::JoyPad>();
        pad->Base = Rect("Base", area, {0.5f, 0.5f}, {200, 200})->gameObject();
        pad->Thumb = Rect("Thumb", area, {0.5f, 0.5f}, {80, 80})->gameObject();
        return pad;
    }
    // The image is what the raycaster can hit; a rect without one lets touches through to whatever
    // lies behind it.
    Engine::UI::Image* Touchable(Engine::RectTransform* rt) { return rt->gameObject()->AddComponent<Engine::UI::Image>(); }

    // A move stick at screen point `at` (range 100).
    Game::Character::Joystick* MakeStick(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 at) {
        // The rect hangs from the parent's bottom-left corner, so half its size is taken off to
        // centre it: at (300, 300) it covers 150 to 450 both ways. This matches screen points only
        // if the parent fills the screen.
        Engine::RectTransform* area = Rect(name, parent, {0, 0}, {300, 300}, at - Engine::Vector2(150, 150));
        area->gameObject()->SetActive(false);
        Touchable(area);
        Engine::RectTransform* base = Rect("Base", area, {0.5f, 0.5f}, {200, 200});
        Engine::RectTransform* thumb = Rect("Thumb", area, {0.5f, 0.5f}, {80, 80});
        auto* stick = area->gameObject()->AddComponent<Game::Character::Joystick>();
        stick->Base = base->gameObject();
        stick->Thumb = thumb->gameObject();
        area->gameObject()->SetActive(true);
        return stick;
    }

    // The character panel: a sub-panel controller with sub-panel 0 on foot (move stick, rotate pad, aim pad
    // with look switcher) and 1 flying (move stick and rotate pad).
    void BuildCharacterPanel(Engine::RectTransform* controls) {
        // Unlike the stick builder, this one does not switch its own objects off while it fills
        // them. It relies on the parent being inactive already, as BuildControls sees to.
        Engine::RectTransform* root = Full("Character", controls);
        root->gameObject()->AddComponent<Engine::Animator>();
        characterPanel = root->gameObject()->AddComponent<Game::Character::SubPanelsController>();
        characterPanel->ControlsType = Game::Character::ControlsType::Character;

        Engine::RectTransform* foot = Full("OnFoot", root);
        footPanel = foot->gameObject()->AddComponent<Game::Character::SubCharacterPanel>();
        footPanel->ControlsType = Game::Character::ControlsType::OnFoot;
        moveStick = MakeStick("Move", foot, {300, 300});
        // The look area: the right half of the screen, anchored at the bottom-right corner.
        Engine::RectTransform* look = Rect("Look", foot, {1, 0}, {960, 1080});
        Touchable(look);
        rotatePad = look->gameObject()->AddComponent<Game::Character::TouchPad>();
        rotatePad->HorizontalAxisName = "Horizontal_R";
        rotatePad->VerticalAxisName = "Vertical_R";
        // The aim pad is a child of the look area, so it lies in front and gets the touches inside
        // its own rect. Measured from the bottom-right corner, it covers x 1420 to 1720 and y 200
        // to 500.
        Engine::RectTransform* aim = Rect("Aim", look, {1, 0}, {300, 300}, {-200, 200});
        Touchable(aim);
        Engine::RectTransform* aimBase = Rect("Base", aim, {0.5f, 0.5f}, {200, 200});
        Engine::RectTransform* aimThumb = Rect("Thumb", aim, {0.5f, 0.5f}, {80, 80});
        aimPad = aim->gameObject()->AddComponent<Game::Character::JoyPad>();
        aimPad->Base = aimBase->gameObject();
        aimPad->Thumb = aimThumb->gameObject();
        aimPad->HorizontalAxisName = "Horizontal_R";
        aimPad->VerticalAxisName = "Vertical_R";
        aimPad->SetEnabled(false);  // authored off: the look switcher hands it the finger
        aim->gameObject()->AddComponent<Engine::ButtonHandler>();
        switcher = aim->gameObject()->AddComponent<Game::Character::LookControlsSwitcher>();
        footPanel->MoveJoystick = moveStick;
        footPanel->RotatePad = rotatePad;
        footPanel->AimJoystick = aimPad;

        Engine::RectTransform* fly = Full("OnFly", root);
        flyPanel = fly->gameObject()->AddComponent<Game::Character::SubCharacterPanel>();
        flyPanel->ControlsType = Game::Character::ControlsType::OnFly;
        flyStick = MakeStick("FlyMove", fly, {300, 300});
        flyPanel->MoveJoystick = flyStick;
        fly->gameObject()->SetActive(false);
        // The position in this list is the sub-panel's index, 0 on foot and 1 flying. Only the
        // first is left active, which matches the one that opens first.
        characterPanel->ControlPanels = {foot->gameObject(), fly->gameObject()};
    }

    template <typename P>
    P* Panel(const std::string& name, Engine::RectTransform* controls, Game::Character::ControlsType type) {
        Engine::RectTransform* rt = Full(name, controls);
        rt->gameObject()->AddComponent<Engine::Animator>();
        P* panel = rt->gameObject()->AddComponent<P>();
        // The manager looks panels up by this kind and not by their class, so it must be set
        // before the manager collects them. Bike and Moto share one class.
        panel->ControlsType = type;
        rt->gameObject()->SetActive(false);
        return panel;
    }
    Engine::GameObject* GetOutButton(Engine::RectTransform* panel) {
        Engine::RectTransform* b = Rect("GetOutButton", panel, {1, 1}, {100, 100});
        b->gameObject()->SetActive(false);
        return b->gameObject();
    }

    // Everything under "UI/Canvas/Game/Controls"; the character panel opens first.
    void BuildControls() {
        Engine::RectTransform* controls = Full("Controls", game);
        // Keeps everything added below asleep until it is linked. Awake on the way, the manager
        // would look for panels that are not there yet.
        controls->gameObject()->SetActive(false);
        BuildCharacterPanel(controls);

        car = Panel<Game::Character::CarControlPanel>("Car", controls, Game::Character::ControlsType::Car);
        auto* carRect = car->GetComponent<Engine::RectTransform>();
        carStick = MakeStick("Pedals", carRect, {1600, 300});
        carStick->horizontalAxisName = "Throttle";
        carStick->verticalAxisName = "Vertical";
        Engine::RectTransform* steering = Full("Steering", carRect);
        Engine::RectTransform* buttons = Full("Buttons", carRect);
        // Only the buttons start out active, so the first change of control brings up the
        // steering.
        steering->gameObject()->SetActive(false);
        car->steering = steering->transform();
        car->buttons = buttons->transform();
        Engine::RectTransform* wheelImage = Rect("WheelImage", steering, {0.5f, 0.5f}, {300, 300});
        Touchable(wheelImage);
        wheel = wheelImage->gameObject()->AddComponent<Game::Character::Wheel>();
        wheel->WheelImage = wheelImage->gameObject();

        bike = Panel<Game::Character::BikeControlPanel>("Bike", controls, Game::Character::ControlsType::Bike);
        bikeStick = MakeStick("Steer", bike->GetComponent<Engine::RectTransform>(), {300, 300});
        bikeStick->axesToUse = Game::Character::AxisOption::OnlyHorizontal;  // the pedal buttons write "Vertical"
        bike->Joysticks = {bikeStick};
        bike->ButtonManager = bike->gameObject()->AddComponent<Game::Character::ControlButtonManager>();
        bike->GetOutButton = GetOutButton(bike->GetComponent<Engine::RectTransform>());
        // The wait before the get-out button appears. The tests look just before and just after
        // 1.5 s, so their times depend on this value.
        bike->GetInAnimationLength = 1.5f;

        moto = Panel<Game::Character::BikeControlPanel>("Moto", controls, Game::Character::ControlsType::Moto);
        tank = Panel<Game::Character::TankControlPanel>("Tank", controls, Game::Character::ControlsType::Tank);
        tank->ReloadIndicator = Touchable(Rect("Reload", tank->GetComponent<Engine::RectTransform>(), {0, 1}, {50, 50}));
        tank->GetOutButton = GetOutButton(tank->GetComponent<Engine::RectTransform>());
        mech = Panel<Game::Character::MechControlPanel>("Mech", controls, Game::Character::ControlsType::Mech);
        mech->GetOutButton = GetOutButton(mech->GetComponent<Engine::RectTransform>());
        copter = Panel<RecordingPanel>("Copter", controls, Game::Character::ControlsType::Copter);

        auto* switcherComponent = controls->gameObject()->AddComponent<Game::UI::MenuPanelManager>();
        // The switcher opens panels through their animators, which is why each panel has one next
        // to its panel component.
        switcherComponent->FirstOpen = characterPanel->GetComponent<Engine::Animator>();
        manager = controls->gameObject()->AddComponent<Game::Character::ControlsPanelManager>();
        controls->gameObject()->SetActive(true);
        // One frame lets the first panel finish opening before a test looks at it.
        Step();
    }

    // The world's objects, not owned here. Everything from the manager on stays null until
    // BuildControls has run, so tests that skip it must not follow those pointers.
    Engine::RectTransform* canvas = nullptr;
    Engine::RectTransform* game = nullptr;
    Game::Character::ControlsPanelManager* manager = nullptr;
    Game::Character::SubPanelsController* characterPanel = nullptr;
    Game::Character::SubCharacterPanel* footPanel = nullptr;
    Game::Character::SubCharacterPanel* flyPanel = nullptr;
    Game::Character::Joystick* moveStick = nullptr;
    Game::Character::Joystick* flyStick = nullptr;
    Game::Character::TouchPad* rotatePad = nullptr;
    Game::Character::JoyPad* aimPad = nullptr;
    Game::Character::LookControlsSwitcher* switcher = nullptr;
    Game::Character::CarControlPanel* car = nullptr;
    Game::Character::Joystick* carStick = nullptr;
    Game::Character::Wheel* wheel = nullptr;
    Game::Character::BikeControlPanel* bike = nullptr;
    Game::Character::Joystick* bikeStick = nullptr;
    Game::Character::BikeControlPanel* moto = nullptr;
    Game::Character::TankControlPanel* tank = nullptr;
    Game::Character::MechControlPanel* mech = nullptr;
    RecordingPanel* copter = nullptr;
};
