#pragma once
// The HUD's floating numbers: the six templates of the effect manager (penalty, combat hit, cash, ammunition,
// experience, flight checkpoint), the hit-particle groups, and the wiring of a manager to the HUD's anchors.
namespace Engine {
class GameObject;
}

namespace Game::UI {
class AllFxManager;
}

namespace Content {

class HudCanvas;

class FloatingNumbers {
public:
    static constexpr const char* PropertyDamage = "DN_PropertyDamage";
    static constexpr const char* CombatHit = "DN_CombatHit";
    static constexpr const char* Cash = "DN_Cash";
    static constexpr const char* Ammo = "DN_Ammo";
    static constexpr const char* Xp = "DN_Xp";
    static constexpr const char* FlyCheckpoint = "DN_FlyCP";
    static constexpr int ParticleGroups = 2;
    static constexpr int ParticlesPerGroup = 4;

    // The templates (registered on first use).
    static void RegisterTemplates();
    // Gives fx its templates, the HUD's anchors and its effects parent, and builds the hit-particle groups
    // under fx's object.
    static void Wire(Game::UI::AllFxManager* fx, HudCanvas* hud);
};

}  // namespace Content
