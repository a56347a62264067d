/*
 * Compares mesh filters in pairs, lists the later one of each match, and destroys the listed
 * objects on request. populate fills meshesArr, RemoveDuplicates moves matches from there to
 * duplicatesList, and removeList works through that list, so they build on each other in that
 * order. RemoveDuplicatesTransform is a separate search over models that clears the same list.
 */
#include "game/tools/zonemesh/RemoveDuplicateMeshes.h"

#include "engine/core/Log.h"

namespace Game::Tools {

void RemoveDuplicateMeshes::populate() {
    meshesArr.clear();
    if (Engine::Transform* root = parentTransform.Get())
        for (Engine::MeshFilter* f : root->gameObject()->GetComponentsInChildren<Engine::MeshFilter>(true)) meshesArr.emplace_back(f);
}

void RemoveDuplicateMeshes::RemoveDuplicates() {
    duplicatesList.clear();
    for (std::size_t i = 0; i < meshesArr.size(); ++i)
        for (std::size_t j = i + 1; j < meshesArr.size(); ++j) {
            Engine::MeshFilter *a = meshesArr[i].Get(), *b = meshesArr[j].Get();
            if (!a || !b) continue;
            if (!AreMeshesDuplicates(a, b)) continue;
            duplicatesList.emplace_back(b->transform());
            // Nulling the entry keeps it from being listed twice or compared with later ones. With
            // one mesh at x 0, 0.8 and 1.6 and a limit of 1, the second is listed; the third is
            // 1.6 from the first and stays.
            meshesArr[j] = nullptr;
        }
}

bool RemoveDuplicateMeshes::AreMeshesDuplicates(Engine::MeshFilter* a, Engine::MeshFilter* b) {
    if (!a || !b) return false;
    if (isTooFar(a->transform()->position(), b->transform()->position())) return false;
    // Compares the identity of the meshes, not their content: two separate meshes with equal
    // vertices do not match.
    return a->sharedMesh() && a->sharedMesh() == b->sharedMesh();
}

bool RemoveDuplicateMeshes::isTooFar(const Engine::Vector3& a, const Engine::Vector3& b) {
    distance = Engine::Vector3::Distance(a, b);
    if (distance < minimumPositionDistance) {
        Engine::Log::Info("{}", distance);
        return false;
    }
    return true;
}

void RemoveDuplicateMeshes::removeList() {
    // Each reference is resolved just before use, since destroying one object can take a listed
    // child with it.
    for (const auto& t : duplicatesList)
        if (Engine::Transform* tr = t.Get()) Engine::Object::DestroyImmediate(tr->gameObject());
    int remaining = 0;
    for (const auto& t : duplicatesList)
        if (t.Get()) ++remaining;
    Engine::Log::Info("{} items remaining", remaining);
}

void RemoveDuplicateMeshes::RemoveDuplicatesTransform() {
    duplicatesList.clear();
    for (std::size_t i = 0; i < models.size(); ++i)
        for (std::size_t j = i + 1; j < models.size(); ++j) {
            if (!models[i].Get() || !models[j].Get()) continue;
            if (AreModelsDuplicatesOld(models[i].Get(), models[j].Get())) models[j] = nullptr;
        }
}

bool RemoveDuplicateMeshes::AreModelsDuplicatesOld(Engine::GameObject* a, Engine::GameObject* b) const {
    // The limit is on the squared distance, so it amounts to about 0.00001 units.
    if (Engine::Vector3::SqrDistance(a->transform()->position(), b->transform()->position()) >= 9.99999944e-11f) return false;
    auto *fa = a->GetComponent<Engine::MeshFilter>(), *fb = b->GetComponent<Engine::MeshFilter>();
    return fa && fb && fa->sharedMesh() && fa->sharedMesh() == fb->sharedMesh();
}

void RemoveDuplicateMeshes::DeclareMessages(Engine::MessageTable& m) {
    m.Add("populate", &RemoveDuplicateMeshes::populate);
    m.Add("RemoveDuplicates", &RemoveDuplicateMeshes::RemoveDuplicates);
    m.Add("removeList", &RemoveDuplicateMeshes::removeList);
    m.Add("RemoveDuplicatesTransform", &RemoveDuplicateMeshes::RemoveDuplicatesTransform);
}

void RemoveDuplicateMeshes::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("minimumPositionDistance", &RemoveDuplicateMeshes::minimumPositionDistance);
}

}  // namespace Game::Tools

using Game::Tools::RemoveDuplicateMeshes;
ENGINE_INSPECTOR(RemoveDuplicateMeshes)
