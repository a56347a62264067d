#pragma once
// AudioSettings: the audio clock and the output device.
//
// The device opens the first time audio is used: the default output device, else OpenAL Soft's null
// backend (ALSOFT_DRIVERS=null), else none at all, in which case nothing is mixed but playback is tracked
// just the same. Tests switch to the loopback device, which mixes exactly the frames of each frame's
// elapsed time, so what it renders can be captured and measured.
#include <string>
#include <vector>

namespace Engine {

enum class AudioOutputKind { Silent, Device, Loopback };

class AudioSettings {
public:
    // Seconds of audio played since the process started; moves on by each frame's unscaled time (sound keeps
    // going at time scale 0) and is never reset.
    static double dspTime();
    static int outputSampleRate();

    static AudioOutputKind outputKind();
    static const std::string& deviceName();
    // Each switch stops whatever plays.
    static void UseDefaultDevice();
    // False (and silent output) when the OpenAL in use has no loopback device.
    static bool UseLoopbackDevice(int sampleRate = 48000);
    static void UseSilentDevice();

    // Loopback device only: collects what is mixed from now on, stereo, interleaved (left, right).
    static void BeginCapture();
    static std::vector<float> TakeCapturedSamples();
    static void EndCapture();
};

}  // namespace Engine
