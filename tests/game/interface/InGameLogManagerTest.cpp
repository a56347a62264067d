// The message log: queued lines shown one by one at a spacing, fewer than the limit at once, none while paused
// or hidden; a kind without a preset is an error.
#include "game/foundation/GameplayUtils.h"
#include "game/interface/hud/InGameLogManager.h"
#include "tests/game/interface/SoundWorld.h"
#include "tests/support/MessageLog.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::Testing::LogCapture;
using Game::GlobalComponent::InGameLogManager;
using Game::GlobalComponent::MessageType;

namespace {

// Posts messages to the log and follows them from the queue to the shown lines and back out. The
// fixture sets a spacing of 0.5 s and a life time of 10 s, and the waits and frame counts in the
// tests are chosen around these two values. Posting puts a line in the queue, and running frames
// moves lines from there onto the screen. A line leaves the screen when its life time is over or
// when newer lines push it out.
class InGameLogManagerTest : public SoundTesting::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        log = Engine::Testing::CreateMessageLog();
        log->StartedShowTime = 0.5f;
        log->MessageLifeTime = 10.0f;
        Step();
    }
    int ShownCount() const { return static_cast<int>(log->Shown().size()); }
    InGameLogManager* log = nullptr;
};

TEST_F(InGameLogManagerTest, FivePostsAreShownOneByOneAtMostThreeAtOnce) {
    for (int i = 1; i <= 5; ++i) log->RegisterNewMessage(MessageType::Money, std::to_string(i * 100));
    EXPECT_EQ(log->Queued().size(), 5u);
    int most = 0;
    std::vector<int> shownAt;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        most = std::max(most, ShownCount());
        // A drop in the queue length marks the frame in which a line was taken. With nothing
        // recorded the test is size < 5, so the first drop to 4 is noted. After that it is size <
        // 4, which stays false until the next line leaves.
        if (static_cast<int>(log->Queued().size()) < static_cast<int>(5 - shownAt.size())) shownAt.push_back(frame);
    }
    EXPECT_EQ(most, 3) << "when the fourth is shown the oldest goes in the same frame";
    ASSERT_EQ(shownAt.size(), 5u);
    // A gap of 25 frames for 0.5 s corresponds to frames of 0.02 s. At that rate the 200 frames
    // last 4 s, well under the life time of 10 s, so the first two lines were removed by the limit
    // and not by age.
    for (std::size_t i = 1; i < shownAt.size(); ++i) EXPECT_GE(shownAt[i] - shownAt[i - 1], 25) << "0.5 s apart";
    const auto lines = Engine::Testing::MessageLines(*log);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "500 money");
    const auto* text = log->Shown().back()->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text->color(), (Engine::Color{0.8f, 1.0f, 0.8f, 1.0f}));
}

TEST_F(InGameLogManagerTest, NothingIsShownWhilePausedOrWhileTheLogIsHidden) {
    Game::GlobalComponent::GameplayUtils::PauseGame();
    log->RegisterNewMessage(MessageType::QuestStart, "Chase");
    RunFor(2.0);
    EXPECT_EQ(ShownCount(), 0);
    Game::GlobalComponent::GameplayUtils::ResumeGame();
    // The game is resumed before the log is hidden, so in the second wait hiding alone has to hold
    // the line back. The message stays queued through both waits.
    log->StartTextPosition->gameObject()->SetActive(false);
    RunFor(2.0);
    EXPECT_EQ(ShownCount(), 0);
    log->StartTextPosition->gameObject()->SetActive(true);
    // One frame is enough here, because the spacing of 0.5 s has long passed by the time the log
    // is visible again.
    Step();
    ASSERT_EQ(ShownCount(), 1);
    EXPECT_EQ(Engine::Testing::MessageLines(*log)[0], "'Chase' starting.");
    RunFor(10.1);
    EXPECT_EQ(ShownCount(), 0) << "gone after its life time";
}

TEST_F(InGameLogManagerTest, BodyArmorIsAnErrorWithNoLineAndTheNextPostShows) {
    LogCapture errors;
    log->RegisterNewMessage(MessageType::BodyArmor, "50");
    EXPECT_EQ(errors.Count("InGameLogManager", Engine::LogLevel::Error), 1);
    // The rejected post leaves nothing in the queue, so it cannot hold up the message that
    // follows.
    EXPECT_TRUE(log->Queued().empty());
    log->RegisterNewMessage(MessageType::NegativeMoney, "-300");
    RunFor(0.6);
    ASSERT_EQ(ShownCount(), 1);
    const auto* text = log->Shown()[0]->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text->text(), "-300 money");
    EXPECT_EQ(text->color(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(InGameLogManagerTest, AnEmptyMessageIsShownAndAVeryLongOneIsCut) {
    log->RegisterNewMessage(MessageType::Item, "");
    log->RegisterNewMessage(MessageType::Item, std::string(10000, 'x'));
    // No frame has run since the posts, so these lines are still waiting in the queue and the
    // length limit already applies to them.
    const auto lines = Engine::Testing::MessageLines(*log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].size(), InGameLogManager::MaxTextLength);
}

TEST_F(InGameLogManagerTest, LinesComeFromThePoolAndGoBack) {
    for (int i = 0; i < 3; ++i) log->RegisterNewMessage(MessageType::Gems, "5");
    // Three lines shown 0.5 s apart, each living 10 s, are gone well within 12 s, so they are back
    // in the pool before the next three are posted.
    RunFor(12.0);
    // Inactive texts are counted too, which is what makes pooled lines visible to this check. The
    // number is taken after the first round and must not grow in the second.
    const auto made = Engine::Object::FindObjectsOfType<Engine::UI::Text>(true).size();
    for (int i = 0; i < 3; ++i) log->RegisterNewMessage(MessageType::Gems, "5");
    RunFor(12.0);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Engine::UI::Text>(true).size(), made) << "no line made during play";
}

}  // namespace
