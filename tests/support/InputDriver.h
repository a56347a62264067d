#pragma once
// Pointer gestures for tests, through the input module's injection (the same path as window events): a
// finger going down, moving and lifting, one frame per step. Header only: a test binary that uses it links
// the input module (every game test does, through the engine).
#include "engine/core/PlayerLoop.h"
#include "engine/input/InputSimulation.h"
#include "engine/math/Vector2.h"

namespace Engine::Testing {

class InputDriver {
public:
    explicit InputDriver(double frame = 0.02) : frame_(frame) {}

    void Step(int frames = 1) const {
        for (int i = 0; i < frames; ++i) PlayerLoop::Frame(frame_);
    }
    // Down and up at one point (two frames).
    void Tap(const Vector2& at, int contact = 1) const {
        InputSimulation::TouchDown(contact, at);
        Step();
        InputSimulation::TouchUp(contact);
        Step();
    }
    // Down for `frames` frames, then up.
    void Hold(const Vector2& at, int frames, int contact = 1) const {
        InputSimulation::TouchDown(contact, at);
        Step(frames);
        InputSimulation::TouchUp(contact);
        Step();
    }
    // Down at from, `steps` even moves to to (one frame each), up.
    void Drag(const Vector2& from, const Vector2& to, int steps = 5, int contact = 1) const {
        InputSimulation::TouchDown(contact, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            InputSimulation::TouchMove(contact, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        InputSimulation::TouchUp(contact);
        Step();
    }
    // A key held for `frames` frames.
    void PressKey(KeyCode key, int frames = 1) const {
        InputSimulation::PressKey(key);
        Step(frames);
        InputSimulation::ReleaseKey(key);
        Step();
    }

private:
    double frame_;
};

}  // namespace Engine::Testing
