/*
 * Plays a clip by advancing a nanosecond clock and painting one flat colour per frame into a
 * texture. Prepare makes the texture and Play sets the clock going. Update then moves time_ on,
 * and ShowFrame turns time_ into a frame number and redraws when that number differs from
 * shownFrame_. Stop, SetTime and SetClip change the same clock and flags, so prepared_, playing_,
 * started_ and shownFrame_ have to stay in step.
 */
#include "engine/timeline/VideoPlayer.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A slow sweep round the colour wheel.
Color Sweep(double time) {
    // One full turn of hue takes 10 seconds: at 12 s, 1.2 wraps to a hue of 0.2.
    const float h = static_cast<float>(std::fmod(time * 0.1, 1.0));
    return Color::HSVToRGB(h, 0.6f, 0.9f);
}

}  // namespace

VideoClip::VideoClip(std::string name, double lengthSeconds, int width, int height, double frameRate, Picture picture)
    : name_(std::move(name)),
      length_(lengthSeconds),
      width_(width),
      height_(height),
      frameRate_(frameRate),
      picture_(picture ? std::move(picture) : Picture(Sweep)) {
    // Written as a negated comparison so that NaN fails too. The messages use name_ because the
    // name parameter has already been moved from.
    if (!(length_ > 0.0) || !std::isfinite(length_)) throw Error("VideoClip \"" + name_ + "\": the length must be positive");
    if (width_ < 1 || height_ < 1 || width_ > 4096 || height_ > 4096) {
        throw Error("VideoClip \"" + name_ + "\": the frame size must be 1 to 4096 pixels a side");
    }
    if (!(frameRate_ > 0.0) || !std::isfinite(frameRate_)) throw Error("VideoClip \"" + name_ + "\": the frame rate must be positive");
}

std::shared_ptr<VideoClip> VideoClip::Create(std::string name, double lengthSeconds, int width, int height, double frameRate,
                                             Picture picture) {
    return std::make_shared<VideoClip>(std::move(name), lengthSeconds, width, height, frameRate, std::move(picture));
}

// A partial last frame counts: 1.01 s at 30 fps is 30.3, so 31 frames. The small subtraction stops
// a product that rounding left a hair above 30 from adding a frame.
std::uint64_t VideoClip::frameCount() const { return static_cast<std::uint64_t>(std::ceil(length_ * frameRate_ - 1e-9)); }

Color VideoClip::PictureAt(double time) const { return picture_(time); }

// The clock, flags, texture and events are left out of the list and take their defaults, so
// listeners on the source don't hear from the copy.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      clip_(other.clip_),
      looping_(other.looping_),
      playOnAwake_(other.playOnAwake_),
      speed_(other.speed_),
      renderMode_(other.renderMode_),
      targetTexture_(other.targetTexture_) {}

VideoPlayer::~VideoPlayer() = default;

std::shared_ptr<Texture> VideoPlayer::texture() const { return texture_; }

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip == clip_) return;
    // Stop runs while the old clip is still set, so the clock is back at zero before the new clip
    // arrives. Clearing prepared_ and the texture then makes the next Prepare build one of the new
    // size.
    Stop();
    clip_ = std::move(clip);
    prepared_ = false;
    texture_.reset();
}

void VideoPlayer::Prepare() {
    if (prepared_ || !clip_) return;
    if (!texture_ || texture_->width() != clip_->width() || texture_->height() != clip_->height()) {
        texture_ = std::make_shared<Texture2D>(clip_->width(), clip_->height(), false);
        texture_->SetName(clip_->name());
    }
    // Set before the event, so a listener that calls Prepare or Play returns early from here
    // instead of preparing again.
    prepared_ = true;
    shownFrame_ = -1;
    ShowFrame(true);
    prepareCompleted.Invoke(this);
}

void VideoPlayer::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    Prepare();
    // Tested after Prepare because a prepareCompleted listener may itself have called Play;
    // started is then not raised twice.
    if (playing_) return;
    playing_ = true;
    started_ = true;
    started.Invoke(this);
}

// Keeps time_ and started_, so Play resumes from the same place. Pausing a player that was never
// started prepares it, but isPaused stays false.
void VideoPlayer::Pause() {
    if (!prepared_) Prepare();
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    started_ = false;
    time_ = 0;
    shownFrame_ = -1;
    if (prepared_) ShowFrame(true);
}

double VideoPlayer::time() const { return static_cast<double>(time_) * 1e-9; }

void VideoPlayer::SetTime(double seconds) {
    if (!clip_) return;
    // NaN and infinities become 0 before the clamp, as clamp would let NaN through.
    const double t = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, clip_->length());
    time_ = t > 0.0 ? Time::ToNanos(t) : 0;
    if (prepared_) ShowFrame(false);
}

std::int64_t VideoPlayer::frame() const {
    if (!clip_) return -1;
    const auto last = static_cast<std::int64_t>(clip_->frameCount()) - 1;
    // At the very end of a 1 s, 30 fps clip the floor gives 30, which is held to the last frame,
    // 29.
    return std::min(last, static_cast<std::int64_t>(std::floor(time() * clip_->frameRate() + 1e-9)));
}

void VideoPlayer::ShowFrame(bool force) {
    if (!texture_ || !clip_) return;
    const std::int64_t f = frame();
    if (!force && f == shownFrame_) return;
    shownFrame_ = f;
    // The picture is taken at the frame's start, not at time_: frame 15 at 30 fps is drawn for 0.5
    // s.
    texture_->Fill(Color32(clip_->PictureAt(static_cast<double>(f) / clip_->frameRate())));
    texture_->Apply(false);
}

void VideoPlayer::Update() {
    if (!playing_ || !clip_) return;
    const std::int64_t length = Time::ToNanos(clip_->length());
    double dt = static_cast<double>(Time::ToNanos(Time::unscaledDeltaTime()));
    if (speed_ != 1.0f) dt *= speed_;
    time_ += static_cast<std::int64_t>(std::llround(dt));
    if (time_ >= length) {
        if (looping_) {
            // The remainder keeps the overshoot: 1.25 s into a 1 s clip goes on from 0.25 s. The
            // test avoids dividing by zero when the length comes to no whole nanoseconds.
            time_ = length > 0 ? time_ % length : 0;
            // Forces a redraw after the wrap even if the frame number is unchanged, as in a clip
            // of one frame.
            shownFrame_ = -1;
        } else {
            time_ = length;
            playing_ = false;
            started_ = false;
        }
        // Drawn before the event, so listeners find the texture and clock already up to date.
        // Nothing is touched after the event, as a listener may stop the player or change the
        // clip.
        ShowFrame(false);
        loopPointReached.Invoke(this);
        return;
    }
    ShowFrame(false);
}

void VideoPlayer::OnEngineEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Stop rewinds, so enabling again with playOnAwake_ set starts from the beginning.
void VideoPlayer::OnEngineDisable() { Stop(); }

}  // namespace Engine
