// The controls facade and the control panels: which panel each vehicle kind opens, what opening and closing
// a panel does to its widgets and buttons, the sub-panels of the character panel, and the manager's lookup.
#include "tests/game/camera/ControlsFixture.h"

#include "game/camera/Controls.h"
#include "game/camera/InputButton.h"
#include "game/interface/UIGameController.h"

#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <set>

using Game::Vehicle::VehicleType;

using Engine::Vector2;
using Game::Character::ControlButtonManager;
using Game::Character::ControlPanel;
using Game::Character::Controls;
using Game::Character::ControlsPanelManager;
using Game::Character::ControlsType;
using Game::Character::InputButton;
using Game::Character::MechControlPanel;
using Game::Character::TankControlPanel;

// For tests that start with the whole interface built and the character panel open.
class ControlsTest : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        BuildControls();
    }
    // Gives the panel the manager counts as open, which is not the same as visible: after
    // closeActivePanel it still returns the hidden one.
    ControlPanel* Open() const { return manager->activePanelNow(); }
};

TEST_F(ControlsTest, TheCharacterPanelOpensFirstWithItsFootWidgets) {
    EXPECT_EQ(ControlsPanelManager::Instance(), manager);
    EXPECT_EQ(Open(), characterPanel);
    EXPECT_TRUE(characterPanel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(moveStick->isActiveAndEnabled());
    EXPECT_TRUE(rotatePad->isActiveAndEnabled());
    EXPECT_FALSE(aimPad->enabled()) << "the aim pad waits for the look switcher";
    EXPECT_TRUE(CPIM::AxisExists("Horizontal"));
    EXPECT_TRUE(CPIM::AxisExists("Horizontal_R"));
    EXPECT_FALSE(car->gameObject()->activeSelf());
}

TEST_F(ControlsTest, EachVehicleKindOpensItsPanelAndOthersChangeNothing) {
    const struct {
        VehicleType vehicle;
        ControlPanel* panel;
    } switching[] = {
        {VehicleType::Car, car}, {VehicleType::Motorbike, moto}, {VehicleType::Bicycle, bike},
        {VehicleType::Tank, tank}, {VehicleType::Copter, copter}, {VehicleType::Mech, mech},
    };
    // Each switch starts from the panel opened by the one before it. Mech has to stay last,
    // because the loop after this one expects it to be still open.
    for (const auto& s : switching) {
        Controls::SetControlsByVehicle(s.vehicle);
        EXPECT_EQ(Open(), s.panel) << static_cast<int>(s.vehicle);
        EXPECT_TRUE(s.panel->gameObject()->activeSelf());
    }
    for (VehicleType ignored : {VehicleType::Boat, VehicleType::Plane, VehicleType::Any, VehicleType::None,
                                static_cast<VehicleType>(42)}) {
        // Kinds without a panel, and even a value outside the enumeration, are ignored here.
        // Asking for a panel by control type is stricter: there a kind without a panel throws.
        Controls::SetControlsByVehicle(ignored);
        EXPECT_EQ(Open(), mech) << static_cast<int>(ignored);
        EXPECT_TRUE(mech->gameObject()->activeSelf());
    }
}

TEST_F(ControlsTest, SwitchingToTheOpenKindCallsNeitherCloseNorOpen) {
    // The first switch opens the panel, the repeated one must leave both counters alone, and the
    // close is counted only when another kind opens.
    Controls::SetControlsByType(ControlsType::Copter);
    ASSERT_EQ(copter->opened, 1);
    Controls::SetControlsByType(ControlsType::Copter);
    EXPECT_EQ(copter->opened, 1);
    EXPECT_EQ(copter->closed, 0);
    Controls::SetControlsByType(ControlsType::Character);
    EXPECT_EQ(copter->closed, 1);
    EXPECT_FALSE(copter->gameObject()->activeSelf());
    EXPECT_THROW(Controls::SetControlsByType(ControlsType::Boat), Engine::Error) << "a kind without panel";
}

TEST_F(ControlsTest, TheFlyingSubPanelFromAVehiclePanel) {
    Controls::SetControlsByVehicle(VehicleType::Car);
    // One call does both steps: it changes from the car to the character panel and selects the
    // flying sub-panel in it. The foot widgets go off with their sub-panel, so the two move sticks
    // are never active together.
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    EXPECT_EQ(Open(), characterPanel);
    EXPECT_EQ(characterPanel->currentIndex(), 1);
    EXPECT_TRUE(flyPanel->gameObject()->activeSelf());
    EXPECT_FALSE(footPanel->gameObject()->activeSelf());
    EXPECT_TRUE(flyStick->isActiveAndEnabled());
    EXPECT_FALSE(moveStick->isActiveAndEnabled());
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    EXPECT_TRUE(flyPanel->gameObject()->activeSelf()) << "the second call changes nothing";

    // The character panel remembers its sub-panel across panel switches.
    Controls::SetControlsByType(ControlsType::Tank);
    Controls::SetControlsByType(ControlsType::Character);
    EXPECT_EQ(characterPanel->currentIndex(), 1);
    // There are two sub-panels, so 2 is the first index out of range. It must leave the current
    // one in place.
    characterPanel->OnOpen(2);
    EXPECT_EQ(characterPanel->currentIndex(), 1) << "one past the list does nothing";
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    EXPECT_TRUE(moveStick->isActiveAndEnabled());
}

TEST_F(ControlsTest, CloseActivePanelHidesItAndTheNextSwitchOpensAnother) {
    manager->closeActivePanel();
    EXPECT_FALSE(characterPanel->gameObject()->activeSelf());
    // The axis goes because the stick that registered it is no longer active. The manager keeps
    // the hidden panel as its open one, so the next switch has to cope with closing a panel that
    // is already off.
    EXPECT_FALSE(CPIM::AxisExists("Horizontal"));
    EXPECT_EQ(Open(), characterPanel) << "it stays the open one";
    Controls::SetControlsByVehicle(VehicleType::Car);
    EXPECT_EQ(Open(), car);
    EXPECT_TRUE(carStick->isActiveAndEnabled());
    EXPECT_TRUE(CPIM::AxisExists("Throttle"));
    Controls::SetControlsByType(ControlsType::Character);
    // Asks for the component's own flag: closing the car turns its stick off, not just the object
    // above it.
    EXPECT_FALSE(carStick->enabled()) << "the car's sticks go off with it";
}

TEST_F(ControlsTest, CarChangeControlAlternatesStartingWithTheSteering) {
    // The car panel itself is closed in this test, so the checks read activeSelf;
    // activeInHierarchy would be false for both halves whichever was chosen.
    car->ChangeControl();
    EXPECT_TRUE(car->steering->gameObject()->activeSelf());
    EXPECT_FALSE(car->buttons->gameObject()->activeSelf());
    car->ChangeControl();
    EXPECT_FALSE(car->steering->gameObject()->activeSelf());
    EXPECT_TRUE(car->buttons->gameObject()->activeSelf());
    car->ChangeControl();
    EXPECT_TRUE(car->steering->gameObject()->activeSelf());
}

TEST_F(ControlsTest, TheGetOutButtonAppearsAfterTheGetInAnimation) {
    Controls::SetControlsByVehicle(VehicleType::Bicycle);
    EXPECT_TRUE(CPIM::AxisExists("Vertical")) << "the button axis";
    // The animation is set to 1.5 s, so the button must still be hidden at 1.4 s and shown at 1.6
    // s.
    RunFor(1.4);
    EXPECT_FALSE(bike->GetOutButton->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(bike->GetOutButton->activeSelf());
    Controls::SetControlsByType(ControlsType::Character);
    EXPECT_FALSE(bike->GetOutButton->activeSelf()) << "gone at once when it closes";

    // Closed before the animation ends: the pending show is dropped, so a quick reopening waits again.
    Controls::SetControlsByVehicle(VehicleType::Bicycle);
    // Closed after 1.0 s, a show left pending would come 0.5 s later, during the second spent on
    // the character panel. The panel opened next must start a new wait of the full 1.5 s, not take
    // over the rest of the old one.
    RunFor(1.0);
    Controls::SetControlsByType(ControlsType::Character);
    RunFor(1.0);
    Controls::SetControlsByVehicle(VehicleType::Bicycle);
    Step();
    EXPECT_FALSE(bike->GetOutButton->activeSelf());
    RunFor(1.5);
    EXPECT_TRUE(bike->GetOutButton->activeSelf());
}

TEST_F(ControlsTest, APanelClosedUnderAFingerWritesZeroAndLetsGoOfItsAxes) {
    // The touch lands on the centre of the move stick, and 50 of its 100 pixels of range to the
    // right give 0.5. The steps in between let the input module see the press before the movement.
    Engine::InputSimulation::TouchDown(3, {300, 300});
    Step();
    Engine::InputSimulation::TouchMove(3, {350, 300});
    Step();
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f, 1e-4f);
    // The finger is still down, so the stick gets no release that would centre it. Closing the
    // panel has to reset the axis itself, or the character would keep walking. The release comes
    // later, when the stick is already off.
    Controls::SetControlsByVehicle(VehicleType::Car);
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(moveStick->isActiveAndEnabled());
    Engine::InputSimulation::TouchUp(3);
    Step();
}

TEST_F(ControlsTest, MechAndTankPanels) {
    Controls::SetControlsByVehicle(VehicleType::Tank);
    EXPECT_EQ(TankControlPanel::Instance(), tank);
    tank->setReloadValue(0.3f);
    EXPECT_FLOAT_EQ(tank->ReloadIndicator->fillAmount(), 0.3f);

    Controls::SetControlsByVehicle(VehicleType::Mech);
    EXPECT_EQ(MechControlPanel::Instance(), mech);
    // The fixture leaves these two links empty, so the test makes the buttons and sets both before
    // asking the panel to show them.
    mech->RotateLeft = Rect("Left", mech->GetComponent<Engine::RectTransform>(), {0, 1}, {10, 10})->gameObject();
    mech->RotateRight = Rect("Right", mech->GetComponent<Engine::RectTransform>(), {1, 1}, {10, 10})->gameObject();
    mech->EnableToSideRotationButtons();
    EXPECT_TRUE(mech->RotateLeft->activeSelf());
    Controls::SetControlsByType(ControlsType::Character);
    EXPECT_FALSE(mech->RotateLeft->activeSelf());
    EXPECT_FALSE(mech->RotateRight->activeSelf());
}

TEST(ControlsVocabulary, EveryNameOnceAndTheKeyMapWritesOnlyKnownNames) {
    std::set<std::string_view> seen;
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // is caught and named.
    for (const Controls::Name& n : Controls::Vocabulary()) EXPECT_TRUE(seen.insert(n.name).second) << n.name;
    EXPECT_EQ(Controls::KindOf("Horizontal_R"), Controls::NameKind::Axis);
    EXPECT_EQ(Controls::KindOf("superPower3"), Controls::NameKind::Button);
    EXPECT_EQ(Controls::KindOf("GetOut"), Controls::NameKind::Button);
    // Names are matched by exact case, and an unknown one gives an empty result rather than some
    // default kind.
    EXPECT_FALSE(Controls::KindOf("Horizontal_r").has_value());

    const Engine::DesktopKeyMapSettings keys = Engine::DesktopKeyMap::Defaults();
    // A key bound to a name outside the vocabulary, or to one of the wrong kind, would write where
    // no control reads, so each binding of the defaults is looked up.
    for (const Engine::KeyAxisBinding& a : keys.axes) EXPECT_EQ(Controls::KindOf(a.axis), Controls::NameKind::Axis) << a.axis;
    for (const Engine::KeyButtonBinding& b : keys.buttons)
        for (const std::string& name : b.buttons) EXPECT_EQ(Controls::KindOf(name), Controls::NameKind::Button) << name;
    EXPECT_EQ(Controls::KindOf(keys.look.horizontalAxis), Controls::NameKind::Axis);
    EXPECT_EQ(Controls::KindOf(keys.look.verticalAxis), Controls::NameKind::Axis);
}

// Leaves BuildControls to each test, because these also check lookups made while no manager
// exists.
class ControlsLookupTest : public ControlsFixture {};

TEST_F(ControlsLookupTest, TheManagerIsFoundThroughTheInterfaceRootThePathOrTheScene) {
    EXPECT_EQ(ControlsPanelManager::Instance(), nullptr);
    BuildControls();
    // The registered one goes away: the path still finds it.
    ControlsPanelManager::setInstance(nullptr);
    EXPECT_EQ(ControlsPanelManager::Instance(), manager);

    // The interface root's link comes before the path.
    Engine::GameObject* other = CreateObject("Other");
    // The second manager stays switched off and lies outside the usual path, so it does not
    // register itself. If Instance() returns it while the first one still exists, the link in the
    // interface root must have been followed before the path.
    other->SetActive(false);
    other->AddComponent<Game::UI::MenuPanelManager>()->FirstOpen = copter->GetComponent<Engine::Animator>();
    auto* second = other->AddComponent<ControlsPanelManager>();
    auto* root = CreateWith<Game::UI::UIGameController>("Root");
    root->controlsPM = second;
    ControlsPanelManager::setInstance(nullptr);
    EXPECT_EQ(ControlsPanelManager::Instance(), second);
}

TEST_F(ControlsLookupTest, PanelErrors) {
    EXPECT_THROW(MechControlPanel::Instance(), Engine::Error);
    // EXPECT_THROW does not give access to the message, so the call is made again to compare its
    // text. The tank panel differs: without an instance it returns null.
    try {
        MechControlPanel::Instance();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "MechControlPanel is not initialized");
    }
    EXPECT_EQ(TankControlPanel::Instance(), nullptr);

    // Two panels of one kind.
    Engine::RectTransform* controls = Full("Controls", game);
    // The parent stays inactive, so the manager does not collect its panels by itself. The
    // explicit SetUpPanels call is then the one that meets two panels of the same kind, and its
    // throw lands inside the check.
    controls->gameObject()->SetActive(false);
    Panel<RecordingPanel>("A", controls, ControlsType::Car);
    Panel<RecordingPanel>("B", controls, ControlsType::Car);
    auto* m = controls->gameObject()->AddComponent<ControlsPanelManager>();
    EXPECT_THROW(m->SetUpPanels(), Engine::Error);

    // A switcher chain without a panel.
    Engine::Testing::LogCapture log;
    auto* lone = CreateObject("Lone");
    lone->SetActive(false);
    auto* chained = lone->AddComponent<Game::UI::MenuPanelManager>();
    // The animator sits on an object without a control panel, so following the switcher's first
    // panel leads nowhere. The lookup has to throw and also log the name of the object to check.
    chained->FirstOpen = lone->AddComponent<Engine::Animator>();
    auto* loneManager = lone->AddComponent<ControlsPanelManager>();
    EXPECT_THROW(loneManager->GetControlPanel(chained), Engine::Error);
    EXPECT_TRUE(log.Contains("Check Lone"));
}

