#pragma once
// Internal to engine/audio: the one OpenAL device and context of the process, the pool of OpenAL sources,
// the buffers uploaded for clips, and the loopback rendering tests read.
//
// Device choice: the default output device; if none opens, OpenAL Soft's null backend ("No Output"); if
// that fails too, no OpenAL at all ("silent": playback is still tracked, nothing is mixed). A loopback
// device mixes only when asked (Render), so its output follows the game's clock exactly.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Engine::Detail {

enum class AudioDeviceKind { Silent, Output, Loopback };

class AlDevice {
public:
    static AlDevice& Instance();
    // False once the process-wide device has been torn down at exit (late destructors must not touch it).
    static bool alive();

    AlDevice();
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    void OpenDefault();
    bool OpenLoopback(int sampleRate);
    void OpenSilent();

    AudioDeviceKind kind() const { return kind_; }
    bool hasContext() const { return context_ != nullptr; }
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Grows whenever the device changes: source and buffer names of an older epoch are gone.
    std::uint64_t epoch() const { return epoch_; }
    bool perSourceDistanceModel() const { return perSourceDistanceModel_; }

    // 0 when none is left (the voice then plays silently).
    unsigned AcquireSource();
    void ReleaseSource(unsigned source);
    // The buffer holding the clip's current samples (uploaded when new or changed); 0 on failure.
    unsigned BufferFor(const AudioClip& clip);
    // Deletes buffers of clips that are gone, and replaced buffers no source plays any more.
    void CollectBuffers();

    // Loopback only: mixes frames of output (appended to the capture while capturing).
    void Render(std::int64_t frames);
    std::int64_t renderedFrames() const { return rendered_; }
    void BeginCapture();
    void EndCapture();
    std::vector<float> TakeCaptured();
    bool capturing() const { return capturing_; }

    // Clears OpenAL's error flag; logs what it held (once per distinct code and place).
    bool CheckError(const char* where);

private:
    void Close();
    bool MakeContext(const int* attributes);
    void QueryFeatures();

    struct BufferEntry {
        std::weak_ptr<void> alive;
        unsigned buffer = 0;
        std::uint64_t version = 0;
    };

    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    AudioDeviceKind kind_ = AudioDeviceKind::Silent;
    std::string name_ = "silent";
    int sampleRate_ = 48000;
    std::uint64_t epoch_ = 1;
    bool perSourceDistanceModel_ = false;
    bool floatBuffers_ = false;
    bool opened_ = false;

    std::vector<unsigned> freeSources_;
    std::vector<unsigned> allSources_;
    int sourceLimit_ = 128;

    std::unordered_map<std::uint64_t, BufferEntry> buffers_;
    std::vector<unsigned> retiredBuffers_;

    void* renderFn_ = nullptr;  // LPALCRENDERSAMPLESSOFT
    std::int64_t rendered_ = 0;
    bool capturing_ = false;
    std::vector<float> captured_;
    std::vector<float> scratch_;
    std::vector<std::string> loggedErrors_;

    friend void EnsureAudioDeviceOpen();
};

// Opens the default device the first time audio is used.
void EnsureAudioDeviceOpen();

}  // namespace Engine::Detail
