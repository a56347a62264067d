/*
 * Gives static access to the audio clock and the single output device. Queries about the device
 * open it first if nothing has yet, so they do not read an unopened one. The Use functions stop
 * playback and then replace the device; the capture functions go straight to it and open nothing.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/detail/AlDevice.h"
#include "engine/audio/detail/AudioSystem.h"

namespace Engine {

using Detail::AlDevice;
using Detail::AudioSystem;

namespace {

// Must run before a switch, because opening a device closes the current one and deletes its OpenAL
// sources.
void StopEverything() {
    if (AudioSystem* sys = AudioSystem::Find()) sys->StopAll();
}

}  // namespace

double AudioSettings::dspTime() { return AudioSystem::dspTime(); }

int AudioSettings::outputSampleRate() {
    Detail::EnsureAudioDeviceOpen();
    return AlDevice::Instance().sampleRate();
}

AudioOutputKind AudioSettings::outputKind() {
    Detail::EnsureAudioDeviceOpen();
    switch (AlDevice::Instance().kind()) {
    case Detail::AudioDeviceKind::Output: return AudioOutputKind::Device;
    case Detail::AudioDeviceKind::Loopback: return AudioOutputKind::Loopback;
    case Detail::AudioDeviceKind::Silent: break;
    }
    return AudioOutputKind::Silent;
}

const std::string& AudioSettings::deviceName() {
    Detail::EnsureAudioDeviceOpen();
    return AlDevice::Instance().name();
}

void AudioSettings::UseDefaultDevice() {
    StopEverything();
    AlDevice::Instance().OpenDefault();
}

bool AudioSettings::UseLoopbackDevice(int sampleRate) {
    StopEverything();
    return AlDevice::Instance().OpenLoopback(sampleRate);
}

void AudioSettings::UseSilentDevice() {
    StopEverything();
    AlDevice::Instance().OpenSilent();
}

// The capture flag outlives a device switch, so capture can begin before or after
// UseLoopbackDevice.
void AudioSettings::BeginCapture() { AlDevice::Instance().BeginCapture(); }

std::vector<float> AudioSettings::TakeCapturedSamples() { return AlDevice::Instance().TakeCaptured(); }

void AudioSettings::EndCapture() { AlDevice::Instance().EndCapture(); }

}  // namespace Engine
