// The metro without a hero in the scene: stations register once, the entry with its cutscene and a forced
// stop, the metro map that pauses the game, the taps that choose and ride, the pulse of the chosen station,
// the police calmed for one or two stars, the get-in button's distance check and the exit box that leaves
// bodies without a vehicle alone.
#include "tests/game/quests/MenuPanels.h"
#include "tests/support/TestWorld.h"

#include "game/city/npc/FactionsManager.h"
#include "game/city/world/MetroManager.h"
#include "game/city/world/MetroPanel.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/hud/MetroMarkForMiniMap.h"
#include "game/interface/hud/MiniMap.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/quests/story/CutscenePanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using Game::World::Metro;
using Game::World::MetroManager;
using Game::UI::MetroMarkForMiniMap;
using Game::World::MetroPanel;

using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Cutscenes::Cutscene;
using Game::Cutscenes::CutsceneManager;
using Game::Cutscenes::CutscenePanel;

namespace {

// A cutscene step that plays until the test ends it.
class HeldMetroStep : public Cutscene {
    ENGINE_COMPONENT(HeldMetroStep)
};

// Three stations, a manager and the map panel, joined as a ride uses them: GetInMetro plays the
// current station's entry cutscene, its end opens the map, taps on marks choose a terminus and
// then ride, and the end of the exit cutscene closes the visit. The tests end the cutscenes
// themselves to move from one stage to the next.
class MetroTest : public Engine::Testing::TestWorld {
protected:
    // The manager exists before the stations are made, since they register themselves with it;
    // nothing here adds them by hand. The closing step lets them finish starting up before a test
    // looks at them.
    void SetUp() override {
        TestWorld::SetUp();
        const StoryTest::MenuPanels panels = StoryTest::MenuPanels::Build();
        game = panels.game;
        menu = panels.menu;
        Engine::Animator* cutscenePanel = panels.Panel("CutscenePanel");
        auto* host = CreateWith<CutscenePanel>("CutscenePanelHost");
        host->CutsceneAnimator = cutscenePanel;
        host->mainAnimator = game;
        host->MenuManager = menu;

        manager = CreateWith<MetroManager>("MetroManager");
        mapAnimator = panels.Panel("MetroPanel");
        panel = mapAnimator->gameObject()->AddComponent<MetroPanel>();
        panel->MetroPaneleAnimator = mapAnimator;
        panel->MenuManager = menu;
        panel->NormalScale = 1.0f;
        manager->MetroPanel = panel;
        a = Station("A", {0, 0, 0});
        b = Station("B", {100, 0, 0});
        c = Station("C", {0, 0, 100});
        Step();
    }
    // A station with an entry and an exit cutscene of one held step each, and its mark.
    Metro* Station(const char* name, const Engine::Vector3& at) {
        Engine::GameObject* go = CreateObject(name);
        go->transform()->SetPosition(at);
        auto* metro = go->AddComponent<Metro>();
        Engine::GameObject* exit = CreateObject("Exit", go);
        exit->transform()->SetPosition(at + Engine::Vector3(0, 0, 5));
        metro->EnterPoint = exit->transform();
        metro->MainEnterCutsceneManager = Cutscene(go, "Enter");
        metro->MainExitCutsceneManager = Cutscene(go, "Leave");
        // The mark is made after the Metro component and is not handed to it: the station finds it
        // among its own children. A mark placed elsewhere in the scene would not belong to the
        // station.
        Engine::GameObject* mark = CreateObject("Mark", go);
        auto* icon = mark->AddComponent<Engine::UI::Image>();
        mark->AddComponent<MetroMarkForMiniMap>()->Icon = icon;
        return metro;
    }
    // Within the fixture this method's name hides the alias for the Cutscene type, so code here
    // that needs the type has to write its full name.
    CutsceneManager* Cutscene(Engine::GameObject* parent, const char* name) {
        auto* cutscene = CreateObject(name, parent)->AddComponent<CutsceneManager>();
        CutsceneManager::Frame frame;
        frame.Scenes.emplace_back(CreateObject("Step", cutscene->gameObject())->AddComponent<HeldMetroStep>());
        // push_back stores a copy of the frame, so the step has to be in it before this line.
        cutscene->Scenes.push_back(frame);
        return cutscene;
    }
    // The cutscene has one frame with one step, so ending that step completes the whole cutscene,
    // and what follows it happens within this call.
    static void EndCutscene(Metro* station, bool entry) {
        CutsceneManager* cutscene = entry ? station->MainEnterCutsceneManager.Get() : station->MainExitCutsceneManager.Get();
        cutscene->Scenes.at(0).Scenes.at(0)->EndScene(true);
    }
    // Down in station A with the map open.
    void EnterAtA() {
        // The current station must be set first, as GetInMetro does nothing without one. A failed
        // ASSERT in this helper returns from the helper only, not from the test that called it.
        manager->CurrentMetro = a;
        manager->GetInMetro();
        ASSERT_TRUE(manager->InMetro);
        EndCutscene(a, true);
        ASSERT_TRUE(mapAnimator->gameObject()->activeSelf());
    }
    static MetroMarkForMiniMap* Mark(Metro* station) { return station->MetroMark.Get(); }

