#pragma once
// ControlPanel: one on-screen control panel (on foot, car, bike, ...), opened and closed by the
// ControlsPanelManager; a panel switches its own widgets on when opened and off when closed. A SubPanel
// lives inside another panel and is never registered with the manager; a SubPanelsController shows one of
// its sub-panels at a time (the character panel: 0 on foot, 1 flying).
#include "game/camera/ControlsType.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <span>
#include <vector>

namespace Game::Character {
class ControlButtonManager;
class Joystick;
}  // namespace Game::Character

namespace Game::Character {

class ControlPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(ControlPanel)
public:
    ::Game::Character::ControlsType ControlsType = ::Game::Character::ControlsType::None;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    ::Game::Character::ControlsType GetPanelType() const { return ControlsType; }
    // The panel's "Open" animator, looked up on the panel's object on first use.
    Engine::Animator* GetPanelAnimator();

protected:
    // A stick panel (bike, tank): its sticks and button axis on, the get-out button after the get-in
    // animation; closing: all off and the button hidden.
    void OpenStickPanel(std::span<const Engine::Ref<Joystick>> sticks, ControlButtonManager* buttons, float getInAnimation);
    void CloseStickPanel(std::span<const Engine::Ref<Joystick>> sticks, ControlButtonManager* buttons,
                         const Engine::Ref<Engine::GameObject>& getOutButton);
    static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
    // The panel's get-out button appears after the get-in animation (the named call
    // "DefferedGetOutButtonActivate" of the panel); hiding it also drops a show still pending, so a panel
    // closed and opened again never shows it early.
    void ScheduleGetOutButton(float delay) { Invoke("DefferedGetOutButtonActivate", delay); }
    void HideGetOutButton(const Engine::Ref<Engine::GameObject>& button);

private:
    Engine::Ref<Engine::Animator> panelAnimator;
};

class SubPanel : public ControlPanel {
    ENGINE_COMPONENT(SubPanel)
};

class SubPanelsController : public ControlPanel {
    ENGINE_COMPONENT(SubPanelsController)
public:
    std::vector<Engine::Ref<Engine::GameObject>> ControlPanels;
    int IndexForFirstPanel = 0;

    // Opening the controller itself changes nothing: its sub-panel stays as it was.
    void OnOpen() override {}
    void OnOpen(::Game::Character::ControlsType) {}
    // Shows sub-panel index (closing the one shown); nothing for the shown index or one past the list.
    void OnOpen(int index);
    int currentIndex() const { return currentPanelIndex; }

private:
    int currentPanelIndex = 0;
};

}  // namespace Game::Character
