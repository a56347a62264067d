// The stored charges of the super powers and of the hero power-ups through the player loop: the first grant and
// fill, a press that spends one charge and holds the power's virtual button for 0.5 s, the 2.5 s lock, badges,
// video offers and refills, the thrown axe's button, and stored counts that are out of range.
#include "game/ads/advertising/ADWRAPPER.h"
#include "game/ads/advertising/GP_AD.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/camera/ThirdPersonCameraMode.h"
#include "game/combat/powers/SP_RewardCnt.h"
#include "game/combat/powers/SuperPowersCountManager.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/foundation/AppPreferences.h"
#include "tests/support/AnalyticsFolder.h"
#include "tests/support/TestWorld.h"

#include "engine/input/CrossPlatformInputManager.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using Game::Ads::ADWRAPPER;
using Game::Character::CharacterController::ButtonPowerup;
using Game::Ads::GP_AD;
using Game::Ads::GameUtils;
using Game::Ads::Q7AdManager;
using Game::Character::CharacterController::SP_RewardCnt;
using Game::Character::CharacterController::SuperPowersCountManager;
using Game::Character::CharacterController::superPowerD;

using Engine::GameObject;
using Engine::Vector3;
using Engine::Testing::LogCapture;
using Game::Character::Modes::ThirdPersonCameraMode;
using Game::GlobalComponent::AppPreferences;
using Game::Weapons::ThrowController;

namespace {

// The order matters: the position of a name is the index of its power, so a click on power 2
// presses superPower3 and index 4 is the axe.
const char* const kButtons[] = {"superPower1", "superPower2", "superPower3", "superPower4", "ThrowAxe"};

// Counts, per virtual button, the frames it went down and the frames it was held.
class ButtonWatch : public Engine::Behaviour {
    ENGINE_COMPONENT(ButtonWatch)
public:
    // Reading a name that was never pressed creates it with 0, so tests can ask for any button
    // without checking first.
    std::map<std::string, int> downs;
    std::map<std::string, int> heldFrames;
    void Update() override {
        for (const char* name : kButtons) {
            if (Engine::CrossPlatformInputManager::GetButtonDown(name)) ++downs[name];
            if (Engine::CrossPlatformInputManager::GetButton(name)) ++heldFrames[name];
        }
    }
};

// The camera offset expected before a press and again once the lock has opened.
const Vector3 kResting(0.5f, 2.0f, 0.0f);
// The camera offset expected from the moment one of the first three powers is pressed until the
// lock opens.
const Vector3 kPowerView(0.5f, 3.0f, -4.0f);

}  // namespace

