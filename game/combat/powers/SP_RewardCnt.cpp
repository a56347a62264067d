/*
 * Sells the hero's powers for stored charges and refills them through rewarded ads. ShowRewardedAd
 * is the way in: with charges left it spends one and presses the power's virtual button, without
 * any it opens the offer and remembers the selected power. WatchVideoButton then shows the ad, and
 * Reward refills that remembered power and presses its button. Charges live in AppPreferences, so
 * the labels and badges are only a view of them and must be refreshed after each change. A short
 * lock keeps quick repeated taps from spending several charges.
 */
#include "game/combat/powers/SP_RewardCnt.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/STATICS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <string>

using Game::Ads::ADWRAPPER;

namespace Game::Character::CharacterController {

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::STATICS;

namespace {
Engine::Ref<SP_RewardCnt> g_instance;

const Engine::Vector3 kRestingOffset(0.5f, 2.0f, 0.0f);
// Against the resting offset this is 1 more in y and 4 less in z.
const Engine::Vector3 kPowerOffset(0.5f, 3.0f, -4.0f);

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// Neither of these two helpers checks the index, so callers must keep it from 0 to PowerCount - 1.
// A power with no stored value counts as having 0 charges.
int Charges(int index) { return AppPreferences::GetInt(SP_RewardCnt::ChargeKeys[static_cast<std::size_t>(index)], 0); }
void SetCharges(int index, int charges) {
    AppPreferences::SetInt(SP_RewardCnt::ChargeKeys[static_cast<std::size_t>(index)], charges);
}
}  // namespace

SP_RewardCnt* SP_RewardCnt::Instance() { return g_instance.Get(); }

void SP_RewardCnt::DeclareMessages(Engine::MessageTable& m) {
    m.Add("ShowRewardedAd", &SP_RewardCnt::ShowRewardedAd);
    m.Add("WatchVideoButton", &SP_RewardCnt::WatchVideoButton);
    m.Add("HideMsgPanelButton", &SP_RewardCnt::HideMsgPanelButton);
    m.Add("OnRewardedAdDone", &SP_RewardCnt::OnRewardedAdDone);
    m.Add("AxeActivatorButton", &SP_RewardCnt::AxeActivatorButton);
    m.Add("cheatAxeFunc", &SP_RewardCnt::cheatAxeFunc);
    m.Add("shootingState", &SP_RewardCnt::shootingState);
}

void SP_RewardCnt::Awake() {
    g_instance = this;
    if (AppPreferences::GetInt("AxePowers", 0) > 0) ArmAxe();
}

// Runs at each enabling, so the labels catch up with charges that changed while the panel was off.
// A power with 0 charges gets its badge and keeps its old label text; one with 3 loses the badge
// and shows 3.
void SP_RewardCnt::OnEnable() {
    g_instance = this;
    InputFlag = true;
    ButtonCall = GetComponent<Engine::ButtonHandler>();
    if (AppPreferences::GetInt(FirstTimeKey, 0) == 0) {
        AppPreferences::SetInt(FirstTimeKey, 1);
        for (int i = 0; i < PowerCount; ++i) SetCharges(i, GrantedCharges);
        // The first charges arm the axe as stored ones do when the panel wakes: else a fresh install spends
        // its axe charges on throws that never leave his hand.
        ArmAxe();
    }
    for (int i = 0; i < PowerCount; ++i) {
        const int charges = Charges(i);
        ShowBadge(i, charges < 1);
        if (charges >= 1) ShowCount(i, charges);
    }
    Engine::Transform* camera = ThirdPersonCamera.Get();
    camoffset = camera ? camera->GetComponent<Game::Character::Modes::ThirdPersonCameraMode>() : nullptr;
}

void SP_RewardCnt::ArmAxe() {
    // Only a thrower already there: asking for the instance before the hero's exists would leave a stand-in in
    // the scene. A hero who comes later arms himself from the same charges as he starts.
    if (auto* throwing = Engine::Object::FindObjectOfType<Game::Weapons::ThrowController>()) throwing->isAxe = true;
}

void SP_RewardCnt::OnDestroy() {
    // Only the current instance clears the pointer, so an old panel destroyed late does not take
    // away a newer one.
    if (g_instance == this) g_instance = nullptr;
}

// None when the list has fewer entries than there are powers; the display is then skipped while
// the charges still count. The pointer goes into the vector, so it must not be kept across a
// change of the list.
ButtonPowerup* SP_RewardCnt::Entry(int index) {
    return index >= 0 && index < static_cast<int>(PowerUps.size()) ? &PowerUps[static_cast<std::size_t>(index)] : nullptr;
}

void SP_RewardCnt::ShowBadge(int index, bool shown) {
    ButtonPowerup* entry = Entry(index);
    if (Engine::Transform* badge = entry ? entry->Ads.Get() : nullptr) badge->gameObject()->SetActive(shown);
}

void SP_RewardCnt::ShowCount(int index, int charges) {
    ButtonPowerup* entry = Entry(index);
    if (Engine::UI::Text* count = entry ? entry->Count.Get() : nullptr) count->SetText(std::to_string(charges));
}

void SP_RewardCnt::SetCameraOffset(const Engine::Vector3& offset) {
    if (auto* mode = camoffset.Get()) mode->offset = offset;
}

void SP_RewardCnt::ShowRewardedAd(int state) {
    if (!InputFlag) {
        Engine::Log::Info("Return Before Getting Reward");
        return;
    }
    // The lock is taken before anything is decided, so a tap that only opens the offer, or one
    // with an index out of range, blocks the next taps as well.
    Lock();
    if (state < 0 || state >= PowerCount) return;
    Game::Weapons::ThrowController* throwing = nullptr;
    if (state == AxeIndex) {
        throwing = Game::Weapons::ThrowController::Instance();
        if (!throwing || !throwing->weaponInHand) {
            // The axe is out: its own button calls it back; nothing is spent and the selection stays.
            StartRoutine(Press(AxeIndex));
            return;
        }
    }
    const int charges = Charges(state);
    // Kept before the charges are tested, because Reward reads it later to know which power the ad
    // was watched for.
    powerSelectState = state;
    if (charges < 1) {
        if (Engine::UI::Image* offer = rewardMsg.Get()) offer->gameObject()->SetActive(true);
        return;
    }
    // At least 1 charge is certain here, so the store cannot go below 0. With 3 charges, 2 are
    // stored and shown and the badge stays hidden; with 1, the label shows 0 and the badge
    // appears.
    SetCharges(state, charges - 1);
    const int left = Charges(state);
    if (left == 0) {
        ShowBadge(state, true);
        if (throwing) throwing->isAxe = false;
    }
    // Powers 0 to 2 move the camera; ReleaseAfterLock puts it back when the lock ends.
    if (state <= 2) SetCameraOffset(kPowerOffset);
    ShowCount(state, left);
    StartRoutine(Press(state));
}

void SP_RewardCnt::Lock() {
    InputFlag = false;
    StartRoutine(ReleaseAfterLock());
}

Engine::Routine SP_RewardCnt::ReleaseAfterLock() {
    co_await Engine::WaitSeconds(LockSeconds);
    SetCameraOffset(kRestingOffset);
    InputFlag = true;
}

// Holds the named button for PressSeconds and then lets go. An index without a button name does
// nothing, which also covers a selection that was never made valid.
Engine::Routine SP_RewardCnt::Press(int index) {
    Engine::ButtonHandler* pusher = ButtonCall.Get();
    if (!pusher || index < 0 || index >= static_cast<int>(ButtonString.size())) co_return;
    // The pusher holds one name at a time: a press that comes while another is held ends that one first.
    if (pusher->isHeld()) pusher->SetUpState();
    pusher->Name = ButtonString[static_cast<std::size_t>(index)];
    pusher->SetDownState();
    // Each press takes a number, so an outdated one cannot release its successor. If press 2
    // begins while press 1 is waiting, the counter is 2 when press 1 wakes; 1 is not 2, and it
    // leaves the button down for press 2 to release.
    const int press = ++pressNumber_;
    co_await Engine::WaitSeconds(PressSeconds);
    if (press != pressNumber_) co_return;
    if (Engine::ButtonHandler* still = ButtonCall.Get()) still->SetUpState();
}

void SP_RewardCnt::WatchVideoButton() {
    // In the editor the reward is given straight away, without an ad.
    if (STATICS::ifEditor()) {
        StartRoutine(Reward());
        return;
    }
    if (!ADWRAPPER::IsRewardReady()) return;
    // Subscribed before the ad is shown, so its completion cannot be missed; Reward removes the
    // handler as its last step.
    ADWRAPPER::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &SP_RewardCnt::OnRewardedAdDone);
    ADWRAPPER::ShowAdmobRewardedAd();
}

