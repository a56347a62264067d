#pragma once
// The HUD's power buttons: the four super powers and the thrown axe. A press spends one of the power's stored
// charges and presses its named virtual button for 0.5 s, so the power's component reacts as to a touch; an
// empty power shows its badge, and a press then offers a rewarded video that refills it to 2. Every accepted
// press locks the buttons for 2.5 s of game time. The charges live only in the preference store.
//
// It also switches the fire buttons when the weapon slot changes (the weapon controller calls shootingState).
#include "game/camera/ThirdPersonCameraMode.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/ButtonHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Character::CharacterController {

// The interface of one power button.
class ButtonPowerup {
public:
    Engine::Ref<Engine::UI::Button> PowerUpB;
    // The badge that marks an empty power.
    Engine::Ref<Engine::Transform> Ads;
    // The charges left.
    Engine::Ref<Engine::UI::Text> Count;
    std::string ButtonString;
};

class SP_RewardCnt : public Engine::Behaviour {
    ENGINE_COMPONENT(SP_RewardCnt)
public:
    static constexpr int PowerCount = 5;
    static constexpr int AxeIndex = 4;
    static constexpr int GrantedCharges = 2;
    static constexpr float PressSeconds = 0.5f;
    static constexpr float LockSeconds = 2.5f;
    // The preference key of each power's charges: super powers 1 to 4, then the axe.
    static constexpr std::array<std::string_view, PowerCount> ChargeKeys = {"P_SuperP_1", "P_SuperP_2", "P_SuperP_3",
                                                                            "P_SuperP_4", "AxePowers"};
    // 1 once the first charges have been granted.
    static constexpr std::string_view FirstTimeKey = "P_SuperP_FirstTime";

    // The virtual button pressed for each power, indexed as ChargeKeys.
    std::vector<std::string> ButtonString;
    std::vector<ButtonPowerup> PowerUps;
    // The pusher on this object; taken when enabled.
    Engine::Ref<Engine::ButtonHandler> ButtonCall;
    // The panel that offers a video for an empty power.
    Engine::Ref<Engine::UI::Image> rewardMsg;
    // The power selected last: the one a refill writes and presses.
    int powerSelectState = 0;
    // Presses are accepted.
    bool InputFlag = true;
    Engine::Ref<Engine::GameObject> m_shootButton;
    Engine::Ref<Engine::GameObject> m_shoot_punch;
    Engine::Ref<Engine::GameObject> m_axeThrowButton;
    Engine::Ref<Engine::Transform> ThirdPersonCamera;
    Engine::Ref<Game::Character::Modes::ThirdPersonCameraMode> camoffset;
    Engine::Ref<Engine::GameObject> AxeActivateButton;
    Engine::Ref<Engine::GameObject> AxeThrowButton;
    Engine::Ref<Engine::GameObject> powerUpsButtonsGroup;

    // The last enabled (or created) instance; null when there is none.
    static SP_RewardCnt* Instance();

    // The click of power button `state` (0 to 4): spends a charge and presses the power, or offers a video.
    void ShowRewardedAd(int state);
    // The offer's buttons.
    void WatchVideoButton();
    void HideMsgPanelButton();
    // The video's completion: refills the selected power and fires it once.
    void OnRewardedAdDone();
    // Switches the axe on or off.
    void AxeActivatorButton();
    // Debug button: 20 axe charges.
    void cheatAxeFunc();
    // true: the shoot and punch buttons, not the axe-throw button; false: the reverse.
    void shootingState(bool val);

    static void DeclareMessages(Engine::MessageTable& m);
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Arms the hero's axe thrower if it is there.
    static void ArmAxe();
    ButtonPowerup* Entry(int index);
    void ShowBadge(int index, bool shown);
    void ShowCount(int index, int charges);
    void SetCameraOffset(const Engine::Vector3& offset);
    // Closes the buttons for LockSeconds, then puts the camera offset back.
    void Lock();
    Engine::Routine ReleaseAfterLock();
    // Holds the virtual button of power `index` for PressSeconds.
    Engine::Routine Press(int index);
    Engine::Routine Reward();

    int pressNumber_ = 0;
};

}  // namespace Game::Character::CharacterController