// Holds a HUD built by hand beside an axe, a camera and a button counter. A test stores charges,
// builds the HUD, clicks and runs time, then compares stored counts, badges and counted presses.
// Tests with a table of cases call SetUp again for each case, so no lock, selection or press count
// carries over.
class SuperPowerButtonsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        watch = CreateWith<ButtonWatch>("Watch");
        axe = CreateWith<ThrowController>("Hero");
        camera = CreateWith<ThirdPersonCameraMode>("ThirdPersonCamera");
    }

    // The HUD's power buttons as the editor wires them; created inactive so the stored charges can be set first.
    void MakeButtons() {
        hud = CreateObject("SuperPowers");
        hud->SetActive(false);
        hud->AddComponent<Engine::ButtonHandler>();
        powers = hud->AddComponent<SP_RewardCnt>();
        // Passed in the same order as the PowerUps below, because one index picks both the charge
        // and the virtual button.
        powers->ButtonString.assign(std::begin(kButtons), std::end(kButtons));
        for (int i = 0; i < SP_RewardCnt::PowerCount; ++i) {
            GameObject* button = CreateObject("Power" + std::to_string(i), hud);
            ButtonPowerup entry;
            entry.PowerUpB = button->AddComponent<Engine::UI::Button>();
            entry.Ads = CreateObject("Ads", button)->transform();
            entry.Count = CreateObject("Count", button)->AddComponent<Engine::UI::Text>();
            powers->PowerUps.push_back(entry);
        }
        GameObject* offer = CreateObject("RewardMsg", hud);
        powers->rewardMsg = offer->AddComponent<Engine::UI::Image>();
        // Hidden from the start, so OfferShown() turns true only when the power code opens the
        // offer.
        offer->SetActive(false);
        powers->ThirdPersonCamera = camera->transform();
        // Activation comes last, when every reference is in place. The first grant happens during
        // this call: the first-start test reads the charges without a step in between.
        hud->SetActive(true);
    }
    // A started HUD after the first grant, with these charges stored.
    void StartWith(std::initializer_list<std::pair<int, int>> charges) {
        // Marks the first grant as done; otherwise the HUD would write its own two charges over
        // the ones stored below.
        AppPreferences::SetInt(SP_RewardCnt::FirstTimeKey, 1);
        for (int i = 0; i < SP_RewardCnt::PowerCount; ++i) AppPreferences::SetInt(SP_RewardCnt::ChargeKeys[i], 2);
        // Overrides only the listed powers. StartWith({{2, 1}}) stores 2, 2, 1, 2, 2.
        for (auto [index, value] : charges) AppPreferences::SetInt(SP_RewardCnt::ChargeKeys[index], value);
        MakeButtons();
        Step();
    }
    // A missing key also reads as 0, so tests that care about the difference ask HasKey instead.
    int Stored(int index) { return AppPreferences::GetInt(SP_RewardCnt::ChargeKeys[index], 0); }
    bool Badge(int index) { return powers->PowerUps[index].Ads->gameObject()->activeSelf(); }
    std::string Count(int index) { return powers->PowerUps[index].Count->text(); }
    bool OfferShown() { return powers->rewardMsg->gameObject()->activeSelf(); }
    // A click of power button `index` between frames, as the interface's binding makes it.
    void Click(int index) {
        powers->PowerUps[index].PowerUpB->onClick().AddBinding(powers, "ShowRewardedAd", index);
        powers->PowerUps[index].PowerUpB->onClick().Invoke();
        // The binding is removed after each click. Left in place, a second click on the same power
        // would call ShowRewardedAd twice.
        powers->PowerUps[index].PowerUpB->onClick().bindings.clear();
    }
    int Downs(const std::string& name) { return watch->downs[name]; }

    ButtonWatch* watch = nullptr;
    ThrowController* axe = nullptr;
    ThirdPersonCameraMode* camera = nullptr;
    GameObject* hud = nullptr;
    SP_RewardCnt* powers = nullptr;
};

// Three starts in a row: nothing stored, charges stored, and charges spent. Only the first may
// grant, since the first-time key and not the counts decides it.
TEST_F(SuperPowerButtonsTest, TheFirstStartGrantsTwoChargesOnceAndALaterStartLeavesThemAlone) {
    MakeButtons();
    for (int i = 0; i < SP_RewardCnt::PowerCount; ++i) {
        EXPECT_EQ(Stored(i), 2) << SP_RewardCnt::ChargeKeys[i];
        EXPECT_EQ(Count(i), "2");
        EXPECT_FALSE(Badge(i));
    }
    // Written as a literal, so a changed FirstTimeKey constant fails here; saved games under the
    // old key would be granted charges again.
    EXPECT_EQ(AppPreferences::GetInt("P_SuperP_FirstTime", 0), 1);
    EXPECT_EQ(SP_RewardCnt::Instance(), powers);

    // The next scene: stored axe charges arm the axe when the buttons are created.
    Engine::Object::DestroyImmediate(hud);
    // Cleared by hand, so a true value afterwards can only come from the new HUD finding stored
    // axe charges.
    axe->isAxe = false;
    MakeButtons();
    EXPECT_TRUE(axe->isAxe);
    EXPECT_EQ(Stored(0), 2);

    // Spent to nothing, then the next scene: nothing is granted again.
    for (int i = 0; i < SP_RewardCnt::PowerCount; ++i) AppPreferences::SetInt(SP_RewardCnt::ChargeKeys[i], 0);
    AppPreferences::DeleteKey("AxePowers");
    Engine::Object::DestroyImmediate(hud);
    axe->isAxe = false;
    MakeButtons();
    for (int i = 0; i < SP_RewardCnt::PowerCount; ++i) {
        EXPECT_EQ(Stored(i), 0) << SP_RewardCnt::ChargeKeys[i];
        EXPECT_TRUE(Badge(i));
    }
    // Stored() would read 0 either way, so only HasKey shows that the start did not write the key
    // back.
    EXPECT_FALSE(AppPreferences::HasKey("AxePowers"));
    EXPECT_FALSE(axe->isAxe);
}

