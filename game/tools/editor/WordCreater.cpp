/*
 * Lays out letters from left to right, carrying the gap between them in fields. RUVO clears the
 * starter, then setLetters calls getLetter for the Latin letters of the text. A call places its
 * object from the position of the previous child and from previous_xOffset, the width left over by
 * that letter, so letters must be made in reading order.
 */
#include "game/tools/editor/WordCreater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Tools {

void WordCreater::RUVO() {
    clearPar();
    setLetters(alphaString);
}

void WordCreater::setLetters(const std::string& text) {
    xOffset = 0.0f;
    previous_xOffset = 0.0f;
    for (const char c : text) {
        // Other characters are dropped without a gap. A space sets theSpace rather than adding to
        // it, so two spaces in a row give the same gap as one.
        if (c >= 'A' && c <= 'Z') getLetter(c - 'A', bigScale);
        else if (c >= 'a' && c <= 'z') getLetter(c - 'a', 1.0f);
        else if (c == ' ') theSpace = space;
    }
}

Engine::GameObject* WordCreater::getLetter(int letter, float scale) {
    xOffset = 0.0f;
    Engine::Transform* parent = starter.Get();
    if (!parent || letter < 0 || letter >= static_cast<int>(letterPrefabs.size()) || !letterPrefabs[static_cast<std::size_t>(letter)].Get()) {
        Engine::Log::Warning("no template for the letter {}", static_cast<char>('a' + letter));
        return nullptr;
    }
    Engine::GameObject* prefab = letterPrefabs[static_cast<std::size_t>(letter)].Get();
    Engine::GameObject* go = Engine::Object::Instantiate(prefab);
    go->SetName(prefab->name());
    Engine::Transform* t = go->transform();
    t->SetParent(parent, false);
    t->SetLocalScale(t->localScale() * scale);
    auto* renderer = go->GetComponentInChildren<Engine::MeshRenderer>(true);
    const float bottom = renderer ? getBottomCenter(*renderer).y : 0.0f;
    Engine::Vector3 p = getPreviousPosition();
    p.y = -bottom;
    t->SetLocalPosition(p);
    // Turned before the sides are measured, since half a turn swaps the left and right edges.
    t->SetLocalEulerAngles({0, 180, 0});
    const float minX = renderer ? renderer->bounds().min().x : t->position().x;
    // Distance from the previous letter's origin: with 0.4 from this origin to the left edge and
    // 0.5 + 1.0 carried over, the letter moves 1.9 to the right.
    xOffset = (t->position().x - minX) + previous_xOffset + theSpace;
    p = t->localPosition();
    p.x += xOffset;
    t->SetLocalPosition(p);
    theSpace = 0.0f;
    const float maxX = renderer ? renderer->bounds().max().x : t->position().x;
    previous_xOffset = (maxX - t->position().x) + regularSpace;
    return go;
}

Engine::Vector3 WordCreater::getPreviousPosition() const {
    Engine::Transform* parent = starter.Get();
    // The new letter is already the last child, so the previous one is at childCount - 2; with
    // fewer than two children the row starts at zero.
    if (!parent || parent->childCount() < 2) return Engine::Vector3::zero;
    return parent->GetChild(parent->childCount() - 2)->localPosition();
}

Engine::Vector3 WordCreater::getBottomCenter(const Engine::MeshRenderer& renderer) {
    const Engine::Bounds b = renderer.bounds();
    return {b.min().x, b.min().y, 0.0f};
}

void WordCreater::clearPar() {
    Engine::Transform* parent = starter.Get();
    if (!parent) return;
    // Destroyed at once and from the end: the indices stay valid, and getPreviousPosition counts
    // no old letters.
    for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(parent->GetChild(i)->gameObject());
}

void WordCreater::DeclareMessages(Engine::MessageTable& m) {
    m.Add("RUVO", &WordCreater::RUVO);
    m.Add("clearPar", &WordCreater::clearPar);
}

void WordCreater::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("alphaString", &WordCreater::alphaString);
    t.Field("space", &WordCreater::space);
    t.Field("regularSpace", &WordCreater::regularSpace);
    t.Field("bigScale", &WordCreater::bigScale);
}

}  // namespace Game::Tools

using Game::Tools::WordCreater;
ENGINE_INSPECTOR(WordCreater)
