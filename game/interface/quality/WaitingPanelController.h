#pragma once
// The "please wait" panel: shown while deferred actions are pending. Each action runs after a number of frames or
// once its condition holds, tested at the end of every frame (also while the game is paused). Waits run on the
// controller's object: they end with its scene, and their callbacks then never run.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <climits>
#include <functional>
#include <map>

namespace Engine {
class GameObject;
}

namespace Game::GlobalComponent::Quality {

class WaitingPanelController : public Engine::Behaviour {
    ENGINE_COMPONENT(WaitingPanelController)
public:
    // The last identifier handed out; they run upward and start over after the largest.
    static inline int lastID = INT_MIN;

    // The panel (an object of its own: the controller keeps running while it is hidden).
    Engine::Ref<Engine::GameObject> PanelWaiting;
    // The condition of the last conditional wait.
    std::function<bool()> m_checkFunction;

    // The registered controller, else the first in the loaded scenes (then registered); null when none.
    static WaitingPanelController* Instance();

    // Runs callback at the end of the frame frameCount frames after this one.
    void StartWaiting(std::function<void()> callback, int frameCount);
    // Runs callback at the end of the first frame in which checkFunction holds (none: the first frame).
    void StartWaiting(std::function<void()> callback, std::function<bool()> checkFunction);
    // Whether the panel is showing.
    bool IsActivate() const;
    int pendingCount() const { return static_cast<int>(waits_.size()); }

    void Awake() override;
    void OnDestroy() override;

private:
    static int NextID();
    void Record(int id, Engine::RoutineHandle routine);
    void EndRecord(int id);
    void ShowPanel(bool shown);
    Engine::Routine FrameWait(int id, int target, std::function<void()> callback);
    Engine::Routine ConditionWait(int id, std::function<bool()> check, std::function<void()> callback);

    std::map<int, Engine::RoutineHandle> waits_;
};

}  // namespace Game::GlobalComponent::Quality