    // Plain pointers, filled anew by SetUp for each test. The world owns the objects, so a test
    // that destroys one must not use its pointer afterwards.
    Engine::Animator* game = nullptr;
    Engine::Animator* mapAnimator = nullptr;
    Game::UI::MenuPanelManager* menu = nullptr;
    MetroManager* manager = nullptr;
    MetroPanel* panel = nullptr;
    Metro* a = nullptr;
    Metro* b = nullptr;
    Metro* c = nullptr;
};

TEST_F(MetroTest, StationsRegisterOnceAndFindTheirMarks) {
    ASSERT_EQ(manager->Metros.size(), 3u);
    // Neither a station already listed nor a null one changes the list, so registering again does
    // no harm.
    manager->RegisterMetro(a);
    manager->RegisterMetro(nullptr);
    EXPECT_EQ(manager->Metros.size(), 3u);
    // The list keeps the order in which the stations were made.
    EXPECT_EQ(manager->Metros[1].Get(), b);
    ASSERT_NE(Mark(a), nullptr);
    EXPECT_EQ(Mark(a)->gameObject()->transform()->parent(), a->transform());
}

TEST_F(MetroTest, InstanceNamesTheMissingManager) {
    EXPECT_EQ(MetroManager::Instance(), manager);
    // Destroyed immediately and not at the end of the frame, so the manager is already gone for
    // the next line.
    Engine::Object::DestroyImmediate(manager->gameObject());
    // InstanceExists can be asked without a manager in the scene, whereas Instance throws. Code
    // that may run without a metro has to ask first.
    EXPECT_FALSE(MetroManager::InstanceExists());
    try {
        MetroManager::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        // The text is compared letter for letter, so a change of its wording must be made in both
        // places.
        EXPECT_STREQ(e.what(), "Metro Manager not find");
    }
}

TEST_F(MetroTest, TheEntryCutsceneOpensThePausedMapWithTheStationsMarked) {
    manager->GetInMetro();
    EXPECT_FALSE(manager->InMetro) << "no current station";
    manager->CurrentMetro = a;
    manager->GetInMetro();
    EXPECT_TRUE(manager->InMetro);
    EXPECT_TRUE(a->MainEnterCutsceneManager->Inited());
    manager->GetInMetro();  // ignored while inside
    // Time still runs during the entry cutscene; it is the map that stops it.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    EndCutscene(a, true);
    EXPECT_EQ(menu->currentPanelAnimator.Get(), mapAnimator);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(MetroPanel::Instance.Get(), panel);
    EXPECT_EQ(Mark(a)->IconColor(), MetroMarkForMiniMap::CurrentTint);
    EXPECT_EQ(Mark(b)->IconColor(), MetroMarkForMiniMap::PlainTint);
}

TEST_F(MetroTest, AForcedStopOfTheEntryLeavesTheMetroWithoutTheMap) {
    manager->CurrentMetro = a;
    manager->GetInMetro();
    // The held step does not end by itself, so the run has to pass the frame's limit of 10 s.
    // Being cut off this way differs from the step being ended: the visit is called off and the
    // map, with its pause, does not come up.
    RunFor(10.1);  // the frame's time limit
    EXPECT_FALSE(manager->InMetro);
    EXPECT_FALSE(mapAnimator->gameObject()->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(MetroTest, TheFirstTapChoosesAndTheSecondRides) {
    EnterAtA();
    // The first tap only stores the terminus and tints the mark.
    Mark(b)->MarckOnClick();
    EXPECT_EQ(manager->TerminusMetro.Get(), b);
    EXPECT_EQ(Mark(b)->IconColor(), MetroMarkForMiniMap::SelectedTint);
    // The chosen station pulses while the game stands still.
    Step(25);
    // The time scale is 0 here, so the pulse has to run on unscaled time; on scaled time the icon
    // would stay at its resting size.
    EXPECT_GT(Mark(b)->IconScale, 1.2f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);

    // Another station moves the choice; the first icon is back at its resting scale.
    Mark(c)->MarckOnClick();
    Step(2);
    EXPECT_EQ(manager->TerminusMetro.Get(), c);
    EXPECT_FLOAT_EQ(Mark(b)->IconScale, 1.0f);
    EXPECT_EQ(Mark(b)->IconColor(), MetroMarkForMiniMap::PlainTint);

    // A second tap on the chosen station rides. The terminus becomes the current station and the
    // choice is cleared at once, before the exit cutscene has ended, while InMetro stays set until
    // that end.
    Mark(c)->MarckOnClick();
    EXPECT_EQ(manager->CurrentMetro.Get(), c);
    EXPECT_EQ(manager->TerminusMetro.Get(), nullptr);
    EXPECT_TRUE(manager->InMetro) << "until the exit cutscene ends";
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(mapAnimator->gameObject()->activeSelf()) << "the exit cutscene's panel took the map's place";
    EXPECT_FLOAT_EQ(Mark(c)->IconScale, 1.0f);
    EndCutscene(c, false);
    EXPECT_FALSE(manager->InMetro);
    EXPECT_EQ(menu->currentPanelAnimator.Get(), game);

    // The next ride starts from there.
    manager->GetInMetro();
    EXPECT_TRUE(c->MainEnterCutsceneManager->Inited());
}

TEST_F(MetroTest, TapsOutsideTheMetroAndRidesWithoutAChoiceDoNothing) {
    Mark(b)->MarckOnClick();
    EXPECT_EQ(manager->TerminusMetro.Get(), nullptr);
    EnterAtA();
    // Without a terminus the ride is refused and nothing is torn down: the map stays open and the
    // game stays paused.
    manager->TakeTheSubway();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(mapAnimator->gameObject()->activeSelf());
    // Tapping the current station twice leaves where he came in.
    Mark(a)->MarckOnClick();
    Mark(a)->MarckOnClick();
    EXPECT_EQ(manager->CurrentMetro.Get(), a);
    EXPECT_TRUE(a->MainExitCutsceneManager->Inited());
}

TEST_F(MetroTest, OnTheMapATapOutsideTheMetroDoesNothingInsideItChoosesThenRides) {
    // A map made after the stations: their marks bind to it and their icons take colliders the tap ray hits.
    Engine::GameObject* rig = CreateObject("MiniMap");
    // The rig stays inactive until the map has its camera, so the map does not start up without
    // one.
    rig->SetActive(false);
    auto* map = rig->AddComponent<Game::UI::MiniMap>();
    Engine::GameObject* eye = CreateObject("MapCamera", rig);
    eye->transform()->SetLocalPosition({0, 200, 0});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetFarClipPlane(1000);
    // The camera draws the mini map's layer alone, given as a mask built from the layer's number.
    camera->SetCullingMask(1 << Game::UI::MarkForMiniMap::MMLayer);
    map->MiniMapCamera = camera;
    rig->SetActive(true);
    // This step is where the marks find the new map and get their drawn icons; before it there is
    // nothing to tap.
    Step();
    ASSERT_NE(Mark(b)->drawedIcon.Get(), nullptr);
    ASSERT_NE(Mark(b)->drawedIcon->GetComponent<Engine::BoxCollider>(), nullptr);
    Step();

    map->MarkOnClick({100, 0, 0});  // over station B, the hero in the street
    // The same point chooses station B once the hero is inside, so the empty choice here comes
    // from being outside the metro and not from a tap that missed.
    EXPECT_EQ(manager->TerminusMetro.Get(), nullptr);
    EnterAtA();
    EXPECT_TRUE(map->IsFullScreen) << "the metro opens the full map";
    Step();
    map->MarkOnClick({100, 0, 0});
    EXPECT_EQ(manager->TerminusMetro.Get(), b);
    EXPECT_EQ(Mark(b)->IconColor(), MetroMarkForMiniMap::SelectedTint);
    map->MarkOnClick({100, 0, 0});
    EXPECT_EQ(manager->CurrentMetro.Get(), b) << "the second tap rides";
}

TEST_F(MetroTest, OneOrTwoWantedStarsCalmThePolice) {
    auto* factions = CreateWith<FactionsManager>("Factions");
    struct Case {
        float relation;
        float after;
    };
    // From -2 down to just above -6 the relation is raised by 4: -2 becomes 2 and -5.9 becomes
    // -1.9. The lower bound is excluded, so -6 and -12 stay as they are, and so does -1.9, which
    // is not yet low enough.
    const Case cases[] = {{0.0f, 0.0f}, {-1.9f, -1.9f}, {-2.0f, 2.0f}, {-5.9f, -1.9f}, {-6.0f, -6.0f}, {-12.0f, -12.0f}};
    for (const Case& c : cases) {
        // ChangePlayerRelations adds to the present value. The difference is passed so that each
        // case starts from its own relation, whatever the one before left behind.
        factions->ChangePlayerRelations(Faction::Police, c.relation - factions->GetPlayerRelationsValue(Faction::Police));
        manager->ChangePoliceRelationOnEnter();
        EXPECT_NEAR(factions->GetPlayerRelationsValue(Faction::Police), c.after, 1e-4f) << c.relation;
    }
}

TEST_F(MetroTest, TheGetInButtonHidesAtTheFirstCheckBeyondSevenMetres) {
    Engine::GameObject* button = CreateObject("GetInMetro");
    manager->getInButton = button;
    Engine::GameObject* hero = CreateObject("Hero");
    manager->player = hero->transform();
    manager->CurrentMetro = a;
    hero->transform()->SetPosition({6.9f, 0, 0});
    // The distance is checked at intervals, not on every step. 2.1 s is long enough for a check to
    // take place at 6.9 m and leave the button showing.
    RunFor(2.1);
    EXPECT_TRUE(button->activeSelf());
    hero->transform()->SetPosition({7.1f, 0, 0});
    // The button does not go at the moment the hero crosses 7 m but at the next check, so the time
    // measured is above zero and within the same 2.1 s.
    EXPECT_GT(SecondsUntil([&] { return !button->activeSelf(); }, 2.1), 0.0);
}

TEST_F(MetroTest, TheExitBoxLeavesBodiesWithoutAVehicleAlone) {
    // The box is given relative to the station: centre (0, 1, 5) and size (4, 2, 4), so it covers
    // x from -2 to 2 and z from 3 to 7. The crate stands at its centre and is kinematic, so it
    // stays there.
    a->DeathBox = Engine::Bounds({0, 1, 5}, {4, 2, 4});
    Engine::GameObject* crate = CreateObject("Crate");
    crate->transform()->SetPosition({0, 1, 5});
    crate->AddComponent<Engine::BoxCollider>();
    crate->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    Step();
    a->RemoveObstructive();
    // The body is found and listed but stays active: lying in the box is not enough to be removed,
    // there has to be a vehicle.
    ASSERT_EQ(a->m_ObstructiveRigids.size(), 1u);
    EXPECT_TRUE(crate->activeSelf());
    // The box turns with the station.
    a->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Step();
    a->RemoveObstructive();
    // After the quarter turn the box lies 5 m to the station's side, with z from -2 to 2, and the
    // crate at z = 5 is outside. The empty list also shows that each call collects afresh and
    // keeps nothing from the call before.
    EXPECT_TRUE(a->m_ObstructiveRigids.empty());
}

}  // namespace
