// Timed routines: every wait resumes in the frame it should under fixed 0.02 s frames.
#include "tests/support/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Records when a routine got past its wait. The initial -1 means not resumed yet, which is how the
// tests check that a wait has not ended too early. Resumed overwrites both values, so tests that
// compare several waits give each one its own Host.
class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
public:
    std::vector<std::string> log;
    int resumedFrame = -1;
    double resumedTime = -1.0;

    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
    void Resumed() {
        resumedFrame = Time::frameCount();
        resumedTime = Time::timeAsDouble();
    }

    Routine AfterSeconds(double s) {
        // Waits in game time, so the time scale stretches or freezes it; AfterRealSeconds below
        // ignores the scale.
        co_await WaitSeconds(s);
        Resumed();
    }
    Routine AfterRealSeconds(double s) {
        co_await WaitRealSeconds(s);
        Resumed();
    }
    Routine Frames(int n) {
        // With n = 0 the loop awaits nothing, and Resumed would run inside the StartRoutine call
        // itself.
        for (int i = 0; i < n; ++i) co_await NextFrame();
        Resumed();
    }
    Routine Forever() {
        // Has no end of its own and must be stopped from outside. The count goes up after the
        // wait, so starting adds nothing and ticks equals the number of frames in which the
        // routine was resumed.
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }
    int ticks = 0;
};

class RoutineTest : public TestWorld {
protected:
    Host* host = nullptr;
    void SetUp() override {
        // The base set-up comes first, so that the host is created in the world it prepares.
        TestWorld::SetUp();
        host = CreateWith<Host>("host");
    }
};

struct SecondsCase {
    double seconds;
    // The wait divided by 0.02 and rounded up, but at least 1: 0.03 s is not reached after one
    // frame and takes 2, and a wait of 0.0 still costs one frame.
    int frames;  // frames after the start frame
};

class WaitSecondsExact : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitSecondsExact, ResumesInTheFirstFrameAtOrPastTheTarget) {
    const SecondsCase c = GetParam();
    // Starting away from zero shows that the target counts from the moment of the start: for 1.0 s
    // it is 1.06, reached in frame 3 + 50 = 53.
    Step(3);  // start somewhere past zero: t = 0.06
    const int startFrame = Time::frameCount();
    host->StartRoutine(host->AfterSeconds(c.seconds));
    // Stops one frame short of the target, so the check below catches a wait that ends early and
    // the single Step after it one that ends late.
    Step(c.frames - 1);
    EXPECT_EQ(host->resumedFrame, -1) << "too early";
    Step();
    EXPECT_EQ(host->resumedFrame, startFrame + c.frames);
    // The small margin absorbs the rounding error of adding up many frame times.
    EXPECT_GE(host->resumedTime + 1e-9, 0.06 + c.seconds);
}

// Values such as 0.1 and 0.3 have no exact binary form, and neither has the 0.02 frame. Comparing
// such sums without a tolerance could resume these rows one frame late.
INSTANTIATE_TEST_SUITE_P(Table, WaitSecondsExact,
                         ::testing::Values(SecondsCase{1.0, 50}, SecondsCase{0.5, 25}, SecondsCase{0.1, 5},
                                           SecondsCase{0.3, 15}, SecondsCase{0.02, 1}, SecondsCase{0.03, 2},
                                           SecondsCase{0.0, 1}, SecondsCase{2.5, 125}));

TEST_F(RoutineTest, FloatSecondsAreExactToo) {
    // Widened to double this is about 1.5e-9 more than 0.1, while the clock stands at about 0.10
    // in frame 5. The wait has to tolerate that gap; a strict comparison would resume in frame 6.
    const float delay = 0.1f;  // 0.100000001...
    host->StartRoutine(host->AfterSeconds(delay));
    Step(4);
    EXPECT_EQ(host->resumedFrame, -1);
    Step();
    EXPECT_EQ(host->resumedFrame, 5);
}