// The charge, the count text and the camera change inside the click itself, while the button press
// and the lock play out over the following frames.
TEST_F(SuperPowerButtonsTest, APressSpendsOneChargeAndHoldsThePowersButtonForHalfASecond) {
    StartWith({});
    Click(0);
    EXPECT_EQ(Stored(0), 1);
    EXPECT_EQ(Count(0), "1");
    EXPECT_FALSE(Badge(0));
    EXPECT_EQ(camera->offset, kPowerView);
    RunFor(1.0);
    EXPECT_EQ(Downs("superPower1"), 1);
    // 0.5 / 0.02 = 25 frames.
    EXPECT_EQ(watch->heldFrames["superPower1"], 25) << "0.5 s of 0.02 s frames";
    EXPECT_EQ(Downs("superPower2") + Downs("ThrowAxe"), 0);
    // InputFlag is true while presses are accepted. One second in, the button is long released but
    // the lock still holds.
    EXPECT_FALSE(powers->InputFlag);
    EXPECT_EQ(camera->offset, kPowerView);
    // 1.0 + 1.5 = 2.5 s since the press, the moment the lock opens and the camera returns.
    RunFor(1.5);
    EXPECT_TRUE(powers->InputFlag) << "the lock opens 2.5 s after the press";
    EXPECT_EQ(camera->offset, kResting);
}

TEST_F(SuperPowerButtonsTest, TwoPressesWithinTheLockTakeOnlyTheFirst) {
    StartWith({});
    LogCapture log;
    Click(0);
    // 2.4 s is just inside the 2.5 s lock, so the next click has to be refused without spending or
    // pressing anything.
    RunFor(2.4);
    Click(1);
    EXPECT_TRUE(log.Contains("Return Before Getting Reward"));
    // Now 2.6 s after the first press. The refused click did not restart the lock, so the same
    // button works below.
    RunFor(0.2);
    EXPECT_EQ(Stored(0), 1);
    EXPECT_EQ(Stored(1), 2);
    EXPECT_EQ(Downs("superPower2"), 0);
    Click(1);
    RunFor(0.6);
    EXPECT_EQ(Stored(1), 1) << "taken once the lock has opened";
    EXPECT_EQ(Downs("superPower2"), 1);
}

TEST_F(SuperPowerButtonsTest, OnlyTheFirstThreePowersMoveTheCamera) {
    const struct {
        int state;
        bool moves;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        SetUp();
        StartWith({});
        Click(c.state);
        // The check falls after the 0.5 s press and before the lock opens at 2.5 s, when the
        // camera would be back at rest for every power.
        RunFor(1.0);
        EXPECT_EQ(camera->offset, c.moves ? kPowerView : kResting) << "power " << c.state;
        EXPECT_EQ(Downs(kButtons[c.state]), 1) << "power " << c.state;
        EXPECT_EQ(Stored(c.state), 1) << "power " << c.state;
    }
}

