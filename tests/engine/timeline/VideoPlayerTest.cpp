// The video stand-in: plays for the clip's length into its texture and reports the end.
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/timeline/VideoPlayer.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Plays a half-second clip of five frames through a VideoPlayer and checks what comes out: pixels,
// clock, frame number and events. The fixture paints a frame in a grey equal to its time in
// seconds, so a pixel read back tells which frame the texture holds. A test starts playback
// itself, moves the world on with Step at 0.02 s a step, and then compares the player with
// counters filled by its event handlers.
class VideoPlayerTest : public TestWorld {
protected:
    // Frame k shows grey level k / 10.
    std::shared_ptr<VideoClip> clip = VideoClip::Create("ad", 0.5, 8, 4, 10.0, [](double t) {
        const float v = static_cast<float>(t);
        return Color(v, v, v, 1.0f);
    });
    VideoPlayer* player = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        player = CreateWith<VideoPlayer>("screen");
        player->SetPlayOnAwake(false);
        player->SetClip(clip);
    }
    // Needs a texture, so Play or Prepare must have run first: the pointer is cast and used
    // unchecked.
    float Grey() const { return static_cast<Texture2D*>(player->texture().get())->GetPixel(3, 2).r; }
};

TEST_F(VideoPlayerTest, PlaysIntoItsTextureAndReportsTheEndOnce) {
    int ends = 0, starts = 0;
    player->loopPointReached += [&](VideoPlayer*) { ++ends; };
    player->started += [&](VideoPlayer*) { ++starts; };
    EXPECT_EQ(player->texture(), nullptr);
    player->Play();
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->width(), 8);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frameCount(), 5u);
    Step(10);  // 0.2 s: frame 2
    EXPECT_EQ(player->frame(), 2);
    EXPECT_NEAR(Grey(), 0.2f, 0.01f);
    // Brings the clock to 0.48 s, one step short of the end.
    Step(14);
    EXPECT_EQ(ends, 0);
    Step(1);  // 0.5 s
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 4) << "stays on its last frame";
    Step(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 1);
}

TEST_F(VideoPlayerTest, LoopingGoesRoundAndReportsEachEnd) {
    int ends = 0;
    player->loopPointReached += [&](VideoPlayer*) { ++ends; };
    player->SetIsLooping(true);
    player->Play();
    // The clip ends at 0.5 and 1.0 s, and 1.3 - 2 * 0.5 leaves the clock at 0.3.
    RunFor(1.3);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.3, 1e-9);
}

TEST_F(VideoPlayerTest, RunsInRealTimeAndPausesOnRequest) {
    player->Play();
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_NEAR(player->time(), 0.1, 1e-9) << "a paused game still shows the advert";
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    Step(5);
    EXPECT_NEAR(player->time(), 0.1, 1e-9);
    player->Stop();
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_NEAR(Grey(), 0.0f, 0.01f);
}

TEST_F(VideoPlayerTest, OutputTextureGoesOnAMaterial) {
    auto mat = Material::Create("Standard");
    player->Prepare();
    // The material holds on to this texture, so Play has to draw into the same one; 15 steps reach
    // 0.3 s, which is frame 3.
    mat->SetMainTexture(player->texture());
    player->Play();
    Step(15);
    EXPECT_NEAR(static_cast<Texture2D*>(mat->mainTexture().get())->GetPixel(0, 0).r, 0.3f, 0.01f);
}

TEST_F(VideoPlayerTest, BadClipsAreRefused) {
    EXPECT_THROW(VideoClip::Create("x", 0.0), Error);
    EXPECT_THROW(VideoClip::Create("x", 1.0, 0, 10), Error);
    EXPECT_THROW(VideoClip::Create("x", 1.0, 10, 10, -1.0), Error);
    // NaN compares false with any number, so a plain test for zero or less would let it through.
    EXPECT_THROW(VideoClip::Create("x", std::nan("")), Error);
    auto* empty = CreateWith<VideoPlayer>("empty");
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_EQ(empty->texture(), nullptr);
}

}  // namespace
