#pragma once
// The first visit to the arena, guided: start the tutorial fight, win it, spin the survival roulette once with a
// free chip, leave the roulette. The step is static and outlives scenes; each step's hints and button locks act
// on the scene's live component. Completion is stored under "ArenaTutorial" (1).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <boost/describe/enum.hpp>

#include <optional>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Game::Shop {
class RoulettePanel;
}

namespace Game::Missions {

class ArenaTutorial : public Engine::Behaviour {
    ENGINE_COMPONENT(ArenaTutorial)
public:
    enum class TutorialState { None = 0, ClickTutorial = 1, WinArena = 2, RoulettleClick = 3, End = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(TutorialState, None, ClickTutorial, WinArena, RoulettleClick, End)

    static constexpr const char* CompletedKey = "ArenaTutorial";

    Engine::Ref<Engine::GameObject> m_FingerToTutorial;
    Engine::Ref<Engine::GameObject> m_FingerToRestart;
    Engine::Ref<Engine::GameObject> m_FingerToBackInMenu;
    Engine::Ref<Engine::GameObject> m_FingerToBackInGame;
    Engine::Ref<Engine::GameObject> m_FingerToRoulette;
    Engine::Ref<Engine::GameObject> m_FingerToBackRoulette;
    Engine::Ref<Engine::UI::Button> m_EnterStartButton;
    Engine::Ref<Engine::UI::Button> m_EnterBackButton;
    Engine::Ref<Engine::UI::Button> m_EnterTutorialButton;
    Engine::Ref<Engine::UI::Button> m_ResultBackButton;
    Engine::Ref<Engine::UI::Button> m_ResultRestartButton;
    Engine::Ref<Engine::UI::Button> m_RouletteBackButton;
    Engine::Ref<Game::Shop::RoulettePanel> roulettePanel;

    // Raised with the new step whenever it changes.
    static inline Engine::Event<TutorialState> OnChangeState;
    // A free chip was handed out and not yet used up.
    static inline bool SpinWasGiven = false;
    // The free spin has been made.
    static inline bool RouletteWas = false;

    static TutorialState State() { return m_State; }
    // The same step again does nothing; another is kept, announced, then the step current after the
    // announcement gets its reaction.
    static void SetState(TutorialState state);
    static bool IsCompleted();
    static void SetIsCompleted(bool completed);
    static ArenaTutorial* Instance() { return instance; }

    static void StateHandler(TutorialState state);
    static void SpinHandler();
    static void ClickRouletteBack();
    // Deletes "ArenaTutorial" without saving (the profile reset).
    static void ClearAll();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void TakeBackFreeChip();

    static inline ArenaTutorial* instance = nullptr;
    static inline std::optional<bool> m_ArenaIsCompited;
    static inline TutorialState m_State = TutorialState::None;
};

}  // namespace Game::Missions
