// Quests at the desktop, in "GamePlay" on a fresh profile through the window: the hero walks into the first
// quest's start marker with the mouse and W, the quest starts, its dialog plays out, and a click on the Quests
// button shows the panel listing it (not "No active quests").
#include "tests/content/DesktopPlay.h"

#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestPanelManager.h"
#include "game/quests/story/DialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Engine::Vector3;
using namespace Game::GlobalComponent::Qwest;

TEST_F(DesktopPlay, WalkedIntoTheFirstQuestsMarkerTheQuestPanelListsIt) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* tour = hub.FindQwest("Start");
    ASSERT_NE(tour, nullptr);
    const Vector3 marker = tour->StartPosition;
    const auto towards = [&] { return marker - HeroPosition(); };
    const auto aim = [&] {
        for (int i = 0; i < 60; ++i) {
            const float d = std::remainder(Yaw(towards()) - Yaw(CameraForward()), 360.0f);
            if (std::fabs(d) < 2.0f) break;
            MoveMouse(std::clamp(static_cast<int>(d * 2.0f), -40, 40) + (d > 0 ? 1 : -1), 0, 1);
            Play(0.05);
        }
    };
    aim();
    KeyDown(SDL_SCANCODE_W);
    for (int i = 0; i < 300 && !hub.IsActive(tour); ++i) PlayFrames(1);
    KeyUp(SDL_SCANCODE_W);
    ASSERT_TRUE(hub.IsActive(tour)) << "walked into its marker";
    // The quest's opening dialog pauses the game until it has played out.
    for (int i = 0; i < 5000 && Game::DialogSystem::DialogManager::Instance().Playing(); ++i) PlayFrames(1);
    ASSERT_FALSE(Game::DialogSystem::DialogManager::Instance().Playing());
    Play(1.0);

    Engine::UI::Button* open = nullptr;
    for (Engine::UI::Button* button : Engine::Object::FindObjectsOfType<Engine::UI::Button>())
        if (button->gameObject()->name() == "Quests" && button->gameObject()->activeInHierarchy()) open = button;
    ASSERT_NE(open, nullptr);
    auto* rect = open->GetComponent<Engine::RectTransform>();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // The pointer is the camera's while he plays: Escape frees it (and opens the pause panel, which a second
    // Escape closes, leaving it free), then it clicks the button.
    TapKey(SDL_SCANCODE_ESCAPE);
    TapKey(SDL_SCANCODE_ESCAPE);
    Click(static_cast<int>(centre.x), kHeight - static_cast<int>(centre.y));
    Play(0.5);
    auto* list = Engine::FindObjectOfType<QwestPanelManager>(true);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->gameObject()->activeInHierarchy()) << "the click opened the panel";
    bool listed = false, none = false;
    for (const auto& record : list->Records) {
        if (!record.Get() || !record->gameObject()->activeSelf()) continue;
        const auto* text = record->GetComponentInChildren<Engine::UI::Text>();
        listed = listed || record->Qwest == tour;
        none = none || (text && text->text() == "No active quests");
    }
    EXPECT_TRUE(listed) << "the running first quest";
    EXPECT_FALSE(none);
}
