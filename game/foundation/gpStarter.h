#pragma once
// The gameplay scene's bootstrap: activates the hero chosen in the hero store, points the camera and the
// player manager at him, sets his maximum health and binds his power-ups.
#include "game/foundation/Hook.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string_view>
#include <vector>

namespace Game::GlobalComponent {
class EnvManager;
}
namespace Game::Character::CharacterController {
class HeroRuvoPowerUps;
}  // namespace Game::Character::CharacterController
namespace Game::Missions {
class ZoneMissionManager;
}  // namespace Game::Missions
namespace Game::Character {
class CameraManager;
namespace CharacterController {
class PlayerManager;
}
}  // namespace Game::Character

namespace Game::GlobalComponent {

class gpStarter : public Engine::Behaviour {
    ENGINE_COMPONENT(gpStarter)
public:
    static constexpr const char* RemoteConfigPlayerHealthKey = "RemoteConfigPlayerHealth";
    // The hero's maximum health when the remote setting gives none.
    static constexpr int DefaultPlayerHealth = 3500;

    // Stores CharacterIndex as the chosen hero before starting.
    bool isDebug = false;
    int CharacterIndex = 0;
    // The selectable heroes placed in the scene, by hero-store number.
    std::vector<Engine::Ref<Engine::Transform>> Characters;
    Engine::Ref<Game::Character::CameraManager> CM;
    Engine::Ref<Game::Character::CharacterController::PlayerManager> PM;
    Engine::Ref<Engine::Transform> Tutorial;
    EnvManager* EnviHolder = nullptr;
    Engine::Ref<Game::Missions::ZoneMissionManager> levelMissionsManager;
    Engine::Ref<Engine::Transform> Enviornment;
    Engine::Ref<Engine::GameObject> splashScreen;
    Engine::Event<> onAwakeEvent;
    Engine::Ref<Game::Character::CharacterController::HeroRuvoPowerUps> ruvoPowerUpManager;

    // Set when the bootstrap is created.
    static gpStarter* instance();

    // The hero store's stored choice, lent by the store: read (0 when none is installed) and written.
    static inline Game::GlobalComponent::Hook<int()> ChosenHero;
    static inline Game::GlobalComponent::Hook<void(int)> StoreChosenHero;
    // The hero subsystem's part of the start, lent by it: the camera and the player manager take the activated
    // hero; then, after the tutorial root is on, his maximum health (PlayerHealthFrom the remote setting) and his
    // power-ups.
    static inline Game::GlobalComponent::Hook<void(gpStarter&, Engine::Transform&)> PointAtHero;
    static inline Game::GlobalComponent::Hook<void(gpStarter&, Engine::Transform&)> SetUpHero;

    void InitGame();
    // The active hero; null when the scene holds no hero of that number.
    Engine::Transform* GetCurrentCharacter() const;
    // The hero's maximum health from a remote setting text: 3500 when empty or not a positive whole number.
    static int PlayerHealthFrom(std::string_view text);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent
