// The story in "GamePlay": a dialog typed line by line while the game stands still, the hero opening the
// room door and walked in by its entry cutscene (and out again), and a ride on the metro between the two
// stations; with frames of each written for a person to look at.
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "content/templates/vehicles/CarTemplates.h"

#include "game/city/world/ClosedRoom.h"
#include "game/city/world/DoorAnimator.h"
#include "game/city/world/MetroManager.h"
#include "game/city/world/MetroPanel.h"
#include "game/foundation/PoolManager.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/hud/MetroMarkForMiniMap.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/quests/story/DialogManager.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

#include <gtest/gtest.h>

using Game::World::Metro;
using Game::World::MetroManager;
using Game::UI::MetroMarkForMiniMap;
using Game::World::MetroPanel;

using Engine::Vector3;
using Game::Character::CharacterController::Player;
using Game::DialogSystem::DialogManager;
using Game::Doors::ClosedRoom;
using Game::Doors::RoomAnimatableDoor;

namespace {

// Plays story scenes in the loaded city and checks the state each one leaves behind: time scale,
// panels, cutscene flags, the current room or station, and where the hero stands. A test calls
// Load first, since it fills the hero that the later placements and distance checks use. Named
// reaches objects of the story and PanelsChild those of the interface, while buttons are pressed
// by invoking their click event. Dialogs and the metro map set the time scale to 0, so waits
// during them count frames, not game seconds.
class StoryScene : public GamePlayWorld {
protected:
    Player* Load() {
        hero = LoadCityInPlay();
        return hero;
    }
    // The path is resolved from the "Story" object downwards, so "StoryRoom/RoomDoor" is a child
    // of a child. A missing root and a missing path both give null.
    static Engine::GameObject* Named(const char* path) {
        Engine::GameObject* story = Engine::GameObject::Find("Story");
        Engine::Transform* found = story ? story->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    // Inactive children are searched too, because panels such as the dialog or the leave button
    // are looked up whether shown or not. The first child with the name wins, so a name used twice
    // gives whichever comes first in the search. The "GamePlay" object must exist.
    static Engine::GameObject* PanelsChild(const char* name) {
        Engine::GameObject* hud = Engine::GameObject::Find("GamePlay");
        for (Engine::Transform* t : hud->GetComponentsInChildren<Engine::Transform>(true)) {
            if (t->name() == name) return t->gameObject();
        }
        return nullptr;
    }
    // The condition is tested before each step, so one that already holds costs no frame. The last
    // call after the loop judges the state that the final step produced: a limit of 50 means at
    // most 50 steps and 51 tests.
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    Player* hero = nullptr;
};

TEST_F(StoryScene, ADialogPlaysLineByLineWhileTheGameStandsStill) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    ASSERT_NE(hero, nullptr);
    DialogManager& dialogs = DialogManager::Instance();
    // Position and game time are taken before the dialog starts, as the reference for the
    // standstill checks at the end.
    const Vector3 before = hero->transform()->position();
    const double gameTime = Engine::Time::time();
    dialogs.StartDialog(std::string_view(
        R"({"DialogName":"Intro","SaveDialog":false,"Replics":[{"Actor":"You","Replica":"Where is everybody?"},)"
        R"({"Actor":"--","Replica":"Get a car"}],"$type":"Game.DialogSystem.Dialog"})"));
    // No frame has run since StartDialog, so the pause, the panel and the first typed letter must
    // all be in place when that call returns.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    Engine::GameObject* panel = PanelsChild("DialogPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_FALSE(PanelsChild("Game")->activeSelf()) << "the controls make way";
    EXPECT_EQ(dialogs.DialogText->text(), "W");
    EXPECT_EQ(dialogs.ActorText->text(), "You");

    // The time scale is 0 here, so the full line can only appear if typing does not depend on
    // scaled game time.
    RunFor(0.5);
    EXPECT_EQ(dialogs.DialogText->text(), "Where is everybody?");
    const auto frame = DrawnFrames::Capture("story_dialog.png", [this] { Step(); });
    EXPECT_TRUE(frame.has_value());
    // The player's tap on the screen asks for the next line; it comes after the line's stay.
    PanelsChild("TapArea")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    // Frames, not game seconds: no game time passes while it plays.
    EXPECT_TRUE(FramesUntil([&] { return dialogs.ActorText->text() == "--"; }, 50));
    // The wait ended on the frame where the actor changed, so only the first letter of "Get a car"
    // is typed.
    EXPECT_EQ(dialogs.DialogText->text(), "G");
    // Nobody taps during the second line: the dialog has to finish by itself within 100 frames.
    EXPECT_TRUE(FramesUntil([&] { return !dialogs.Playing(); }, 100));

    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(PanelsChild("Game")->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_NEAR(Engine::Time::time(), gameTime, 0.05) << "no game time passed";
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), before), 0.01f);
}

