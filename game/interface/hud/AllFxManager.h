#pragma once
// The scene's effect player: the combat mark and the hit effect of a hit the hero lands.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {
class AllFxManager : public Engine::Behaviour {
    ENGINE_COMPONENT(AllFxManager)
public:
    // Pooled templates of the combat-hit marker and of the hit effect; either may be missing.
    Engine::Ref<Engine::GameObject> CombatHitPrefab;
    Engine::Ref<Engine::GameObject> HitEffectPrefab;
    // The HUD line of the property-damage penalty (at the HUD's right anchor); may be missing.
    Engine::Ref<Engine::UI::Text> PropDamageText;
    // Seconds the penalty line stays up.
    float PropDamageShowTime = 1.5f;
    // The HUD lines of a cash and of an ammunition gain (at the HUD's top target); either may be missing.
    Engine::Ref<Engine::UI::Text> CashNumberText;
    Engine::Ref<Engine::UI::Text> AmmoNumberText;
    // Seconds a gain stays up.
    float NumberShowTime = 1.0f;

    // The registered manager, else one found in the scene; null when none.
    static AllFxManager* Instance();

    // Shows the combat-hit marker.
    void playDNG_CombatHit(const Engine::Vector3& position);
    // Plays the pooled hit effect there.
    void playP_hitEffect(const Engine::Vector3& position);
    // Shows "Damage Property Penalty -" with a random 50 to 90 in steps of 10; the money is not touched.
    void playPropDamage(const Engine::Vector3& position);
    // Show "+" and the number on the cash or ammunition line for NumberShowTime; the position is not used.
    void playDN_cash(const Engine::Vector3& position, int number);
    void playDN_ammo(const Engine::Vector3& position, int number);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine HidePropDamage(int shown);
    void ShowNumber(Engine::UI::Text* text, int number, int& shown);
    Engine::Routine HideNumber(Engine::Ref<Engine::UI::Text> text, int* shown, int at);
    int propDamageShown_ = 0;  // counts the lines shown, so that only the last one's timer hides the text
    int cashShown_ = 0;
    int ammoShown_ = 0;
};

}  // namespace Game::UI
