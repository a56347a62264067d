// The cutscene sequencer through the player loop, with steps that end when told: frames in order, a main step
// that ends its frame, the per-frame time limit that stops the whole cutscene the forced way, the panel, a
// step that ends during its own start, and the fade step.
#include "tests/game/quests/MenuPanels.h"
#include "tests/support/TestWorld.h"

#include "game/interface/MenuPanelManager.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/quests/story/CutscenePanel.h"
#include "game/quests/story/CutsceneSteps.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Cutscenes::AnimatePanel;
using Game::Cutscenes::Cutscene;
using Game::Cutscenes::CutsceneManager;
using Game::Cutscenes::CutscenePanel;
using Game::Cutscenes::CutsceneResurrection;

namespace {

// A step that plays until the test ends it, counting its starts and the ends it was given.
class HeldStep : public Cutscene {
    ENGINE_COMPONENT(HeldStep)
public:
    int starts = 0;
    // Holds the argument of each end in order: true where the test or the step itself ended it,
    // false where the manager did.
    std::vector<bool> ends;
    bool endAtStart = false;
    void StartScene() override {
        Cutscene::StartScene();
        ++starts;
        // Ends the step while the manager is still inside its call to StartScene, so the manager
        // has to cope with a frame that finishes while it is being started.
        if (endAtStart) EndScene(true);
    }
    void EndScene(bool isCheck) override {
        // Recorded before the base call, because that call can start the next frame or run the end
        // callback before it returns.
        ends.push_back(isCheck);
        Cutscene::EndScene(isCheck);
    }
};

// Builds a cutscene from frames of steps and plays it with two counters, one for the normal end
// and one for the forced stop. Ending a HeldStep by hand drives the manager at once, without a
// world step, while RunFor serves the time limits and the fade. Frames have to be added before
// Play.
class CutsceneManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        const StoryTest::MenuPanels panels = StoryTest::MenuPanels::Build();
        game = panels.game;
        menu = panels.menu;
        shown = panels.Panel("CutscenePanel");
        // The fade step blends the image on this panel, so the panel needs one.
        shown->gameObject()->AddComponent<Engine::UI::Image>();
        panel = CreateWith<CutscenePanel>("CutscenePanelHost");
        panel->CutsceneAnimator = shown;
        panel->mainAnimator = game;
        panel->MenuManager = menu;
        manager = CreateWith<CutsceneManager>("Cutscene");
        Step();
    }
    HeldStep* Held(const char* name, bool main = false) {
        auto* step = CreateObject(name, manager->gameObject())->AddComponent<HeldStep>();
        step->IsMainAction = main;
        return step;
    }
    // The default limit of 10 s is longer than other tests let a frame play, so only frames given
    // a shorter time run into it.
    void AddFrame(std::vector<Cutscene*> steps, bool endMain = false, float time = 10.0f) {
        CutsceneManager::Frame frame;
        for (Cutscene* s : steps) frame.Scenes.emplace_back(s);
        frame.EndMainAction = endMain;
        frame.Time = time;
        manager->Scenes.push_back(frame);
    }
    // The cutscene can already be over when this returns, if its steps all end during their own
    // start.
    void Play() {
        manager->Init([this] { ++ended; }, [this] { ++forced; });
    }

    Engine::Animator* game = nullptr;
    Engine::Animator* shown = nullptr;
    Game::UI::MenuPanelManager* menu = nullptr;
    CutscenePanel* panel = nullptr;
    CutsceneManager* manager = nullptr;
    int ended = 0;
    int forced = 0;
};

TEST_F(CutsceneManagerTest, AMainStepEndsItsFrameAndTheLastFrameEndsTheCutscene) {
    HeldStep* main = Held("main", true);
    HeldStep* side = Held("side");
    HeldStep* next = Held("next");
    AddFrame({main, side}, true);
    AddFrame({next});
    Play();
    EXPECT_TRUE(manager->Inited());
    EXPECT_EQ(menu->currentPanelAnimator.Get(), shown);
    EXPECT_TRUE(main->IsPlaying && side->IsPlaying);
    EXPECT_EQ(next->starts, 0);

    // This one call ends the main step, makes the manager end the side step with false, and starts
    // the next frame, so the checks below need no Step().
    main->EndScene(true);
    EXPECT_EQ(manager->CurrentIndex(), 1);
    EXPECT_FALSE(side->IsPlaying) << "the manager ends the frame's other steps";
    EXPECT_EQ(side->ends, std::vector<bool>{false});
    EXPECT_EQ(next->starts, 1);
    EXPECT_EQ(next->mainManager.Get(), manager);

    next->EndScene(true);
    EXPECT_FALSE(manager->Inited());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(forced, 0);
    EXPECT_EQ(manager->CurrentIndex(), 1) << "back on the last frame";
    EXPECT_EQ(menu->currentPanelAnimator.Get(), game);
}

TEST_F(CutsceneManagerTest, WithoutEndMainActionAFrameWaitsForItsLastStep) {
    HeldStep* main = Held("main", true);
    HeldStep* side = Held("side");
    // The same main step as above, but without the frame's flag its end counts like that of an
    // ordinary step.
    AddFrame({main, side}, false);
    Play();
    main->EndScene(true);
    EXPECT_TRUE(manager->Inited());
    EXPECT_TRUE(side->IsPlaying);
    side->EndScene(true);
    EXPECT_FALSE(manager->Inited());
    EXPECT_EQ(ended, 1);
}

