// The virtual-axis layer: registration and its refusals, reads of axes and buttons frame by frame, and the
// button component that interface elements press through.
#include "engine/input/ButtonHandler.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;
using CPIM = CrossPlatformInputManager;

// Checks the layer where touch widgets and other writers set named axes and buttons and game code
// reads them by name. A writer either owns a registered object or writes by name, and both end in
// the same value. Axis values and a button's held state change at once, while its down and up
// edges appear in the frame after the write, so those checks need a Step. The names are static
// state that Runtime::Reset empties.
class VirtualAxisTest : public TestWorld {};

TEST_F(VirtualAxisTest, RegisteredAxisReadsWhatItsOwnerWrites) {
    auto axis = std::make_shared<CPIM::VirtualAxis>("Horizontal");
    ASSERT_TRUE(CPIM::RegisterVirtualAxis(axis));
    EXPECT_TRUE(CPIM::AxisExists("Horizontal"));
    axis->Update(0.25f);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.25f);
    EXPECT_FLOAT_EQ(CPIM::GetAxisRaw("Horizontal"), 0.25f);
    // A write by name lands in the object its owner registered, so the widget and the layer cannot
    // disagree about the value.
    CPIM::SetAxisNegative("Horizontal");
    EXPECT_FLOAT_EQ(axis->GetValue(), -1.0f);
    EXPECT_EQ(CPIM::VirtualAxisReference("Horizontal"), axis.get());
    // Removing an axis takes its value along with the name: reads fall back to 0 and the reference
    // becomes null. The test's own pointer keeps the object itself alive.
    axis->Remove();
    EXPECT_FALSE(CPIM::AxisExists("Horizontal"));
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(CPIM::VirtualAxisReference("Horizontal"), nullptr);
}

TEST_F(VirtualAxisTest, ASecondRegistrationOfANameIsRefusedWithTheLayersError) {
    auto first = std::make_shared<CPIM::VirtualAxis>("Vertical");
    auto second = std::make_shared<CPIM::VirtualAxis>("Vertical");
    ASSERT_TRUE(CPIM::RegisterVirtualAxis(first));
    LogCapture log;
    EXPECT_FALSE(CPIM::RegisterVirtualAxis(second));
    EXPECT_TRUE(log.Contains("There is already a virtual axis named Vertical registered.", LogLevel::Error));
    first->Update(0.5f);
    // The refused object can still be written to, but nobody reads it by name; 0.5 from the first
    // one stands.
    second->Update(-1.0f);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 0.5f);
    // The refused axis going away does not take the owner's name with it.
    second->Remove();
    EXPECT_TRUE(CPIM::AxisExists("Vertical"));
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 0.5f);
    // Registering the same object again is not a duplicate.
    log.Clear();
    EXPECT_TRUE(CPIM::RegisterVirtualAxis(first));
    EXPECT_EQ(log.Count("already"), 0);

    auto b1 = std::make_shared<CPIM::VirtualButton>("Jump");
    auto b2 = std::make_shared<CPIM::VirtualButton>("Jump");
    ASSERT_TRUE(CPIM::RegisterVirtualButton(b1));
    EXPECT_FALSE(CPIM::RegisterVirtualButton(b2));
    EXPECT_TRUE(log.Contains("There is already a virtual button named Jump registered.", LogLevel::Error));
}

// Reading must not leave an entry behind. If it did, a reader that starts before its widget would
// make the widget's registration look like a duplicate.
TEST_F(VirtualAxisTest, ReadingAnUnknownNameGivesZeroAndCreatesNothing) {
    EXPECT_FLOAT_EQ(CPIM::GetAxis("MapZoom"), 0.0f);
    EXPECT_FALSE(CPIM::GetButton("Fire"));
    EXPECT_FALSE(CPIM::GetButtonDown("Fire"));
    EXPECT_FALSE(CPIM::GetButtonUp("Fire"));
    EXPECT_FALSE(CPIM::AxisExists("MapZoom"));
    // A widget that starts after its readers still gets its name.
    LogCapture log;
    EXPECT_TRUE(CPIM::RegisterVirtualAxis(std::make_shared<CPIM::VirtualAxis>("MapZoom")));
    EXPECT_EQ(log.Count("already"), 0);
}

