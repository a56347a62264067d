#pragma once
// Per-layer culling distances for the main camera and its additional cameras, set from layerDistances when the
// component starts; SetLayerCullingDistances fills that array from the layer mask (mainDistance for the main
// layers, defaultDistance for the rest).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Game::GlobalComponent {

class LayerCullingScript : public Engine::Behaviour {
    ENGINE_COMPONENT(LayerCullingScript)
public:
    static constexpr int LayerCount = 32;

    Engine::Ref<Engine::Camera> mCamera;
    int mainDistance = 200;
    int defaultDistance = 100;
    int mainLayers = 0;
    std::vector<Engine::Ref<Engine::Camera>> additionalCameraList;
    std::vector<int> layerDistances = std::vector<int>(LayerCount, 0);

    void SetLayerCullingDistances();
    void setCPLayer();

    void Start() override;

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("SetLayerCullingDistances", &LayerCullingScript::SetLayerCullingDistances);
        m.Add("setCPLayer", &LayerCullingScript::setCPLayer);
    }

private:
    Engine::Camera* MainCamera();
    void Apply(Engine::Camera& camera) const;
};

}  // namespace Game::GlobalComponent
