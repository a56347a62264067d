#pragma once
// An element that grows to its selected scale when selected and shrinks back when not, at a constant speed
// per axis over ScaleTime seconds of real time (menus animate while the game is paused).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Game::UI {

class ScalableElement : public Engine::Behaviour {
    ENGINE_COMPONENT(ScalableElement)
public:
    bool m_StartedSelectStatus = false;
    // The selected scale is at least the unselected one on every axis.
    Engine::Vector3 m_SelectedScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 m_UnselecredScale{1.0f, 1.0f, 1.0f};
    float ScaleTime = 0.0f;
    Engine::Vector3 ScaleSpeed;
    bool scaleChanging = false;

    bool SelectStatus() const { return m_selectStatus; }
    // Starts the change towards the new state's scale from the current one; the same state again does nothing.
    void SetSelectStatus(bool selected);

    void Awake() override;
    void Update() override;

private:
    bool m_selectStatus = false;
    // A caller chose the state before the element was created; the started status then does not apply.
    bool requested_ = false;
};

}  // namespace Game::UI
