#pragma once
// The scene's shared yes/no offer dialog: a message with an optional header and a yes and a no button bound to
// the caller's actions. It pauses the game while shown unless the game was paused already, and holds offers
// back while CanShow is false (the hero's death sequence). While the hero is dead the buttons show the
// watch-an-ad and lose-money images.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game::UI {

class UniversalYesNoPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(UniversalYesNoPanel)
public:
    using Action = std::function<void()>;

    // Whether yes/no dialogs may open; the hero's death sequence shuts them while it runs.
    static inline bool CanShow = true;

    // The registered dialog; null when none.
    static UniversalYesNoPanel* Instance();

    Engine::Ref<Engine::RectTransform> Content;
    Engine::Ref<Engine::RectTransform> HeaderContent;
    Engine::Ref<Engine::UI::Text> HeaderText;
    Engine::Ref<Engine::UI::Text> MessageText;
    Engine::Ref<Engine::UI::Button> YesButton;
    Engine::Ref<Engine::UI::Button> NoButton;
    std::shared_ptr<Engine::Sprite> yesSprite;
    std::shared_ptr<Engine::Sprite> noSprite;
    std::shared_ptr<Engine::Sprite> ShowAdsSprite;
    std::shared_ptr<Engine::Sprite> LoseMoneySprite;
    // The insufficient-cash notice, shown on request.
    Engine::Ref<Engine::GameObject> iSuffCashError;
    Action currentYesAction;
    Action currentNoAction;
    // This dialog paused the game and must resume it.
    bool timeWasFrozen = false;

    // Fills the dialog and shows it now, or once CanShow is true again; a later offer replaces the texts and
    // actions of one still waiting.
    void DisplayOffer(const std::optional<std::string>& header, const std::string& message, Action onYesAction,
                      Action onNoAction, bool disableYesButton = false, bool inSuffCashE = false);
    void DisplayOffer(const std::string& message, Action onYesAction);
    // Runs the yes action and hides the offer; without one the click does nothing.
    void YesClick();
    // Runs the no action and hides the offer.
    void NoClick();
    void HidePanel();
    void Show();
    bool IsShown() const;
    bool ShowPending() const { return static_cast<bool>(delayedShowCoroutine); }

    void Awake() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("YesClick", &UniversalYesNoPanel::YesClick);
        m.Add("NoClick", &UniversalYesNoPanel::NoClick);
    }

private:
    Engine::Routine ShowWhenAllowed();
    void ChooseButtonImages();

    Engine::RoutineHandle delayedShowCoroutine;
    // Counts offers, so a click hides only the offer it answered.
    unsigned offer_ = 0;
};

}  // namespace Game::UI
