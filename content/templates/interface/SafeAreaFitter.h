#pragma once
// Keeps its rect on the screen's safe area (inside notches and rounded corners): anchors follow
// Screen::safeArea as a share of the screen, offsets stay zero. Checked every frame; changes only when the
// screen or its safe area changed.
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace Content {

class SafeAreaFitter : public Engine::Behaviour {
    ENGINE_COMPONENT(SafeAreaFitter)
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    // Fits now (also done every frame).
    void Fit();

private:
    Engine::Rect applied_{};
    int width_ = 0, height_ = 0;
};

}  // namespace Content
