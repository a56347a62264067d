/*
 * Passes the static volume and pause settings to AudioSystem and reports each listener's enabling
 * and disabling to it, keeping no audio state here. Setters call Get before they write, while
 * disabling uses Find and is skipped when there is no system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/detail/AudioSystem.h"

namespace Engine {

using Detail::AudioSystem;

float AudioListener::volume() { return AudioSystem::listenerVolume(); }

void AudioListener::SetVolume(float volume) {
    AudioSystem::Get();  // the value is reset with the runtime, which needs the system to exist
    AudioSystem::SetListenerVolume(volume);
}

bool AudioListener::pause() { return AudioSystem::listenerPaused(); }

void AudioListener::SetPause(bool paused) {
    AudioSystem::Get();
    AudioSystem::SetListenerPaused(paused);
}

void AudioListener::OnEngineAttached() { AudioSystem::Get(); }

void AudioListener::OnEngineEnable() { AudioSystem::Get().ListenerEnabled(this); }

void AudioListener::OnEngineDisable() {
    if (AudioSystem* sys = AudioSystem::Find()) sys->ListenerDisabled(this);
}

}  // namespace Engine
