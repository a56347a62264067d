/*
 * Runs animated doors as a state machine fed by the animator. Open, Close and the trigger
 * callbacks ask the virtual CanOpen or CanClose, then set two animator bools and a new state. The
 * clips report the end of a swing through two flags, which LateUpdate turns into the end state and
 * an event. The cutscene door listens for the open event and starts its entry cutscene, whose
 * callback runs the enter actions and, on a room door, enters the room. PlayerExit starts the
 * matching way out.
 */
#include "game/city/world/DoorAnimator.h"

#include "game/city/world/ClosedRoom.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/quests/story/CutsceneManager.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"

#include <algorithm>

using Game::Character::CharacterController::Player;

namespace Game::Doors {

// --- DoorAnimator ----------------------------------------------------------------------------------------------------

void DoorAnimator::DeclareMessages(Engine::MessageTable& table) {
    table.Add("Open", &DoorAnimator::Open);
    table.Add("Close", &DoorAnimator::Close);
}

void DoorAnimator::Awake() {
    // SetParameter needs these ids, so an override of Awake has to call this one.
    OpenDoorHash = Engine::Animator::StringToHash("Open");
    CloseDoorHash = Engine::Animator::StringToHash("Close");
}

Engine::Animator* DoorAnimator::MyAnimator() {
    // Looked up on first use and again whenever the cached reference is empty.
    if (!m_Animator.Get()) m_Animator = GetComponent<Engine::Animator>();
    return m_Animator.Get();
}

void DoorAnimator::SetParameter(int id, bool value) {
    Engine::Animator* animator = MyAnimator();
    // Without a controller there is no parameter to set; the callers still change the door's
    // state.
    if (animator && animator->runtimeAnimatorController()) animator->SetBool(id, value);
}

void DoorAnimator::Open() {
    if (CanOpen()) OpenDoor();
}

void DoorAnimator::Close() {
    if (CanClose()) CloseDoor();
}

// Only the end state refuses, so a door that is closing can be reversed halfway.
bool DoorAnimator::CanOpen() { return m_State != DoorState::FullOpen; }

bool DoorAnimator::CanClose() { return m_State != DoorState::FullClose; }

void DoorAnimator::OpenDoor() {
    if (Engine::Animator* animator = MyAnimator(); animator && !animator->enabled()) animator->SetEnabled(true);
    // The bools are set as a pair, so a pending close request is withdrawn when the door is told
    // to open.
    SetParameter(OpenDoorHash, true);
    SetParameter(CloseDoorHash, false);
    // If the flag is already set, the state goes straight to FullOpen, and LateUpdate then sees no
    // change and raises no event.
    m_State = m_IsFullOpen ? DoorState::FullOpen : DoorState::Opening;
}

void DoorAnimator::CloseDoor() {
    // A door whose animator was switched off must still be able to swing shut.
    if (Engine::Animator* animator = MyAnimator(); animator && !animator->enabled()) animator->SetEnabled(true);
    SetParameter(OpenDoorHash, false);
    SetParameter(CloseDoorHash, true);
    m_State = m_IsFullClose ? DoorState::FullClose : DoorState::Closing;
}

void DoorAnimator::LateUpdate() {
    // The state check keeps the event from firing again on every frame while only this flag stays
    // set.
    if (m_IsFullOpen && m_State != DoorState::FullOpen) {
        m_State = DoorState::FullOpen;
        // The request is cleared and the state stored before the event, so listeners find the door
        // already settled.
        SetParameter(OpenDoorHash, false);
        OnDoorOpen.Invoke();
    }
    if (m_IsFullClose && m_State != DoorState::FullClose) {
        m_State = DoorState::FullClose;
        SetParameter(CloseDoorHash, false);
        OnDoorClose.Invoke();
    }
}

// --- DoorOpenerOnlyPlayer --------------------------------------------------------------------------------------------

void DoorOpenerOnlyPlayer::DeclareMessages(Engine::MessageTable& table) {
    // Adds the inherited messages, so Open and Close stay reachable by name.
    DoorAnimator::DeclareMessages(table);
    table.Add("TurnSoundOn", &DoorOpenerOnlyPlayer::TurnSoundOn);
}

Engine::GameObject* DoorOpenerOnlyPlayer::PlayerGameObject() {
    // With no manager or no hero yet, the cache stays empty and the next call tries again.
    if (!m_PlayerGO.Get()) {
        auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        if (Game::Character::CharacterController::Player* hero = players ? players->Player.Get() : nullptr) {
            m_PlayerGO = hero->gameObject();
            m_Player = hero;
        }
    }
    return m_PlayerGO.Get();
}

Game::Character::CharacterController::Player* DoorOpenerOnlyPlayer::Player() {
    if (!m_Player.Get()) {
        // PlayerGameObject returns early while the object is cached, so the component may still
        // have to be fetched here.
        if (Engine::GameObject* go = PlayerGameObject())
            m_Player = go->GetComponent<Game::Character::CharacterController::Player>();
    }
    return m_Player.Get();
}

int DoorOpenerOnlyPlayer::BigDynamicLayer() {
    const int layer = Engine::LayerMask::TryNameToLayer("BigDynamic");
    // Layer 9, for example, gives the mask 512.
    return layer < 0 ? 0 : 1 << layer;
}

bool DoorOpenerOnlyPlayer::LayerIsBigDynamic(int layerOrMask) {
    const int mask = BigDynamicLayer();
    // Without this test, an argument of 0 would match a missing layer in the last comparison.
    if (mask == 0) return false;
    // With the mask 512, both 9 and 512 match. The range check comes first because shifting a
    // 32-bit int by 32 or more is undefined.
    if (layerOrMask >= 0 && layerOrMask < 32 && (1 << layerOrMask) == mask) return true;
    return layerOrMask == mask;
}

bool DoorOpenerOnlyPlayer::CheckPlayerCollider(const Engine::Collider& collider) {
    const Engine::GameObject* hero = PlayerGameObject();
    // Compares the object itself, so a collider on a child object of the hero does not count.
    return hero && collider.gameObject() == hero;
}

bool DoorOpenerOnlyPlayer::CheckCarsLack() {
    // A body destroyed or sent back to its pool in the doorway leaves no exit call behind.
    std::erase_if(bigDynamicColliders, [](const Engine::Ref<Engine::Collider>& c) {
        return !c.Get() || !c->gameObject()->activeInHierarchy() || !c->enabled();
    });
    // CanOpen and CanClose thus also prune the list and refresh this flag whenever they get as far
    // as this check.
    m_CheckCarsLack = bigDynamicColliders.empty();
    return m_CheckCarsLack;
}

bool DoorOpenerOnlyPlayer::CanOpen() { return m_State != DoorState::FullOpen && CheckCarsLack(); }

// A big body blocks closing as well as opening, so the door does not swing into it.
bool DoorOpenerOnlyPlayer::CanClose() { return m_State != DoorState::FullClose && CheckCarsLack(); }

void DoorOpenerOnlyPlayer::TurnSoundOn() {
    const Engine::GameObject* hero = PlayerGameObject();
    auto* sounds = GlobalComponent::PointSoundManager::TryInstance();
    if (hero && sounds) sounds->PlaySoundAtPoint(hero->transform()->position(), GlobalComponent::TypeOfSound::OpenDoorSound);
}

void DoorOpenerOnlyPlayer::OnTriggerEnter(Engine::Collider& other) {
    if (IsDebug) Engine::Log::Info("Enter {}", other.gameObject()->name());
    if (LayerIsBigDynamic(other.gameObject()->layer())) {
        // Keeps a collider from being listed twice if its entry is reported again.
        const bool listed = std::any_of(bigDynamicColliders.begin(), bigDynamicColliders.end(),
                                        [&](const Engine::Ref<Engine::Collider>& c) { return c.Get() == &other; });
        if (!listed) bigDynamicColliders.emplace_back(&other);
    }
    // Checked after the list is updated, so CanOpen already counts the collider that has just
    // entered.
    if (CheckPlayerCollider(other) && CanOpen()) OpenDoor();
}

void DoorOpenerOnlyPlayer::OnTriggerExit(Engine::Collider& other) {
    if (IsDebug) Engine::Log::Info("Exit {}", other.gameObject()->name());
    if (LayerIsBigDynamic(other.gameObject()->layer())) {
        std::erase_if(bigDynamicColliders, [&](const Engine::Ref<Engine::Collider>& c) { return c.Get() == &other; });
    }
    // The leaving collider is off the list by now and cannot block the closing itself.
    if (CheckPlayerCollider(other) && CanClose()) CloseDoor();
}

// --- DoorOpenerAnimatablePlayer --------------------------------------------------------------------------------------

void DoorOpenerAnimatablePlayer::DeclareMessages(Engine::MessageTable& table) {
    DoorOpenerOnlyPlayer::DeclareMessages(table);
    table.Add("PlayerExit", &DoorOpenerAnimatablePlayer::PlayerExit);
}

void DoorOpenerAnimatablePlayer::Awake() {
    DoorOpenerOnlyPlayer::Awake();
    // The subscription is kept so that OnDestroy can remove exactly this handler.
    opened_ = OnDoorOpen.Add(Engine::Delegate<>(this, &DoorOpenerAnimatablePlayer::OpenHanlder));
}

void DoorOpenerAnimatablePlayer::OnDestroy() {
    if (opened_) OnDoorOpen.Remove(opened_);
    opened_ = {};
}

bool DoorOpenerAnimatablePlayer::CanEnterAnimate() {
    const Game::Character::CharacterController::Player* hero = Player();
    return hero && hero->enabled();
}

void DoorOpenerAnimatablePlayer::OpenHanlder() {
    Game::Cutscenes::CutsceneManager* cutscene = m_EnterCutsceneManager.Get();
    // Without a cutscene, or with the hero's component disabled, the door just stands open and no
    // enter actions follow from here.
    if (!cutscene || !CanEnterAnimate()) return;
    // The callbacks hold a reference instead of a raw pointer, because the door may be destroyed
    // while the cutscene plays; they then do nothing.
    Engine::Ref<DoorOpenerAnimatablePlayer> self(this);
    const auto done = [self] {
        if (DoorOpenerAnimatablePlayer* door = self.Get()) door->EnterHandler();
    };
    // Both callback arguments get the same function, so either one leads to the virtual
    // EnterHandler.
    cutscene->Init(done, done);
}

void DoorOpenerAnimatablePlayer::PlayerExit() {
    Game::Cutscenes::CutsceneManager* cutscene = m_ExitCutsceneManager.Get();
    // No exit cutscene means no exit actions through this call. Unlike the way in, the hero's
    // state is not checked.
    if (!cutscene) return;
    Engine::Ref<DoorOpenerAnimatablePlayer> self(this);
    const auto done = [self] {
        if (DoorOpenerAnimatablePlayer* door = self.Get()) door->ExitHandler();
    };
    cutscene->Init(done, done);
}

void DoorOpenerAnimatablePlayer::EnterHandler() { InvokeActions(OnEnterEvent); }

void DoorOpenerAnimatablePlayer::ExitHandler() { InvokeActions(OnExitEvent); }

// --- RoomAnimatableDoor ----------------------------------------------------------------------------------------------

bool RoomAnimatableDoor::CanOpen() {
    const ClosedRoom* room = m_closedRoom.Get();
    // A door without a bound room skips the room test. Once ClosedRoom::Exit has cleared the
    // current room, the door can open again.
    return DoorOpenerAnimatablePlayer::CanOpen() && (!room || room->CanEnter());
}

void RoomAnimatableDoor::EnterHandler() {
    // The door's own actions run before the room becomes current, so they still see the previous
    // room.
    DoorOpenerAnimatablePlayer::EnterHandler();
    if (ClosedRoom* room = m_closedRoom.Get()) room->Enter();
}

void RoomAnimatableDoor::ExitHandler() {
    // Same order on the way out: the door's actions run while the room has not yet been left by
    // this call.
    DoorOpenerAnimatablePlayer::ExitHandler();
    if (ClosedRoom* room = m_closedRoom.Get()) room->Exit();
}

}  // namespace Game::Doors
