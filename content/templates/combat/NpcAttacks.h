#pragma once
// The attacks of the graph NPCs: the punch, kick and heavy swing data assets (their clips play in the attack
// slot of the NPC fighter animator), the wave and survival growth modifiers they carry, and a brawler template
// that fights with them.
#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Content::Combat {

class NpcAttacks {
public:
    // Data assets.
    static constexpr const char* kPunch = "Attack_Punch";
    static constexpr const char* kKick = "Attack_Kick";
    static constexpr const char* kHeavySwing = "Attack_HeavySwing";
    static constexpr const char* kWaveModifier = "AttackModifier_Wave";
    static constexpr const char* kSurvivalModifier = "AttackModifier_Survival";

    // Clips, and the animator that plays them: locomotion plus an attack state over the clip slot below,
    // entered on the trigger "Attack" and left at the end of a cycle once "Attacking" is off.
    static constexpr const char* kPunchClip = "Animation/Combat/Punch";
    static constexpr const char* kKickClip = "Animation/Combat/Kick";
    static constexpr const char* kHeavySwingClip = "Animation/Combat/HeavySwing";
    static constexpr const char* kFighterController = "Animation/NpcFighter";
    static constexpr const char* kAttackSlot = "AttackSlot";

    // A gang member on the fighter animator with the three attacks, a hit entity and the NPC entity.
    static constexpr const char* kBrawlerTemplate = "Npc_Brawler";

    static void Register();
    // Loaded once.
    static std::shared_ptr<Engine::AnimatorController> FighterController();
};

}  // namespace Content::Combat
