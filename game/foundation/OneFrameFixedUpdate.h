#pragma once
// Counts the calls made within one rendered frame (physics steps of a frame, for instance).
#include "engine/core/Time.h"

namespace Game::GlobalComponent {

class OneFrameFixedUpdate {
public:
    // Whether this call falls in the same rendered frame as the previous one (a new frame restarts the count).
    bool IsSameFrame() {
        int frame = Engine::Time::frameCount();
        if (frame != _prevFrame) {
            _fixedCounts = 1;
            _prevFrame = frame;
            return false;
        }
        return true;
    }
    // The same, counting: after n calls within one frame FixedCounts is n.
    bool IsSameFrameCountFrame() {
        bool same = IsSameFrame();
        if (same) ++_fixedCounts;
        return same;
    }
    int FixedCounts() const { return _fixedCounts; }

private:
    int _prevFrame = 0;
    int _fixedCounts = 1;
};

}  // namespace Game::GlobalComponent
