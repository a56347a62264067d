// Small interface effects: the position and scale pulses' timing and ends, GIF frames on real time, the
// freeze frame.
#include "game/interface/menus/GifAnimator.h"
#include "game/interface/menus/UISpriteColorBase.h"
#include "game/interface/menus/posEffect.h"
#include "game/interface/quality/timeStopper.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::Vector3;
using Game::UI::GifAnimator;
using Game::UI::posEffect;
using Game::UI::scaleBtnEffect3;
using Game::UI::timeStopper;

namespace {

// Samples interface animations at chosen moments and compares position, scale, sprite, time scale
// or material with the expected phase. Two clocks matter here: the GIF and the shine must go on in
// real time at a time scale of 0, while the freeze frame measures its threshold in game time.
// Several tests change the global time scale, so the fixture sets it back to 1 before the world is
// torn down. Components that need their fields when they are enabled are set up on inactive
// objects.
class InterfaceEffectsTest : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        TestWorld::TearDown();
    }
    // Each call makes a separate sprite, so comparing pointers is enough to tell one frame from
    // another.
    static std::shared_ptr<Engine::Sprite> Frame() {
        return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2, false));
    }
};

}  // namespace

TEST_F(InterfaceEffectsTest, ThePositionPulseStartsAfterItsDelayAndIsHomeAt2_5sAndEvery2sAfter) {
    auto* go = CreateObject("Button");
    go->transform()->SetLocalPosition({10, 0, 0});
    // The object is already active here. The values set below still take effect, because no frame
    // has run yet.
    auto* pulse = go->AddComponent<posEffect>();
    pulse->delay = 0.5f;
    pulse->pingPValue = 1.0f;
    // The offset is added to the position the button starts from: y runs from 0 to 20 and back
    // while x stays at 10.
    pulse->newLocalPosOffset = {0, 20, 0};
    const auto y = [&] { return go->transform()->localPosition().y; };
    RunFor(0.46);
    EXPECT_NEAR(y(), 0.0f, 1e-4f) << "still waiting its delay";
    // The delay of 0.5 s and half of the 1 s way out have passed, so the button must be clearly
    // between both ends. It arrives at 0.5 + 1 = 1.5 s and is home at 2.5 s.
    RunFor(0.54);  // 1.0 s: on the way out
    EXPECT_GT(y(), 1.0f);
    EXPECT_LT(y(), 19.0f);
    RunFor(0.5);  // 1.5 s: out
    EXPECT_NEAR(y(), 20.0f, 0.5f);
    RunFor(1.0);  // 2.5 s: home
    EXPECT_NEAR(y(), 0.0f, 0.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 10.0f, 1e-4f);
    RunFor(1.0);  // 3.5 s: out again
    EXPECT_NEAR(y(), 20.0f, 0.5f);
    RunFor(1.0);  // 4.5 s: home again
    EXPECT_NEAR(y(), 0.0f, 0.5f);
}

TEST_F(InterfaceEffectsTest, TheScalePulseRunsBetweenItsScaleAndOneStepMore) {
    auto* go = CreateObject("Button");
    go->transform()->SetLocalScale({2, 2, 2});
    go->AddComponent<scaleBtnEffect3>();  // delay 0, step 0.1, 1 s each way
    // The start values lie outside the expected range of 2.0 to 2.1, so the first frame replaces
    // both.
    float least = 10.0f, most = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        const float s = go->transform()->localScale().x;
        least = std::min(least, s);
        most = std::max(most, s);
        EXPECT_FLOAT_EQ(go->transform()->localScale().y, s);
    }
    EXPECT_NEAR(least, 2.0f, 1e-3f);
    // The step is added to the starting scale: 2 + 0.1 = 2.1. Multiplying by 1.1 would give 2.2.
    EXPECT_NEAR(most, 2.1f, 1e-3f);
}

