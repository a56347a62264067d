#include "game/city/npc/TalkingObject.h"

namespace Game::Enemy {

bool TalkingObject::IsGreetingAvaible() {
    if (!parentNPC.Get()) parentNPC = GetComponentInParent<BaseNPC>();
    BaseNPC* npc = parentNPC.Get();
    return npc && npc->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    Engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    for (const Phrase& phrase : Phrases) {
        if (phrase.Type != type || phrase.Clips.empty()) continue;
        source->SetClip(phrase.Clips.front());
        source->Play();
        return;
    }
}

}  // namespace Game::Enemy
