#pragma once
// Interchangeable materials for a set of renderers: a shared list in a data asset, one index chosen at start or
// stepped through.
#include "engine/core/Behaviour.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class MessageTable;
class Renderer;
}  // namespace Engine

namespace Game::Enemy {

class MultiMatData : public Engine::DataAsset {
public:
    std::vector<std::shared_ptr<Engine::Material>> mats;
    int count() const { return static_cast<int>(mats.size()); }
    std::shared_ptr<Engine::Material> getMaterial(int index) const;
};

class MultiMatOptions : public Engine::Behaviour {
    ENGINE_COMPONENT(MultiMatOptions)
public:
    std::vector<Engine::Ref<Engine::Renderer>> rends;
    MultiMatData* data = nullptr;
    bool randomizeInStart = false;
    int currentIndex = 0;

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void Randomize();
    void changeMat(int index);
    // Steps through the materials, wrapping at both ends.
    void nextBack(int step);
    void msg_changeTex(int index);
};

}  // namespace Game::Enemy
