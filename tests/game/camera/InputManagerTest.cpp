// The input hub: the filters, the slots the third-person preset fills from the virtual axes and buttons,
// groups, presets and typed reads.
#include "game/camera/InputManager.h"
#include "game/camera/ThirdPersonInput.h"

#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Cursor.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Game::Character::Input;
using CPIM = Engine::CrossPlatformInputManager;
using Engine::Vector2;

// Turns raw virtual axes and buttons into typed slot values and checks what comes out. The filter
// tests fix the arithmetic first: a filter of n samples averages the newest n - 1, and the weight
// sum worked out there returns in the Move expectations further down. The fixture then puts a
// preset and a hub on one object; a test sets axes or buttons, calls Refresh and reads slots. Many
// reads pass a default that differs from the expected value, so that a slot's own value can be
// told from the fallback.
TEST(InputFilterTest, WeightedMeanOfTheNewestSamples) {
    InputFilter filter(10, 0.6f);
    filter.AddSample(1, 0);
    EXPECT_NEAR(filter.value().x, 0.4041f, 1e-4f) << "weights 1, 0.6, 0.36 ... over nine slots sum to 2.47481";
    EXPECT_FLOAT_EQ(filter.value().y, 0.0f);
    filter.AddSample(0, 0);
    // The 1 has moved back one slot and now weighs 0.6: 0.6 / 2.47481 = 0.2424.
    EXPECT_NEAR(filter.value().x, 0.2424f, 1e-4f);

    InputFilter pair(2, 0.5f);
    pair.AddSample(3, 4);
    pair.AddSample(-1, 2);
    EXPECT_EQ(pair.value(), Vector2(-1, 2)) << "two samples: the newest exactly";

    InputFilter tiny(1, 0.5f);
    EXPECT_EQ(tiny.numSamples(), 2) << "at least two samples";

    PositionFilter positions(3, 1.0f);
    positions.Reset(Engine::Vector3(5, 0, 0));
    EXPECT_TRUE(positions.value().Equals(Engine::Vector3::zero)) << "Reset refills the history, not the value";
    positions.AddSample(Engine::Vector3(8, 0, 0));
    // The history 5, 5, 5 has become 8, 5, 5. With a decay of 1 the newest two weigh the same, so
    // (8 + 5) / 2 = 6.5.
    EXPECT_FLOAT_EQ(positions.value().x, 6.5f);
}

class InputManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::GameObject* go = CreateObject("CameraInput");
        // The object stays inactive until both components are on it, so the preset is already
        // beside the hub when they go live.
        go->SetActive(false);
        go->AddComponent<ThirdPersonInput>();
        hub = go->AddComponent<InputManager>();
        go->SetActive(true);
    }
    // One frame of the hub, as the camera manager runs it at the start of the frame.
    void Refresh() {
        // One Refresh has to add exactly one sample to the Move filter. A full push after idle
        // samples then reads 1 / 2.47481 = 0.4041; a second sample in the same frame would make it
        // 1.6 / 2.47481 = 0.6465.
        Step();
        hub->GameUpdate();
    }
    InputManager* hub = nullptr;
};

TEST_F(InputManagerTest, ThePresetFillsTheSlotsEveryFrame) {
    EXPECT_EQ(InputManager::Instance(), hub);
    ASSERT_NE(hub->GetInputPresetCurrent(), nullptr);
    EXPECT_EQ(hub->GetInputArray().size(), 20u);
    // A slot's index is its enum value, so the casts 0 to 19 cover the whole array, and 20 and -1
    // are the first values past either end.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(static_cast<int>(hub->GetInput(static_cast<InputType>(i)).Type), i);

    Refresh();
    EXPECT_TRUE(hub->GetInput(InputType::Rotate).Valid) << "idle look axes still write (0, 0)";
    // The default (9, 9) would show up if the slot were not valid, so (0, 0) has to come from the
    // slot itself.
    EXPECT_EQ(hub->GetInput<Vector2>(InputType::Rotate, Vector2(9, 9)), Vector2(0, 0));
    for (InputType never : {InputType::Pan, InputType::Zoom, InputType::Die, InputType::WaypointPos, InputType::InputLast})
        EXPECT_FALSE(hub->GetInput(never).Valid) << static_cast<int>(never);

    CPIM::SetAxis("Horizontal_R", 0.25f);
    CPIM::SetAxis("Vertical_R", -0.5f);
    CPIM::SetAxis("Horizontal", 1.0f);
    CPIM::SetButtonDown("Jump");
    CPIM::SetButtonDown("Jab");
    CPIM::SetButtonDown("Fly");
    Refresh();
    EXPECT_EQ(hub->GetInput<Vector2>(InputType::Rotate, Vector2()), Vector2(0.25f, -0.5f));
    EXPECT_NEAR(hub->GetInput<Vector2>(InputType::Move, Vector2()).x, 0.4041f, 1e-4f) << "move goes through the pad filter";
    EXPECT_TRUE(hub->GetInput<bool>(InputType::Jump, false));
    EXPECT_TRUE(hub->GetInput<bool>(InputType::MeleeArm, false));
    EXPECT_TRUE(hub->GetInput<bool>(InputType::FlyY, false));
    EXPECT_FALSE(hub->GetInput<bool>(InputType::Fire, true)) << "a released button is a valid false";
    CPIM::SetButtonUp("Jump");
    Refresh();
    EXPECT_FALSE(hub->GetInput2(InputType::Jump, true));
}

