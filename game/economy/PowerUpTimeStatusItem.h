#pragma once
// One running power-up on the HUD: its icon, a countdown text and a bar that fills as the last unit runs out.
// The shown time runs smoothly between the power-up's 3-second steps and snaps back when they drift apart.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Items {

class GameItemPowerUp;

class PowerUpTimeStatusItem : public Engine::Behaviour {
    ENGINE_COMPONENT(PowerUpTimeStatusItem)
public:
    static constexpr float MaxTimeDiff = 4.0f;
    static constexpr float DescriptionShowedTime = 3.0f;

    Engine::Ref<GameItemPowerUp> CurrentPowerUp;
    Engine::Ref<Engine::UI::Image> ShowedImage;
    Engine::Ref<Engine::UI::Image> Filler;
    Engine::Ref<Engine::UI::Text> TimerText;
    bool ShowDescriptionOnClick = false;
    Engine::Ref<Engine::RectTransform> myRectTransform;
    float remainingTime = 0.0f;
    int lastRemMin = 0;
    int lastRemSec = 0;

    void Init(GameItemPowerUp* displayedPowerUp);
    // The click handler: the power-up's description with its time left, in the HUD's popup.
    void ShowDescription();
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Update() override;
};

}  // namespace Game::Items
