#pragma once
// The metro map panel: opened over the game once the hero is down in a station, it pauses the game, shows
// every station's mark with the metro icon and tints the current and the chosen station; the chosen one's
// icon pulses. Closing it (the exit cutscene's panel takes its place) resumes the game.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>

namespace Game::World {
class Metro;
}  // namespace Game::World
namespace Game::World {
class MetroManager;
}  // namespace Game::World
namespace Game::Character::CharacterController {
class Player;
}
namespace Engine {
class Sprite;
}
namespace Game::UI {
class MenuPanelManager;
}

namespace Game::World {
class MetroPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(MetroPanel)
public:
    class AnimationSetup {
    public:
        // The pulse's peak, as a multiple of NormalScale.
        float Scale = 2.0f;
        Engine::Color StartColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        Engine::Color EndColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        // Seconds per pulse.
        float timePerFrame = 2.0f;
    };

    // Set when the panel wakes.
    static inline Engine::Ref<MetroPanel> Instance;

    std::shared_ptr<Engine::Sprite> MenuMapSprite;
    std::shared_ptr<Engine::Sprite> MetroMapSprite;
    float NormalScale = 1.0f;
    Engine::Ref<Engine::Animator> MetroPaneleAnimator;
    Engine::Ref<Game::UI::MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;
    Engine::Ref<MetroManager> manager;
    Engine::Ref<Metro> animatedMetro;
    float timer = 0.0f;
    Engine::Ref<Game::Character::CharacterController::Player> player;

    // Opens the panel through the panel switcher, unless the hero is dead.
    void Open();
    // Tints every station's mark: current, chosen or plain.
    void CheckSelected();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    MetroManager* Manager();
    void AnimateMetro();
    void FetchPlayer();
};

}  // namespace Game::World
