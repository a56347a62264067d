// Doors through the player loop and the physics triggers: the hero opens and closes a door, a vehicle in the
// doorway keeps it as it is, the door's clips turn into states and callbacks; and the closed rooms' one
// current room.
#include "tests/support/TestWorld.h"

#include "game/city/world/ClosedRoom.h"
#include "game/city/world/DoorAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <vector>

using Game::Doors::ClosedRoom;
using Game::Doors::DoorAnimator;
using Game::Doors::DoorOpenerOnlyPlayer;
using State = DoorAnimator::DoorState;

namespace {

// Drives a door through real trigger contacts and steps of the world, then checks its state, its
// callbacks and its list of vehicles. Tests move kinematic bodies in and out of the door's
// trigger, and set the end-of-movement flags by hand where an animation clip would. The layer
// number here gets its name in the door fixture's set-up, because the door finds vehicles by layer
// name. A second fixture covers rooms, which share one static current room and report each change
// of it.
constexpr int kBigDynamic = 12;

// Stands in for the door's clips: a movement that starts clears the flag of the other one's end.
class DoorClips : public Engine::Behaviour {
    ENGINE_COMPONENT(DoorClips)
public:
    // After an opening m_IsFullOpen stays true until the closing starts. Without this reset both
    // end flags would be set once the closing finishes.
    void Update() override {
        auto* door = GetComponent<DoorAnimator>();
        if (door->State() == State::Closing) door->m_IsFullOpen = false;
        if (door->State() == State::Opening) door->m_IsFullClose = false;
    }
};

class DoorTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Layer names are global state, so TearDown clears this one again for the tests that
        // follow.
        Engine::LayerMask::SetLayerName(kBigDynamic, "BigDynamic");
        Engine::GameObject* go = CreateObject("Door");
        auto* trigger = go->AddComponent<Engine::BoxCollider>();
        trigger->SetSize({4, 3, 4});
        trigger->SetIsTrigger(true);
        door = go->AddComponent<DoorOpenerOnlyPlayer>();
        go->AddComponent<DoorClips>();
        door->OnDoorOpen.Add([this] { ++opened; });
        door->OnDoorClose.Add([this] { ++closed; });
        hero = Body("Hero", 0);
        // A static pointer to an object of this test's world; TearDown resets it before that world
        // goes.
        DoorOpenerOnlyPlayer::m_PlayerGO = hero;
        car = Body("Car", kBigDynamic);
        Step();
    }
    void TearDown() override {
        DoorOpenerOnlyPlayer::m_PlayerGO = nullptr;
        Engine::LayerMask::SetLayerName(kBigDynamic, "");
        TestWorld::TearDown();
    }
    // A kinematic body far from the door.
    Engine::GameObject* Body(const char* name, int layer) {
        Engine::GameObject* go = CreateObject(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(Away());
        go->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        auto* body = go->AddComponent<Engine::RigidBody>();
        // Kinematic and without gravity, the body stays where MoveTo puts it instead of falling
        // out of the trigger between steps.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        return go;
    }
    // The trigger reaches 2 units from the origin, so a body of size 1 at x = 30 is well outside.
    static Engine::Vector3 Away() { return {30, 0, 0}; }
    // The steps after the move let the physics notice the new position and the door react before a
    // test looks at its state.
    void MoveTo(Engine::GameObject* go, const Engine::Vector3& at) {
        go->transform()->SetPosition(at);
        Step(2);
    }
    // What the door's clips write at the end of a movement.
    void FinishOpening() {
        door->m_IsFullOpen = true;
        Step();
    }
    void FinishClosing() {
        door->m_IsFullClose = true;
        Step();
    }

    DoorOpenerOnlyPlayer* door = nullptr;
    Engine::GameObject* hero = nullptr;
    Engine::GameObject* car = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(DoorTest, OpensForTheHeroAndClosesWhenHeLeaves) {
    // Before its first movement the door is in neither end state, and it opens from here just as
    // it does from FullClose.
    EXPECT_EQ(door->State(), State::Stopped);
    MoveTo(hero, {0, 0, 0});
    EXPECT_EQ(door->State(), State::Opening);
    FinishOpening();
    EXPECT_EQ(door->State(), State::FullOpen);
    EXPECT_EQ(opened, 1);
    // The flag stays true during these steps, so a callback raised on the flag instead of on the
    // change would count up to 6.
    Step(5);
    EXPECT_EQ(opened, 1) << "raised once per opening";

    MoveTo(hero, Away());
    EXPECT_EQ(door->State(), State::Closing);
    FinishClosing();
    EXPECT_EQ(door->State(), State::FullClose);
    EXPECT_EQ(closed, 1);

    // Back in while it is fully closed: it opens again.
    MoveTo(hero, {0, 0, 0});
    EXPECT_EQ(door->State(), State::Opening);
}

TEST_F(DoorTest, AVehicleInTheDoorwayKeepsTheDoorAsItIs) {
    // At z = 1 the car covers 0.5 to 1.5, inside the trigger's 2.
    MoveTo(car, {0, 0, 1});
    ASSERT_EQ(door->bigDynamicColliders.size(), 1u);
    MoveTo(hero, {0, 0, 0});
    EXPECT_EQ(door->State(), State::Stopped) << "shut while the car stands there";
    MoveTo(car, Away());
    EXPECT_TRUE(door->bigDynamicColliders.empty());
    // The door decides when the hero enters or leaves. The car's exit alone does not make it look
    // again, although he is still standing there.
    EXPECT_EQ(door->State(), State::Stopped) << "nothing until the hero next comes or goes";
    // He has to leave first: he is already inside, and another move to the same place would bring
    // no new enter.
    MoveTo(hero, Away());
    MoveTo(hero, {0, 0, 0});
    EXPECT_EQ(door->State(), State::Opening);
    FinishOpening();

    // Open, with a car parked in it when he leaves: it stays open.
    MoveTo(car, {0, 0, 1});
    MoveTo(hero, Away());
    EXPECT_EQ(door->State(), State::FullOpen);
}

TEST_F(DoorTest, AVehicleThatLeavesWithoutAnExitNoLongerBlocks) {
    MoveTo(car, {0, 0, 1});
    // The car is switched off where it stands instead of being moved out, so the door cannot rely
    // on an exit to stop counting it.
    car->SetActive(false);  // back to its pool in the doorway
    MoveTo(hero, {0, 0, 0});
    EXPECT_EQ(door->State(), State::Opening);
}

TEST_F(DoorTest, BigDynamicIsTheNamedLayerAsNumberOrMask) {
    // Returns a mask, 1 << 12 = 4096, not the layer number. The check below accepts either form,
    // 12 or 4096.
    EXPECT_EQ(DoorOpenerOnlyPlayer::BigDynamicLayer(), 1 << kBigDynamic);
    EXPECT_TRUE(DoorOpenerOnlyPlayer::LayerIsBigDynamic(kBigDynamic));
    EXPECT_TRUE(DoorOpenerOnlyPlayer::LayerIsBigDynamic(1 << kBigDynamic));
    EXPECT_FALSE(DoorOpenerOnlyPlayer::LayerIsBigDynamic(0));
    EXPECT_FALSE(DoorOpenerOnlyPlayer::LayerIsBigDynamic(3));
    Engine::LayerMask::SetLayerName(kBigDynamic, "");
    EXPECT_EQ(DoorOpenerOnlyPlayer::BigDynamicLayer(), 0);
    // With the name gone the mask is 0, the same as the number of layer 0. Without a guard,
    // objects on that layer would pass for vehicles.
    EXPECT_FALSE(DoorOpenerOnlyPlayer::LayerIsBigDynamic(0));
}

TEST_F(DoorTest, WithoutAHeroNothingOpensIt) {
    // The body still enters the trigger, but the door has no hero to compare it with.
    DoorOpenerOnlyPlayer::m_PlayerGO = nullptr;
    MoveTo(hero, {0, 0, 0});
    EXPECT_EQ(door->State(), State::Stopped);
}

class ClosedRoomTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        a = Room("A");
        b = Room("B");
        ClosedRoom::OnChangeCurrent().Add([this](ClosedRoom* room) { changes.push_back(room); });
    }
    // Both kinds of event go into one list under the room's name, so the order across two rooms
    // can be checked.
    ClosedRoom* Room(const char* name) {
        auto* room = CreateWith<ClosedRoom>(name);
        room->m_OnEnterEvent.push_back([this, room] { events.push_back(std::string("enter ") + room->gameObject()->name()); });
        room->m_OnExitEvent.push_back([this, room] { events.push_back(std::string("exit ") + room->gameObject()->name()); });
        return room;
    }
    ClosedRoom* a = nullptr;
    ClosedRoom* b = nullptr;
    std::vector<ClosedRoom*> changes;
    std::vector<std::string> events;
};

TEST_F(ClosedRoomTest, EnteringAnotherRoomLeavesTheCurrentOneFirst) {
    a->Enter();
    EXPECT_EQ(ClosedRoom::Current(), a);
    // The current room refuses to be entered, which is why the second Enter below raises no
    // change.
    EXPECT_FALSE(a->CanEnter());
    a->Enter();
    EXPECT_EQ(changes, std::vector<ClosedRoom*>{a}) << "entering the current room changes nothing";
    b->Enter();
    // The old room is left completely before the new one is set, so listeners see null in between
    // and must cope with it.
    EXPECT_EQ(changes, (std::vector<ClosedRoom*>{a, nullptr, b}));
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
}

TEST_F(ClosedRoomTest, ExitOfARoomThatIsNotCurrentStillRunsItsExitEvents) {
    b->Enter();
    // Exit runs the room's own events in any case, but clears the current room only if it is the
    // one being left.
    a->Exit();
    EXPECT_EQ(ClosedRoom::Current(), b);
    EXPECT_EQ(events.back(), "exit A");
    b->Exit();
    EXPECT_EQ(ClosedRoom::Current(), nullptr);
    EXPECT_EQ(changes.back(), nullptr);
}

}  // namespace
