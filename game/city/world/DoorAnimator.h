#pragma once
// Animated doors. A DoorAnimator drives its animator's "Open" and "Close" bools; the door's clips write the
// fully-open and fully-closed flags, and the late frame turns them into states and callbacks. A
// DoorOpenerOnlyPlayer opens for the hero walking into its trigger and closes when he leaves, never while a
// "BigDynamic" body (a vehicle) stands in the doorway. A DoorOpenerAnimatablePlayer plays an entry cutscene
// once fully open, and an exit cutscene on request; a RoomAnimatableDoor links them to a ClosedRoom.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <vector>

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Cutscenes {
class CutsceneManager;
}

namespace Game::Doors {

class ClosedRoom;

class DoorAnimator : public Engine::Behaviour {
    ENGINE_COMPONENT(DoorAnimator)
public:
    enum class DoorState { Opening = 0, FullOpen = 1, Closing = 2, FullClose = 3, Stopped = 4 };

    // Written by the door's clips.
    bool m_IsFullOpen = false;
    bool m_IsFullClose = false;
    DoorState m_State = DoorState::Stopped;
    int OpenDoorHash = 0;
    int CloseDoorHash = 0;
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Event<> OnDoorOpen;
    Engine::Event<> OnDoorClose;

    // For editor-bound events.
    void Open();
    void Close();
    DoorState State() const { return m_State; }
    void SetState(DoorState state) { m_State = state; }
    bool IsFullOpen() const { return m_IsFullOpen; }
    bool IsFullClose() const { return m_IsFullClose; }
    Engine::Animator* MyAnimator();

    virtual bool CanOpen();
    virtual bool CanClose();
    virtual void OpenDoor();
    virtual void CloseDoor();
    void LateUpdate() override;
    void Awake() override;

    static void DeclareMessages(Engine::MessageTable& table);

protected:
    void SetParameter(int id, bool value);
};

class DoorOpenerOnlyPlayer : public DoorAnimator {
    ENGINE_COMPONENT(DoorOpenerOnlyPlayer)
public:
    bool IsDebug = false;
    // The hero, shared by all doors and refreshed when the cached one is gone.
    static inline Engine::Ref<Engine::GameObject> m_PlayerGO;
    static inline Engine::Ref<Game::Character::CharacterController::Player> m_Player;
    float lastCheckCarsLackTime = 0.0f;
    bool m_CheckCarsLack = true;
    // "BigDynamic" colliders inside the trigger.
    std::vector<Engine::Ref<Engine::Collider>> bigDynamicColliders;

    static Game::Character::CharacterController::Player* Player();
    static Engine::GameObject* PlayerGameObject();
    // The mask of the layer named "BigDynamic" (0 when the project has none).
    static int BigDynamicLayer();
    // A layer number, or a mask with one bit, that is "BigDynamic".
    static bool LayerIsBigDynamic(int layerOrMask);

    bool CanOpen() override;
    bool CanClose() override;
    // The collider is the hero's own.
    virtual bool CheckPlayerCollider(const Engine::Collider& collider);
    // No big body stands in the doorway.
    bool CheckCarsLack();
    // The door sound at the hero (for the door's clips and editor-bound events).
    void TurnSoundOn();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void DeclareMessages(Engine::MessageTable& table);
};

class DoorOpenerAnimatablePlayer : public DoorOpenerOnlyPlayer {
    ENGINE_COMPONENT(DoorOpenerAnimatablePlayer)
public:
    Engine::Ref<Game::Cutscenes::CutsceneManager> m_EnterCutsceneManager;
    Engine::Ref<Game::Cutscenes::CutsceneManager> m_ExitCutsceneManager;
    // Editor-bound actions.
    std::vector<std::function<void()>> OnEnterEvent;
    std::vector<std::function<void()>> OnExitEvent;

    // Plays the exit cutscene (an exit button's action).
    void PlayerExit();
    // The hero is his own (his component enabled): not walking in a cutscene already.
    virtual bool CanEnterAnimate();
    virtual bool CanExitAnimate() { return true; }
    // The door is fully open: the entry cutscene.
    void OpenHanlder();
    virtual void EnterHandler();
    virtual void ExitHandler();

    void Awake() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& table);

private:
    Engine::Subscription opened_;
};

class RoomAnimatableDoor : public DoorOpenerAnimatablePlayer {
    ENGINE_COMPONENT(RoomAnimatableDoor)
public:
    Engine::Ref<ClosedRoom> m_closedRoom;

    // Not while its room is the current one.
    bool CanOpen() override;
    void EnterHandler() override;
    void ExitHandler() override;
};

// Marks the arena's door objects.
class ArenaDoor : public Engine::Behaviour {
    ENGINE_COMPONENT(ArenaDoor)
};

}  // namespace Game::Doors