TEST_F(ControlsLookupTest, GetControlPanelByKindGivesThePanelTransform) {
    BuildControls();
    EXPECT_EQ(manager->GetControlPanel(ControlsType::Bike), bike->transform());
    // Plane has a control type but no panel in the fixture, so the lookup throws rather than
    // return null.
    EXPECT_THROW(manager->GetControlPanel(ControlsType::Plane), Engine::Error);
}

class ControlButtonsTest : public ControlsFixture {};

TEST_F(ControlButtonsTest, InputButtonClicksWhenItsNameGoesDown) {
    auto* go = Touchable(Rect("Jump", game, {0.5f, 0.5f}, {100, 100}))->gameObject();
    auto* button = go->AddComponent<Engine::UI::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    go->AddComponent<InputButton>()->InputButtonName = "GetIn";
    Step();
    CPIM::SetButtonDown("GetIn");
    // The name stays down for three frames, but only the first may click. The second click needs
    // the release below and then a new press.
    Step(3);
    EXPECT_EQ(clicks, 1) << "once per press";
    CPIM::SetButtonUp("GetIn");
    Step();
    CPIM::SetButtonDown("GetIn");
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlButtonsTest, ControlButtonManagerOwnsItsAxisWhileEnabled) {
    auto* m = CreateWith<ControlButtonManager>("Pedal");
    EXPECT_TRUE(CPIM::AxisExists("Vertical"));
    m->SetAxis(-1.0f);
    EXPECT_FLOAT_EQ(Controls::GetAxis("Vertical"), -1.0f);
    // The same method has to be reachable by its name as well, with the value as the argument.
    m->gameObject()->SendMessage("SetAxis", 0.5f);
    EXPECT_FLOAT_EQ(Controls::GetAxis("Vertical"), 0.5f);
    // The axis lives only as long as the component is enabled. Once it is gone, a read gives 0 and
    // not the last value of 0.5.
    m->SetEnabled(false);
    EXPECT_FALSE(CPIM::AxisExists("Vertical"));
    EXPECT_FLOAT_EQ(Controls::GetAxis("Vertical"), 0.0f);
}
