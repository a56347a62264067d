// The camera manager: registration of the sibling modes, switching in order, the per-frame dispatch, the
// mode-switch blend, the frustum test and its errors.
#include "tests/game/camera/CameraRigFixture.h"

#include "game/camera/EffectManager.h"
#include "game/camera/SprintShake.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Vector3;

// A mode that records its calls and holds the camera at a fixed pose.
class ProbeMode : public Modes::CameraMode {
    ENGINE_COMPONENT(ProbeMode)
public:
    // Plain data, so that one class can stand in for several mode types. It has to be set while
    // the root is still inactive, because the manager registers modes by type when it wakes. Two
    // probes left at the default collide on Orbit, which the duplicate-type test relies on.
    Modes::Type kind = Modes::Type::Orbit;
    Vector3 position;
    Vector3 lookAt = Vector3(0, 0, 10);
    float fov = 60.0f;
    std::vector<std::string> calls;
    // Counters, kept apart from `calls` so that per-frame traffic does not disturb the exact
    // sequence comparisons.
    int postUpdates = 0, gameUpdates = 0, fixedSteps = 0;

    Modes::Type Type() const override { return kind; }
    void Init() override {
        CameraMode::Init();
        calls.push_back("Init");
    }
    // The recorded text depends on whether the object is already active at the time of the call,
    // which lets a test check that activation comes before OnActivate.
    void OnActivate() override { calls.push_back(gameObject()->activeSelf() ? "OnActivate(active)" : "OnActivate"); }
    void OnDeactivate() override { calls.push_back("OnDeactivate"); }
    void Reset() override { calls.push_back("Reset"); }
    void SetCameraTarget(Engine::Transform* t) override {
        CameraMode::SetCameraTarget(t);
        calls.push_back("SetCameraTarget");
    }
    void GameUpdate() override { ++gameUpdates; }
    void FixedStepUpdate() override { ++fixedSteps; }
    // Writes the whole pose on every late step. The position goes first because LookAt turns the
    // camera from where it stands at that moment.
    void PostUpdate() override {
        ++postUpdates;
        Engine::Transform* c = cameraTransform();
        c->SetPosition(position);
        c->LookAt(lookAt);
        camera()->SetFieldOfView(fov);
    }
};

class CameraManagerTest : public CameraRigFixture {
protected:
    // Both probes are added through BuildRig's callback, while the root is inactive, so the
    // manager finds them as it wakes. The closing Step lets the start mode run once, so every test
    // begins with the camera already placed by `a`.
    void SetUp() override {
        TestWorld::SetUp();
        BuildRig([this](Engine::Transform* r) {
            a = Engine::GameObject::Create("ProbeA", r)->AddComponent<ProbeMode>();
            a->kind = Modes::Type::Orbit;
            b = Engine::GameObject::Create("ProbeB", r)->AddComponent<ProbeMode>();
            b->kind = Modes::Type::LookAt;
            b->position = Vector3(10, 5, -10);
            b->lookAt = Vector3(0, 0, 0);
            b->fov = 40.0f;
            // Must be set inside the callback: BuildRig reads startMode after the callback has
            // returned and falls back to the third-person mode if it is null.
            startMode = a;
        });
        Step();
    }
    ProbeMode* a = nullptr;
    ProbeMode* b = nullptr;
};

