// The panel switcher: one panel shown at a time, "Open" set after activation, clicks only on a change.
#include "game/interface/MenuPanelManager.h"
#include "tests/game/interface/PanelWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

using Game::UI::MenuPanelManager;

namespace {

// Sets up a switcher with three animator panels, "Game" being the one it opens at the start. The
// tests move between panels through OpenPanel and SwitchPanel, then look at three things: which
// object is active, whether its "Open" flag is set, and whether the click source was started.
class MenuPanelManagerTest : public SoundTesting::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        first = Panel("Game");
        a = Panel("Pause");
        b = Panel("Win");
        Engine::GameObject* object = CreateObject("Menu");
        object->SetActive(false);
        click = object->AddComponent<Engine::AudioSource>();
        // Without this the source could play by itself on activation, and Clicked could not tell
        // that from a click made by the switcher.
        click->SetPlayOnAwake(false);
        click->SetClip(Engine::AudioClip::Create("Click", 800, 1, 8000));
        menu = object->AddComponent<MenuPanelManager>();
        menu->FirstOpen = first;
        object->SetActive(true);
        // The first frame runs the switcher's start, which opens FirstOpen. FirstOpen is therefore
        // assigned before the object is activated.
        Step();
    }
    // Reads and clears: stopping the source means that the next call reports a click made since
    // this one. Tests also call it just to discard an earlier sound.
    bool Clicked() {
        const bool playing = click->isPlaying();
        click->Stop();
        return playing;
    }
    MenuPanelManager* menu = nullptr;
    Engine::AudioSource* click = nullptr;
    Engine::Animator *first = nullptr, *a = nullptr, *b = nullptr;
};

TEST_F(MenuPanelManagerTest, StartingOpensTheFirstPanelAndAHiddenPanelGetsOpenAfterActivation) {
    EXPECT_EQ(menu->GetCurrentPanel(), first);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Open(first));
    Clicked();
    menu->OpenPanel(a);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Open(a)) << "set in the same call, once its object is active";
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Clicked());
}

TEST_F(MenuPanelManagerTest, ReopeningAPanelIsSilentAndOpeningNoneClosesWithAClick) {
    menu->OpenPanel(a);
    Clicked();
    menu->OpenPanel(a);
    EXPECT_FALSE(Clicked()) << "the same panel: nothing, no sound";
    EXPECT_TRUE(Shown(a));
    menu->OpenPanel(nullptr);
    EXPECT_FALSE(Shown(a));
    // A hidden panel passes in either of two ways: its flag is off, or its animator is not
    // initialized and the flag says nothing.
    EXPECT_FALSE(Open(a) && a->isInitialized());
    EXPECT_EQ(menu->GetCurrentPanel(), nullptr);
    EXPECT_TRUE(Clicked());
    menu->OpenPanel(nullptr);
    EXPECT_FALSE(Clicked()) << "none on none";
}

TEST_F(MenuPanelManagerTest, SwitchPanelTogglesBackToTheFirstPanelAndNeverSetsOpen) {
    // Unlike OpenPanel, this call treats the current panel as a request to go back: a second call
    // with the same panel returns to FirstOpen instead of doing nothing. It changes which object
    // is active and leaves "Open" alone.
    menu->SwitchPanel(a);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Open(a)) << "a panel shown by the toggle starts in its default state";
    EXPECT_FALSE(Shown(first));
    menu->SwitchPanel(a);
    EXPECT_EQ(menu->GetCurrentPanel(), first);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(a));
    menu->SwitchPanel(b);
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Clicked());
}

TEST_F(MenuPanelManagerTest, APanelOpenedBeforeTheSwitcherStartsStaysCurrent) {
    Engine::GameObject* object = CreateObject("Other");
    object->SetActive(false);
    auto* other = object->AddComponent<MenuPanelManager>();
    other->FirstOpen = b;
    object->SetActive(true);
    // The panel is opened between activation and the first frame. The start that runs in Step must
    // see that a panel is already current and leave FirstOpen, here b, closed.
    other->OpenPanel(a);
    Step();
    EXPECT_EQ(other->GetCurrentPanel(), a);
    EXPECT_FALSE(Shown(b));
}

}  // namespace