TEST_F(CutsceneManagerTest, AFrameOverItsTimeStopsTheWholeCutsceneTheForcedWay) {
    HeldStep* first = Held("first");
    HeldStep* second = Held("second");
    HeldStep* later = Held("later");
    AddFrame({first}, false, 3.0f);
    AddFrame({second}, false, 2.0f);
    AddFrame({later});
    Play();
    RunFor(2.5);
    first->EndScene(true);  // within its 3 s
    EXPECT_TRUE(manager->Inited());
    EXPECT_EQ(manager->CurrentIndex(), 1);
    // The limit is the frame's own: 2 s from its start, not from the cutscene's.
    RunFor(1.9);
    // The cutscene is now 4.4 s old but its second frame only 1.9 s, so a limit measured from the
    // start of the cutscene would have stopped it already.
    EXPECT_TRUE(manager->Inited());
    RunFor(0.2);
    EXPECT_FALSE(manager->Inited());
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(second->ends, std::vector<bool>{false});
    EXPECT_EQ(later->starts, 0);
    EXPECT_EQ(menu->currentPanelAnimator.Get(), game);
    // Stopped once: nothing more happens.
    manager->StopAllFrame();
    // Longer than the 10 s limit of the frame that did not start, so a timer still running would
    // show up as a second forced stop.
    RunFor(11.0);
    EXPECT_EQ(forced, 1);
}

TEST_F(CutsceneManagerTest, StepsThatEndAtTheirStartPassTheirFrameAtOnce) {
    HeldStep* instant = Held("instant");
    instant->endAtStart = true;
    auto* rise = CreateObject("rise", manager->gameObject())->AddComponent<CutsceneResurrection>();
    HeldStep* held = Held("held");
    AddFrame({instant});
    AddFrame({rise});  // without a hero it still takes no time
    AddFrame({held});
    Play();
    // Two frames have passed inside Play itself, with no world step in between.
    EXPECT_EQ(manager->CurrentIndex(), 2);
    EXPECT_EQ(held->starts, 1);
    EXPECT_FALSE(rise->IsPlaying);
    held->EndScene(true);
    EXPECT_EQ(ended, 1);

    // A cutscene of steps that all end at once ends within Init.
    manager->Scenes.clear();
    AddFrame({instant});
    Play();
    EXPECT_FALSE(manager->Inited());
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(forced, 0);
}

TEST_F(CutsceneManagerTest, ASecondInitStartsAgainWithoutEndingTheStepsThatPlay) {
    HeldStep* first = Held("first");
    HeldStep* second = Held("second");
    AddFrame({first});
    AddFrame({second});
    Play();
    first->EndScene(true);
    // Init on a running cutscene goes back to frame 0 and starts its step again. The step of the
    // frame it leaves gets no EndScene and keeps playing, as the checks on the second step show.
    Play();
    EXPECT_EQ(manager->CurrentIndex(), 0);
    EXPECT_EQ(first->starts, 2);
    EXPECT_TRUE(second->IsPlaying);
    EXPECT_TRUE(second->ends.empty());
}

TEST_F(CutsceneManagerTest, AnEndCallbackMayStartTheCutsceneAgain) {
    HeldStep* step = Held("step");
    AddFrame({step});
    int runs = 0;
    // The function captures itself by reference in order to pass itself on, so it has to stay
    // alive for as long as the cutscene may call it. The first end makes runs 1 and starts again;
    // the second makes it 2 and stops there.
    std::function<void()> again = [&] {
        if (++runs < 2) manager->Init(again, {});
    };
    manager->Init(again, {});
    // The new Init runs inside this call. The manager therefore has to finish clearing the old run
    // before it calls back, or it would wipe out the new one.
    step->EndScene(true);
    EXPECT_TRUE(manager->Inited()) << "the second run plays";
    step->EndScene(true);
    EXPECT_FALSE(manager->Inited());
    EXPECT_EQ(runs, 2);
}

TEST_F(CutsceneManagerTest, AFadeBlendsThePanelImageAndLeavesItClear) {
    auto* fade = CreateObject("fade", manager->gameObject())->AddComponent<AnimatePanel>();
    fade->StartColor = {0, 0, 0, 0};
    fade->EndColor = {0, 0, 0, 1};
    fade->TimeOut = 1.0f;
    fade->Speed = 50.0f;
    AddFrame({fade});
    Play();
    auto* image = shown->GetComponent<Engine::UI::Image>();
    // The test does not assign img; the step has found the panel's image by itself.
    EXPECT_EQ(fade->img.Get(), image);
    RunFor(0.5);
    // The middle of the blend is checked loosely, by a lower bound and by growth, so the exact
    // curve is left open.
    const float half = image->color().a;
    EXPECT_GT(half, 0.1f);
    RunFor(0.4);
    EXPECT_GT(image->color().a, half);
    EXPECT_LE(image->color().a, 1.0f);
    // Brings the total to 1.2 s, past the fade's TimeOut of 1 s.
    RunFor(0.3);
    EXPECT_FALSE(manager->Inited());
    EXPECT_EQ(ended, 1);
    // The image ends fully clear and not at EndColor, whose alpha of 1 would leave the panel
    // covered in black.
    EXPECT_EQ(image->color(), Engine::Color(0, 0, 0, 0));
}

}  // namespace
