// The timed message box: opens with its sound and text, closes after its time; a second message does not put
// off the first one's close; ShowMessageAgain repeats the kept message (or the label as it stands) for 5 s.
#include "game/interface/MessageDialog.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using Game::UI::MessageDialog;

namespace {

// Drives the dialog by simulated time and reads its close from the "Close" trigger. Times are
// checked just before and just after the expected moment, so a close that comes early fails as
// surely as one that never comes.
class MessageDialogTest : public SoundTesting::SoundWorld {
protected:
    MessageDialog* Make() {
        auto controller = std::make_shared<Engine::AnimatorController>("MessageDialog");
        controller->AddParameter("Open", Engine::AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Close", Engine::AnimatorControllerParameterType::Trigger);
        // The controller has a single state and no transitions, so nothing consumes a trigger:
        // "Open" and "Close" stay set until reset, and the tests can read them after many frames.
        controller->AddLayer("Base Layer").AddState("Still");
        Engine::GameObject* root = CreateObject("MessageDialog");
        auto* dialog = root->AddComponent<MessageDialog>();
        Engine::GameObject* bg = CreateObject("Background", root);
        // The background alone is hidden. The dialog sits on the root, which stays active, so it
        // can take messages and count their time while nothing is shown.
        bg->SetActive(false);
        dialog->bg = bg;
        dialog->message = CreateObject("Message", bg)->AddComponent<Engine::UI::Text>();
        auto* animator = bg->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        dialog->anim = animator;
        return dialog;
    }
    // The close animation asked for since the last look.
    static bool Closing(MessageDialog* dialog) {
        // Looks and then resets, so a later call tells of a new close and not of the one already
        // seen.
        const bool asked = dialog->anim->GetBool("Close");
        dialog->anim->ResetTrigger("Close");
        return asked;
    }
};

TEST_F(MessageDialogTest, OpensWithTheMessageAndClosesAfterItsTime) {
    MessageDialog* dialog = Make();
    EXPECT_EQ(MessageDialog::Instance(), dialog);
    dialog->ShowMessage("Reach the roof", 2.0f);
    EXPECT_TRUE(dialog->bg->activeSelf());
    EXPECT_EQ(dialog->message->text(), "Reach the roof");
    EXPECT_TRUE(dialog->anim->GetBool("Open"));
    RunFor(1.9);
    EXPECT_FALSE(Closing(dialog));
    RunFor(0.2);
    EXPECT_TRUE(Closing(dialog));
    // The test controller has no closing animation that could end, so the test makes this call
    // itself. It hides the background and switches the animator off.
    dialog->CloseAnimator();
    EXPECT_FALSE(dialog->bg->activeSelf());
    EXPECT_FALSE(dialog->anim->enabled());
}

TEST_F(MessageDialogTest, ASecondMessageIsClosedByTheFirstOnesTimeAndNoOtherCloseFollows) {
    MessageDialog* dialog = Make();
    // The first close is due at 10 s, the second message's own at 13 s. The checks fall at 9.9 s
    // (nothing), 10.1 s (closed) and 14.1 s (nothing more), which proves that the close at 10 s
    // also removed the one due at 13 s.
    dialog->ShowMessage("First", 10.0f);
    RunFor(3.0);
    dialog->ShowMessage("Second", 10.0f);
    RunFor(6.9);
    EXPECT_FALSE(Closing(dialog));
    RunFor(0.2);
    EXPECT_TRUE(Closing(dialog)) << "the first close, 7 s after the second message";
    EXPECT_EQ(dialog->message->text(), "Second");
    RunFor(4.0);
    EXPECT_FALSE(Closing(dialog)) << "the close cancelled the one still due";
}

TEST_F(MessageDialogTest, ShowMessageAgainRepeatsTheKeptMessageOrTheLabelForFiveSeconds) {
    MessageDialog* dialog = Make();
    // No message has been kept yet, so the repeat leaves the label's text as it is and only opens
    // the dialog for its 5 s.
    dialog->message->SetText("Objective");
    dialog->ShowMessageAgain();
    EXPECT_EQ(dialog->message->text(), "Objective");
    RunFor(4.9);
    EXPECT_FALSE(Closing(dialog));
    RunFor(0.2);
    EXPECT_TRUE(Closing(dialog));

    dialog->ShowMessage("Kept", 1.0f);
    // ShowGeneralMessage shows its text without keeping it. The later repeat therefore brings back
    // "Kept", not "Passing", which was the last text on the label.
    dialog->ShowGeneralMessage("Passing", 1.0f);
    RunFor(1.1);
    dialog->ShowMessageAgain();
    EXPECT_EQ(dialog->message->text(), "Kept");
}

TEST_F(MessageDialogTest, EmptyAndVeryLongMessagesAreShown) {
    MessageDialog* dialog = Make();
    dialog->ShowMessage("", 1.0f);
    EXPECT_EQ(dialog->message->text(), "");
    // A frame is run with 10,000 characters on the label, and the text must come through it
    // without being cut.
    const std::string longText(10000, 'x');
    dialog->ShowMessage(longText, 1.0f);
    Step();
    EXPECT_EQ(dialog->message->text().size(), longText.size());
}

}  // namespace
