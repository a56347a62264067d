// A touch stick on the interface and the desktop key map write the same virtual axis: the game reads one
// value through one path whichever device moved it.
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/input/ButtonHandler.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/InputDriver.h"

#include <algorithm>

namespace Engine {
namespace {

using Testing::UiTest;
using CPIM = CrossPlatformInputManager;

// A minimal move stick: registers "Horizontal" while enabled and writes the finger's offset from the
// centre over its range, 0 on release.
class TestStick : public Behaviour,
                  public EventSystems::IPointerDownHandler,
                  public EventSystems::IDragHandler,
                  public EventSystems::IPointerUpHandler {
    ENGINE_COMPONENT(TestStick)
public:
    float range = 100;
    std::shared_ptr<CPIM::VirtualAxis> axis;

    void OnEnable() override {
        axis = std::make_shared<CPIM::VirtualAxis>("Horizontal");
        CPIM::RegisterVirtualAxis(axis);
    }
    void OnDisable() override {
        axis->Update(0);
        axis->Remove();
    }
    void OnPointerDown(EventSystems::PointerEventData& e) override { Write(e); }
    void OnDrag(EventSystems::PointerEventData& e) override { Write(e); }
    void OnPointerUp(EventSystems::PointerEventData&) override { axis->Update(0); }

private:
    void Write(EventSystems::PointerEventData& e) {
        const float x = (e.position().x - transform()->position().x) / range;
        axis->Update(std::clamp(x, -1.0f, 1.0f));
    }
};

class VirtualAxisWidgetTest : public UiTest {};

TEST_F(VirtualAxisWidgetTest, TheKeyMapAndATouchStickGiveTheSameReading) {
    auto* stick = MakeImage("stick", {-250, -150}, {200, 200})->gameObject()->AddComponent<TestStick>();
    Step();
    ASSERT_TRUE(CPIM::AxisExists("Horizontal"));

    // Full right with the keyboard...
    InputSimulation::PressKey(KeyCode::D);
    Step();
    const float byKey = CPIM::GetAxis("Horizontal");
    InputSimulation::ReleaseKey(KeyCode::D);
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.0f);

    // ...and with a finger pushing the stick past its range.
    const Vector2 centre = Screen({-250, -150});
    InputSimulation::TouchDown(1, centre);
    Step();
    InputSimulation::TouchMove(1, centre + Vector2(150, 0));
    Step();
    const float byTouch = CPIM::GetAxis("Horizontal");
    EXPECT_FLOAT_EQ(byKey, 1.0f);
    EXPECT_FLOAT_EQ(byTouch, byKey);

    // Half way and left: the key map stays out of it while the keys are idle.
    InputSimulation::TouchMove(1, centre + Vector2(-50, 0));
    Step(3);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), -0.5f);
    EXPECT_FLOAT_EQ(stick->axis->GetValue(), -0.5f);
    InputSimulation::TouchUp(1);
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.0f);

    // The panel closes: the stick takes its axis away; the keys still reach the game under the same name.
    stick->gameObject()->SetActive(false);
    EXPECT_FALSE(CPIM::AxisExists("Horizontal"));
    InputSimulation::PressKey(KeyCode::A);
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), -1.0f);
    InputSimulation::ReleaseKey(KeyCode::A);
    Step();
    stick->gameObject()->SetActive(true);
    EXPECT_TRUE(CPIM::AxisExists("Horizontal")) << "the stick gets its name back";
}

TEST_F(VirtualAxisWidgetTest, AnOnScreenButtonAndItsKeyPressTheSameVirtualButton) {
    UI::Image* jump = MakeImage("jump", {300, -200}, {120, 120});
    auto* handler = jump->gameObject()->AddComponent<ButtonHandler>();
    handler->Name = "Jump";
    auto* trigger = jump->gameObject()->AddComponent<EventSystems::EventTrigger>();
    trigger->AddEntry(EventSystems::EventTriggerType::PointerDown).AddBinding(handler, "SetDownState");
    trigger->AddEntry(EventSystems::EventTriggerType::PointerUp).AddBinding(handler, "SetUpState");
    Step();

    std::vector<int> downFrames;
    const auto frame = [&] {
        Step();
        if (CPIM::GetButtonDown("Jump")) downFrames.push_back(Time::frameCount());
    };
    InputSimulation::TouchDown(1, Screen({300, -200}));
    frame();
    EXPECT_TRUE(CPIM::GetButton("Jump")) << "pressed by the finger, read in the same frame";
    InputSimulation::TouchUp(1);
    frame();
    EXPECT_FALSE(CPIM::GetButton("Jump"));
    InputSimulation::PressKey(KeyCode::Space);
    frame();
    EXPECT_TRUE(CPIM::GetButton("Jump"));
    InputSimulation::ReleaseKey(KeyCode::Space);
    frame();
    ASSERT_EQ(downFrames.size(), 2u);
    EXPECT_EQ(downFrames[1] - downFrames[0], 2);
}

TEST_F(VirtualAxisWidgetTest, TheTestInputDriverDrivesTheSamePath) {
    UI::Image* fire = MakeImage("fire", {0, 0}, {100, 100});
    auto* handler = fire->gameObject()->AddComponent<ButtonHandler>();
    handler->Name = "Fire";
    auto* trigger = fire->gameObject()->AddComponent<EventSystems::EventTrigger>();
    trigger->AddEntry(EventSystems::EventTriggerType::PointerDown).AddBinding(handler, "SetDownState");
    trigger->AddEntry(EventSystems::EventTriggerType::PointerUp).AddBinding(handler, "SetUpState");
    int heldFrames = 0;
    Testing::InputDriver driver;
    driver.Step();
    InputSimulation::TouchDown(1, Screen({0, 0}));
    for (int i = 0; i < 4; ++i) {
        driver.Step();
        heldFrames += CPIM::GetButton("Fire") ? 1 : 0;
    }
    InputSimulation::TouchUp(1);
    driver.Step();
    EXPECT_EQ(heldFrames, 4);
    EXPECT_FALSE(CPIM::GetButton("Fire"));
    driver.Tap(Screen({0, 0}));
    EXPECT_FALSE(CPIM::GetButton("Fire"));
}

}  // namespace
}  // namespace Engine
