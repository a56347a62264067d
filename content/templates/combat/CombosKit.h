#pragma once
// The kill combos of "GamePlay":
// - the template "CombosPlaceholder": gathered under the combo manager when it starts, it holds the overall
//   combo controller (a defence burst from X2, health from X3, experience from X5 and an 8 s enrage finisher
//   at X10) and the pistol's (a speed burst from X2, fall immunity from X4);
// - the state behaviour "AnimComboExitBehaviour" that the hero's power-up combo layer names;
// - ArmFists: the fists' own controller on the hero's fists, with a damage burst from X2 whose flames burn on
//   both hands while it runs.
#include <string_view>

namespace Engine {
class GameObject;
}
namespace Game::Weapons {
class SpecialWeaponComboController;
}

namespace Content::Combat {

class CombosKit {
public:
    static constexpr std::string_view kPlaceholder = "CombosPlaceholder";
    static constexpr float FinisherSeconds = 8.0f;

    static void RegisterTemplates();
    // The fists' combo controller and its effects on the hero's fists (a MeleeWeapon "Fists" of WeaponKit).
    static Game::Weapons::SpecialWeaponComboController* ArmFists(Engine::GameObject& fists);
};

}  // namespace Content::Combat
