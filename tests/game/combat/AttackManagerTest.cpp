// The attack manager through the player loop: made on first use and kept across scenes, attacks created from
// their source and invoked in the frame their time is reached, each resolved once, the history cleared on its
// timer, and blows between parties that no longer exist dropped.
#include "game/combat/attacks/AttackManager.h"

#include "tests/game/combat/AttackParties.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace AttackTest;
using Vorbek::AttaskSystem::AttackManager;

namespace {

// An attack sits in two stacks of the manager: one holds what still has to be invoked, the other
// is the history. The two helpers below ask each stack for the attack's time, and ErrorTime means
// the stack does not hold it.
class AttackManagerTest : public Engine::Testing::TestWorld {
protected:
    // Instance() makes the manager when there is none yet, so even a bare call to this helper has
    // an effect.
    AttackManager& Manager() { return *AttackManager::Instance(); }
    bool Pending(const std::shared_ptr<Attack>& attack) {
        return Manager().NeedInvokeAttackStack.GetTime(attack.get()) != Vorbek::AttaskSystem::AttackStack::ErrorTime;
    }
    bool InHistory(const std::shared_ptr<Attack>& attack) {
        return Manager().AllAttackStack.GetTime(attack.get()) != Vorbek::AttaskSystem::AttackStack::ErrorTime;
    }
};

}  // namespace

// The lookup by name has to come before the first Instance() call, since that call creates the
// object.
TEST_F(AttackManagerTest, OneManagerIsMadeOnFirstUseAndKeptAcrossSceneLoads) {
    EXPECT_EQ(Engine::GameObject::Find("AttackManager"), nullptr);
    AttackManager* manager = AttackManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "AttackManager");
    EXPECT_EQ(AttackManager::Instance(), manager);

    // Receiver and source are plain objects on the test's stack, so the scene load cannot destroy
    // them and the attack still has both parties when it comes due.
    RecordingReceiver receiver;
    RecordingSource source;
    auto attack = AttackManager::Create(&receiver, &source, 0.5f);
    LoadScene("Elsewhere", [] {});
    EXPECT_EQ(AttackManager::Instance(), manager);
    RunFor(0.6);
    ASSERT_EQ(receiver.hits.size(), 1u) << "an attack made before the load still lands";
    EXPECT_EQ(source.results.size(), 1u);
}

TEST_F(AttackManagerTest, CreationReadsTheSourcesModifiersThenItsDamageOnce) {
    MarkModifier first, second;
    RecordingReceiver receiver;
    RecordingSource source;
    source.damage = 17;
    source.modifiers = {&first, &second};
    auto attack = AttackManager::Create(&receiver, &source, 3.0f);
    // Exactly two entries prove that creation asks for the damage once, after the modifiers.
    EXPECT_EQ(source.reads, (std::vector<std::string>{"Modifiers", "Damage"}));
    EXPECT_EQ(attack->Damage(), 17);
    EXPECT_EQ(attack->Modifiers(), (std::vector<AttackModifier*>{&first, &second}));
    EXPECT_EQ(attack->Receiver(), &receiver);
    EXPECT_EQ(attack->Source(), &source);
    EXPECT_FALSE(attack->IsInvoked());
    // The requested time goes unchanged into both stacks: 3.0 is a point on the game clock, not a
    // delay added by the stack.
    EXPECT_EQ(Manager().AllAttackStack.GetTime(attack.get()), 3.0f);
    EXPECT_EQ(Manager().NeedInvokeAttackStack.GetTime(attack.get()), 3.0f);

    // The steps move the clock off zero, so that a time left at 0 could not pass for the current
    // one.
    Step(3);
    auto now = AttackManager::Create(&receiver, &source);
    EXPECT_EQ(Manager().NeedInvokeAttackStack.GetTime(now.get()), Engine::Time::fixedTime()) << "the physics-step clock";
}

