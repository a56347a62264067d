/*
 * Receives the clip's messages and forwards them to the text and the audio source, doing nothing
 * when the one concerned is unset. The message "SetAudio" is bound to the private
 * SetAudioByNumber, which turns the number into a clip for the public SetAudio.
 */
#include "game/missions/Countdown.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/ui/Text.h"

namespace Game::Missions {

void Countdown::DeclareMessages(Engine::MessageTable& table) {
    table.Add("SetText", &Countdown::SetText);
    table.Add("SetAudio", &Countdown::SetAudioByNumber);
}

void Countdown::SetAudio(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}

void Countdown::SetText(const std::string& value) {
    if (Engine::UI::Text* shown = text.Get()) shown->SetText(value);
}

void Countdown::SetAudioByNumber(int index) {
    // With three clips 0 to 2 pass; -1 or 3 only logs a warning and leaves the source as it is.
    if (index < 0 || index >= static_cast<int>(audioClips.size())) {
        Engine::Log::Warning("Countdown: no clip {} of {}", index, audioClips.size());
        return;
    }
    SetAudio(audioClips[static_cast<std::size_t>(index)]);
}

}  // namespace Game::Missions
