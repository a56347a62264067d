#pragma once
// The countdown of timed quests: ticks every physics step, shows mm:ss, offers the time help below 5 s and
// fails its quest at zero.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::GlobalComponent::Qwest {

class Qwest;

class QwestTimerManager : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestTimerManager)
public:
    // Below this many seconds the time help is offered, every step.
    static constexpr float HelpOfferSeconds = 5.0f;

    Engine::Ref<Engine::UI::Text> TimerText;
    bool countdown = false;
    float currentTimerValue = 0.0f;
    float maxTimerValue = 0.0f;
    Qwest* currentQwest = nullptr;
    float displayedMin = 0.0f;
    float displayedSec = 0.0f;

    // The registered manager; raises "Qwest Timer Manager not found!" when there is none.
    static QwestTimerManager& Instance();
    static QwestTimerManager* TryInstance();

    // Starts, or restarts, the countdown for the quest.
    void StartCountdown(float seconds, Qwest* qwest);
    void EndCountdown();
    void AddAdditionalTime(float seconds) { currentTimerValue += seconds; }
    // Adds that fraction of the starting time and logs the seconds added.
    void AddAdditionalTimeOfProcentMaxTime(float fraction);
    // Ends the countdown when it belongs to that quest.
    void QwestCanceled(const Qwest* qwest);

    // "mm:ss" of a time in seconds.
    static std::string Format(float seconds);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void RefreshText();
};

}  // namespace Game::GlobalComponent::Qwest
