/*
 * Turns a table of 32 integer distances into per-layer culling on cameras. Only Start passes the
 * table to the cameras; the two message methods change the table alone, so their values reach a
 * camera only if they are set before Start.
 */
#include "game/interface/quality/LayerCullingScript.h"

#include "game/interface/quality/QualityManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <array>

namespace Game::GlobalComponent {

Engine::Camera* LayerCullingScript::MainCamera() {
    // The camera is looked up again whenever the stored reference is empty.
    if (!mCamera.Get()) mCamera = Quality::QualityManager::MainCamera();
    return mCamera.Get();
}

void LayerCullingScript::Apply(Engine::Camera& camera) const {
    // A table of another length leaves the camera's distances as they were.
    if (layerDistances.size() != LayerCount) {
        Engine::Log::Error("Layer distances array should be 32 elements long.");
        return;
    }
    std::array<float, LayerCount> distances{};
    for (int i = 0; i < LayerCount; ++i) distances[static_cast<std::size_t>(i)] = static_cast<float>(layerDistances[static_cast<std::size_t>(i)]);
    camera.SetLayerCullDistances(distances);
}

void LayerCullingScript::Start() {
    if (Engine::Camera* camera = MainCamera()) Apply(*camera);
    for (const auto& ref : additionalCameraList)
        if (Engine::Camera* camera = ref.Get()) Apply(*camera);
}

void LayerCullingScript::setCPLayer() {
    // The size test keeps a table shorter than 8 entries from being written past its end.
    if (layerDistances.size() > 7) layerDistances[7] = 333;
}

void LayerCullingScript::SetLayerCullingDistances() {
    Engine::Camera* camera = MainCamera();
    if (!camera) {
        Engine::Log::Error("Main camera not found.");
        return;
    }
    if (layerDistances.size() != LayerCount) {
        Engine::Log::Error("Layer distances array should be 32 elements long.");
        return;
    }
    // With mainLayers 5, bits 0 and 2 are set, so layers 0 and 2 get mainDistance.
    for (int i = 0; i < LayerCount; ++i) {
        // The layer whose index equals the whole culling mask also counts as a main layer.
        const bool main = (mainLayers & (1 << i)) != 0 || i == camera->cullingMask();
        layerDistances[static_cast<std::size_t>(i)] = main ? mainDistance : defaultDistance;
    }
}

}  // namespace Game::GlobalComponent
