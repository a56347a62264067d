#pragma once
// A video shown on a mesh: the player's picture becomes the material's main texture when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class Material;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Game::UI {

class VideoOnMesh : public Engine::Behaviour {
    ENGINE_COMPONENT(VideoOnMesh)
public:
    std::shared_ptr<Engine::VideoClip> videoClip;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    std::shared_ptr<Engine::Material> meshMaterial;

    void Start() override;
};

}  // namespace Game::UI
