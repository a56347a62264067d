/*
 * Picks and plays voice clips for an NPC, with one shared pause between attempts of every kind.
 * TalkPhraseOfType finds the phrase, draws a clip and a chance, then sets the time before which
 * further calls are ignored.
 */
#include "game/city/npc/TalkingObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/SphereCollider.h"

namespace Game::Enemy {

void TalkingObject::Awake() {
    if (!audioSource.Get()) audioSource = GetComponent<Engine::AudioSource>();
    if (Engine::Transform* source = transform()->Find("Source"))
        if (auto* sphere = source->GetComponent<Engine::SphereCollider>()) sphere->SetIsTrigger(true);
}

bool TalkingObject::IsGreetingAvaible() {
    // Looked up on first use and kept; while no parent is found, each call searches again.
    if (!parentNPC.Get()) parentNPC = GetComponentInParent<BaseNPC>();
    BaseNPC* npc = parentNPC.Get();
    return npc && npc->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

// The first entry of the type wins, and a preset entry hides the NPC's own even when its clip list
// is empty.
const TalkingObject::Phrase* TalkingObject::FindPhrase(PhraseType type) const {
    if (phrasesPreset)
        for (const Phrase& phrase : phrasesPreset->Phrases)
            if (phrase.Type == type) return &phrase;
    for (const Phrase& phrase : Phrases)
        if (phrase.Type == type) return &phrase;
    return nullptr;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    const float now = Engine::Time::time();
    if (now < nextAvaibleTalkTime) return;
    const Phrase* phrase = FindPhrase(type);
    if (!phrase || phrase->Clips.empty()) return;
    const auto& clip = phrase->Clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(phrase->Clips.size())))];
    if (!clip) return;
    float pause = clip->length();
    // The first test keeps a chance of 0 silent even if the draw is exactly 0.
    if (phrase->ChanceToProc > 0.0f && Engine::Random::value() <= phrase->ChanceToProc) {
        if (Engine::AudioSource* source = audioSource.Get()) {
            source->SetClip(clip);
            source->Play();
        }
        pause *= static_cast<float>(SuccessfulPhraseCooldownCounter);
    }
    // With a 3-second clip at time 10, a failed chance blocks talking until 13 and a successful
    // one until 16. The early returns above set no pause.
    nextAvaibleTalkTime = now + pause;
}

}  // namespace Game::Enemy
