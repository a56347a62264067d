// The counter displays: a prefix and the value redrawn inside the change that caused it, the experience
// fraction and bar, the VIP badge from the shop's bonus item (a level without one logged once), the upgrade
// button shown only with points to spend, and no listener of a destroyed display kept by the counters.
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/LevelManager.h"
#include "game/interface/hud/PlayerInfoDisplayBase.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::GameObject;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::CharacterController::LevelManager;
using Game::UI::LevelUpedButton;
using Game::UI::PlayerExperienceDisplay;
using Game::UI::PlayerIntInfoDisplay;
using Game::UI::PlayerVipLevelDisplay;

namespace {

// Namespace scope lets the captureless lambda in SetUp return this sprite. The fixture owns it
// between SetUp and TearDown.
std::shared_ptr<Engine::Sprite> g_vipIcon;

// Both managers exist before a test makes its display. A test then fills in the display's links,
// lets Step() start it, and drives it through `counters`. Expectations that follow a counter
// change without another Step() therefore prove that the redraw happens inside the change itself.
class PlayerInfoDisplayTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        counters = CreateWith<PlayerInfoManager>("PlayerInfo");
        levels = CreateWith<LevelManager>("Levels");
        // The pixels do not matter here. The tests compare sprite pointers, so one distinct,
        // non-null sprite is enough.
        g_vipIcon = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4, false));
        // The shop's VIP bonus items: levels 1 and 2 only.
        PlayerVipLevelDisplay::VipBonusIcon.Install([](int level) { return level <= 2 ? g_vipIcon : nullptr; });
    }
    void TearDown() override {
        // The hook is static and outlives the fixture, so it is removed before the sprite it hands
        // out is released. Otherwise the lambda would stay installed for later tests and return an
        // empty pointer for levels 1 and 2.
        PlayerVipLevelDisplay::VipBonusIcon.Install(nullptr);
        g_vipIcon.reset();
        TestWorld::TearDown();
    }
    Engine::UI::Text* NewText() {
        return Engine::RectTransform::Create("Text")->gameObject()->AddComponent<Engine::UI::Text>();
    }
    // Looks the type up with find, because indexing a map would add an entry and change what is
    // being measured. A type without an entry counts as 0 listeners.
    std::size_t Listeners(PlayerInfoType type) const {
        auto found = counters->infoEvents.find(type);
        return found == counters->infoEvents.end() ? 0 : found->second.size();
    }

    PlayerInfoManager* counters = nullptr;
    LevelManager* levels = nullptr;
};

}  // namespace

TEST_F(PlayerInfoDisplayTest, ANumberDisplayShowsItsPrefixAndTheNewValueWithinTheChange) {
    // Set before the display exists, so "$ 120" can only come from the display reading the counter
    // as it starts, not from a change it heard.
    counters->SetInfoValue(PlayerInfoType::Money, 120);
    auto* money = CreateWith<PlayerIntInfoDisplay>("Money");
    money->BeforeText = "$ ";
    money->TextLink = NewText();
    Step();
    EXPECT_EQ(money->TextLink->text(), "$ 120") << "the value when it starts";
    // 120 + 35 = 155. There is no Step() from here to the end of the Gems check, so a display that
    // waited for its next frame would still show "$ 120".
    counters->ChangeInfoValue(PlayerInfoType::Money, 35, false);
    EXPECT_EQ(money->TextLink->text(), "$ 155") << "redrawn inside the change, no frame later";
    counters->SetInfoValue(PlayerInfoType::Gems, 9);
    EXPECT_EQ(money->TextLink->text(), "$ 155") << "another counter's change is not its own";

    // TextLink stays null here, so the change below also checks that the listener tolerates a
    // missing text. The counter goes from 155 to 156.
    auto* bare = CreateWith<PlayerIntInfoDisplay>("NoText");
    Step();
    counters->ChangeInfoValue(PlayerInfoType::Money, 1, false);
    EXPECT_EQ(bare->InfoValue, 156) << "without a text it keeps the value and draws nothing";
}