TEST_F(StoryScene, TheHeroOpensTheDoorAndIsWalkedIntoTheRoomAndOutAgain) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    ASSERT_NE(hero, nullptr);
    auto* door = Named("StoryRoom/RoomDoor")->GetComponent<RoomAnimatableDoor>();
    auto* room = Named("StoryRoom")->GetComponent<ClosedRoom>();
    auto* entry = Named("StoryRoom/RoomEntryCutscene")->GetComponent<Game::Cutscenes::CutsceneManager>();
    ASSERT_TRUE(door && room && entry);
    const Vector3 centre = room->transform()->position();
    const Vector3 doorway = door->transform()->position();
    EXPECT_EQ(door->State(), RoomAnimatableDoor::DoorState::FullClose);

    // The hero is put 2.5 in front of the door on its negative z side, looking at it. No key is
    // pressed; standing there is what opens it.
    Face(*hero, doorway + Vector3(0, 0, -2.5f), doorway);
    EXPECT_GT(SecondsUntil([&] { return door->State() == RoomAnimatableDoor::DoorState::FullOpen; }, 3.0), 0.0);
    EXPECT_TRUE(entry->Inited()) << "fully open, the entry cutscene starts";
    EXPECT_FALSE(hero->enabled()) << "the cutscene walks him";
    RunFor(0.6);
    const auto frame = DrawnFrames::Capture("story_room_entry.png", [this] { Step(); });
    EXPECT_TRUE(frame.has_value());

    EXPECT_GT(SecondsUntil([&] { return ClosedRoom::Current() == room; }, 12.0), 0.0);
    const Vector3 at = hero->transform()->position();
    // Only x and z are compared, so the height of the room's origin does not matter.
    EXPECT_LT(std::abs(at.x - centre.x), 3.5f);
    EXPECT_LT(std::abs(at.z - centre.z), 3.5f) << "inside the room";
    // Control comes back only once the cutscene has ended: the hero is enabled again and the
    // cutscene is no longer inited.
    EXPECT_TRUE(hero->enabled());
    EXPECT_FALSE(entry->Inited());
    auto* cameras = Game::Character::CameraManager::Instance();
    // The mode is compared with the camera manager's own start mode, so a change of that setting
    // needs no change here.
    EXPECT_EQ(cameras->GetCurrentCameraMode(), cameras->ActivateModeOnStart.Get()) << "the camera follows him again";
    Engine::GameObject* leave = PanelsChild("LeaveRoomButton");
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->activeInHierarchy());
    // Walking back to the door does not open it while the room is current.
    EXPECT_FALSE(door->CanOpen());

    leave->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_GT(SecondsUntil([&] { return ClosedRoom::Current() == nullptr; }, 5.0), 0.0);
    // This bound lies beyond the 3.5 accepted as inside. With the centre at z = 20, inside means
    // 16.5 to 23.5 and outside means less than 15, on the side he came from.
    EXPECT_LT(hero->transform()->position().z, centre.z - 5.0f) << "put outside the door";
    EXPECT_FALSE(leave->activeSelf());
}