TEST_F(AttackManagerTest, AnAttackLandsInTheFrameItsTimeIsReached) {
    RecordingReceiver receiver;
    RecordingSource source;
    // Death differs from the receiver's preset answer, Damage, so the check on the source's result
    // proves that the receiver's own answer was handed on.
    receiver.answer = AttackResult::Death;
    // The manager must exist before the step below. Made only by Create, it would clear its
    // history in the frame after that, and the InHistory check at the end would fail.
    Manager();
    Step();  // past the manager's first clearing of the history
    auto attack = AttackManager::Create(&receiver, &source, 0.5f);
    // The step above and these 0.46 s leave the clock just short of 0.5; the next step brings it
    // to exactly 0.5.
    RunFor(0.46);
    EXPECT_TRUE(receiver.hits.empty());
    Step();
    ASSERT_EQ(receiver.hits.size(), 1u) << "due at exactly the game clock: that frame";
    EXPECT_EQ(receiver.hits[0].time, 0.5f);
    EXPECT_EQ(receiver.hits[0].attack, attack.get());
    ASSERT_EQ(source.results.size(), 1u);
    EXPECT_EQ(source.results[0], std::make_pair(static_cast<const Attack*>(attack.get()), AttackResult::Death));
    EXPECT_TRUE(attack->IsInvoked());
    // Once invoked, the attack leaves the pending stack but stays in the history until the timer
    // clears it.
    EXPECT_FALSE(Pending(attack));
    EXPECT_TRUE(InHistory(attack));
    // A further second shows that the attack is not delivered again.
    RunFor(1);
    EXPECT_EQ(receiver.hits.size(), 1u);
}

TEST_F(AttackManagerTest, TwoAttacksAtOneTimeLandInOneFrameInStackOrder) {
    RecordingReceiver receiver;
    RecordingSource source;
    auto first = AttackManager::Create(&receiver, &source, 0.3f);
    auto second = AttackManager::Create(&receiver, &source, 0.3f);
    // 0.32 is one step later than 0.3, so this attack must miss the frame that lands the other two
    // and arrive in the next.
    auto later = AttackManager::Create(&receiver, &source, 0.32f);
    // The order is copied before time runs, because attacks leave this stack when they are
    // invoked. It is read from the stack rather than assumed, as attacks with equal times need not
    // stand in the order they were created.
    const auto order = Manager().NeedInvokeAttackStack.GetAttacks();
    RunFor(0.3);
    ASSERT_EQ(receiver.hits.size(), 2u);
    EXPECT_EQ(receiver.hits[0].frame, receiver.hits[1].frame);
    EXPECT_EQ(receiver.hits[0].attack, order[0].get());
    EXPECT_EQ(receiver.hits[1].attack, order[1].get());
    Step();
    ASSERT_EQ(receiver.hits.size(), 3u);
    EXPECT_EQ(receiver.hits[2].attack, later.get());
    EXPECT_EQ(source.results.size(), 3u) << "one result per attack";
}

TEST_F(AttackManagerTest, TheHistoryIsClearedInTheFirstFrameAndThenEveryHundredSeconds) {
    RecordingReceiver receiver;
    RecordingSource source;
    // A time of 1000 s lies far beyond the roughly 100 s this test runs, so an attack can leave a
    // stack only by being cleared, never by being invoked.
    auto early = AttackManager::Create(&receiver, &source, 1000.0f);
    Step();
    EXPECT_FALSE(InHistory(early)) << "cleared in the manager's first frame";
    EXPECT_TRUE(Pending(early)) << "the timer never clears the pending stack";
    EXPECT_FLOAT_EQ(Manager().Timer, 100.0f);

    auto kept = AttackManager::Create(&receiver, &source, 1000.0f);
    // This leaves about half a second on the timer; the next 1.0 s runs past its end.
    RunFor(99.5, 0.25);
    EXPECT_TRUE(InHistory(kept));
    RunFor(1.0, 0.25);
    EXPECT_FALSE(InHistory(kept));
    EXPECT_TRUE(Pending(kept));
    EXPECT_TRUE(Pending(early));
}

