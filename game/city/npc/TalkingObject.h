#pragma once
// An NPC's voice. Only the greeting test and a plain phrase play exist so far; the phrase presets, chances and
// cooldowns come with the city subsystem.
#include "game/city/npc/BaseNPC.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Game::Enemy {

class TalkingObject : public Engine::Behaviour {
    ENGINE_COMPONENT(TalkingObject)
public:
    enum class PhraseType { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

    class Phrase {
    public:
        PhraseType Type = PhraseType::Greeting;
        std::vector<std::shared_ptr<Engine::AudioClip>> Clips;
        float ChanceToProc = 1.0f;
    };

    std::vector<Phrase> Phrases;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<BaseNPC> parentNPC;

    // True while the parent NPC runs its simple controller.
    bool IsGreetingAvaible();
    // Plays the first clip of the first phrase of that kind.
    void TalkPhraseOfType(PhraseType type);
};

}  // namespace Game::Enemy