TEST_F(RoutineTest, BodyRunsSynchronouslyToTheFirstAwait) {
    struct Local : Behaviour {
        ENGINE_COMPONENT(Local)
    public:
        int stage = 0;
        Routine Go() {
            stage = 1;
            co_await NextFrame();
            stage = 2;
        }
    };
    auto* l = CreateWith<Local>("l");
    l->StartRoutine(l->Go());
    // No frame has run yet, so stage 1 can come only from the StartRoutine call, which runs the
    // body up to its first co_await.
    EXPECT_EQ(l->stage, 1);
    Step();
    EXPECT_EQ(l->stage, 2);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeOnes) {
    Host* real = CreateWith<Host>("real");
    Host* frames = CreateWith<Host>("frames");
    host->StartRoutine(host->AfterSeconds(0.1));
    real->StartRoutine(real->AfterRealSeconds(0.1));
    frames->StartRoutine(frames->Frames(3));
    // Set after the three routines have started, so waits that are already pending must follow the
    // change as well.
    Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(host->resumedFrame, -1) << "game time stood still";
    // Real time still moves 0.02 s per frame, so 0.1 s is over in frame 5.
    EXPECT_EQ(real->resumedFrame, 5);
    EXPECT_EQ(frames->resumedFrame, 3) << "frames still pass";
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    Step(5);
    // The ten frozen frames added nothing to game time. The full 0.1 s passes in frames 11 to 15.
    EXPECT_EQ(host->resumedFrame, 15);
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheFrameCount) {
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->AfterSeconds(0.1));
    // At half scale each frame adds 0.01 s of game time, so nine frames reach 0.09 and the tenth
    // reaches 0.1.
    Step(9);
    EXPECT_EQ(host->resumedFrame, -1);
    Step();
    EXPECT_EQ(host->resumedFrame, 10);
}

