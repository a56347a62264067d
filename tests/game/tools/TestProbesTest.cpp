// The probes: the damage-per-second dummy, the exception thrower, the click counter, the item dump, the message
// log exerciser and the button hit-test setter.
#include "game/tools/debug/CountClicks.h"
#include "game/tools/debug/DPSMeter.h"
#include "game/tools/debug/TestButtonScript.h"
#include "game/tools/debug/TestItemSystem.h"
#include "game/tools/debug/TestUI.h"
#include "game/tools/debug/TesterC.h"

#include "game/economy/GameItem.h"
#include "game/economy/ItemsManager.h"

#include "tests/support/MessageLog.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulation.h"
#include "engine/ui/Image.h"

#include <regex>

using Engine::GameObject;

namespace {

// Counts the lines in which the pattern is found anywhere, so a line with two matches still adds
// one. The tests use it where a plain text count is too loose, above all to anchor a number to the
// end of a line.
int CountMatching(const Engine::Testing::LogCapture& log, const std::string& pattern) {
    const std::regex re(pattern);
    int n = 0;
    for (const std::string& line : log.lines()) n += std::regex_search(line, re) ? 1 : 0;
    return n;
}

using DPSMeterTest = Engine::Testing::TestWorld;

// The meter starts reporting with its first hit. 25 s without one must leave the log without a
// single total, however many windows would fit into that time.
TEST_F(DPSMeterTest, NeverHitItNeverReports) {
    CreateWith<Game::Tools::DPSMeter>("Dummy");
    Engine::Testing::LogCapture log;
    RunFor(25.0);
    EXPECT_EQ(log.Count("Total damage"), 0);
}

TEST_F(DPSMeterTest, OnceHitItReportsEveryWindowOnceAndZeroWhenIdle) {
    auto* dummy = CreateWith<Game::Tools::DPSMeter>("Dummy");
    // The window length, which is also the divisor of the rate: 130 damage over 2 s is reported as
    // 65.
    dummy->time = 2.0f;
    // A known health makes the damage of Die predictable: twice 50 is 100, and with the 30 of the
    // bullet the first window sums to 130. Health must still read 50 afterwards, as hits are added
    // up and not taken off.
    dummy->Health.Setup(50, 50);
    Engine::Testing::LogCapture log;
    dummy->OnHit(Game::Character::CharacterController::DamageType::Bullet, nullptr, 30.0f, {}, {}, 0.0f);
    dummy->Die();  // twice its health, summed like any hit
    EXPECT_FALSE(dummy->IsDead());
    EXPECT_FLOAT_EQ(dummy->Health.Current, 50.0f);
    // The extra 0.1 s carries the run past the end of the window, so the report does not hang on
    // the rounding of the last frame.
    RunFor(2.1);
    EXPECT_EQ(log.Count("Total damage: 130 DPS: 65"), 1);
    RunFor(2.0);
    EXPECT_EQ(log.Count("Total damage: 0 DPS: 0"), 1) << "an idle window reports 0";
    // 2.1 + 2.0 + 4.2 s makes 8.3 s since the hit, which holds four full windows of 2 s, hence
    // four reports, the idle ones included.
    RunFor(4.2);
    EXPECT_EQ(log.Count("Total damage"), 4) << "one report a window";
}

using TesterCTest = Engine::Testing::TestWorld;

TEST_F(TesterCTest, ThrowsOnTheFirstFrameAndEverySixtyFirstAndTheLoopGoesOn) {
    CreateWith<Game::Tools::TesterC>("Thrower");
    Engine::Testing::LogCapture log;
    // Throws are 61 frames apart, so 123 frames hold those of frames 1, 62 and 123. The next one
    // is due at frame 184: 60 more frames reach 183 and add nothing, and one single step then
    // brings the fourth.
    Step(123);
    EXPECT_EQ(CountMatching(log, "test exception please ignore"), 3) << "frames 1, 62 and 123";
    EXPECT_EQ(Engine::Time::frameCount(), 123) << "the loop went on";
    Step(60);
    EXPECT_EQ(CountMatching(log, "test exception please ignore"), 3);
    Step();
    EXPECT_EQ(CountMatching(log, "test exception please ignore"), 4);
}

using CountClicksTest = Engine::Testing::TestWorld;

TEST_F(CountClicksTest, CountsClicksWithinTheWindowFromTheFirstThenFreezes) {
    auto* clicks = CreateWith<Game::Tools::CountClicks>("Clicks");
    // A click takes two frames, one that sees the button go down and one that sees it released.
    // Without the second step the next press would not show up as a new one.
    auto click = [this] {
        Engine::InputSimulation::PressMouseButton(0);
        Step();
        Engine::InputSimulation::ReleaseMouseButton(0);
        Step();
    };
    RunFor(1.0);
    EXPECT_EQ(clicks->time, 0.0f) << "the window starts at the first click";
    click();
    EXPECT_EQ(clicks->counter, 1);
    EXPECT_FALSE(clicks->flgCount);
    click();
    EXPECT_EQ(clicks->counter, 2);
    // Runs past the end of the counting window, which the first click opened. From then on
    // flgCount is true and the counter keeps its value of 2.
    RunFor(5.0);
    EXPECT_TRUE(clicks->flgCount);
    click();
    EXPECT_EQ(clicks->counter, 2) << "frozen after the window";
}

class TestItemSystemTest : public Engine::Testing::TestWorld {
protected:
    // The items are hung under the manager and given their IDs before Init, so the manager is
    // initialised with its full set. The dump comes last, when there is something to show.
    void SetUp() override {
        TestWorld::SetUp();
        items = CreateWith<Game::Items::ItemsManager>("ItemsManager");
        for (int id : {101, 202}) {
            auto* item = CreateObject("Item" + std::to_string(id), items->gameObject())->AddComponent<Game::Items::GameItem>();
            item->ID = id;
        }
        items->Init();
        dump = CreateWith<Game::Tools::TestItemSystem>("Dump");
    }
    Game::Items::ItemsManager* items = nullptr;
    Game::Tools::TestItemSystem* dump = nullptr;
};

TEST_F(TestItemSystemTest, ShowsTheCountThenEveryItemInOrderAndClearingLeavesNone) {
    ASSERT_EQ(items->Items.size(), 2u);
    Engine::Testing::LogCapture log;
    dump->ShowAllItems();
    EXPECT_EQ(log.Count("name Item101 ID 101"), 1);
    EXPECT_EQ(log.Count("name Item202 ID 202"), 1);
    // The pattern wants a 2 standing alone at the end of a line. The line of item 202 also ends in
    // a 2, but there is no word boundary inside 202, so the count line is the one match.
    EXPECT_EQ(CountMatching(log, "\\b2$"), 1) << "the count first";
    log.Clear();
    dump->ClearAllItems();
    dump->ShowAllItems();
    // The log was emptied before the clearing, so these two lines ending in a lone 0 come from the
    // clear and the show together. No item line may follow them.
    EXPECT_EQ(CountMatching(log, "\\b0$"), 2);
    EXPECT_EQ(log.Count("name "), 0);
}

using TestUITest = Engine::Testing::TestWorld;

TEST_F(TestUITest, WhileWorkingItPostsAGemsLineASecondAndSpinsPerFrame) {
    auto* messages = Engine::Testing::CreateMessageLog();
    auto* probe = CreateWith<Game::Tools::TestUI>("Probe");
    Engine::RectTransform* spinner = Engine::RectTransform::Create("Spinner");
    probe->UIObject = spinner;
    // Work and Rotate are reached by name, so renaming either method breaks this path although the
    // code still compiles.
    probe->gameObject()->SendMessage("Work", {}, true);
    probe->gameObject()->SendMessage("Rotate", {}, true);
    Step(2);
    EXPECT_NE(Engine::Testing::MessageLogText(*messages).find("geeeeems"), std::string::npos);
    // Two frames at 15 degrees each give 30, whatever the frame time is. The tolerance covers the
    // way from the rotation back to Euler angles.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 30.0f, 1e-3f) << "15 degrees a frame";
    // The second Work switches the posting off again. Less than a second is left on the timer
    // then, so 3 s of idling take it below -2.
    probe->Work();
    RunFor(3.0);
    EXPECT_LT(probe->timer, -2.0f) << "the timer runs down while idle, so the next Work posts at once";
}

using TestButtonScriptTest = Engine::Testing::TestWorld;

TEST_F(TestButtonScriptTest, ItsImagesLetTapsOnTransparentPixelsThrough) {
    auto* image = Engine::RectTransform::Create("Image")->gameObject()->AddComponent<Engine::UI::Image>();
    auto* script = CreateWith<Game::Tools::TestButtonScript>("Button");
    // The empty slot is there on purpose: the script has to step over a null image and still treat
    // the one before it.
    script->transparentImages = {image, nullptr};
    Step();
    // With a threshold of 0.5, pixels less than half opaque do not take the tap. It is read after
    // one frame, by when the script must have set it.
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.5f);
    Engine::Testing::LogCapture log;
    script->gameObject()->SendMessage("btnFunc", {}, true);
    EXPECT_EQ(log.Count(" BUTTON PRESSED "), 1);
}

}  // namespace
