#pragma once
// Told when a cutscene it started has completed.

namespace Game::Missions {

class Interface_CallB_CS {
public:
    virtual ~Interface_CallB_CS() = default;
    virtual void CutsceneEndCall() = 0;
};

}  // namespace Game::Missions
