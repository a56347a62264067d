// The campaign's level choice clicked in a (hidden) window, past a fresh profile's privacy notice and calendar: a locked level's video dialog, its Close, then
// the open first level, each click landing on the button under the pointer.
#include "tests/content/BenchmarkDone.h"
#include "tests/content/DesktopPlay.h"

#include "game/missions/Level_manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class DesktopMenu : public DesktopPlay {
protected:
    // A left click at the middle of a shown element (overlay canvases: world units are pixels).
    void ClickOn(const Engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name() << " is not shown";
        const auto corners = element->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        Click(static_cast<int>((corners[0].x + corners[2].x) / 2.0f), kHeight - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2.0f));
        Play(1.5);  // the buttons' scale tweens run a second
    }
};

TEST_F(DesktopMenu, ALockedLevelsDialogClosesAndTheNextClickChoosesTheOpenLevel) {
    BenchmarkDone::Store();
    Engine::SceneManager::LoadSceneImmediate("MainMenu");
    Play(1.0);
    // A fresh profile's first menu: the privacy notice over the day's calendar.
    for (const char* first : {"Confirm", "CloseCalendar"}) {
        Engine::GameObject* button = Engine::GameObject::Find(first);
        if (button && button->activeInHierarchy()) ClickOn(button);
    }
    ClickOn(Engine::GameObject::Find("Campaign"));
    auto* levels = Engine::FindObjectOfType<Game::Missions::Level_manager>();
    ASSERT_NE(levels, nullptr) << "the campaign's levels show";
    ASSERT_EQ(levels->levelButtons.size(), 5u);
    Engine::GameObject* dialog = levels->userRewardMessageDialog->gameObject();
    Engine::GameObject* play = levels->nextButtons->gameObject();

    ClickOn(levels->levelButtons[2]->gameObject());
    EXPECT_TRUE(dialog->activeSelf()) << "a locked level asks for a video";
    EXPECT_FALSE(play->activeSelf());
    ClickOn(Engine::GameObject::Find("Close"));
    EXPECT_FALSE(dialog->activeSelf()) << "Close shuts it";

    ClickOn(levels->levelButtons[0]->gameObject());
    EXPECT_FALSE(dialog->activeSelf()) << "the open level asks for nothing";
    EXPECT_TRUE(play->activeSelf()) << "the open level can be played";
    EXPECT_GT(levels->levelButtons[0]->transform()->localScale().x, 1.1f) << "and is the one enlarged";
    EXPECT_NEAR(levels->levelButtons[2]->transform()->localScale().x, 1.0f, 0.01f);
}

}  // namespace
