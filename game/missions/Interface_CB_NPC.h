#pragma once
// A mission zone as its enemies and the hero's alive-check see it.

namespace Game::Missions {

class Interface_CB_NPC {
public:
    virtual ~Interface_CB_NPC() = default;
    // One enemy is gone.
    virtual void NPCDeadCall() = 0;
    // The hero died.
    virtual void PlayerDeadCallFail() = 0;
    // The hero left the fight.
    virtual void CallFail_abandon() = 0;
};

}  // namespace Game::Missions