TEST_F(InputManagerTest, MouseAxesOnlyWhileTheCursorIsLockedAndTheLookAxesRest) {
    CPIM::SetAxis("Mouse X", 0.7f);
    Refresh();
    EXPECT_EQ(hub->GetInput<Vector2>(InputType::Rotate, Vector2()), Vector2(0, 0));
    Engine::Cursor::SetLockState(Engine::CursorLockMode::Locked);
    Refresh();
    EXPECT_EQ(hub->GetInput<Vector2>(InputType::Rotate, Vector2()), Vector2(0.7f, 0));
    CPIM::SetAxis("Horizontal_R", 0.1f);
    Refresh();
    EXPECT_EQ(hub->GetInput<Vector2>(InputType::Rotate, Vector2()), Vector2(0.1f, 0)) << "the look axes win";
    // The lock state is set through a static call and not on an object of this test, so it is put
    // back by hand.
    Engine::Cursor::SetLockState(Engine::CursorLockMode::None);
}

TEST_F(InputManagerTest, ADisabledGroupReadsDefaultsWhileTheOtherWorks) {
    CPIM::SetButtonDown("Fire");
    CPIM::SetButtonDown("Jump");
    CPIM::SetButtonDown("superPower1");
    CPIM::SetAxis("Vertical", 1.0f);
    CPIM::SetAxis("Vertical_R", 0.3f);
    hub->EnableInputGroup(InputGroup::Character, false);
    Refresh();
    // Fire is held, so true alone would fit both the slot and the default. The invalid slot on the
    // next line, and Jump, which is held too but reads false, show that the default is what comes
    // back.
    EXPECT_TRUE(hub->GetInput<bool>(InputType::Fire, true));
    EXPECT_FALSE(hub->GetInput(InputType::Fire).Valid);
    EXPECT_FALSE(hub->GetInput<bool>(InputType::Jump, false));
    EXPECT_FALSE(hub->GetInput<bool>(InputType::superPower1, false));
    EXPECT_GT(hub->GetInput<Vector2>(InputType::Move, Vector2()).y, 0.0f);
    EXPECT_FLOAT_EQ(hub->GetInput<Vector2>(InputType::Rotate, Vector2()).y, 0.3f);

    hub->EnableInputGroup(InputGroup::CameraMove, false);
    hub->EnableInputGroup(InputGroup::Character, true);
    Refresh();
    EXPECT_FALSE(hub->GetInput(InputType::Move).Valid);
    EXPECT_FALSE(hub->GetInput(InputType::Aim).Valid) << "Aim belongs to the camera group";
    EXPECT_TRUE(hub->GetInput<bool>(InputType::Fire, false));
    // Whatever disabling None does, enabling All afterwards has to bring the camera group back,
    // which was switched off above.
    hub->EnableInputGroup(InputGroup::None, false);
    hub->EnableInputGroup(InputGroup::All, true);
    Refresh();
    EXPECT_TRUE(hub->GetInput(InputType::Move).Valid);
}

TEST_F(InputManagerTest, TypedReadsAndBadSlots) {
    Refresh();
    EXPECT_THROW(hub->GetInput<bool>(InputType::Move, false), Game::GlobalComponent::InvalidCastError);
    EXPECT_THROW(hub->GetInput(static_cast<InputType>(20)), Engine::Error);
    EXPECT_THROW(hub->GetInput(static_cast<InputType>(-1)), Engine::Error);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("NobodyRegisteredThis"), 0.0f);
}

TEST_F(InputManagerTest, HorizontalInputBiasesTheNextMoveSamples) {
    Refresh();
    // This puts a (1, 1) sample into the Move filter. The Refresh after it adds an idle (0, 0),
    // which pushes the sample back one place: 0.6 / 2.47481 = 0.2424 on both axes.
    hub->SetHorizontalInput();
    Refresh();
    const Vector2 move = hub->GetInput<Vector2>(InputType::Move, Vector2());
    // (1, 1) one sample back (weight 0.6) among idle samples.
    EXPECT_NEAR(move.x, 0.6f / 2.47481f, 1e-4f);
    EXPECT_NEAR(move.y, move.x, 1e-6f);
}

TEST_F(InputManagerTest, PresetsAndTheHubMadeOnDemand) {
    hub->SetInputPreset(InputPreset::RTS);
    EXPECT_EQ(hub->InputPreset, InputPreset::ThirdPerson) << "no RTS preset: nothing changes";
    // Destroyed at once, so that Instance() on the next line finds no hub and has to make one. The
    // pointer `hub` must not be used from here on.
    Engine::Object::DestroyImmediate(hub->gameObject());
    InputManager* made = InputManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "CameraInput");
    EXPECT_EQ(made->transform()->parent()->gameObject()->name(), "GameCamera");
    made->GameUpdate();
    EXPECT_FALSE(made->GetInput(InputType::Move).Valid) << "a hub without preset has no valid slot";
    EXPECT_TRUE(made->IsValid);
}
