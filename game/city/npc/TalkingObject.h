#pragma once
// An NPC's voice: greetings when the hero comes near (on the simple controller only), alarm and attack shouts
// for the smart controller. A phrase plays by its chance; played or not, each attempt pauses talking (twice
// the clip's length after a played one).
#include "game/city/npc/BaseNPC.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Game::Enemy {

class ZVoicePhrases;

class TalkingObject : public Engine::Behaviour {
    ENGINE_COMPONENT(TalkingObject)
public:
    enum class PhraseType { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

    class Phrase {
    public:
        PhraseType Type = PhraseType::Greeting;
        std::vector<std::shared_ptr<Engine::AudioClip>> Clips;
        float ChanceToProc = 1.0f;  // in [0, 1]
    };

    static constexpr int SuccessfulPhraseCooldownCounter = 2;

    // A shared preset wins over the NPC's own phrases for the kinds it has.
    std::shared_ptr<ZVoicePhrases> phrasesPreset;
    std::vector<Phrase> Phrases;
    float nextAvaibleTalkTime = 0.0f;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<BaseNPC> parentNPC;

    // True while the parent NPC runs its simple controller.
    bool IsGreetingAvaible();
    // Plays a phrase of that kind unless the NPC is still pausing.
    void TalkPhraseOfType(PhraseType type);

    // The audio source beside it; a "Source" child's sphere becomes the talking trigger the hero's sensor meets.
    void Awake() override;

private:
    const Phrase* FindPhrase(PhraseType type) const;
};

// A data asset of phrases shared by many NPCs.
class ZVoicePhrases {
public:
    std::vector<TalkingObject::Phrase> Phrases;
};

}  // namespace Game::Enemy