// The last charge still fires the power and raises the badge in the same click. The next click
// finds nothing to spend, so it opens the offer and leaves both the count and the button alone.
TEST_F(SuperPowerButtonsTest, SpendingTheLastChargeShowsTheBadgeAndTheNextPressOnlyOffersAVideo) {
    StartWith({{2, 1}});
    Click(2);
    EXPECT_EQ(Stored(2), 0);
    EXPECT_TRUE(Badge(2)) << "at once";
    EXPECT_EQ(Count(2), "0");
    RunFor(2.6);
    Click(2);
    EXPECT_TRUE(OfferShown());
    // The offer remembers which power asked for it, so that a later reward refills that one.
    EXPECT_EQ(powers->powerSelectState, 2);
    EXPECT_FALSE(powers->InputFlag) << "an offer locks the buttons like a spend";
    RunFor(1.0);
    // The one press belongs to the earlier spend; the click that opened the offer added none.
    EXPECT_EQ(Downs("superPower3"), 1) << "only the spend pressed the power";
    EXPECT_EQ(Stored(2), 0);

    // The old ad facade never has a video: the offer refills nothing outside an editor build.
    powers->WatchVideoButton();
    RunFor(1.0);
    EXPECT_EQ(Stored(2), 0);
    EXPECT_TRUE(OfferShown());
    // A request without a video leaves no handler behind that a later, unrelated reward could
    // trigger.
    EXPECT_EQ(ADWRAPPER::OnRewardedAdCompleteEvent.count(), 0u);
    powers->HideMsgPanelButton();
    EXPECT_FALSE(OfferShown());
}

// Runs the reward for an ordinary power and for the axe. Each ends with two charges and one press,
// so the press after a refill is free.
TEST_F(SuperPowerButtonsTest, AWatchedVideoRefillsTheSelectedPowerAndFiresItOnce) {
    StartWith({{1, 0}, {4, 0}});
    const struct {
        int state;
    } cases[] = {{1}, {4}};
    for (const auto& c : cases) {
        axe->isAxe = false;
        Click(c.state);
        ASSERT_TRUE(OfferShown());
        // The handler is subscribed by hand and the event fired directly, which plays the part of
        // a finished video.
        ADWRAPPER::OnRewardedAdCompleteEvent += Engine::Delegate<>(powers, &SP_RewardCnt::OnRewardedAdDone);
        ADWRAPPER::OnRewardedAdCompleteEvent.Invoke();
        // Checked at 0.4 s and again at 0.6 s, on either side of the 0.5 s delay.
        RunFor(0.4);
        EXPECT_EQ(Stored(c.state), 0) << "the reward lands 0.5 s after the video";
        RunFor(0.2);
        EXPECT_FALSE(OfferShown());
        EXPECT_EQ(Stored(c.state), 2) << "a refill is not spent from";
        EXPECT_EQ(Count(c.state), "2");
        EXPECT_FALSE(Badge(c.state));
        // Only a refill of power 4 arms the axe; power 1 leaves it as it was.
        EXPECT_EQ(axe->isAxe, c.state == 4);
        RunFor(0.6);
        EXPECT_EQ(Downs(kButtons[c.state]), 1) << "the power fires once";
        EXPECT_EQ(ADWRAPPER::OnRewardedAdCompleteEvent.count(), 0u) << "it unsubscribes after the press";
        // 0.4 + 0.2 + 0.6 + 2.0 = 3.2 s since the click, past the lock, so the next case's click
        // is accepted.
        RunFor(2.0);
    }
}

