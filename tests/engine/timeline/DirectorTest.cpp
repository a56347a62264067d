// Timeline playback: signals calling named methods, activation clips, pause/resume/stop, wrap modes.
#include "engine/timeline/Timeline.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// The tests step a PlayableDirector frame by frame and compare a list of method calls tagged with
// frame numbers. A signal on the track reaches the SignalReceiver on the bound object, whose
// reactions call this component's methods by name, and two of those call back into the director.
// The director's object starts inactive, so a test can add markers and settings before activating
// it starts playback. A frame lasts 0.02 s, so a marker at 0.1 appears as "@5".
class CutsceneLog : public Behaviour {
    ENGINE_COMPONENT(CutsceneLog)
public:
    std::vector<std::string> calls;
    Ref<PlayableDirector> director;
    // A call to shot1 in frame 5 is stored as "shot1@5", so one comparison checks the order and
    // the timing together.
    void Mark(const std::string& what) { calls.push_back(what + "@" + std::to_string(Time::frameCount())); }
    // Runs inside the director's own step, since a signal triggers it, so Pause is called while
    // that step is still in progress. The mark comes first, so the call is recorded whatever the
    // director does next.
    void pauseTimeline() {
        Mark("pause");
        if (director) director->Pause();
    }
    void shot1() { Mark("shot1"); }
    void shot2() { Mark("shot2"); }
    void stopAll() {
        Mark("stop");
        if (director) director->Stop();
    }
    // These strings are what AddBinding refers to in SetUp, so renaming a method here means
    // changing the binding as well.
    static void DeclareMessages(MessageTable& m) {
        m.Add("pauseTimeline", &CutsceneLog::pauseTimeline);
        m.Add("shot1", &CutsceneLog::shot1);
        m.Add("shot2", &CutsceneLog::shot2);
        m.Add("stopAll", &CutsceneLog::stopAll);
    }
};

class DirectorTest : public TestWorld {
protected:
    // Must stay declared before signals, whose initializer calls it; members are initialized in
    // declaration order.
    std::shared_ptr<TimelineAsset> timeline = TimelineAsset::Create("intro");
    SignalTrack* signals = timeline->CreateSignalTrack("Signals");
    std::shared_ptr<SignalAsset> s1 = SignalAsset::Create("shot1");
    std::shared_ptr<SignalAsset> s2 = SignalAsset::Create("shot2");
    std::shared_ptr<SignalAsset> pause = SignalAsset::Create("pause");
    std::shared_ptr<SignalAsset> stop = SignalAsset::Create("stop");
    CutsceneLog* log = nullptr;
    PlayableDirector* director = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        GameObject* root = CreateObject("cutscene");
        log = root->AddComponent<CutsceneLog>();
        auto* receiver = root->AddComponent<SignalReceiver>();
        receiver->AddReaction(s1).AddBinding(log, "shot1");
        receiver->AddReaction(s2).AddBinding(log, "shot2");
        receiver->AddReaction(pause).AddBinding(log, "pauseTimeline");
        receiver->AddReaction(stop).AddBinding(log, "stopAll");
        GameObject* holder = CreateObject("director");
        // Deactivated before the component is added, so play on awake cannot start playback while
        // the asset and bindings are still being set.
        holder->SetActive(false);
        director = holder->AddComponent<PlayableDirector>();
        director->SetPlayableAsset(timeline);
        // Binding the signal track to root is what leads its signals to the receiver there, as the
        // director sits on another object.
        director->SetGenericBinding(signals, root);
        // Done last because the log component is created before the director exists.
        log->director = director;
    }
};

TEST_F(DirectorTest, SignalsCallTheirMethodsWhenPlaybackPassesThem) {
    signals->CreateSignal(0.0, s1);
    signals->CreateSignal(0.1, s2);
    // Shares its time with the marker above. Markers at one time fire in the order they were
    // created, hence shot2 before shot1 in frame 5.
    signals->CreateSignal(0.1, s1);
    signals->CreateSignal(0.5, s2);
    director->gameObject()->SetActive(true);  // play on awake
    EXPECT_EQ(director->state(), PlayState::Playing);
    Step(5);  // frames 1-5: 0.02 ... 0.1
    EXPECT_EQ(log->calls, (std::vector<std::string>{"shot1@1", "shot2@5", "shot1@5"}));
    EXPECT_NEAR(director->time(), 0.1, 1e-9);
    // Runs well past the last marker. That marker fires in frame 25 (0.5 / 0.02), and the time
    // then stays at 0.5.
    RunFor(1.0);
    EXPECT_EQ(log->calls.size(), 4u);
    EXPECT_EQ(log->calls.back(), "shot2@25");
    EXPECT_EQ(director->state(), PlayState::Playing) << "Hold keeps playing at the end";
    EXPECT_NEAR(director->time(), 0.5, 1e-9);
}

