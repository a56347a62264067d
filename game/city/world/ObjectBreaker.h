#pragma once
// Breakable street props (layer "BigBreakables"): the hero and the car he drives hand over the props near them
// so they sit ready as sleeping bodies, and break the ones they hit. A broken prop flies off, makes its crash
// sound and the property-damage number, is told "destructed", and is put back where it stood some time later,
// so the city repairs itself.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <unordered_map>

namespace Engine {
class AudioClip;
class RigidBody;
}  // namespace Engine

namespace Game::World {
class ObjectBreaker : public Engine::Behaviour {
    ENGINE_COMPONENT(ObjectBreaker)
public:
    // The resting pose of a remembered prop.
    struct posKey {
        Engine::Vector3 pos;
        Engine::Quaternion rot;
        // Extra restore periods of 10 s.
        int waitT = 0;
        // Broken and waiting for its restore.
        bool alreadyCollided = false;
    };
    struct Entry {
        Engine::Ref<Engine::GameObject> prop;
        posKey key;
    };

    // Seconds of one restore period.
    static constexpr float RestorePeriod = 10.0f;

    float breakForce = 100.0f;
    std::unordered_map<Engine::ObjectId, Entry> breakablesList;
    int countBL = 0;
    Engine::LayerMask layerMask;
    static inline Engine::LayerMask stLayerMask;
    Engine::Ref<Engine::RigidBody> tempRB;
    posKey tempPK;
    std::shared_ptr<Engine::AudioClip> crashSound;

    // The scene's breaker, or null.
    static ObjectBreaker* instance();

    // Remembers a prop ahead of a hit (once): its pose, its body made dynamic and put to sleep.
    void populateBreakable(Engine::GameObject* object);
    // The prop was hit: the crash sound, and unless it is already broken, the break and its timed restore.
    void breakNow(Engine::GameObject* object);
    bool IsRegistered(const Engine::GameObject* object) const;
    bool IsBroken(const Engine::GameObject* object) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void justPopulateBreakable(Engine::GameObject* object, const posKey& key);
    void collidedOnce(Engine::GameObject* object, const posKey& key);
    Engine::Routine restoreObject(Engine::Ref<Engine::GameObject> prop, posKey key);
    void updateBLCount() { countBL = static_cast<int>(breakablesList.size()); }
};

}  // namespace Game::World