// The axe button has two roles. With the axe in hand it spends a charge and throws; with the axe
// away it only presses the virtual button again, even at zero charges.
TEST_F(SuperPowerButtonsTest, TheAxeButtonSpendsOnlyWhileTheAxeIsInHand) {
    StartWith({{4, 1}});
    axe->isAxe = true;
    Click(4);
    EXPECT_EQ(Stored(4), 0);
    EXPECT_TRUE(Badge(4));
    EXPECT_FALSE(axe->isAxe) << "the last charge puts the axe away";
    RunFor(2.6);
    EXPECT_EQ(Downs("ThrowAxe"), 1);

    // Thrown: the button calls it back through its own button; no charge and no other power.
    Click(1);
    RunFor(2.6);
    // Power 1 is now the last selection, so an axe press sent to the selected power by mistake
    // would show as a second superPower2.
    ASSERT_EQ(Downs("superPower2"), 1);
    axe->weaponInHand = false;
    Click(4);
    RunFor(2.6);
    EXPECT_EQ(Downs("ThrowAxe"), 2);
    EXPECT_EQ(Downs("superPower2"), 1) << "never a free press of the power selected last";
    // The one missing charge was spent by power 1's own click; calling the axe back cost nothing.
    EXPECT_EQ(Stored(1), 1);
    EXPECT_EQ(Stored(4), 0);
    EXPECT_EQ(powers->powerSelectState, 1) << "the selection stays for a later refill";
    EXPECT_FALSE(OfferShown()) << "an empty axe that is away is not offered a video";

    // The debug button too presses the axe's own button, never the power selected last.
    LogCapture log;
    // Stores 20 axe charges, presses the axe button and closes the lock in one call, but leaves
    // the selected power unchanged.
    powers->cheatAxeFunc();
    EXPECT_TRUE(log.Contains("cheat axe funcx"));
    EXPECT_EQ(Stored(4), 20);
    EXPECT_FALSE(powers->InputFlag);
    RunFor(1.0);
    EXPECT_EQ(Downs("ThrowAxe"), 3);
    EXPECT_EQ(Downs("superPower2"), 1);
    EXPECT_EQ(powers->powerSelectState, 1);
}

