#pragma once
// The race countdown's animated object. The clip's frame events decide what is said and shown at each second:
// "SetText" with the text, "SetAudio" with the number of the clip in audioClips (frame events carry no sounds).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class MessageTable;
}  // namespace Engine
namespace Engine::UI {
class Text;
}

namespace Game::Missions {

class Countdown : public Engine::Behaviour {
    ENGINE_COMPONENT(Countdown)
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::UI::Text> text;
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;

    static void DeclareMessages(Engine::MessageTable& table);
    // Puts the clip into the audio source and plays it.
    void SetAudio(const std::shared_ptr<Engine::AudioClip>& clip);
    void SetText(const std::string& value);

private:
    void SetAudioByNumber(int index);
};

}  // namespace Game::Missions