TEST_F(DirectorTest, PauseFromASignalHoldsUntilPlayedAgain) {
    signals->CreateSignal(0.2, pause);
    signals->CreateSignal(0.4, s1);
    int pausedEvents = 0;
    director->paused += [&](PlayableDirector*) { ++pausedEvents; };
    director->gameObject()->SetActive(true);
    Step(20);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_NEAR(director->time(), 0.2, 1e-9);
    EXPECT_EQ(pausedEvents, 1);
    // Play continues from the held time and does not rewind: ten more frames go from 0.2 to 0.4,
    // so shot1 lands in frame 30. The pause marker at 0.2 does not fire a second time.
    director->Play();  // the boss scene has ended
    Step(10);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"pause@10", "shot1@30"}));
}

TEST_F(DirectorTest, AReactionThatStopsTheDirectorEndsTheStep) {
    signals->CreateSignal(0.04, stop);
    // Due in the same frame as the stop marker but created after it, so it must be dropped once
    // the stop reaction has run.
    signals->CreateSignal(0.04, s1);
    int stoppedEvents = 0;
    director->stopped += [&](PlayableDirector*) { ++stoppedEvents; };
    director->gameObject()->SetActive(true);
    Step(5);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"stop@2"}));
    EXPECT_EQ(stoppedEvents, 1);
    EXPECT_FALSE(director->isActive());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

struct WrapCase {
    DirectorWrapMode mode;
    std::vector<std::string> calls;
    bool playingAfter;
};

class WrapTest : public DirectorTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, EndOfTheTimeline) {
    // The last argument keeps the marker from firing again in the Loop case, although the time
    // passes 0.0 again.
    signals->CreateSignal(0.0, s1, false, true);  // once per play
    // As the last marker it also sets where the timeline ends. Looping passes it in frames 5 and
    // 10 of the 12, which gives the two shot2 entries.
    signals->CreateSignal(0.1, s2);
    director->SetExtrapolationMode(GetParam().mode);
    director->gameObject()->SetActive(true);
    Step(12);  // 0.24 s over a 0.1 s timeline
    EXPECT_EQ(log->calls, GetParam().calls);
    EXPECT_EQ(director->state() == PlayState::Playing, GetParam().playingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WrapTest,
    ::testing::Values(WrapCase{DirectorWrapMode::Hold, {"shot1@1", "shot2@5"}, true},
                      WrapCase{DirectorWrapMode::None, {"shot1@1", "shot2@5"}, false},
                      WrapCase{DirectorWrapMode::Loop, {"shot1@1", "shot2@5", "shot2@10"}, true}),
    [](const ::testing::TestParamInfo<WrapCase>& info) {
        // The result becomes part of the test name, so it must be unique and alphanumeric. None
        // leaves the switch and uses the final return, which gives every path a value.
        switch (info.param.mode) {
        case DirectorWrapMode::Hold: return "Hold";
        case DirectorWrapMode::Loop: return "Loop";
        case DirectorWrapMode::None: break;
        }
        return "None";
    });

TEST_F(DirectorTest, StopRewindsAndPlayStartsAgain) {
    signals->CreateSignal(0.0, s1);
    // Has to come before the activation, which would otherwise start playback by itself.
    director->SetPlayOnAwake(false);
    director->gameObject()->SetActive(true);
    EXPECT_FALSE(director->isActive());
    director->Play();
    Step(3);
    director->Stop();
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // The time is back at 0.0, so the marker there fires again in the next frame, giving "shot1@4"
    // after the three frames of the first run.
    director->Play();
    Step(1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"shot1@1", "shot1@4"}));
    director->gameObject()->SetActive(false);
    EXPECT_FALSE(director->isActive()) << "disabling stops it";
}

TEST_F(DirectorTest, RetroactiveMarkersFireWhenPlaybackStartsPastThem) {
    // The third argument makes a marker retroactive. Playback starts at 0.2, past both markers at
    // 0.1: this one fires in the first frame and the next one is skipped. The marker at 0.3 is 0.1
    // s ahead, so it fires in frame 5.
    signals->CreateSignal(0.1, s1, true);
    signals->CreateSignal(0.1, s2, false);
    signals->CreateSignal(0.3, s2);
    director->SetInitialTime(0.2);
    director->gameObject()->SetActive(true);
    Step(5);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"shot1@1", "shot2@5"}));
}