void SP_RewardCnt::HideMsgPanelButton() {
    if (Engine::UI::Image* offer = rewardMsg.Get()) offer->gameObject()->SetActive(false);
}

void SP_RewardCnt::OnRewardedAdDone() { StartRoutine(Reward()); }

Engine::Routine SP_RewardCnt::Reward() {
    Engine::Log::Info("Reward Registerd");
    co_await Engine::WaitSeconds(0.5f);
    HideMsgPanelButton();
    // Read after the wait, so the refill goes to the power selected at that moment.
    const int index = powerSelectState;
    if (index >= 0 && index < PowerCount) {
        // The charges are set to the granted number, not added to what is stored.
        SetCharges(index, GrantedCharges);
        ShowCount(index, Charges(index));
        ShowBadge(index, false);
        if (index == AxeIndex) {
            if (auto* throwing = Game::Weapons::ThrowController::Instance()) throwing->isAxe = true;
        }
    }
    // The refill fires the power once without spending from the new charges.
    co_await Press(index);
    ADWRAPPER::OnRewardedAdCompleteEvent -= Engine::Delegate<>(this, &SP_RewardCnt::OnRewardedAdDone);
}

void SP_RewardCnt::AxeActivatorButton() {
    if (auto* throwing = Game::Weapons::ThrowController::Instance()) throwing->isAxe = !throwing->isAxe;
}

// Stores 20 axe charges whatever was there, and the press that follows spends none of them. The
// lock makes ShowRewardedAd refuse taps until it ends.
void SP_RewardCnt::cheatAxeFunc() {
    Engine::Log::Info("cheat axe funcx");
    SetCharges(AxeIndex, 20);
    Lock();
    auto* throwing = Game::Weapons::ThrowController::Instance();
    if (throwing && throwing->weaponInHand) {
        ShowCount(AxeIndex, 20);
        powerSelectState = AxeIndex;
    }
    // In hand or away, the axe's own button: never the power selected before.
    StartRoutine(Press(AxeIndex));
}

// Swaps the two shooting buttons with the axe button, so the two sets are not shown together; a
// button that is not assigned is skipped.
void SP_RewardCnt::shootingState(bool val) {
    Show(m_shootButton, val);
    Show(m_shoot_punch, val);
    Show(m_axeThrowButton, !val);
}

}  // namespace Game::Character::CharacterController
