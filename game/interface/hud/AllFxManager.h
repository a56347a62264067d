#pragma once
// The scene's short feedback effects: floating numbers and texts rising from the HUD's anchors (cash and
// ammunition gained, a flight checkpoint, the property-damage penalty, a combat hit) and the random hit
// particle where the hero's blow lands.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Game::World {
class RandomizeSinglePooler;
}

namespace Game::UI {

class AllFxManager : public Engine::Behaviour {
    ENGINE_COMPONENT(AllFxManager)
public:
    using FloatingNumber = Engine::UI::FloatingNumber;

    // Number templates (interface kind).
    Engine::Ref<FloatingNumber> d_propertyDamage;
    Engine::Ref<FloatingNumber> d_hitPoints;
    Engine::Ref<FloatingNumber> d_cash;
    Engine::Ref<FloatingNumber> d_ammo;
    Engine::Ref<FloatingNumber> d_xp;
    Engine::Ref<FloatingNumber> d_flyCP;
    // The last number spawned.
    Engine::Ref<FloatingNumber> temp;
    // The anchors the numbers rise from (mid and bottom are not used).
    Engine::Ref<Engine::RectTransform> rectTargetRight;
    Engine::Ref<Engine::RectTransform> rectTargetLeft;
    Engine::Ref<Engine::RectTransform> rectTargetMid;
    Engine::Ref<Engine::RectTransform> rectTargetTop;
    Engine::Ref<Engine::RectTransform> rectTargetBottom;
    // Where each number sits inside its anchor.
    Engine::Vector2 anchoredPosition;
    std::vector<Engine::Color> clrArray;
    // Applied to every combat-hit number.
    Engine::UI::FloatingNumberSettings prefabSettings;
    // The groups of hit particle objects.
    Engine::Ref<Game::World::RandomizeSinglePooler> hitEffectsPooler;
    // The numbers live under it (an ancestor of the anchors).
    Engine::Ref<Engine::GameObject> effectsPar;

    // The registered manager, else one found in the scene; null when none.
    static AllFxManager* Instance();

    // A missing template raises Engine::NullReferenceError naming it.
    void playDNG_CombatHit(const Engine::Vector3& position);
    // A random hit particle at the position; nothing without a pooler.
    void playP_hitEffect(const Engine::Vector3& position);
    void playDN_cash(const Engine::Vector3& position, int number);
    void playDN_ammo(const Engine::Vector3& position, int number);
    void playDN_xp(const Engine::Vector3& position, int number);
    void playDN_flyCP(const Engine::Vector3& position);
    // "Damage Property Penalty -" and a random 50 to 90 in steps of 10; the money is not touched.
    void playPropDamage(const Engine::Vector3& position);
    void playDN(FloatingNumber* prefab, Engine::RectTransform* rectTarget, int number);
    void playDN(FloatingNumber* prefab, Engine::RectTransform* rectTarget);
    // Deactivates every interface number under effectsPar.
    void clearEffectsOnScreen();

    void Awake() override;
    void OnDestroy() override;

private:
    FloatingNumber* Required(const Engine::Ref<FloatingNumber>& prefab, const char* field) const;
    void Place(FloatingNumber* number, Engine::RectTransform* rectTarget);
    Engine::Transform* EffectsParent() const;
};

}  // namespace Game::UI