TEST_F(VirtualAxisTest, AValueWrittenByNameIsTakenOverByTheRegistration) {
    CPIM::SetAxis("Radio", 1.0f);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Radio"), 1.0f);
    // A value written by name can be read without counting as a registered axis, which is why the
    // registration below is not refused.
    EXPECT_FALSE(CPIM::AxisExists("Radio"));
    auto axis = std::make_shared<CPIM::VirtualAxis>("Radio");
    ASSERT_TRUE(CPIM::RegisterVirtualAxis(axis));
    // The new object starts from the stored 1 and not from 0, so what was written before the
    // widget started is kept.
    EXPECT_FLOAT_EQ(axis->GetValue(), 1.0f);
    axis->Update(-1.0f);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Radio"), -1.0f);

    CPIM::SetButtonDown("Fire2");
    Step();
    auto button = std::make_shared<CPIM::VirtualButton>("Fire2");
    ASSERT_TRUE(CPIM::RegisterVirtualButton(button));
    // A held button is carried over in the same way, and later writes by name reach the new
    // object.
    EXPECT_TRUE(button->GetButton());
    CPIM::SetButtonUp("Fire2");
    EXPECT_FALSE(button->GetButton());
}

TEST_F(VirtualAxisTest, UnRegisterByNameTakesOutWhateverHoldsIt) {
    auto axis = std::make_shared<CPIM::VirtualAxis>("Lean");
    CPIM::RegisterVirtualAxis(axis);
    axis->Update(1.0f);
    CPIM::UnRegisterVirtualAxis("Lean");
    // The 1 written above must not remain readable once the name is gone.
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Lean"), 0.0f);
    CPIM::UnRegisterVirtualAxis("Lean");  // twice is harmless
    CPIM::UnRegisterVirtualButton("nothing");
    EXPECT_TRUE(CPIM::RegisterVirtualAxis(std::make_shared<CPIM::VirtualAxis>("Lean")));
    // The list holds the name once, although it was registered twice with a removal between.
    EXPECT_EQ(CPIM::axisNames(), std::vector<std::string>{"Lean"});
    // A null pointer is refused with false.
    EXPECT_FALSE(CPIM::RegisterVirtualAxis(nullptr));
}

// The answers about one button in one frame. Unlike a key, a button can be held without its down
// edge, namely between the write and the next frame.
struct ButtonFrame {
    bool held, down, up;
};

void ExpectButton(std::string_view name, ButtonFrame want, const char* when) {
    EXPECT_EQ(CPIM::GetButton(name), want.held) << when;
    EXPECT_EQ(CPIM::GetButtonDown(name), want.down) << when;
    EXPECT_EQ(CPIM::GetButtonUp(name), want.up) << when;
}

// SetButtonDown makes the button held at once but puts the down edge off to the next frame, where
// it lasts for the whole frame. A press while already held changes nothing, so it gives no second
// edge.
TEST_F(VirtualAxisTest, APressBetweenFramesIsDownForTheWholeNextFrame) {
    CPIM::SetButtonDown("Jump");
    ExpectButton("Jump", {true, false, false}, "before the frame");
    Step();
    ExpectButton("Jump", {true, true, false}, "next frame");
    Step();
    ExpectButton("Jump", {true, false, false}, "frame after");
    CPIM::SetButtonDown("Jump");  // already held: nothing new
    Step();
    ExpectButton("Jump", {true, false, false}, "second press while held");
    CPIM::SetButtonUp("Jump");
    Step();
    ExpectButton("Jump", {false, false, true}, "release frame");
    Step();
    ExpectButton("Jump", {false, false, false}, "after release");
}

// Presses in its Update at a chosen frame; readers before and after it in the frame record what they see.
class Presser : public Behaviour {
    ENGINE_COMPONENT(Presser)
public:
    // Frame numbers to act on. At -1 nothing happens, so the first Step passes quietly before the
    // test picks its frames.
    int pressAt = -1;
    int releaseAt = -1;
    void Update() override {
        if (Time::frameCount() == pressAt) CPIM::SetButtonDown("Sprint");
        if (Time::frameCount() == releaseAt) CPIM::SetButtonUp("Sprint");
    }
};