TEST_F(InterfaceEffectsTest, GifFramesKeepTheirTimeWhileTheGameIsPausedAndAnEmptyListShowsNothing) {
    auto* image = Engine::RectTransform::Create("Notice")->gameObject()->AddComponent<Engine::UI::Image>();
    auto* go = CreateObject("Gif");
    go->SetActive(false);
    auto* gif = go->AddComponent<GifAnimator>();
    gif->m_TargetImage = image;
    const auto a = Frame(), b = Frame();
    gif->m_Images = {{a, 0.3f}, {b, 0.3f}};
    // Game time stands still from here on, so a change of frame can come from real time alone.
    Engine::Time::SetTimeScale(0.0f);
    go->SetActive(true);
    Step();
    EXPECT_EQ(image->sprite(), a);
    // At 0.35 s the first frame's 0.3 s are over. After 0.35 s more the total is 0.7 s, past the
    // 0.6 s of both frames, so the list starts again.
    RunFor(0.35);
    EXPECT_EQ(image->sprite(), b) << "real seconds run while paused";
    RunFor(0.35);
    EXPECT_EQ(image->sprite(), a) << "round again after the last frame";

    go->SetActive(false);
    gif->m_Images.clear();
    // The sprite left by the first part is removed, so one found at the end would have been set
    // from the empty list.
    image->SetSprite(nullptr);
    go->SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(image->sprite(), nullptr) << "nothing to show, and no hang";
}

TEST_F(InterfaceEffectsTest, TheFreezeFrameStopsTimeAfterItsThresholdAndDisablingGivesNormalSpeed) {
    Engine::Time::SetTimeScale(0.5f);
    auto* go = CreateObject("Freeze");
    go->AddComponent<timeStopper>();
    RunFor(0.1);  // 0.05 s of game time at half speed
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
    // The total is now 0.3 s, or 0.15 s of game time at half speed, which is past the threshold.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << "past 0.08 s of game time";
    go->SetActive(false);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "1, not the half speed before";
}

TEST_F(InterfaceEffectsTest, TheShineGivesItsImageAMaterialOfItsShaderAndMovesTheBandInRealTime) {
    auto* star = Engine::RectTransform::Create("Star")->gameObject();
    star->SetActive(false);
    auto* image = star->AddComponent<Engine::UI::Image>();
    image->SetColor({1, 0.8f, 0.2f, 1});
    auto* shine = star->AddComponent<Game::UI::UIColorShine>();
    shine->m_Shader = Engine::Shader::Find("UI/Default");
    auto* sweep = star->AddComponent<Game::UI::ShineAnimation>();
    // The curve rises from 0 to 1 over one second, so the band's position equals the seconds
    // elapsed and should be about 0.5 after the run below.
    sweep->animCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    star->SetActive(true);
    ASSERT_TRUE(shine->enabled());
    ASSERT_NE(image->material(), nullptr);
    EXPECT_EQ(image->material()->name(), "UISprite/UIColorShine");
    Engine::Time::SetTimeScale(0.0f);
    RunFor(0.5);
    EXPECT_NEAR(shine->shinePositon, 0.5f, 0.05f) << "real time runs while paused";
    EXPECT_NEAR(image->material()->GetFloat("_ShineLocation"), shine->shinePositon, 0.05f);
    // The test sets neither the width nor the gain, so these are the component's own starting
    // values, passed on to the material.
    EXPECT_FLOAT_EQ(image->material()->GetFloat("_ShineWidth"), 0.01f);
    EXPECT_FLOAT_EQ(image->material()->GetFloat("_EmissionGain"), 0.3f);
    star->SetActive(false);
    EXPECT_EQ(image->material(), nullptr) << "back to the interface default";
}

TEST_F(InterfaceEffectsTest, AShineWithoutGraphicOrShaderSwitchesItselfOffSayingWhy) {
    struct Case {
        bool graphic;
        bool shader;
        const char* line;
    };
    // Each case leaves out one of the two things the shine needs and supplies the other, so the
    // logged line can be tied to the one that is absent.
    for (const Case& c : {Case{false, true, "'UIColorShine' without UISpriteRenderer, disabled."},
                          Case{true, false, "Failed to load 'Shader', UIColorShine disabled."}}) {
        auto* go = Engine::RectTransform::Create("Star")->gameObject();
        go->SetActive(false);
        if (c.graphic) go->AddComponent<Engine::UI::Image>();
        auto* shine = go->AddComponent<Game::UI::UIColorShine>();
        if (c.shader) shine->m_Shader = Engine::Shader::Find("UI/Default");
        // The capture begins after the setup and is new for each case, so the line must come from
        // enabling the object in this round.
        Engine::Testing::LogCapture log;
        go->SetActive(true);
        EXPECT_FALSE(shine->enabled()) << c.line;
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        // One more frame runs with the shine switched off and its graphic or shader still absent.
        Step();
    }
}
