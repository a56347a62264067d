#pragma once
// The waiting panel: shown while something loads; each wait tests its condition at the end of every frame
// (beginning with the current one) and, when it holds, hides the panel unless other waits remain and calls back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Game::UI {

class WaitingPanelController : public Engine::Behaviour {
    ENGINE_COMPONENT(WaitingPanelController)
public:
    // The panel shown while waiting (a child: the controller keeps running while it is hidden).
    Engine::Ref<Engine::GameObject> m_Panel;

    // The registered one, else the first in the scene (then kept); null when none.
    static WaitingPanelController* Instance();
    bool IsActivate() const { return m_Waits > 0; }
    void StartWaiting(std::function<void()> callback, std::function<bool()> check);
    // Waits until that many frames have passed.
    void StartWaiting(std::function<void()> callback, int frames);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Wait(std::function<void()> callback, std::function<bool()> check);
    void ShowPanel(bool shown);

    int m_Waits = 0;
};

}  // namespace Game::UI