class Reader : public Behaviour {
    ENGINE_COMPONENT(Reader)
public:
    // The frames in which an edge was seen. An edge seen twice would show up as a second entry.
    std::vector<int> downFrames, upFrames;
    void Update() override {
        if (CPIM::GetButtonDown("Sprint")) downFrames.push_back(Time::frameCount());
        if (CPIM::GetButtonUp("Sprint")) upFrames.push_back(Time::frameCount());
    }
};

// The three objects are created as reader, presser, reader, so one reader stands on each side of
// the press. If the edge showed at once, a reader that ran after the presser would see it a frame
// earlier than one that ran before.
TEST_F(VirtualAxisTest, APressDuringUpdateIsSeenOnceByEveryReaderWhateverTheirOrder) {
    auto* early = CreateWith<Reader>("early");
    auto* presser = CreateWith<Presser>("presser");
    auto* late = CreateWith<Reader>("late");
    Step();
    // Must lie in the future, so it is set after a Step. With a frame count of 10, the press comes
    // in 11 and the release in 13; down is seen in 12 and up in 14. Six steps run to frame 16,
    // leaving two frames in which a repeated edge would be caught.
    presser->pressAt = Time::frameCount() + 1;
    presser->releaseAt = Time::frameCount() + 3;
    Step(6);
    const int pressed = presser->pressAt;
    EXPECT_EQ(early->downFrames, std::vector<int>{pressed + 1});
    EXPECT_EQ(late->downFrames, std::vector<int>{pressed + 1});
    EXPECT_EQ(early->upFrames, std::vector<int>{pressed + 3});
    EXPECT_EQ(late->upFrames, std::vector<int>{pressed + 3});
}

TEST_F(VirtualAxisTest, ButtonHandlerPressesItsNameAndLetsGoWhenDisabled) {
    auto* handler = CreateWith<ButtonHandler>("fire button");
    handler->Name = "Fire";
    handler->SetDownState();
    Step();
    EXPECT_TRUE(CPIM::GetButtonDown("Fire"));
    // Nothing calls SetUpState here. Disabling the handler must release the button itself, or Fire
    // would stay held after its panel is gone.
    handler->SetEnabled(false);  // the panel closes under the finger
    EXPECT_FALSE(CPIM::GetButton("Fire"));
    Step();
    EXPECT_TRUE(CPIM::GetButtonUp("Fire"));

    handler->SetEnabled(true);
    // The handler uses its one Name for an axis as well as for a button. The axis is written by
    // name and reads back at once, without a Step.
    handler->SetAxisPositiveState();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Fire"), 1.0f);
    handler->SetAxisNegativeState();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Fire"), -1.0f);
    handler->SetAxisNeutralState();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Fire"), 0.0f);
}

TEST_F(VirtualAxisTest, ButtonHandlerAnswersItsBindingNames) {
    auto* handler = CreateWith<ButtonHandler>("aim");
    handler->Name = "Aim";
    // The binding finds the method by its text name, as interface data does, so renaming the
    // method breaks such bindings without a compile error.
    MethodBinding down(handler, "SetDownState");
    MethodBinding up(handler, "SetUpState");
    EXPECT_TRUE(down.Invoke());
    EXPECT_TRUE(CPIM::GetButton("Aim"));
    EXPECT_TRUE(up.Invoke());
    EXPECT_FALSE(CPIM::GetButton("Aim"));
}

// Covers both kinds of entry, a registered axis and a button written only by name; neither may
// reach the next run.
TEST_F(VirtualAxisTest, TheLayerIsEmptyAfterAReset) {
    CPIM::RegisterVirtualAxis(std::make_shared<CPIM::VirtualAxis>("Horizontal"));
    CPIM::SetButtonDown("Jump");
    Runtime::Reset();
    EXPECT_FALSE(CPIM::AxisExists("Horizontal"));
    EXPECT_FALSE(CPIM::GetButton("Jump"));
    EXPECT_TRUE(CPIM::axisNames().empty());
}

}  // namespace
}  // namespace Engine
