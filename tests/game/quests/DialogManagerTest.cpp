// Dialogs through the player loop: records read from JSON (and refused with a clear error when malformed),
// lines typed one character per frame on real time while the game stands still, the 0.7 s stay, taps, the
// win panel holding a line, the queue and its name rule, and the panels before and after.
#include "tests/game/quests/MenuPanels.h"
#include "tests/support/TestWorld.h"

#include "game/foundation/GameplayUtils.h"
#include "game/foundation/KessaErrors.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/UIGameController.h"
#include "game/quests/story/DialogManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using Game::GlobalComponent::GameplayUtils;

using Game::DialogSystem::Dialog;
using Game::DialogSystem::DialogFormatError;
using Game::DialogSystem::DialogManager;
using Game::GlobalComponent::KessaParseError;

namespace {

// Only the name and the lines are filled in, so SaveDialog keeps its default. The lines keep the
// order of the list, which is the order the manager plays them in, and an empty list gives a
// dialog without replicas for the test of records that cannot play.
Dialog Make(std::string name, std::initializer_list<std::pair<const char*, const char*>> lines) {
    Dialog dialog;
    dialog.DialogName = std::move(name);
    for (const auto& [actor, line] : lines) dialog.Replics.push_back({actor, line});
    return dialog;
}

TEST(DialogRecordTest, ReadsAndWritesTheStoredRecord) {
    const std::string text =
        R"({"DialogName":"kkk","SaveDialog":false,"Replics":[{"Actor":"--","Replica":"Get a car"}],"$type":"Game.DialogSystem.Dialog"})";
    const Dialog dialog = Dialog::FromJson(text);
    EXPECT_EQ(dialog.DialogName, "kkk");
    EXPECT_FALSE(dialog.SaveDialog);
    ASSERT_EQ(dialog.Replics.size(), 1u);
    EXPECT_EQ(dialog.Replics[0].Actor, "--");
    EXPECT_EQ(dialog.Replics[0].Replica, "Get a car");
    // Comparing the whole text pins more than the values: the order of the keys, the missing
    // whitespace and the closing $type tag must come out exactly as they went in.
    EXPECT_EQ(dialog.ToJson(), text);
}

TEST(DialogRecordTest, ReadsEscapesAndAnUntaggedRecord) {
    const Dialog dialog = Dialog::FromJson(
        R"({"DialogName":"a","SaveDialog":true,"Replics":[{"Actor":"You","Replica":"one\r\ntwo \u00e9 \"q\""}]})");
    EXPECT_TRUE(dialog.SaveDialog);
    EXPECT_EQ(dialog.Replics.at(0).Replica, "one\r\ntwo \xC3\xA9 \"q\"");
    EXPECT_EQ(Dialog::FromJson(dialog.ToJson()).Replics.at(0).Replica, dialog.Replics[0].Replica);
}

