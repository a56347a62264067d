/*
 * Resets the runtime around each test and drives it frame by frame on a manual clock. Step, RunFor
 * and SecondsUntil all go through Frame, so BeforeFrame runs ahead of every frame they make. The
 * hook lists are shared by the whole process and stay filled from one test to the next.
 */
#include "tests/support/TestWorld.h"

#include "engine/math/Random.h"
#include "engine/prefs/PreferenceStore.h"

#include <cmath>

namespace Engine::Testing {
namespace {

// A function-local static is built on first use, so a hook can be added even during static
// initialization of another source file.
std::vector<std::function<void()>>& SetUpHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
std::vector<std::function<void()>>& TearDownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void TestHooks::AddSetUp(std::function<void()> hook) { SetUpHooks().push_back(std::move(hook)); }
void TestHooks::AddTearDown(std::function<void()> hook) { TearDownHooks().push_back(std::move(hook)); }

LogCapture::LogCapture() {
    // The callback holds this, so the destructor has to unsubscribe. Text and level are pushed
    // together because Count pairs them by index.
    subscription_ = Log::Subscribe([this](const LogLine& line) {
        lines_.emplace_back(line.text);
        levels_.push_back(line.level);
    });
}

LogCapture::~LogCapture() { Log::Unsubscribe(subscription_); }

int LogCapture::Count(std::string_view text, LogLevel atLeast) const {
    int n = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (levels_[i] >= atLeast && lines_[i].find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::Clear() {
    lines_.clear();
    levels_.clear();
}

void TestWorld::SetUp() {
    Log::SetEnabled(true);
    clock_ = std::make_shared<ManualClock>();
    Time::SetClock(clock_);
    Runtime::Reset();
    Time::SetFixedDeltaTime(static_cast<float>(kStep));
    Random::InitState(kSeed);
    Prefs::UseInMemory();
    if (!resourceDir_.empty()) Resources::SetDirectory(resourceDir_);
    // Hooks come last, so they find the clock, seed and preferences already in place.
    for (auto& hook : SetUpHooks()) hook();
}

void TestWorld::TearDown() {
    // Hooks run while the test's objects and clock are still there.
    for (auto& hook : TearDownHooks()) hook();
    Runtime::Reset();
    Time::SetClock(nullptr);
    Log::SetEnabled(true);
}

void TestWorld::Step(int n) {
    for (int i = 0; i < n; ++i) Frame(kStep);
}

void TestWorld::Frame(double dt) {
    BeforeFrame();
    PlayerLoop::Frame(dt);
}

void TestWorld::RunFor(double seconds, double dt) {
    // Rounds to the nearest frame: 0.05 s at 0.02 s gives 2.5, so 3 frames run.
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) Frame(dt);
}

double TestWorld::SecondsUntil(const std::function<bool()>& done, double limit) {
    const double start = Time::timeAsDouble();
    while (Time::timeAsDouble() - start < limit) {
        // Steps before asking, so a condition that already holds still costs one step, and a limit
        // of 0 returns -1 without calling done.
        Step();
        if (done()) return Time::timeAsDouble() - start;
    }
    return -1.0;
}

GameObject* TestWorld::CreateObject(std::string name, GameObject* parent) {
    return parent ? GameObject::Create(std::move(name), parent->transform()) : GameObject::Create(std::move(name));
}

Scene TestWorld::LoadScene(const std::string& name, std::function<void()> builder, LoadSceneMode mode) {
    SceneManager::RegisterScene(name, std::move(builder));
    return SceneManager::LoadSceneImmediate(name, mode);
}

}  // namespace Engine::Testing
