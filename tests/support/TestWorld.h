#pragma once
// TestWorld: the GoogleTest fixture every engine and game test builds on.
//
// Each case starts from a freshly reset runtime: a manual clock, physics steps of exactly 0.02 s, seeded
// random numbers, an in-memory preference store, the log switched on, no renderer (a renderer is just a
// system nobody created), and one empty active scene. The runtime is reset again after the case.
#include "engine/core/Core.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

// Extension points for modules that need to prepare every test (the input module installs its virtual
// devices here and feeds injected input). Hooks run in registration order, after the reset in SetUp and
// before it in TearDown.
struct TestHooks {
    static void AddSetUp(std::function<void()> hook);
    static void AddTearDown(std::function<void()> hook);
};

// Captures log lines while alive (for tests that check what was logged).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Lines at this level or above that contain text.
    int Count(std::string_view text, LogLevel atLeast = LogLevel::Trace) const;
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Trace) const { return Count(text, atLeast) > 0; }
    void Clear();

private:
    std::size_t subscription_ = 0;
    std::vector<std::string> lines_;
    std::vector<LogLevel> levels_;
};

class TestWorld : public ::testing::Test {
public:
    static constexpr double kStep = 0.02;

    TestWorld() {
#ifdef SUPERHERO_RESOURCE_DIR
        resourceDir_ = SUPERHERO_RESOURCE_DIR;
#endif
    }
    static constexpr std::uint32_t kSeed = 12345;

protected:
    void SetUp() override;
    void TearDown() override;

    // n frames of exactly one physics step each (0.02 s).
    void Step(int n = 1);
    // One frame of dt seconds of real time.
    void Frame(double dt = kStep);
    // Frames of dt until `seconds` have passed (rounded to whole frames).
    void RunFor(double seconds, double dt = kStep);
    // Physics steps until `done` holds: the seconds that took, or -1 when it did not within `limit` seconds.
    double SecondsUntil(const std::function<bool()>& done, double limit);

    // A new active object (under parent when given) in the active scene.
    GameObject* CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
    template <typename T, typename... Args>
    T* CreateWith(std::string name, Args&&... args) {
        return CreateObject(std::move(name))->AddComponent<T>(std::forward<Args>(args)...);
    }
    // Registers a scene under name and loads it at once (Single by default).
    Scene LoadScene(const std::string& name, std::function<void()> builder, LoadSceneMode mode = LoadSceneMode::Single);

    ManualClock& clock() { return *clock_; }

    // Hook for fixtures derived from this one (e.g. to feed virtual input before each frame).
    virtual void BeforeFrame() {}

private:
    std::shared_ptr<ManualClock> clock_;
    std::string resourceDir_;  // the build's resource folder (set from the test target's definitions)
};

}  // namespace Engine::Testing
