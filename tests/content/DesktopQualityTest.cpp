// The quality in "GamePlay": Escape pauses, the pause panel's "High" pressed lights
// it and shows the waiting panel, and the engine takes the level 30 frames later with the fog of its view distance;
// the camera effects and the street-light job are in the scene.
#include "tests/content/DesktopPlay.h"

#include "game/foundation/BaseProfile.h"

#include "game/interface/quality/LayerCullingScript.h"
#include "game/interface/quality/LightPolesManager.h"
#include "game/interface/quality/PostEffectDrawingCrosshatch.h"
#include "game/interface/quality/QualityButton.h"
#include "game/interface/quality/QualityManager.h"
#include "game/interface/quality/SpeedEffect.h"
#include "game/interface/quality/UnderwaterEffect.h"
#include "game/interface/quality/WaitingPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::Quality::QualityButton;
using Game::GlobalComponent::Quality::QualityManager;
using Game::GlobalComponent::Quality::WaitingPanelController;

namespace {

// Adds a lookup of the level buttons to the desktop fixture; loading, keys and frames all come
// from the base.
class DesktopQuality : public DesktopPlay {
protected:
    // Matches on the scene object's name and gives the first hit, or null when no button bears it.
    QualityButton* LevelButton(const std::string& name) {
        // The true argument takes in inactive objects, so a button is found even while its panel
        // is closed; whether it is on screen has to be checked separately.
        for (QualityButton* button : Engine::Object::FindObjectsOfType<QualityButton>(true))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
};

}  // namespace

TEST_F(DesktopQuality, AChoiceOnThePausePanelReachesTheEngine30FramesLater) {
    // Stored ahead of the load so that the scene comes up at level 6; starting away from 8 makes
    // the later change visible.
    Game::GlobalComponent::BaseProfile::StoreValue(6, "QualityLevel");
    LoadGamePlay();
    ASSERT_NE(QualityManager::TryInstance(), nullptr);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 6) << "the stored level";
    TapKey(SDL_SCANCODE_ESCAPE);
    Play(0.5);  // the panel opens
    QualityButton* high = LevelButton("QualityHigh");
    ASSERT_NE(high, nullptr);
    ASSERT_TRUE(high->gameObject()->activeInHierarchy()) << "on the pause panel";
    EXPECT_TRUE(LevelButton("QualityLow")->OnStateObject->activeSelf()) << "the level in force is lit";
    WaitingPanelController* waiting = WaitingPanelController::Instance();
    ASSERT_NE(waiting, nullptr);
    // The click event is raised directly, without a pointer position, and no frame runs before the
    // next two checks: the waiting panel and the stored level must both change within the handler
    // itself.
    high->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_TRUE(waiting->IsActivate()) << "please wait";
    EXPECT_EQ(Game::GlobalComponent::BaseProfile::GetValue<int>("QualityLevel"), 8);
    // The two runs bracket the 30-frame delay: after 25 frames the engine must still be at 6,
    // after 35 in all it must be at 8. Counting frames keeps this independent of how long each one
    // lasts.
    PlayFrames(25);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 6);
    PlayFrames(10);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 8);
    EXPECT_FALSE(waiting->IsActivate());
    EXPECT_TRUE(high->OnStateObject->activeSelf());
    EXPECT_TRUE(Engine::RenderSettings::fog());
    // Fog end and far clip plane share the same 250, so the view is cut off where the fog ends.
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), 250.0f);
    EXPECT_FLOAT_EQ(Engine::Camera::main()->farClipPlane(), 250.0f);
    TapKey(SDL_SCANCODE_ESCAPE);
}

TEST_F(DesktopQuality, TheCameraEffectsAndTheStreetLightsAreInTheScene) {
    // Capturing starts before the load, otherwise lines logged while the scene comes up would be
    // missed.
    Engine::Testing::LogCapture log;
    LoadGamePlay();
    auto* underwater = Game::GlobalComponent::UnderwaterEffect::Instance();
    ASSERT_NE(underwater, nullptr);
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(underwater->gameCamera.Get(), camera);
    EXPECT_FALSE(underwater->effectEnabled) << "the hero starts on dry land";
    auto* lines = camera->GetComponentInChildren<Game::GlobalComponent::SpeedEffect>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->lines.size(), 6u);
    auto* filter = camera->GetComponent<Game::PostEffect::PostEffectDrawingCrosshatch>();
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->enabled()) << "off until something turns it on";
    auto* culling = camera->GetComponent<Game::GlobalComponent::LayerCullingScript>();
    ASSERT_NE(culling, nullptr);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[9], 120.0f) << "props";
    auto* poles = Engine::Object::FindObjectOfType<LightPolesJob::LightPolesManager>();
    ASSERT_NE(poles, nullptr);
    // Without this lower bound the comparison below would also pass with no poles and no lines.
    EXPECT_GT(poles->poles.size(), 10u);
    // Equality catches skipped and repeated work alike: with 12 poles, 11 lines or 24 would both
    // fail.
    EXPECT_EQ(log.Count(LightPolesJob::LightPolesManager::LogText), static_cast<int>(poles->poles.size()))
        << "one line per lamp post, once";
}
