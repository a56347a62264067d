/*
 * Creates zombies and worms from templates, singly or as a horde. Every spawn ends in SpawnAt,
 * which holds the one check for a missing template. The methods without a position use the
 * spawner's own and are the ones offered as messages.
 */
#include "game/tools/demo/ZombieSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Game::Character::Demo {

void ZombieSpawner::DeclareMessages(Engine::MessageTable& m) {
    m.Add("SpawnZombie", &ZombieSpawner::SpawnZombie);
    m.Add("SpawnWorm", &ZombieSpawner::SpawnWorm);
    m.Add("SpawnHell", &ZombieSpawner::SpawnHell);
    m.Add("SpawnHellOnce", &ZombieSpawner::SpawnHellOnce);
}

void ZombieSpawner::Awake() { Instance = this; }

Engine::GameObject* ZombieSpawner::SpawnAt(const Engine::Ref<Engine::GameObject>& original, const char* what,
                                           const Engine::Vector3& position) {
    // A missing template is logged and gives null, so callers of SpawnZombieAt and SpawnWormAt
    // must check the result.
    if (!original) {
        Engine::Log::Error("ZombieSpawner: no {} template", what);
        return nullptr;
    }
    return Engine::Object::Instantiate(original.Get(), position, Engine::Quaternion::identity);
}

Engine::GameObject* ZombieSpawner::SpawnZombieAt(const Engine::Vector3& position) {
    return SpawnAt(zombie, "zombie", position);
}
Engine::GameObject* ZombieSpawner::SpawnWormAt(const Engine::Vector3& position) { return SpawnAt(worm, "worm", position); }
void ZombieSpawner::SpawnZombie() { SpawnZombieAt(transform()->position()); }
void ZombieSpawner::SpawnWorm() { SpawnWormAt(transform()->position()); }

void ZombieSpawner::SpawnHell() {
    for (int i = 0; i < HellCount; ++i) {
        SpawnZombie();
        SpawnWorm();
    }
    Engine::Log::Info("ZombieSpawner: {} zombies and {} worms let loose", HellCount, HellCount);
}

// Later calls do nothing, as the flag is not cleared here. SpawnHell called directly neither reads
// nor sets it, so it can still run before or after this.
void ZombieSpawner::SpawnHellOnce() {
    if (spawnHell) return;
    spawnHell = true;
    SpawnHell();
}

}  // namespace Game::Character::Demo
