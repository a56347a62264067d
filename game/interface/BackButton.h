#pragma once
// The device back key's buttons: the switch that panels use to turn them all off.

namespace Game::UI {

class BackButton {
public:
    // Back buttons answer the device's back key only while this is set.
    static inline bool BackButtonsActive = true;
};

}  // namespace Game::UI
