#pragma once
// The free money or gems buttons: interactable exactly while the help offers could show a video (never, through
// the static facade), and a press offers FreeGems or FreeMoney.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::GlobalComponent::HelpfulAds {

class FreeMoneyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(FreeMoneyManager)
public:
    bool ByGems = false;
    // The object holding the button (on it or among its children).
    Engine::Ref<Engine::GameObject> MoneyButton;

    virtual void ButtonClick();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void FixedUpdate() override;

protected:
    virtual void SlowUpdate();
    void Offer();
    SlowUpdateProc slowUpdate_;
};

// Keeps its button and turns it off after a press until the next readiness check.
class FreeMoneyManagerImproved : public FreeMoneyManager {
    ENGINE_COMPONENT(FreeMoneyManagerImproved)
public:
    // No further effect.
    bool HideOnDeactivate = false;
    Engine::Ref<Engine::UI::Button> button;

    void ButtonClick() override;
    void Awake() override;

protected:
    void SlowUpdate() override;
};

}  // namespace Game::GlobalComponent::HelpfulAds