TEST_F(DirectorTest, GameTimeFreezesAtTimeScaleZeroAndUnscaledDoesNot) {
    director->gameObject()->SetActive(true);
    signals->CreateSignal(1.0, s1);
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // Five unscaled frames add 5 * 0.02 = 0.1 even though the time scale is still zero.
    director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    Step(5);
    EXPECT_NEAR(director->time(), 0.1, 1e-9);
    director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    Step(5);
    EXPECT_NEAR(director->time(), 0.1, 1e-9);
    // In manual mode frames no longer advance the director, so this call alone takes it from 0.1
    // to 1.0, where the marker fires.
    director->Tick(0.9);
    EXPECT_EQ(log->calls.size(), 1u);
}

struct PostCase {
    PostPlaybackState state;
    bool activeBefore;
    bool activeAfterStop;
};

class ActivationTest : public DirectorTest, public ::testing::WithParamInterface<PostCase> {};

TEST_P(ActivationTest, ObjectIsActiveInsideItsClipsAndLeftAsTheTrackSaysAtStop) {
    const PostCase c = GetParam();
    ActivationTrack* track = timeline->CreateActivationTrack("Boss");
    // Start and duration, so the clip covers 0.1 to 0.2.
    track->CreateClip(0.1, 0.1);
    track->postPlaybackState = c.state;
    GameObject* boss = CreateObject("boss");
    // The state before playback is what Revert has to bring back at the stop.
    boss->SetActive(c.activeBefore);
    director->SetGenericBinding(track, boss);
    // Keeps the director playing at the end, so the inactive state seen at 0.2 comes from the clip
    // ending and not from a stop.
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->gameObject()->SetActive(true);
    // No frame has run yet, so activating the director must already evaluate the track; this holds
    // even where the object was active before.
    EXPECT_FALSE(boss->activeSelf()) << "outside its clip at the start";
    Step(5);  // 0.1: the clip begins
    EXPECT_TRUE(boss->activeSelf());
    Step(5);  // 0.2: it ends
    EXPECT_FALSE(boss->activeSelf());
    director->Stop();
    EXPECT_EQ(boss->activeSelf(), c.activeAfterStop);
}

// Revert appears with both starting states, so a fixed result could not pass. LeaveAsIs starts
// active but ends inactive, because the object keeps what the track last set.
INSTANTIATE_TEST_SUITE_P(States, ActivationTest,
                         ::testing::Values(PostCase{PostPlaybackState::Active, false, true},
                                           PostCase{PostPlaybackState::Inactive, true, false},
                                           PostCase{PostPlaybackState::Revert, true, true},
                                           PostCase{PostPlaybackState::Revert, false, false},
                                           PostCase{PostPlaybackState::LeaveAsIs, true, false}));

TEST_F(DirectorTest, CopiesKeepTheirBindingsInsideTheCopiedTree) {
    GameObject* root = CreateObject("rig");
    // The actor is a child of the object being copied, so the copy's binding must point to the
    // copied child and not to this one.
    GameObject* actor = CreateObject("actor", root);
    auto* d = root->AddComponent<PlayableDirector>();
    d->SetPlayOnAwake(false);
    ActivationTrack* track = timeline->CreateActivationTrack("Actor");
    track->CreateClip(0.0, 1.0);
    d->SetPlayableAsset(timeline);
    d->SetGenericBinding(track, actor);
    GameObject* copy = Instantiate(root);
    auto* cd = copy->GetComponent<PlayableDirector>();
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_NE(cd, nullptr);
    // The lookup uses the original track as its key, which works because the copy shares the
    // timeline asset while its bound object is its own.
    EXPECT_EQ(cd->GetGenericBinding(track), copy->transform()->GetChild(0)->gameObject());
    EXPECT_FALSE(cd->isActive());
    EXPECT_EQ(cd->playableAsset(), timeline);
}

TEST_F(DirectorTest, ReceiverOnAnInactiveObjectIgnoresSignalsAndBadTimesAreRefused) {
    signals->CreateSignal(0.0, s1);
    log->gameObject()->SetActive(false);
    director->gameObject()->SetActive(true);
    Step(3);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_THROW(signals->CreateSignal(-1.0, s1), Error);
    // NaN compares false with everything, so a plain "less than zero" test would let it through;
    // the refusal has to cover it separately.
    EXPECT_THROW(timeline->CreateActivationTrack("x")->CreateClip(std::nan(""), 1.0), Error);
}

}  // namespace
