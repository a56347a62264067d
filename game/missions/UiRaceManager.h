#pragma once
// Face of the missions for the floors below: the race interface the autopilot reports to.
// The race interface follows the race state: hidden before the start, the countdown at the start, the place
// ("2/4") and lap ("LAP 2/3") displays during the race, the result table at the finish.
#include "game/missions/RaceState.h"
#include "game/missions/Racer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace Engine {
class AnimationClip;
class Animator;
}  // namespace Engine
namespace Engine::UI {
class Text;
}

namespace Game::Missions {

class ResultTableInfoPanel;

class UiRaceManager : public Engine::Behaviour {
    ENGINE_COMPONENT(UiRaceManager)
public:
    RaceState raceState = RaceState::BeforeStart;
    Engine::Ref<Engine::UI::Text> racePositionView;
    Engine::Ref<Engine::UI::Text> lapNumberView;
    Engine::Ref<ResultTableInfoPanel> resultTableInfoPanelView;
    // Has the bool parameter "StartCountdown".
    Engine::Ref<Engine::Animator> countdown;
    // Its length is also the race's countdown.
    std::shared_ptr<Engine::AnimationClip> animationCountdown;

    // The scene's race interface; raises an error without one.
    static UiRaceManager& Instance();
    // Null without one, for callers that go on without the interface.
    static UiRaceManager* TryInstance();

    void OnRaceStateChanged(RaceState state);
    void AddItemToResultTable(std::shared_ptr<Racer> racer, bool isPlayer);
    const std::shared_ptr<Engine::AnimationClip>& GetAnimationCountdown() const { return animationCountdown; }
    void ActivateRaceUiElements(bool value);
    // Fills the table at the player's finish: the racers still on the track, in their current order.
    void Finish();
    void RefreshPosition();
    void RefreshLapNumber();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine CountDown();
    Engine::Subscription raceStateSubscription_;
};

}  // namespace Game::Missions
