#pragma once
// Copies a mesh filter's mesh (vertices, triangles, texture coordinates) into a new one with fresh normals.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/tools/vehiclekit/QVK_Extensions.h"

#include <memory>
#include <string>

namespace Game::Tools {

class MeshCorrection : public Engine::Behaviour {
    ENGINE_COMPONENT(MeshCorrection)
public:
    std::string pathToSave = "Assets/000CreatedMeshes2/abc/";
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::MeshFilter> meshFilter;

    // The new mesh, or null without a filter or mesh.
    std::shared_ptr<Engine::Mesh> correction();

    template <typename T>
    static T* getSetComponent(Engine::Transform* t) {
        return QVK_Extensions::getSetComponent<T>(t);
    }
};

}  // namespace Game::Tools
