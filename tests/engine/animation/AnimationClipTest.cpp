// Key lookup on a clip's timelines: the search that starts from the last keys found answers as a fresh one.
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;

TEST(ClipKeys, ASearchFromAnyGuessFindsWhatAFreshOneFinds) {
    const std::vector<std::vector<float>> timelines = {{}, {0.5f}, {0.0f, 1.0f}, {0.0f, 0.25f, 0.5f, 2.0f, 2.5f}};
    const float times[] = {-1.0f, 0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.99f, 1.0f, 2.0f, 2.2f, 2.5f, 3.0f};
    const int guesses[] = {-7, -1, 0, 1, 2, 3, 4, 5, 99};
    for (const auto& keys : timelines)
        for (float t : times) {
            int want = 0;
            float wantAlpha = 0.0f;
            AnimationClip::Locate(keys, t, want, wantAlpha);
            for (int guess : guesses) {
                SCOPED_TRACE(::testing::Message() << keys.size() << " keys, time " << t << ", guess " << guess);
                int key = guess;
                float alpha = -1.0f;
                AnimationClip::LocateFrom(keys, t, key, alpha);
                EXPECT_EQ(key, want);
                EXPECT_EQ(alpha, wantAlpha);
            }
        }
}

TEST(ClipKeys, RootSampledFrameAfterFrameMatchesASingleSample) {
    AnimationClip clip("walk");
    clip.SetRootMotionKeys({{0.0f, {0, 0, 0}}, {0.4f, {0.1f, 0, 0.5f}}, {0.9f, {0, 0.2f, 1.0f}}, {1.2f, {0, 0, 1.6f}}});
    int key = -1;
    // Forwards past the end, then backwards before the start: the kept keys go stale both ways.
    for (float t = -0.1f; t < 1.4f; t += 0.013f) EXPECT_TRUE(clip.SampleRootPosition(t, key).Equals(clip.SampleRootPosition(t))) << t;
    for (float t = 1.4f; t > -0.2f; t -= 0.31f) EXPECT_TRUE(clip.SampleRootPosition(t, key).Equals(clip.SampleRootPosition(t))) << t;
}

}  // namespace
