/*
 * Converts an object with a mesh filter to skinned rendering. OnValidate fills in the object to
 * work on, and funcc does the conversion, calling createGo for the bone. The old components are
 * read before they are destroyed, so the order of steps matters.
 */
#include "game/tools/editor/MeshToSkin.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Tools {

void MeshToSkin::OnValidate() {
    if (!meshObjectMain.Get()) meshObjectMain = gameObject();
}

// Needs meshObjectMain to be set; funcc has checked it by the time it calls this.
Engine::Transform* MeshToSkin::createGo() {
    Engine::GameObject* bone = Engine::GameObject::Create("BONE", meshObjectMain->transform());
    bone->transform()->SetLocalPosition(Engine::Vector3::zero);
    bone->transform()->SetLocalRotation(Engine::Quaternion::identity);
    return bone->transform();
}

void MeshToSkin::funcc() {
    Engine::GameObject* target = meshObjectMain.Get();
    auto* filter = target ? target->GetComponent<Engine::MeshFilter>() : nullptr;
    // Checked before anything is changed, so a failed run leaves the object as it was.
    if (!filter || !filter->sharedMesh()) {
        Engine::Log::Warning("{}: no mesh filter with a mesh to make a skinned mesh of", name());
        return;
    }
    std::shared_ptr<Engine::Mesh> mesh = filter->mesh();
    // One matrix for the one bone set below; the two lists must stay the same length.
    mesh->SetBindposes({target->transform()->worldToLocalMatrix()});
    auto* skin = target->AddComponent<Engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({createGo()});
    if (auto* renderer = target->GetComponent<Engine::MeshRenderer>()) {
        // The materials must be taken over before the static renderer is destroyed.
        skin->SetSharedMaterials(renderer->sharedMaterials());
        Engine::Object::DestroyImmediate(renderer);
    }
    Engine::Object::DestroyImmediate(filter);
}

}  // namespace Game::Tools

using Game::Tools::MeshToSkin;
ENGINE_INSPECTOR(MeshToSkin)