// These attacks are invoked directly, without the manager. The receiver and source are shared, so
// the counts run on from one block to the next: hits end at 2 and results at 3.
TEST_F(AttackManagerTest, EachAttackIsResolvedOnceWhateverItsParties) {
    RecordingReceiver receiver;
    RecordingSource source;
    Attack blow(5, &receiver, &source);
    blow.Invoke();
    blow.Invoke();
    EXPECT_EQ(receiver.hits.size(), 1u);
    EXPECT_EQ(source.results.size(), 1u) << "a second Invoke does nothing";

    Attack aimless(5, nullptr, &source);
    aimless.Invoke();
    EXPECT_EQ(source.results.back().second, AttackResult::Fail) << "no receiver";

    // The callable is the attack's validation. When it returns false the receiver is not called,
    // yet the source still hears of the failure.
    Attack refused(5, [] { return false; }, &receiver, &source, {});
    EXPECT_FALSE(refused.IsValidateInvoke());
    refused.Invoke();
    EXPECT_EQ(receiver.hits.size(), 1u) << "a validation that says no keeps the receiver out";
    EXPECT_EQ(source.results.back().second, AttackResult::Fail);
    EXPECT_EQ(source.results.size(), 3u);

    // With no source there is nobody to tell, so the hit count rises to 2 while the result count
    // stays at 3.
    Attack anonymous(5, &receiver, nullptr);
    anonymous.Invoke();
    EXPECT_EQ(receiver.hits.size(), 2u) << "without a source the blow still lands";
    EXPECT_TRUE(anonymous.IsInvoked());

    // The true argument creates the attack as already invoked, so Invoke has nothing left to do.
    Attack resolved(5, {}, true, &receiver, &source, {});
    resolved.Invoke();
    EXPECT_EQ(receiver.hits.size(), 2u) << "made invoked";

    MarkModifier mark;
    // The original refuses its validation and has been invoked, so the copy's opposite answers
    // below show that neither is carried over. Damage and modifiers are copied; the receiver and
    // source are not.
    Attack original(8, [] { return false; }, &receiver, &source, {&mark});
    original.Invoke();
    Attack copy(original);
    EXPECT_EQ(copy.Damage(), 8);
    EXPECT_EQ(copy.Modifiers(), std::vector<AttackModifier*>{&mark});
    EXPECT_EQ(copy.Receiver(), nullptr);
    EXPECT_EQ(copy.Source(), nullptr);
    EXPECT_FALSE(copy.IsInvoked());
    EXPECT_TRUE(copy.IsValidateInvoke());
}

TEST_F(AttackManagerTest, ABlowFromADestroyedSourceIsDropped) {
    auto* receiver = CreateWith<ReceiverComponent>("Hero");
    auto* source = CreateWith<SourceComponent>("Npc");
    auto attack = AttackManager::Create(receiver, source, 0.2f);
    Engine::Destroy(source->gameObject());
    // Destruction takes effect during this step, before the attack is due at 0.2, and the attack
    // then reports no source.
    Step();
    EXPECT_EQ(attack->Source(), nullptr);
    RunFor(0.3);
    // This differs from an attack made without a source, which does land: here a source was given
    // and has since gone, so the blow is dropped and leaves the pending stack.
    EXPECT_TRUE(receiver->hits.empty()) << "nothing destroyed deals a blow";
    EXPECT_FALSE(Pending(attack));
}

TEST_F(AttackManagerTest, ABlowOnADestroyedReceiverFailsForItsSource) {
    auto* receiver = CreateWith<ReceiverComponent>("Hero");
    auto* source = CreateWith<SourceComponent>("Npc");
    auto attack = AttackManager::Create(receiver, source, 0.2f);
    Engine::Destroy(receiver->gameObject());
    // The receiver is gone by the time the attack is due. Its source is still alive and gets Fail,
    // just as for an attack made without a receiver.
    RunFor(0.3);
    ASSERT_EQ(source->results.size(), 1u);
    EXPECT_EQ(source->results[0].second, AttackResult::Fail);
    EXPECT_FALSE(Pending(attack));
}

TEST_F(AttackManagerTest, AttacksOfAnUnloadedSceneCallNothingOfIt) {
    ReceiverComponent* receiver = nullptr;
    SourceComponent* source = nullptr;
    // The components are created inside the scene's builder, so they belong to Arena and go when
    // Menu is loaded.
    LoadScene("Arena", [&] {
        receiver = Engine::GameObject::Create("Hero")->AddComponent<ReceiverComponent>();
        source = Engine::GameObject::Create("Npc")->AddComponent<SourceComponent>();
    });
    auto attack = AttackManager::Create(receiver, source, 0.5f);
    // The second attack has no source, so the case with nobody left to notify is covered as well.
    auto other = AttackManager::Create(receiver, nullptr, 0.5f);
    LoadScene("Menu", [] {});
    RunFor(1);
    EXPECT_FALSE(Pending(attack));
    EXPECT_FALSE(Pending(other));
    // The raw pointers of the test are stale by now, so the attacks are asked for their parties
    // and the components themselves are not touched.
    EXPECT_EQ(attack->Receiver(), nullptr);
    EXPECT_EQ(other->Receiver(), nullptr);
}
