#pragma once
// A map mark that counts the taps it gets.
#include "game/interface/hud/MarkForMiniMap.h"

namespace MapTesting {

class CountingMark : public Game::UI::MarkForMiniMap {
    ENGINE_COMPONENT(CountingMark)
public:
    int clicks = 0;
    void MarckOnClick() override { ++clicks; }
};

}  // namespace MapTesting
