#pragma once
// A cyclic pool of effect objects in groups: each take picks a random group and hands out its next child in
// turn, starting again at the first after the last, whatever became of the earlier ones.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::World {

class RandomizeSinglePooler : public Engine::Behaviour {
    ENGINE_COMPONENT(RandomizeSinglePooler)
public:
    // One parent per group of effect objects.
    std::vector<Engine::Ref<Engine::Transform>> allP;
    // The next child of each group.
    std::vector<int> allIndex;
    Engine::Ref<Engine::GameObject> pObject;
    Engine::Ref<Engine::GameObject> pFx;

    // The next object of a random group, activated; null when that group has no objects.
    Engine::GameObject* getPooledObject();
    // The next object, moved to the position and activated.
    void playFx(const Engine::Vector3& position);

    void Start() override;
};

}  // namespace Game::World
