#pragma once
// The demo's spawner of zombies and worms from their templates, for buttons and triggers.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::Character::Demo {

class ZombieSpawner : public Engine::Behaviour {
    ENGINE_COMPONENT(ZombieSpawner)
public:
    static constexpr int HellCount = 10;
    static inline Engine::Ref<ZombieSpawner> Instance;

    Engine::Ref<Engine::GameObject> zombie;
    Engine::Ref<Engine::GameObject> worm;
    // Set once the hell has been spawned.
    bool spawnHell = false;

    // For buttons and triggers wired in the scene.
    static void DeclareMessages(Engine::MessageTable& m);
    void Awake() override;
    Engine::GameObject* SpawnZombieAt(const Engine::Vector3& position);
    Engine::GameObject* SpawnWormAt(const Engine::Vector3& position);
    void SpawnZombie();
    void SpawnWorm();
    // Ten of each at the spawner.
    void SpawnHell();
    void SpawnHellOnce();

private:
    Engine::GameObject* SpawnAt(const Engine::Ref<Engine::GameObject>& original, const char* what,
                                const Engine::Vector3& position);
};

}  // namespace Game::Character::Demo