TEST_F(RoutineTest, WaitOrderWithinAFrame) {
    struct Phases : Behaviour {
        ENGINE_COMPONENT(Phases)
    public:
        std::vector<std::string> seen;
        void FixedUpdate() override { seen.push_back("FixedUpdate"); }
        void Update() override { seen.push_back("Update"); }
        void LateUpdate() override { seen.push_back("LateUpdate"); }
        Routine Physics() {
            co_await NextPhysicsStep();
            seen.push_back("physics routine");
        }
        Routine Frame() {
            co_await NextFrame();
            seen.push_back("frame routine");
        }
        Routine End() {
            co_await EndOfFrame();
            seen.push_back("end of frame");
        }
    };
    auto* p = CreateWith<Phases>("p");
    // One frame goes by first and its entries are dropped, so the list below holds a single
    // ordinary frame.
    Step();
    p->seen.clear();
    // Started in the reverse of the expected order, so the result must come from the phases of the
    // frame and not from the order of the starts. A 0.02 s frame holds exactly one physics step,
    // hence one FixedUpdate.
    p->StartRoutine(p->End());
    p->StartRoutine(p->Frame());
    p->StartRoutine(p->Physics());
    Step();
    EXPECT_EQ(p->seen, (std::vector<std::string>{"FixedUpdate", "physics routine", "Update", "frame routine",
                                                 "LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, EndOfFrameAwaitedBeforeTheFrameEndResumesThatFrame) {
    struct E : Behaviour {
        ENGINE_COMPONENT(E)
    public:
        std::vector<int> frames;
        Routine Go() {
            co_await EndOfFrame();
            frames.push_back(Time::frameCount());
            // This await is made while the end of frame 2 is being handled, so it must carry over
            // to frame 3. Resuming it in the same pass would give {2, 2}.
            co_await EndOfFrame();
            frames.push_back(Time::frameCount());
        }
        void Update() override {
            // Starts the routine in the middle of frame 2, before that frame's end, so the first
            // await can still finish in frame 2. The frame number matches once, so there is one
            // routine.
            if (Time::frameCount() == 2) StartRoutine(Go());
        }
    };
    auto* e = CreateWith<E>("e");
    Step(4);
    EXPECT_EQ(e->frames, (std::vector<int>{2, 3}));
}

TEST_F(RoutineTest, NextPhysicsStepFollowsSteps) {
    struct P : Behaviour {
        ENGINE_COMPONENT(P)
    public:
        std::vector<std::int64_t> steps;
        Routine Go() {
            for (int i = 0; i < 3; ++i) {
                co_await NextPhysicsStep();
                steps.push_back(Time::fixedStepCount());
            }
        }
    };
    auto* p = CreateWith<P>("p");
    p->StartRoutine(p->Go());
    // The 0.01 s gathered so far is less than one 0.02 s step, so the routine stays waiting
    // although a frame has passed.
    Frame(0.01);  // no step this frame
    EXPECT_TRUE(p->steps.empty());
    // Both steps fall into one frame, and the routine resumes after each of them. Its second await
    // is therefore met by step 2 of the same frame, not by a later frame.
    Frame(0.03);  // steps 1 and 2 (0.04 accumulated)
    EXPECT_EQ(p->steps, (std::vector<std::int64_t>{1, 2}));
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_EQ(p->steps.size(), 2u) << "no physics steps at time scale 0";
    Time::SetTimeScale(1.0f);
    // The third await outlasted the five frozen frames and ends with the first step after them.
    Step();
    EXPECT_EQ(p->steps, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhile) {
    // The routines keep a pointer to this local, so they have to finish before the test returns;
    // both do in frame 4.
    bool flag = false;
    struct W : Behaviour {
        ENGINE_COMPONENT(W)
    public:
        int untilFrame = -1, whileFrame = -1;
        Routine Until(bool* f) {
            co_await WaitUntil([f] { return *f; });
            untilFrame = Time::frameCount();
        }
        Routine While(bool* f) {
            // The negated condition makes this the mirror image of Until: both waits must end in
            // the same frame for the same flag.
            co_await WaitWhile([f] { return !*f; });
            whileFrame = Time::frameCount();
        }
    };
    auto* w = CreateWith<W>("w");
    w->StartRoutine(w->Until(&flag));
    w->StartRoutine(w->While(&flag));
    Step(3);
    EXPECT_EQ(w->untilFrame, -1);
    // Changed between frames 3 and 4, so the conditions first see it in frame 4.
    flag = true;
    Step();
    EXPECT_EQ(w->untilFrame, 4);
    EXPECT_EQ(w->whileFrame, 4);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItAndWaitsForIt) {
    struct N : Behaviour {
        ENGINE_COMPONENT(N)
    public:
        std::vector<std::string> log;
        Routine Inner() {
            log.push_back("inner start");
            // Two frames of 0.02 s.
            co_await WaitSeconds(0.04);
            log.push_back("inner end " + std::to_string(Time::frameCount()));
        }
        Routine Outer() {
            log.push_back("outer start");
            co_await Inner();
            log.push_back("outer end " + std::to_string(Time::frameCount()));
        }
    };
    auto* n = CreateWith<N>("n");
    RoutineHandle h = n->StartRoutine(n->Outer());
    // Awaiting Inner runs it at once up to its own first wait, so both start lines are there
    // before any frame.
    EXPECT_EQ(n->log, (std::vector<std::string>{"outer start", "inner start"}));
    EXPECT_TRUE(h.isRunning());
    Step(2);
    // Outer continues in the same frame in which Inner ends; the nesting costs no extra frame.
    EXPECT_EQ(n->log, (std::vector<std::string>{"outer start", "inner start", "inner end 2", "outer end 2"}));
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(n->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesDisablingTheBehaviourDoesNot) {
    host->StartRoutine(host->Forever());
    Step(2);
    EXPECT_EQ(host->ticks, 2);
    host->SetEnabled(false);
    Step(2);
    // Two ticks before disabling and two while disabled make 4.
    EXPECT_EQ(host->ticks, 4) << "a disabled behaviour keeps its routines";
    host->SetEnabled(true);
    // Switched off and on again with no frame in between. The routine must stay stopped anyway, so
    // a check once per frame for inactive objects would not be enough.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(host->ticks, 4) << "deactivating the object stopped them";
    EXPECT_EQ(host->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, DeactivatingAParentStopsRoutinesBelow) {
    GameObject* parent = CreateObject("parent");
    auto* child = CreateObject("child", parent)->AddComponent<Host>();
    child->StartRoutine(child->Forever());
    Step();
    // The child's own active flag is not touched; it goes inactive through its parent, and that
    // must stop its routines too.
    parent->SetActive(false);
    parent->SetActive(true);
    Step(3);
    EXPECT_EQ(child->ticks, 1);
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    RoutineHandle a = host->StartRoutine(host->Forever());
    // Needs far more frames than the two this test runs, so it is still waiting when
    // StopAllRoutines is called.
    host->StartRoutine(host->Frames(100));
    EXPECT_EQ(host->runningRoutineCount(), 2);
    Step();
    host->StopRoutine(a);
    EXPECT_FALSE(a.isRunning());
    Step();
    // The one tick is from the Step before the stop; the Step after it adds none.
    EXPECT_EQ(host->ticks, 1);
    EXPECT_EQ(host->runningRoutineCount(), 1);
    host->StopAllRoutines();
    EXPECT_EQ(host->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    struct S : Behaviour {
        ENGINE_COMPONENT(S)
    public:
        RoutineHandle self;
        int after = 0;
        Routine Go() {
            co_await NextFrame();
            StopRoutine(self);
            ++after;  // runs: stopping takes effect at the next wait
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = CreateWith<S>("s");
    // The handle is stored after StartRoutine returns, when the body has already run to its first
    // wait. Go must therefore await once before it uses self, or it would read an empty handle.
    s->self = s->StartRoutine(s->Go());
    Step(3);
    EXPECT_EQ(s->after, 1);
    EXPECT_FALSE(s->self.isRunning());
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutines) {
    host->StartRoutine(host->Forever());
    Step();
    Destroy(host->gameObject());
    // A routine that outlived its host would go on counting in a destroyed object during these
    // frames.
    Step(3);
    EXPECT_EQ(Runtime::liveObjectCount(), 0);
}

TEST_F(RoutineTest, RoutineHostedOnAnotherComponentFollowsTheHost) {
    Host* owner = CreateWith<Host>("owner");
    Host* other = CreateWith<Host>("other");
    other->StartRoutine(owner->Forever());  // owner's body, other's life
    Step(2);
    EXPECT_EQ(owner->ticks, 2);
    owner->gameObject()->SetActive(false);
    Step(2);
    // Two ticks before and two after the owner went inactive. The count lives in the owner, whose
    // member function is the body, while other decides how long the routine runs.
    EXPECT_EQ(owner->ticks, 4) << "hosted elsewhere: the owner's deactivation does not stop it";
    other->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(owner->ticks, 4);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    struct T : Behaviour {
        ENGINE_COMPONENT(T)
    public:
        int after = 0;
        Routine Bad() {
            co_await NextFrame();
            throw Error("routine failed");
            co_return;
        }
        Routine Nested() {
            // Bad throws in frame 1, and the error comes out of this await into Nested, which does
            // not catch it, so the outer routine ends as well.
            co_await Bad();
            ++after;  // never: the error ends the whole routine
        }
    };
    auto* t = CreateWith<T>("t");
    t->StartRoutine(t->Nested());
    // Runs next to the failing routine to show that the frame loop goes on: three frames, three
    // ticks.
    host->StartRoutine(host->Forever());
    Step(3);
    EXPECT_EQ(t->after, 0);
    EXPECT_EQ(t->runningRoutineCount(), 0);
    EXPECT_EQ(host->ticks, 3);
    // Logged once for the whole chain, not once for each nested routine.
    EXPECT_EQ(log.Count("routine failed", LogLevel::Error), 1);
}

TEST_F(RoutineTest, NullReferenceThroughARefEndsTheRoutine) {
    LogCapture log;
    struct T : Behaviour {
        ENGINE_COMPONENT(T)
    public:
        Ref<Host> missing;
        bool reached = false;
        Routine Go() {
            co_await NextFrame();
            // The reference was not set, so going through it raises an error that ends the routine
            // and is logged, and the line after it is not reached.
            missing->Mark("x");
            reached = true;
        }
    };
    auto* t = CreateWith<T>("t");
    t->StartRoutine(t->Go());
    Step(2);
    EXPECT_FALSE(t->reached);
    EXPECT_TRUE(log.Contains("null", LogLevel::Error));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    RoutineHandle h = host->StartRoutine(host->Forever());
    // The refusal shows as an empty handle and a logged error; no exception reaches the caller.
    EXPECT_FALSE(h);
    EXPECT_EQ(host->ticks, 0);
    EXPECT_TRUE(log.Contains("not active", LogLevel::Error));
}

TEST_F(RoutineTest, RoutinesAreNotCopied) {
    host->StartRoutine(host->Forever());
    // Copied while the routine is waiting and before any frame, when the host's ticks are still 0.
    // Ticks on the copy could then come only from a routine of its own.
    Host* copy = Object::Instantiate(host);
    EXPECT_EQ(copy->runningRoutineCount(), 0);
    Step(2);
    EXPECT_EQ(copy->ticks, 0);
    EXPECT_EQ(host->ticks, 2);
}

}  // namespace