TEST_F(StoryScene, TheHeroRidesTheMetroBetweenTwoStations) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    ASSERT_NE(hero, nullptr);
    MetroManager* manager = MetroManager::Instance();
    auto* central = Named("Metro Central")->GetComponent<Metro>();
    auto* uptown = Named("Metro Uptown")->GetComponent<Metro>();
    ASSERT_TRUE(central && uptown);
    ASSERT_EQ(manager->Metros.size(), 2u);
    // The station's origin is 2.5 above the point where the hero has to stand, which is more than
    // the 2 m that going down requires.
    const Vector3 kiosk = central->transform()->position() - Vector3(0, 2.5f, 0);

    Face(*hero, kiosk + Vector3(0, 0, -0.8f), kiosk);
    EXPECT_TRUE(manager->InMetro);
    EXPECT_EQ(manager->CurrentMetro.Get(), central);
    MetroPanel* map = manager->MetroPanel.Get();
    // The map does not open at once on entering, so the test waits for it before it checks the
    // pause.
    EXPECT_GT(SecondsUntil([&] { return map->gameObject()->activeInHierarchy(); }, 6.0), 0.0);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the map pauses the game";
    EXPECT_EQ(central->MetroMark->IconColor(), MetroMarkForMiniMap::CurrentTint);

    // The first click on a station's mark only chooses it as the terminus. The ride starts with
    // the second click on the same mark, further down.
    uptown->MetroMark->Icon->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_EQ(manager->TerminusMetro.Get(), uptown);
    // Given as frames, because the open map holds the time scale at 0.
    Step(20);
    const auto frame = DrawnFrames::Capture("story_metro_map.png", [this] { Step(); });
    EXPECT_TRUE(frame.has_value());

    // A car parked across the exit is taken away as the hero walks out.
    const Content::Vehicles::CarRow& row = Content::Vehicles::CarTemplates::Cars().front();
    // The car comes from the pool so that its return can be seen: it must be inactive at the end.
    // The quarter turn lays it across the way out, 6 from the station's origin towards negative z.
    Engine::GameObject* blocker = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Engine::Templates::Get(Content::Vehicles::CarTemplates::TemplateName(row)),
        uptown->transform()->position() + Vector3(0, -2.0f, -6.0f), Engine::Quaternion::Euler(0, 90, 0));
    ASSERT_NE(blocker, nullptr);

    uptown->MetroMark->Icon->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    // No frame runs between the click and these checks, so the click itself must end the pause,
    // switch the current station, clear the terminus, hide the map and move the hero to the enter
    // point.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->CurrentMetro.Get(), uptown);
    EXPECT_EQ(manager->TerminusMetro.Get(), nullptr);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), uptown->EnterPoint->position()), 0.5f);
    // InMetro stays true after the arrival until he has walked out, which takes game time.
    EXPECT_GT(SecondsUntil([&] { return !manager->InMetro; }, 10.0), 0.0);
    const Vector3 out = uptown->transform()->Find("WalkedOut")->position();
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), out), 1.0f) << "walked out of the station";
    EXPECT_TRUE(hero->enabled());
    EXPECT_TRUE(PanelsChild("Game")->activeSelf());
    EXPECT_FALSE(blocker->activeInHierarchy()) << "back in its pool";
}

TEST_F(StoryScene, OnlyAHeroWellBelowTheStationGoesDown) {
    Load();
    ASSERT_NE(hero, nullptr);
    MetroManager* manager = MetroManager::Instance();
    auto* central = Named("Metro Central")->GetComponent<Metro>();
    // The ground point is computed once, before the station is moved, and both heights are then
    // set relative to it.
    const Vector3 kiosk = central->transform()->position() - Vector3(0, 2.5f, 0);
    // Exactly 2 m below the station's origin is not below enough.
    central->transform()->SetPosition(kiosk + Vector3(0, 2.0f, 0));
    Face(*hero, kiosk + Vector3(0, 0, -0.8f), kiosk);
    EXPECT_FALSE(manager->InMetro);
    // He is taken 8 away before the station goes back up to 2.5, so the last placement is a new
    // approach and not a continued stay.
    Face(*hero, kiosk + Vector3(0, 0, -8.0f), kiosk);
    central->transform()->SetPosition(kiosk + Vector3(0, 2.5f, 0));
    Face(*hero, kiosk + Vector3(0, 0, -0.8f), kiosk);
    EXPECT_TRUE(manager->InMetro);
}

TEST_F(StoryScene, TheHerosDeathStopsTheEntryCutsceneAndNoMapOpens) {
    Load();
    ASSERT_NE(hero, nullptr);
    MetroManager* manager = MetroManager::Instance();
    auto* central = Named("Metro Central")->GetComponent<Metro>();
    const Vector3 kiosk = central->transform()->position() - Vector3(0, 2.5f, 0);
    Face(*hero, kiosk + Vector3(0, 0, -0.8f), kiosk);
    // The cutscene must be running at this point, or his death would have nothing to stop.
    ASSERT_TRUE(central->MainEnterCutsceneManager->Inited());
    hero->Die();
    // Checked without a frame in between: Die has to stop the cutscene and clear InMetro before it
    // returns.
    EXPECT_FALSE(central->MainEnterCutsceneManager->Inited()) << "stopped the forced way";
    EXPECT_FALSE(manager->InMetro);
    // Time passes so that a map opening still pending would show itself.
    RunFor(2.0);
    EXPECT_FALSE(manager->MetroPanel->gameObject()->activeSelf());
}

}  // namespace
