#pragma once
// The first-play tutorial as its enemies see it.

namespace Game::Missions {

class Interface_NpcCallB_Tutorial {
public:
    virtual ~Interface_NpcCallB_Tutorial() = default;
    // One tutorial enemy is gone.
    virtual void NPCDeadCall() = 0;
};

}  // namespace Game::Missions