// The stored number is used as it is. Anything below 1 counts as empty and opens the offer without
// being rewritten, and INT_MIN in particular must not be decremented, since that would overflow.
// INT_MAX spends like any other count.
TEST_F(SuperPowerButtonsTest, StoredChargesOutOfRangeCountAsEmptyOrSpendNormally) {
    const struct {
        const char* what;
        int stored;
        bool pressed;
        int after;
    } cases[] = {
        {"negative", -3, false, -3},
        {"most negative", INT_MIN, false, INT_MIN},
        {"zero", 0, false, 0},
        {"huge", INT_MAX, true, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        SetUp();
        StartWith({{0, c.stored}});
        EXPECT_EQ(Badge(0), !c.pressed) << c.what;
        Click(0);
        RunFor(1.0);
        EXPECT_EQ(Stored(0), c.after) << c.what << ": an empty power is never decremented";
        EXPECT_EQ(Downs("superPower1"), c.pressed ? 1 : 0) << c.what;
        EXPECT_EQ(OfferShown(), !c.pressed) << c.what;
        if (c.pressed) {
            // The text shows the full number, with no cap or shortening.
            EXPECT_EQ(Count(0), std::to_string(INT_MAX - 1));
        }
    }
}

// Only one virtual button may be down at a time. A new press has to let go of the old one, or that
// button would stay held after its own release was replaced.
TEST_F(SuperPowerButtonsTest, APressThatComesWhileAnotherIsHeldReleasesItFirst) {
    StartWith({});
    Click(0);
    // One frame is enough for the press to register, and it leaves the first button well inside
    // its 0.5 s hold.
    Step();
    ASSERT_TRUE(Engine::CrossPlatformInputManager::GetButton("superPower1"));
    // The debug call goes through although the click has just closed the lock, which makes it the
    // way to overlap two presses.
    powers->cheatAxeFunc();
    Step();
    EXPECT_FALSE(Engine::CrossPlatformInputManager::GetButton("superPower1"));
    EXPECT_TRUE(Engine::CrossPlatformInputManager::GetButton("ThrowAxe"));
    RunFor(1.0);
    // Both holds would have run out by now, so a button still down here has lost its release.
    for (const char* name : kButtons) EXPECT_FALSE(Engine::CrossPlatformInputManager::GetButton(name)) << name << " left held";
}

TEST_F(SuperPowerButtonsTest, TheWeaponSlotSwitchesTheFireButtonsAndTheAxeButtonToggles) {
    StartWith({});
    powers->m_shootButton = CreateObject("Shoot", hud);
    powers->m_shoot_punch = CreateObject("Punch", hud);
    powers->m_axeThrowButton = CreateObject("AxeThrow", hud);
    // False stands for the axe slot: the shoot and punch buttons go away and the throw button
    // appears. True brings the shoot button back.
    powers->shootingState(false);
    EXPECT_FALSE(powers->m_shootButton->activeSelf());
    EXPECT_FALSE(powers->m_shoot_punch->activeSelf());
    EXPECT_TRUE(powers->m_axeThrowButton->activeSelf());
    powers->shootingState(true);
    EXPECT_TRUE(powers->m_shootButton->activeSelf());
    EXPECT_FALSE(powers->m_axeThrowButton->activeSelf());

    // The start may already have armed the axe from its stored charges, so the test compares with
    // the state it finds instead of assuming one.
    const bool was = axe->isAxe;
    powers->AxeActivatorButton();
    EXPECT_NE(axe->isAxe, was);
    powers->AxeActivatorButton();
    EXPECT_EQ(axe->isAxe, was);
}

// ---------------------------------------------------------------------------------------------------------------

class PowerUpChargesTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        // Tests with a table call SetUp once per case, which also gives each case its own events
        // to count.
        TestWorld::SetUp();
        // A folder of its own for every set-up, so no case reads another's events.
        analyticsDir = Engine::Testing::UseFreshAnalyticsFolder("powerups");
        GameUtils::FIREBASE_INITIALIZED = true;
    }
    void TearDown() override {
        // The flag is static and outlives the test world, so it is put back for whichever test
        // runs next.
        GameUtils::FIREBASE_INITIALIZED = false;
        TestWorld::TearDown();
    }

    // Builds a manager with three power-ups while its object is inactive, so that it wakes with
    // everything wired. A second call in one test stands for the next start, and the helpers below
    // then read the newest manager.
    SuperPowersCountManager* MakeManager() {
        GameObject* go = CreateObject("PowerUpCharges");
        go->SetActive(false);
        manager = go->AddComponent<SuperPowersCountManager>();
        // The total is both the first fill and the amount a watched video restores: 3, 2 and 4 for
        // indices 0, 1 and 2.
        const struct {
            const char* name;
            int total;
        } powerUps[] = {{"Lazer", 3}, {"Grenade", 2}, {"Wave", 4}};
        for (const auto& p : powerUps) {
            superPowerD power;
            power.name = p.name;
            power.total = p.total;
            power.showText = CreateObject(std::string(p.name) + "Count", go)->AddComponent<Engine::UI::Text>();
            power.adObj = CreateObject(std::string(p.name) + "Ads", go);
            // Badges begin hidden, so one that shows was switched on by the manager.
            power.adObj->SetActive(false);
            manager->allSPowers.push_back(power);
        }
        manager->confirmPanel = CreateObject("Confirm", go);
        manager->confirmPanel->SetActive(false);
        manager->confPanelText = CreateObject("ConfirmText", manager->confirmPanel.Get())->AddComponent<Engine::UI::Text>();
        go->SetActive(true);
        return manager;
    }
    const superPowerD& Power(int i) { return manager->allSPowers[static_cast<std::size_t>(i)]; }
    bool Badge(int i) { return Power(i).adObj->activeSelf(); }
    // Reads the analytics file again on every call, so it sees events written since the last one.
    // If there is no file yet, the first getline fails and the list is empty.
    std::vector<std::string> Events() {
        std::vector<std::string> lines;
        std::ifstream in(Engine::Analytics::filePath());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Counts matching lines, not matches: a line adds 1 however often the text occurs in it.
    // Callers include the quotes to match a whole name.
    int EventCount(const std::string& text) {
        int n = 0;
        for (const std::string& line : Events()) n += line.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path analyticsDir;
    SuperPowersCountManager* manager = nullptr;
};

TEST_F(PowerUpChargesTest, TheFirstStartFillsEveryPowerUpOnceAfterATenthOfASecond) {
    MakeManager();
    // The two runs of 0.06 s fall on either side of the 0.1 s delay: nothing is stored at 0.06 s,
    // everything is at 0.12 s.
    RunFor(0.06);
    EXPECT_FALSE(AppPreferences::HasKey("KX_SPower0")) << "not before 0.1 s";
    RunFor(0.06);
    EXPECT_EQ(SuperPowersCountManager::getSPower(0), 3);
    EXPECT_EQ(SuperPowersCountManager::getSPower(1), 2);
    EXPECT_EQ(SuperPowersCountManager::getSPower(2), 4);
    // A stored 10 marks the first fill as done. The other tests write it beforehand to keep their
    // own counts from being overwritten.
    EXPECT_EQ(AppPreferences::GetInt("KX_SPower", 0), 10);
    EXPECT_EQ(Power(2).current, 4);
    EXPECT_EQ(Power(2).showText->text(), "4");
    EXPECT_FALSE(Badge(0));

    // Later starts read what is stored, even a key that is missing.
    SuperPowersCountManager::setSPower(0, 0);
    AppPreferences::DeleteKey("KX_SPower1");
    MakeManager();
    RunFor(0.2);
    EXPECT_EQ(SuperPowersCountManager::getSPower(0), 0);
    // The missing key is shown as 0 with a badge but is not written, so reading a count has no
    // side effect on the save.
    EXPECT_FALSE(AppPreferences::HasKey("KX_SPower1"));
    EXPECT_EQ(Power(1).showText->text(), "0");
    EXPECT_TRUE(Badge(0));
    EXPECT_TRUE(Badge(1));
    EXPECT_FALSE(Badge(2));
}

// Separates the stored count from the offer: a press with at least one charge spends it and logs
// the use, and a press with none changes no number but opens the panel. Negative counts behave
// like zero and keep their value.
TEST_F(PowerUpChargesTest, APressSpendsAChargeOrOpensTheOfferWhenNoneIsLeft) {
    const struct {
        const char* what;
        int stored;
        bool spends;
        int after;
    } cases[] = {
        {"two left", 2, true, 1},
        {"the last", 1, true, 0},
        {"none", 0, false, 0},
        {"negative", -5, false, -5},
        {"huge", INT_MAX, true, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        SetUp();
        AppPreferences::SetInt("KX_SPower", 10);
        SuperPowersCountManager::setSPower(1, c.stored);
        MakeManager();
        // Past the 0.1 s delay, so the manager has read the stored counts before the press.
        RunFor(0.2);
        manager->superPowerUsed(1);
        EXPECT_EQ(SuperPowersCountManager::getSPower(1), c.after) << c.what;
        EXPECT_EQ(Power(1).current, c.spends ? c.after : c.stored) << c.what;
        // Spending the last charge raises the badge at once: 2 becomes 1 without a badge, 1
        // becomes 0 with one.
        EXPECT_EQ(Badge(1), c.after < 1) << c.what;
        EXPECT_EQ(manager->confirmPanel->activeSelf(), !c.spends) << c.what;
        EXPECT_EQ(EventCount("\"powerUpN_Grenade_used\""), c.spends ? 1 : 0) << c.what;
        if (!c.spends) {
            // The index is kept so that the video confirmed later knows which power-up to fill.
            EXPECT_EQ(manager->cacheIndex, 1) << c.what;
            // The 2 in the text matches the total of the Grenade entry, the number of charges a
            // video would give back.
            EXPECT_EQ(manager->confPanelText->text(),
                      "Watch a Short Video to Unlock <color=red> 2 </color> Special Powers again!");
        }
    }
    manager->superPowerUsed(7);  // buttons wired past the list do nothing
    manager->superPowerUsed(-1);
    // The last case of the table spent a charge and left the panel closed, so an open panel here
    // would come from the two calls above.
    EXPECT_FALSE(manager->confirmPanel->activeSelf());
    EXPECT_FALSE(AppPreferences::HasKey("KX_SPower7"));
}

// Confirming with no video loaded must give nothing, yet the request stays open: when a reward
// arrives a second later it still fills the power-up that asked. The count goes from 0 to 4, the
// total of the Wave entry.
TEST_F(PowerUpChargesTest, AConfirmedVideoFillsThePowerUpWaitingForIt) {
    AppPreferences::SetInt("KX_SPower", 10);
    SuperPowersCountManager::setSPower(2, 0);
    auto* ads = CreateWith<Q7AdManager>("AdManager");
    Engine::GameObject* holder = CreateObject("Rewarded");
    holder->SetActive(false);  // no load of its own: only the manager's
    ads->_admobRewardedScript = holder->AddComponent<Game::Ads::AdmobRewardedAd>();
    auto* timer = CreateWith<GP_AD>("AdTimer");
    MakeManager();
    RunFor(1.0);
    manager->superPowerUsed(2);
    ASSERT_TRUE(manager->confirmPanel->activeSelf());

    int otherRewards = 0;
    // A second subscriber set up before the confirmation. Confirming replaces the whole subscriber
    // list, so an older request cannot be paid by this video.
    Q7AdManager::OnRewardedAdCompleteEvent += [&] { ++otherRewards; };
    timer->adTime = 50;  // part-way down, so a restart shows as the full period
    const int adTimeBefore = timer->adTime;
    manager->confirmVideoPlay();
    // The rewarded component never became active, so the single request counted is the one the
    // confirmation caused.
    EXPECT_EQ(Engine::AdNetwork::loadRequestCount(), 1) << "no video loaded: the manager asks for one";
    EXPECT_EQ(timer->adTime, adTimeBefore) << "no video shown: the ad countdown runs on";
    EXPECT_TRUE(manager->confirmPanel->activeSelf()) << "the offer stays open";
    EXPECT_EQ(SuperPowersCountManager::getSPower(2), 0);

    RunFor(1.0);
    // Fired directly in place of a finished video. From here the charges, the text, the badge, the
    // panel and the countdown all have to change within this one call.
    Q7AdManager::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_EQ(otherRewards, 0) << "earlier subscribers were dropped";
    EXPECT_EQ(SuperPowersCountManager::getSPower(2), 4);
    EXPECT_EQ(Power(2).showText->text(), "4");
    EXPECT_FALSE(Badge(2));
    EXPECT_FALSE(manager->confirmPanel->activeSelf());
    EXPECT_EQ(timer->adTime, ads->RegularGamePlayAdTime) << "the ad countdown starts over";
    EXPECT_EQ(EventCount("\"ad_RewardVideoComplete\""), 1);
    EXPECT_EQ(EventCount("\"rewardGiven\":\"superPowers\""), 1);
}

// Spending must work without analytics, so the count still drops from 2 to 1 while no line is
// written.
TEST_F(PowerUpChargesTest, NothingReachesAnalyticsBeforeItIsUp) {
    GameUtils::FIREBASE_INITIALIZED = false;
    AppPreferences::SetInt("KX_SPower", 10);
    SuperPowersCountManager::setSPower(0, 2);
    MakeManager();
    RunFor(0.2);
    manager->superPowerUsed(0);
    // Called directly as well, to show that the check sits in the logging call and not only on the
    // path through a press.
    manager->superPowerUsedLog(0);
    EXPECT_EQ(SuperPowersCountManager::getSPower(0), 1);
    EXPECT_TRUE(Events().empty());
    GameUtils::FIREBASE_INITIALIZED = true;
    manager->superPowerUsedLog(0);
    // Exactly one line: the two earlier attempts were dropped, not kept back and written once
    // analytics came up.
    EXPECT_EQ(EventCount("\"powerUpN_Lazer_used\""), 1);
}
