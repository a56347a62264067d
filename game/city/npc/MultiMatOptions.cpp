/*
 * Puts one material from a list on all the live renderers in rends, chosen at random, by stepping
 * or by message. Each way records currentIndex and then calls changeMat, which leaves the
 * renderers as they are when the index is outside the list.
 */
#include "game/city/npc/MultiMatOptions.h"

#include "engine/core/Messages.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace Game::Enemy {

std::shared_ptr<Engine::Material> MultiMatData::getMaterial(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return mats[static_cast<std::size_t>(index)];
}

void MultiMatOptions::DeclareMessages(Engine::MessageTable& table) {
    table.Add("msg_changeTex", &MultiMatOptions::msg_changeTex);
}

void MultiMatOptions::Start() {
    if (randomizeInStart) Randomize();
}

void MultiMatOptions::Randomize() {
    if (!data || data->count() == 0) return;
    currentIndex = Engine::Random::Range(0, data->count());
    changeMat(currentIndex);
}

void MultiMatOptions::changeMat(int index) {
    const std::shared_ptr<Engine::Material> material = data ? data->getMaterial(index) : nullptr;
    if (!material) return;  // no list, or an index outside it
    for (const auto& ref : rends)
        if (Engine::Renderer* r = ref.Get()) r->SetSharedMaterial(material);
}

// Going past either end lands on the opposite end, whatever the size of the step: with 5
// materials, index 4 and step 1 give 0, and index 1 and step -3 give 4.
void MultiMatOptions::nextBack(int step) {
    if (rends.empty() || !data || data->count() == 0) return;
    int i = currentIndex + step;
    if (i < 0) i = data->count() - 1;
    else if (i >= data->count()) i = 0;
    currentIndex = i;
    changeMat(i);
}

void MultiMatOptions::msg_changeTex(int index) {
    currentIndex = index;
    changeMat(index);
}

}  // namespace Game::Enemy
