#pragma once
// The scene's civilian body textures, from which pedestrians and their corpses take their look.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace Engine

namespace Game::World {
class TextureManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TextureManager)
public:
    std::vector<std::shared_ptr<Engine::Texture>> maleCivilianTexture;
    std::vector<std::shared_ptr<Engine::Texture>> femaleCivilianTexture;
    // The scene's store, set when it is created.
    static inline Engine::Ref<TextureManager> manager;

    // The texture at that index as the main texture of the renderer's own material; an index outside the
    // array, or no renderer, changes nothing.
    void AssignCivilianTexture(Engine::SkinnedMeshRenderer* renderer, int index);
    void AssignFemalCivilianTexture(Engine::SkinnedMeshRenderer* renderer, int index);

    void Awake() override;
};

}  // namespace Game::World