TEST(DialogRecordTest, MalformedRecordsRaiseClearErrors) {
    EXPECT_THROW(Dialog::FromJson(""), KessaParseError);
    EXPECT_THROW(Dialog::FromJson("{\"DialogName\":"), KessaParseError);
    EXPECT_THROW(Dialog::FromJson("not json"), KessaParseError);
    struct Case {
        const char* text;
        const char* says;
    };
    // Each row breaks one thing, from the outer object down to a field of one replica. Replicas
    // are counted from 0 in the messages, so the row whose second replica lacks its text expects
    // "replica 1".
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"DialogName":"a","Replics":[],"$type":"Game.Other"})", "$type"},
        {R"({"Replics":[]})", "no \"DialogName\""},
        {R"({"DialogName":3,"Replics":[]})", "\"DialogName\" of the record has the wrong type"},
        {R"({"DialogName":"a"})", "no \"Replics\""},
        {R"({"DialogName":"a","Replics":{}})", "\"Replics\" of the record has the wrong type"},
        {R"({"DialogName":"a","SaveDialog":"no","Replics":[]})", "\"SaveDialog\""},
        {R"({"DialogName":"a","Replics":[7]})", "replica 0 is not an object"},
        {R"({"DialogName":"a","Replics":[{"Actor":"x","Replica":"y"},{"Actor":"x"}]})", "replica 1 has no \"Replica\""},
        {R"({"DialogName":"a","Replics":[{"Actor":null,"Replica":"y"}]})", "\"Actor\" of replica 0 has the wrong type"},
    };
    for (const Case& c : cases) {
        try {
            Dialog::FromJson(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const DialogFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

class DialogManagerTest : public Engine::Testing::TestWorld {
protected:
    // The label objects sit under the dialog panel, which starts inactive, so they show only once
    // the menu opens it. All references are set before the first frame runs, and that frame must
    // pass before a test starts a dialog, because only then is the game panel the open one that a
    // dialog can return to.
    void SetUp() override {
        TestWorld::SetUp();
        const StoryTest::MenuPanels panels = StoryTest::MenuPanels::Build();
        gamePanel = panels.game;
        menu = panels.menu;
        dialogPanel = panels.Panel("DialogPanel");
        manager = CreateWith<DialogManager>("DialogManager");
        manager->DialogPanel = dialogPanel->gameObject();
        manager->MenuManager = menu;
        manager->DialogText = CreateObject("DialogText", dialogPanel->gameObject())->AddComponent<Engine::UI::Text>();
        manager->ActorText = CreateObject("ActorText", dialogPanel->gameObject())->AddComponent<Engine::UI::Text>();
        Step();  // the menu opens its first panel
    }
    const std::string& Line() const { return manager->DialogText->text(); }
    const std::string& Actor() const { return manager->ActorText->text(); }
    // Frames until the line reads `text`; -1 when it did not within `limit` frames.
    int FramesUntilLine(const std::string& text, int limit = 200) {
        // The text is compared before the first step, so a line already showing gives 0. The match
        // is exact: waiting for "N" finds the frame where "Next" has just one character typed,
        // which is how the tests below time the start of a line.
        for (int i = 0; i <= limit; ++i) {
            if (Line() == text) return i;
            Step();
        }
        return -1;
    }

    Engine::Animator* gamePanel = nullptr;
    Engine::Animator* dialogPanel = nullptr;
    Game::UI::MenuPanelManager* menu = nullptr;
    DialogManager* manager = nullptr;
};

TEST_F(DialogManagerTest, TypesOneCharacterPerFrameAndMovesOnAfterTheStay) {
    manager->StartDialog(Make("intro", {{"You", "0123456789"}, {"--", "Next"}}));
    // The first character and the panel, before the call returns, with the game held still.
    EXPECT_EQ(Line(), "0");
    EXPECT_EQ(Actor(), "You");
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(menu->currentPanelAnimator.Get(), dialogPanel);
    EXPECT_TRUE(dialogPanel->gameObject()->activeSelf());
    EXPECT_FALSE(gamePanel->gameObject()->activeSelf());

    const int typed = FramesUntilLine("0123456789");
    // StartDialog has typed the first of the ten characters already, which leaves nine for nine
    // frames; the tenth frame is tolerance.
    EXPECT_GE(typed, 9);
    EXPECT_LE(typed, 10);
    EXPECT_TRUE(manager->replicaFinished);
    // The complete line stays 0.7 s of real time (35 frames), then the next one starts.
    const int stay = FramesUntilLine("N");
    EXPECT_GE(stay, 35);
    EXPECT_LE(stay, 37);
    EXPECT_EQ(Actor(), "--");
    EXPECT_EQ(manager->indexLeprica, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
}

TEST_F(DialogManagerTest, TheLastLineClosesTheDialogAndReopensThePanelBefore) {
    GameplayUtils::PauseGame();
    manager->StartDialog(Make("one", {{"--", "Hi"}}));
    RunFor(1.0);
    EXPECT_FALSE(manager->Playing());
    EXPECT_EQ(menu->currentPanelAnimator.Get(), gamePanel);
    EXPECT_TRUE(gamePanel->gameObject()->activeSelf());
    EXPECT_FALSE(dialogPanel->gameObject()->activeSelf());
    EXPECT_EQ(manager->indexLeprica, 0);
    EXPECT_FALSE(manager->replicaFinished);
    // Paused before the dialog or not, the game runs again after it.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->runningRoutineCount(), 0);
}

TEST_F(DialogManagerTest, ATapCompletesTheLineButNeverShortensTheStay) {
    manager->StartDialog(Make("tap", {{"A", "A long line to type"}, {"B", "Second"}}));
    Step(2);
    // Two frames in, only a few of the 19 characters are typed. A tap now completes the line on
    // the next frame and leaves nextLeprica unset, so the same tap does not also ask for the line
    // after it.
    manager->Continue();
    EXPECT_FALSE(manager->nextLeprica);
    Step();
    EXPECT_EQ(Line(), "A long line to type");
    EXPECT_TRUE(manager->replicaFinished);
    // A tap during the stay only asks for the next replica; the 0.7 s still run out first.
    manager->Continue();
    EXPECT_TRUE(manager->nextLeprica);
    const int stay = FramesUntilLine("S");
    EXPECT_GE(stay, 34);
    EXPECT_LE(stay, 37);
}

TEST_F(DialogManagerTest, WhileTheWinPanelShowsALineWaitsForATap) {
    auto* ui = CreateWith<Game::UI::UIGameController>("UI");
    ui->WinPanel = CreateObject("WinPanel")->AddComponent<Engine::Animator>();
    manager->StartDialog(Make("win", {{"A", "Won"}, {"B", "Next"}}));
    // Three seconds is more than four times the 0.7 s stay, so a line still showing here is held
    // by the panel and not by the timer. After the tap the next line needs two frames to appear.
    RunFor(3.0);
    EXPECT_EQ(Line(), "Won");
    manager->Continue();
    EXPECT_EQ(FramesUntilLine("N", 3), 2);
    // Hidden again, lines move on by themselves.
    ui->WinPanel->gameObject()->SetActive(false);
    RunFor(1.0);
    EXPECT_FALSE(manager->Playing());
}

TEST_F(DialogManagerTest, QueuesOtherDialogsAndDropsOnesOfTheSameName) {
    manager->StartDialog(Make("first", {{"A", "One"}}));
    manager->StartDialog(Make("first", {{"X", "Other lines"}, {"Y", "Same name"}}));
    manager->StartDialog(Make("second", {{"B", "Two"}}));
    manager->StartDialog(Make("second", {{"B", "Again"}}));
    // Four starts leave two entries: the playing dialog keeps index 0 and "second" waits at index
    // 1. A name already in the stash is refused whatever lines come with it, so "Other lines" and
    // "Again" are dropped.
    ASSERT_EQ(manager->dialogsStash.size(), 2u);
    EXPECT_EQ(manager->dialogsStash[1].Replics.at(0).Replica, "Two");

    bool stillThroughout = true;
    bool sawSecond = false;
    for (int i = 0; i < 100 && manager->Playing(); ++i) {
        Step();
        // Playing is asked again after the step, because the step that ends the last dialog also
        // sets the clock running and would wrongly count as movement between dialogs.
        if (manager->Playing()) stillThroughout = stillThroughout && Engine::Time::timeScale() == 0.0f;
        if (Actor() == "B") sawSecond = true;
        EXPECT_NE(Actor(), "X");
    }
    EXPECT_TRUE(sawSecond);
    EXPECT_TRUE(stillThroughout) << "the game stays still between the queued dialogs";
    EXPECT_FALSE(manager->Playing());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(menu->currentPanelAnimator.Get(), gamePanel);
}

TEST_F(DialogManagerTest, RecordsThatCannotPlayQueueNothing) {
    manager->Dialogs = {Make("listed", {{"A", "From the list"}})};
    // The list has one entry, so 1 is just past its end and -1 just before its start. Both are
    // ignored without an error, while broken text raises one.
    manager->StartDialog(1);
    manager->StartDialog(-1);
    EXPECT_FALSE(manager->Playing());
    EXPECT_THROW(manager->StartDialog(std::string_view("{\"DialogName\":")), KessaParseError);
    EXPECT_THROW(manager->StartDialog(std::string_view("{\"DialogName\":\"x\"}")), DialogFormatError);
    Engine::Testing::LogCapture log;
    manager->StartDialog(Make("empty", {}));
    EXPECT_TRUE(log.Contains("Dialog empty has no replicas"));
    EXPECT_FALSE(manager->Playing());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    manager->StartDialog(0);
    EXPECT_EQ(Line(), "F");
}

TEST_F(DialogManagerTest, AnEmptyLineStaysAndMovesOn) {
    manager->StartDialog(std::string_view(
        R"({"DialogName":"gap","SaveDialog":false,"Replics":[{"Actor":"A","Replica":""},{"Actor":"B","Replica":"Go"}],"$type":"Game.DialogSystem.Dialog"})"));
    // With no characters to type, the line counts as finished before StartDialog returns, yet it
    // still gets its full stay of 35 frames.
    EXPECT_TRUE(manager->replicaFinished);
    EXPECT_GE(FramesUntilLine("G", 60), 35);
    RunFor(1.0);
    EXPECT_FALSE(manager->Playing());
}

TEST_F(DialogManagerTest, TypesWholeCharactersOfUtf8Text) {
    // The word is five bytes but three characters. Typing byte by byte would first show a lone
    // \xC3, which is not valid UTF-8.
    manager->StartDialog(Make("utf", {{"A", "\xC3\xA9t\xC3\xA9"}}));
    EXPECT_EQ(Line(), "\xC3\xA9");
    EXPECT_EQ(FramesUntilLine("\xC3\xA9t"), 1);
}

TEST_F(DialogManagerTest, ExitWithoutADialogLeavesThePauseAlone) {
    Engine::Time::SetTimeScale(0.0f);
    // A pause set elsewhere must survive this call. Ending a real dialog sets the scale to 1, so
    // the call has to leave the clock alone when none is playing.
    manager->ExitFromDialog();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(menu->currentPanelAnimator.Get(), gamePanel);
}

TEST_F(DialogManagerTest, ExitStopsRoutinesOthersHostOnTheManager) {
    bool ran = false;
    manager->StartDialog(Make("host", {{"A", "Hi"}}));
    // The flag is passed as an argument because a coroutine keeps its parameters in its own frame,
    // while captures would die with the temporary lambda at the end of this statement.
    manager->StartRoutine([](bool& flag) -> Engine::Routine {
        co_await Engine::WaitRealSeconds(5.0);
        flag = true;
    }(ran));
    // The dialog ends within the first second, and its exit stops the routines running on the
    // manager. Going on to 6 s passes the 5 s wait, so the flag would be set if the routine had
    // lived.
    RunFor(6.0);
    EXPECT_FALSE(ran);
}

TEST_F(DialogManagerTest, ExportAndSaveKeepTheEditorListByName) {
    Engine::Testing::LogCapture log;
    manager->ExportedDialog = Make("kkk", {{"--", "Get a car"}}).ToJson();
    // Export parses the text field, adds the dialog to the list and empties the field. Names
    // decide what counts as the same dialog, so the second "kkk" is refused and the first keeps
    // its line.
    manager->ExportDialog();
    EXPECT_TRUE(log.Contains("kkk added in list."));
    EXPECT_TRUE(manager->ExportedDialog.empty());
    manager->ExportedDialog = Make("kkk", {{"--", "Other"}}).ToJson();
    manager->ExportDialog();
    EXPECT_TRUE(log.Contains("Dialog kkk already exists in list."));
    ASSERT_EQ(manager->Dialogs.size(), 1u);
    EXPECT_EQ(manager->Dialogs[0].Replics.at(0).Replica, "Get a car");

    manager->Dialogs.push_back(Make("marked", {{"A", "B"}}));
    manager->Dialogs.back().SaveDialog = true;
    // Saving takes the checked dialogs out of the list; "kkk" was never marked and stays.
    manager->SaveCheckedDialogsAsJson();
    ASSERT_EQ(manager->Dialogs.size(), 1u);
    EXPECT_EQ(manager->Dialogs[0].DialogName, "kkk");
}

TEST_F(DialogManagerTest, InstanceNamesTheMissingManager) {
    EXPECT_EQ(&DialogManager::Instance(), manager);
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(DialogManager::HasInstance());
    try {
        DialogManager::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "DialogController is not initialized");
    }
}

}  // namespace