TEST_F(CameraManagerTest, SiblingModesAreRegisteredAndOnlyTheCurrentOneIsActive) {
    EXPECT_EQ(CameraManager::Instance(), manager);
    EXPECT_EQ(manager->GetCameraModeByType(Modes::Type::ThirdPersonBig), thirdPerson);
    EXPECT_EQ(manager->GetCameraModeByType(Modes::Type::Dead), dead);
    EXPECT_EQ(manager->GetCameraModeByType(Modes::Type::Shop), shop);
    EXPECT_EQ(manager->GetCameraModeByType(Modes::Type::None), empty);
    EXPECT_EQ(manager->GetCurrentCameraMode(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // The casts give the list a single element type, since the pointers are of different mode
    // classes.
    for (Modes::CameraMode* m : {static_cast<Modes::CameraMode*>(thirdPerson), static_cast<Modes::CameraMode*>(dead),
                                 static_cast<Modes::CameraMode*>(b)})
        EXPECT_FALSE(m->gameObject()->activeSelf());
    // The whole list is compared, so order and count both matter: the target is known before Init,
    // the object is active before OnActivate, Reset comes last, and nothing is called twice.
    EXPECT_EQ(a->calls, (std::vector<std::string>{"SetCameraTarget", "Init", "OnActivate(active)", "Reset"}));
    EXPECT_EQ(a->Target.Get(), hero);
    EXPECT_FALSE(manager->inTransition()) << "the first mode starts without a blend";
    EXPECT_EQ(a->ViewCamera.Get(), camera);
    EXPECT_EQ(a->InputManager.Get(), input);
    EXPECT_EQ(a->collision.Get(), collision);
}

TEST_F(CameraManagerTest, TheFrameFixedStepAndLateCallsReachTheCurrentMode) {
    // SetUp has already run a step, so the frame count is taken as a difference. The fixed and
    // late counters are only checked against a lower bound.
    const int frames = a->gameUpdates;
    Step(5);
    EXPECT_EQ(a->gameUpdates - frames, 5);
    EXPECT_GE(a->fixedSteps, 5);
    EXPECT_GE(a->postUpdates, 5);
    EXPECT_EQ(b->gameUpdates, 0);
    EXPECT_TRUE(input->GetInput(Game::Character::Input::InputType::Rotate).Valid) << "the input hub ran first";
}

TEST_F(CameraManagerTest, SettingTheCurrentModeAgainChangesNothing) {
    manager->SetMode(b, true);
    // Lets the fast blend, limited to 0.5 s, run out before the record is cleared, so that
    // anything recorded afterwards comes from the second SetMode.
    RunFor(1.0);
    b->calls.clear();
    // Passes false where the first call passed true: if the early return for the current mode were
    // lost, the flag and the two timings below would change along with the recorded calls.
    EXPECT_EQ(manager->SetMode(b, false), b);
    EXPECT_TRUE(b->calls.empty()) << "no Init, OnActivate or Reset";
    EXPECT_TRUE(manager->FastTranslation) << "the fast flag stays";
    EXPECT_FLOAT_EQ(manager->TransitionSpeed(), 0.2f);
    EXPECT_FLOAT_EQ(manager->TransitionTimeMax(), 0.5f);
}

// Follows one slow blend from the origin to (10, 5, -10), a distance of 15, and from 60 to 40
// degrees of view. Every stage is checked: the old mode is shut down at once, the start pose is
// stored, the camera moves gradually, and the callback fires once at the end.
TEST_F(CameraManagerTest, ASwitchBlendsFromTheOldPoseUntilTheDoneTestPasses) {
    int finished = 0;
    manager->RegisterTransitionCallback(Engine::Delegate<>::Keyed(this, [&] { ++finished; }));
    const Vector3 start = cam()->position();
    manager->SetMode(b, false);
    EXPECT_EQ(a->calls.back(), "OnDeactivate");
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(manager->inTransition());
    // The old pose is captured inside SetMode itself, before any frame has run, so the new mode
    // cannot overwrite it first.
    EXPECT_TRUE(manager->blendState().pos.Equals(start));

    Step();
    const float firstStep = Vector3::Distance(cam()->position(), start);
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(Vector3::Distance(cam()->position(), start), Vector3::Distance(b->position, start)) << "on its way";
    int frames = 1;
    // The cap of 200 frames turns a blend that never finishes into a failed check instead of an
    // endless loop.
    while (manager->inTransition() && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(manager->inTransition());
    EXPECT_LE(frames, 60) << "the smoothing time falls to 0 over the 1 s limit";
    EXPECT_EQ(finished, 1);
    EXPECT_LT(Vector3::Distance(cam()->position(), b->position), 0.04f);
    EXPECT_NEAR(camera->fieldOfView(), 40.0f, 0.01f);
    // Further frames after the end must not report the same blend again.
    Step(3);
    EXPECT_EQ(finished, 1);
}

// Interrupts a blend after five frames. The new one has to start at the pose on screen, not at the
// pose of `b`, or the camera would jump; its clock returns to 0 and its speed ratio to 1.
TEST_F(CameraManagerTest, ASwitchDuringABlendRestartsFromThePresentPose) {
    manager->SetMode(b, false);
    Step(5);
    const Vector3 midway = cam()->position();
    const Engine::Quaternion turn = cam()->rotation();
    manager->SetMode(a, true);
    EXPECT_TRUE(manager->blendState().pos.Equals(midway));
    EXPECT_TRUE(manager->blendState().rot == turn);
    EXPECT_FLOAT_EQ(manager->blendState().timeout, 0.0f);
    EXPECT_FLOAT_EQ(manager->blendState().speedRatio, 1.0f);
    EXPECT_TRUE(manager->FastTranslation);
}

TEST_F(CameraManagerTest, WhilePausedTheLateStepIsSkippedButTheBlendRuns) {
    manager->SetMode(b, false);
    Step(3);
    const Vector3 blended = cam()->position();
    const int posts = b->postUpdates;
    Engine::Time::SetTimeScale(0.0f);
    // Moves the camera far away by hand, so that finding it back at the blended pose proves the
    // blend wrote to it during the paused frame.
    cam()->SetPosition(Vector3(100, 100, 100));
    Frame();
    EXPECT_EQ(b->postUpdates, posts);
    EXPECT_TRUE(manager->inTransition());
    EXPECT_LT(Vector3::Distance(cam()->position(), blended), 1e-3f) << "the blend wrote its (unmoved) pose";
    Engine::Time::SetTimeScale(1.0f);
    Step();
    // Exactly one more late step: the paused frame is not made up for later.
    EXPECT_EQ(b->postUpdates, posts + 1);
}

// A box of 0.1 around the point reaches 0.05 each way. With the near plane at 0.3, a point at z =
// 0.26 reaches 0.31 and counts as visible, while one at 0.24 reaches only 0.29 and does not.
TEST_F(CameraManagerTest, FrustumTestHasFivePointsOfSlack) {
    cam()->SetPosition(Vector3::zero);
    cam()->SetRotation(Engine::Quaternion::identity);
    camera->SetNearClipPlane(0.3f);
    EXPECT_TRUE(manager->IsInCameraFrustrum(Vector3(0, 0, 10)));
    EXPECT_TRUE(manager->IsInCameraFrustrum(Vector3(0, 0, 0.3f - 0.04f))) << "0.04 before the near plane";
    EXPECT_FALSE(manager->IsInCameraFrustrum(Vector3(0, 0, 0.3f - 0.06f)));
    EXPECT_FALSE(manager->IsInCameraFrustrum(Vector3(0, 0, -5)));
    EXPECT_TRUE(CameraManager::PointBounds.Equals(Vector3(0.1f, 0.1f, 0.1f)));
}

TEST_F(CameraManagerTest, ModeTypesWithoutModeRaiseTheManagersText) {
    // Turns the rig's manager off first, so that Instance() gives the bare one, which has no modes
    // registered.
    rig->SetActive(false);
    Engine::GameObject::Create("Bare")->AddComponent<CameraManager>();
    try {
        CameraManager::Instance()->SetMode(Modes::Type::Dead);
        FAIL() << "no error";
    } catch (const Engine::Error& e) {
        // Compared letter for letter, spelling included, so a change to the manager's message has
        // to be made here as well.
        EXPECT_STREQ(e.what(), "Camera Manager not contains moode for 'Dead' mode type.");
    }
    // This goes to the rig's own manager, which has modes but none of type FPS.
    EXPECT_THROW(manager->SetDefaultConfiguration(Modes::Type::FPS, "Default"), Engine::Error);
}

TEST_F(CameraManagerTest, ResetKeepsTheStartModeAndItsSet) {
    // The rig woke with `a` as its start mode; changing the field now shows that ResetCameraMode
    // reads it at the time of the call.
    manager->ActivateModeOnStart = thirdPerson;
    manager->SetMode(Modes::Type::ThirdPersonBig);
    thirdPerson->SetCameraConfigMode("Aim");
    manager->ResetCameraMode();
    // The start mode is already current, so the reset does not activate it again and the chosen
    // "Aim" set survives.
    EXPECT_EQ(thirdPerson->Configuration()->GetCurrentMode(), "Aim");
    manager->SetMode(dead);
    manager->ResetCameraMode();
    EXPECT_EQ(manager->GetCurrentCameraMode(), thirdPerson);
    EXPECT_EQ(thirdPerson->Configuration()->GetCurrentMode(), "Default") << "activated again: its default set";

    // Changes which set an activation loads: the same switch away and reset that gave "Default"
    // above now gives "Sprint".
    manager->SetDefaultConfiguration(Modes::Type::ThirdPersonBig, "Sprint");
    manager->SetMode(dead);
    manager->ResetCameraMode();
    EXPECT_EQ(thirdPerson->Configuration()->GetCurrentMode(), "Sprint");
}

TEST_F(CameraManagerTest, TargetStatusAndNoMode) {
    auto* other = CreateObject("Other")->transform();
    manager->SetCameraTarget(other);
    EXPECT_EQ(a->Target.Get(), other);
    EXPECT_EQ(manager->CameraTarget.Get(), other);
    manager->SetCameraStatus(false);
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    manager->SetCameraStatus(true);
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    // The cast selects the overload that takes a mode pointer. Null is a valid argument: it
    // deactivates the current mode and leaves none, and the frames run below must cope with that.
    EXPECT_EQ(manager->SetMode(static_cast<Modes::CameraMode*>(nullptr)), nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    const int posts = a->postUpdates;
    Step(2);
    EXPECT_EQ(a->postUpdates, posts);
}

// Adds no SetUp of its own, so each test decides what is built and when it wakes.
class CameraManagerSetUpTest : public CameraRigFixture {};

TEST_F(CameraManagerSetUpTest, NoTargetMakesADummyAndTwoModesOfOneTypeAreRefused) {
    Engine::Testing::LogCapture log;
    auto* parent = CreateObject("Parent");
    // Holds back waking until both probes and the manager exist; the manager then meets the two
    // Orbit modes and the missing target in one go, with the log capture already listening.
    parent->SetActive(false);
    Engine::GameObject::Create("One", parent->transform())->AddComponent<ProbeMode>();
    Engine::GameObject::Create("Two", parent->transform())->AddComponent<ProbeMode>();
    auto* m = Engine::GameObject::Create("Rig", parent->transform())->AddComponent<CameraManager>();
    parent->SetActive(true);
    EXPECT_TRUE(log.Contains("Empty CameraTarget! Creating dummy one...", Engine::LogLevel::Warning));
    ASSERT_NE(m->CameraTarget.Get(), nullptr);
    EXPECT_EQ(m->CameraTarget->gameObject()->name(), "DummyTarget");
    EXPECT_TRUE(log.Contains("two modes of type 'Orbit'", Engine::LogLevel::Error));
}

TEST_F(CameraManagerSetUpTest, TheEffectManagerRunsAfterTheMode) {
    // Built without a callback, so startMode stays null and the third-person mode runs.
    BuildRig();
    auto* effects = rig->AddComponent<Game::Character::CameraEffects::EffectManager>();
    auto* effect = effects->Create<Game::Character::CameraEffects::SprintShake>();
    ASSERT_NE(effect, nullptr);
    effect->Play();
    RunFor(0.5);
    EXPECT_TRUE(effect->Playing());
    // Brings the total to 1.1 s, just past the effect's 1 s, whereas the check at 0.5 s falls
    // inside it.
    RunFor(0.6);
    EXPECT_FALSE(effect->Playing()) << "a one-shot effect of 1 s ends";
    effect->Loop = true;
    effect->Play();
    // A looping effect would not end by itself, so only StopAll can account for the result; no
    // frame runs in between.
    effects->StopAll();
    EXPECT_FALSE(effect->Playing());
}
