#pragma once
// VideoPlayer: a stand-in for video playback. A VideoClip is a length, a frame size and rate, and a picture
// for each moment (content makes it; by default a slow sweep of colours). Playing "shows" the clip: time
// moves on by real (unscaled) time, and at each new frame the player's texture is filled with that frame's
// picture. At the end it raises loopPointReached, then goes round (isLooping) or stops on its last frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Texture;
class Texture2D;
class RenderTexture;

class VideoClip {
public:
    using Picture = std::function<Color(double time)>;

    // A length that is not positive, a size below 1 or a rate that is not positive raise Engine::Error.
    static std::shared_ptr<VideoClip> Create(std::string name, double lengthSeconds, int width = 64, int height = 36,
                                             double frameRate = 30.0, Picture picture = {});
    VideoClip(std::string name, double lengthSeconds, int width, int height, double frameRate, Picture picture);

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double frameRate() const { return frameRate_; }
    std::uint64_t frameCount() const;
    Color PictureAt(double time) const;

private:
    std::string name_;
    double length_;
    int width_;
    int height_;
    double frameRate_;
    Picture picture_;
};

enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };

class VideoPlayer : public Behaviour {
    ENGINE_COMPONENT(VideoPlayer)
public:
    VideoPlayer() = default;
    // Copies clip and settings; the copy has its own texture and is stopped.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<VideoClip> clip);
    bool isLooping() const { return looping_; }
    void SetIsLooping(bool loop) { looping_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    float playbackSpeed() const { return speed_; }
    void SetPlaybackSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }
    VideoRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
    // Kept for the renderer; the player itself draws into texture().
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // The picture being shown (made when the clip is prepared; null before).
    std::shared_ptr<Texture> texture() const;

    void Prepare();
    bool isPrepared() const { return prepared_; }
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return prepared_ && !playing_ && started_; }

    double time() const;
    void SetTime(double seconds);  // clamped into the clip
    std::int64_t frame() const;
    std::uint64_t frameCount() const { return clip_ ? clip_->frameCount() : 0; }
    double length() const { return clip_ ? clip_->length() : 0.0; }

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*> loopPointReached;

    void Update() override;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void ShowFrame(bool force);

    std::shared_ptr<VideoClip> clip_;
    bool looping_ = false;
    bool playOnAwake_ = true;
    float speed_ = 1.0f;
    VideoRenderMode renderMode_ = VideoRenderMode::MaterialOverride;
    std::shared_ptr<RenderTexture> targetTexture_;

    std::shared_ptr<Texture2D> texture_;
    std::int64_t time_ = 0;  // nanoseconds
    std::int64_t shownFrame_ = -1;
    bool prepared_ = false;
    bool playing_ = false;
    bool started_ = false;
};

}  // namespace Engine
