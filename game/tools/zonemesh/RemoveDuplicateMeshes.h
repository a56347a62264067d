#pragma once
// Finds mesh objects stacked on one another (the same shared mesh within minimumPositionDistance) under a root:
// the later ones of each stack are listed, the first kept. Also searches when its object starts.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Game::Tools {

class RemoveDuplicateMeshes : public Engine::Behaviour {
    ENGINE_COMPONENT(RemoveDuplicateMeshes)
public:
    Engine::Ref<Engine::Transform> parentTransform;
    std::vector<Engine::Ref<Engine::GameObject>> models;
    std::vector<Engine::Ref<Engine::MeshFilter>> meshesArr;
    std::vector<Engine::Ref<Engine::Transform>> duplicatesList;
    float minimumPositionDistance = 1;
    float distance = 0;
    Engine::Ref<Engine::Renderer> r;

    void Start() override { RemoveDuplicates(); }
    void populate();
    void RemoveDuplicates();
    bool AreMeshesDuplicates(Engine::MeshFilter* a, Engine::MeshFilter* b);
    // Stores the distance; false (and the distance logged) when it is below minimumPositionDistance.
    bool isTooFar(const Engine::Vector3& a, const Engine::Vector3& b);
    void removeList();
    void RemoveDuplicatesTransform();
    bool AreModelsDuplicatesOld(Engine::GameObject* a, Engine::GameObject* b) const;
    void asdbasd() {}

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