TEST_F(PlayerInfoDisplayTest, TheExperienceTextIsValueSlashNeededAndNothingAfterTheSlashWhenNoneIsNeeded) {
    struct Case {
        int needed;
        int experience;
        const char* text;
    };
    auto* display = CreateWith<PlayerExperienceDisplay>("Experience");
    display->TextLink = NewText();
    display->SliderLink = Engine::RectTransform::Create("Bar")->gameObject()->AddComponent<Engine::UI::Slider>();
    Step();
    // The need is written before the counter because the counter's change triggers the redraw. In
    // the other order the text would show the previous need. Each experience value differs from
    // the one before it, so every round is a real change.
    for (const Case& c : {Case{1000, 250, "250/1000"}, Case{0, 40, "40/"}, Case{1100, 0, "0/1100"}}) {
        levels->ExpForNextLevel = c.needed;
        counters->SetInfoValue(PlayerInfoType::Experience, c.experience);
        EXPECT_EQ(display->TextLink->text(), c.text);
        EXPECT_FLOAT_EQ(display->SliderLink->maxValue(), static_cast<float>(c.needed));
        // The bar's value is capped by its maximum: 250 of 1000 stays 250, while 40 with a need of
        // 0 gives a bar from 0 to 0 standing at 0. The text still shows the uncapped 40.
        EXPECT_FLOAT_EQ(display->SliderLink->value(), static_cast<float>(std::min(c.experience, c.needed)));
    }
}

TEST_F(PlayerInfoDisplayTest, TheVipBadgeShowsTheBonusIconFromLevelOneAndALevelWithoutOneIsLoggedOnce) {
    auto* badge = CreateWith<PlayerVipLevelDisplay>("Vip");
    badge->ImageLink = Engine::RectTransform::Create("Badge")->gameObject()->AddComponent<Engine::UI::Image>();
    Step();
    EXPECT_EQ(badge->ImageLink->sprite(), nullptr) << "level 0 leaves the image as it is";
    counters->SetInfoValue(PlayerInfoType::VipLvL, 2);
    EXPECT_EQ(badge->ImageLink->sprite(), g_vipIcon);

    // Capturing starts after level 2 has been shown. Levels 3 and 4 both get null from the hook,
    // so two misses have to produce a single message.
    Engine::Testing::LogCapture log;
    counters->SetInfoValue(PlayerInfoType::VipLvL, 3);
    counters->SetInfoValue(PlayerInfoType::VipLvL, 4);
    EXPECT_EQ(badge->ImageLink->sprite(), g_vipIcon) << "no bonus item: the sprite it had";
    EXPECT_EQ(log.Count("no VIP bonus item"), 1) << "logged once, never thrown";
}

TEST_F(PlayerInfoDisplayTest, TheUpgradeButtonShowsOnlyWhilePointsAreLeft) {
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, 1);
    auto* button = CreateWith<LevelUpedButton>("Upgrade");
    Step();
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // Hiding deactivates the display's own object. The subscription must survive that, since a
    // listener dropped on deactivation could not bring the button back when points arrive at the
    // next step.
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, 0);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "the last point spent";
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, 2);
    EXPECT_TRUE(button->gameObject()->activeSelf()) << "still listening while hidden";
}

TEST_F(PlayerInfoDisplayTest, TheCountersKeepNoListenerOfADestroyedDisplay) {
    // Taken as a baseline so that the test does not depend on whether anything else listens to
    // Money.
    const std::size_t before = Listeners(PlayerInfoType::Money);
    // Three rounds make a leak add up: one listener left behind per visit would already break the
    // `before + 1` check on the second visit.
    for (int visit = 0; visit < 3; ++visit) {
        auto* display = CreateWith<PlayerIntInfoDisplay>("Money");
        display->TextLink = NewText();
        Step();
        EXPECT_EQ(Listeners(PlayerInfoType::Money), before + 1);
        Engine::Object::Destroy(display->gameObject());
        Step();
        // The count is read only after one more change, so it does not matter whether the listener
        // goes at destruction or when the event is next raised. The change also shows that raising
        // the event after the display is gone does no harm.
        counters->ChangeInfoValue(PlayerInfoType::Money, 5, false);
        EXPECT_EQ(Listeners(PlayerInfoType::Money), before) << "visit " << visit << ": the gone display's listener dropped";
    }
}
