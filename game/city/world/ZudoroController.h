#pragma once
// The world-pool holder: scene objects other world components borrow (the hydrant water stream, the parent of
// parked broken street lights), and a few start-up settings. In the city template it is also the template's
// scene manager: the player, his counters, and the single destructible car and helicopter it places.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Game::World {
class ZudoroController : public Engine::Behaviour {
    ENGINE_COMPONENT(ZudoroController)
public:
    // The scene's holder, set when it is created.
    static inline Engine::Ref<ZudoroController> manager;
    // How much one placed destructible car shifts the cop bar from good to bad.
    static constexpr float CopShareStep = 0.015f;

    Engine::Ref<Engine::Transform> streeLightPool;
    // Its object also carries the audio source played with it.
    Engine::Ref<Engine::ParticleSystem> hydrantWaterStream;

    // The city template's player and counters.
    Engine::Ref<Engine::Transform> player;
    bool isPlayerAlive = true;
    int normalPeopleKilled = 0;
    int policeCarCount = 0;
    // The cop bar: good and bad shares.
    float goodCopShare = 1.0f;
    float badCopShare = 0.0f;
    // Templates of the destructible car and helicopter, and the holder they are made under.
    Engine::Ref<Engine::GameObject> destructiveCarTemplate;
    Engine::Ref<Engine::GameObject> destructiveHeliTemplate;
    Engine::Ref<Engine::Transform> vehicleHolder;
    Engine::Ref<Engine::GameObject> destructiveCar;
    Engine::Ref<Engine::GameObject> destructiveHeli;

    void Awake() override;
    void Start() override;

    // Moves and activates the one destructible car (made from its template the first time) to the pose, and
    // shifts the cop bar towards bad.
    void InitDestructiveCar(Engine::Transform* pose);
    // The same for the helicopter, without the cop bar.
    void InitDestructiveHeli(Engine::Transform* pose);

private:
    static void Place(Engine::Ref<Engine::GameObject>& placed, const Engine::Ref<Engine::GameObject>& original,
                      Engine::Transform* holder, Engine::Transform* pose);
};

}  // namespace Game::World
