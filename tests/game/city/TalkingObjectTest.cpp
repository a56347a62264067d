// An NPC's voice: the chance of a phrase, the pause after each attempt, the shared preset first, and greetings
// only on the simple controller.
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/npc/TalkingObject.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

using Game::Enemy::BaseNPC;
using Game::Enemy::TalkingObject;
using Phrase = TalkingObject::Phrase;
using Type = TalkingObject::PhraseType;

namespace {

// The voice hangs on a child of the NPC, and nothing here links the two or hands the talker its
// source. It has to find both by its place in the hierarchy.
class TalkingObjectTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        npcObject = CreateObject("Npc");
        npc = npcObject->AddComponent<BaseNPC>();
        Engine::GameObject* voice = CreateObject("Voice", npcObject);
        source = voice->AddComponent<Engine::AudioSource>();
        talker = voice->AddComponent<TalkingObject>();
    }
    // A clip of one second.
    static std::shared_ptr<Engine::AudioClip> Clip(const char* name) { return Engine::AudioClip::Create(name, 8000, 1, 8000); }

    Engine::GameObject* npcObject = nullptr;
    BaseNPC* npc = nullptr;
    Engine::AudioSource* source = nullptr;
    TalkingObject* talker = nullptr;
};

}  // namespace

// With clips of one second, the pauses read directly in seconds: one after an attempt that chance
// refused, two after a phrase that was played.
TEST_F(TalkingObjectTest, ChanceDecidesThePlayAndEveryAttemptPausesTalking) {
    EXPECT_EQ(talker->audioSource.Get(), source) << "the source beside it";
    const auto hello = Clip("hello");
    talker->Phrases = {Phrase{Type::Greeting, {hello}, 0.0f}};
    talker->TalkPhraseOfType(Type::Greeting);
    EXPECT_EQ(source->clip(), nullptr) << "a chance of 0 never plays";
    // A refused attempt costs time as well. Without that, a caller asking again every frame would
    // soon get past even a small chance.
    EXPECT_NEAR(talker->nextAvaibleTalkTime - Engine::Time::time(), 1.0f, 1e-4f) << "but blocks for one clip length";

    // Outlasts the one-second pause; any earlier, the next attempt would be ignored whatever its
    // chance.
    RunFor(1.1);
    talker->Phrases[0].ChanceToProc = 1.0f;
    talker->TalkPhraseOfType(Type::Greeting);
    EXPECT_EQ(source->clip(), hello);
    EXPECT_NEAR(talker->nextAvaibleTalkTime - Engine::Time::time(), 2.0f, 1e-4f) << "two clip lengths after a played one";
    const float blockedUntil = talker->nextAvaibleTalkTime;
    talker->TalkPhraseOfType(Type::Greeting);
    // Compared exactly, because a call during the pause must leave the time untouched. Extending
    // it would let frequent callers silence the NPC for good.
    EXPECT_EQ(talker->nextAvaibleTalkTime, blockedUntil) << "still pausing: nothing happens";
    // There is no Attack phrase and the pause is still running. Neither may move the time.
    talker->TalkPhraseOfType(Type::Attack);
    EXPECT_EQ(talker->nextAvaibleTalkTime, blockedUntil);
}

TEST_F(TalkingObjectTest, ThePresetWinsForTheKindsItHas) {
    const auto own = Clip("own"), shared = Clip("shared"), alarm = Clip("alarm");
    // All chances are 1, so the outcome depends on where a phrase is looked up and not on the
    // draw.
    talker->Phrases = {Phrase{Type::Greeting, {own}, 1.0f}, Phrase{Type::Alarm, {alarm}, 1.0f}};
    talker->phrasesPreset = std::make_shared<Game::Enemy::ZVoicePhrases>();
    talker->phrasesPreset->Phrases = {Phrase{Type::Greeting, {shared}, 1.0f}};
    talker->TalkPhraseOfType(Type::Greeting);
    // Both lists have a greeting that is certain to play, so hearing the shared one shows which
    // list is asked first.
    EXPECT_EQ(source->clip(), shared);
    // Waits out the two clip lengths that follow a played phrase. The same wait is needed before
    // the next request.
    RunFor(2.1);
    talker->TalkPhraseOfType(Type::Alarm);
    EXPECT_EQ(source->clip(), alarm) << "a kind the preset lacks comes from the NPC's own phrases";
    RunFor(2.1);
    talker->TalkPhraseOfType(Type::RunOut);
    // The source keeps its last clip, so still finding the alarm here means that no other clip was
    // set.
    EXPECT_EQ(source->clip(), alarm) << "no phrase of the kind: silence";
}

// Whether a greeting is allowed depends on the NPC's current controller, so the answer changes
// with each switch and should not be stored.
TEST_F(TalkingObjectTest, OnlyTheSimpleControllerGreets) {
    auto* simple = CreateObject("Simple", npcObject)->AddComponent<Game::Enemy::SimpleHumanoidController>();
    auto* walker = CreateObject("Walker", npcObject)->AddComponent<Game::Enemy::PedestrianHumanoidController>();
    npc->Controllers = {{BaseNPC::NPCControllerType::Simple, simple}, {BaseNPC::NPCControllerType::Pedestrian, walker}};
    // No controller has been chosen yet, and this too counts as not greeting.
    EXPECT_FALSE(talker->IsGreetingAvaible());
    npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
    EXPECT_FALSE(talker->IsGreetingAvaible()) << "a pedestrian on its walk does not greet";
    npc->ChangeController(BaseNPC::NPCControllerType::Simple);
    EXPECT_TRUE(talker->IsGreetingAvaible());
}
