#pragma once
// The privacy notice of the menu: the first menu visit after the first-run benchmark shows a link to the privacy
// page and a confirm button, with the music muted and the back key off until the player confirms. The confirmation
// is kept in the profile ("PPConfirmed").
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

#include <memory>
#include <string>

namespace Game::Ads {

class PrivacyViewController : public Engine::Behaviour {
    ENGINE_COMPONENT(PrivacyViewController)
public:
    static constexpr const char* ConfirmedKey = "PPConfirmed";
    static constexpr const char* PerformanceDetectedKey = "PerformanceDetected";

    std::string m_Link;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    std::shared_ptr<Engine::AudioClip> m_AcceptSound;
    // At a keyboard, the control Return presses while the notice is up; the one focused before comes back after.
    Engine::Ref<Engine::UI::Selectable> m_KeyFocus;

    void ShowPanel(bool show);
    void OpenLink();
    void Confirm();
    void MuteMusic();
    void UnmuteMusic();
    Engine::Routine BehaviorOnAccept();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> focusBefore_;
};

}  // namespace Game::Ads
