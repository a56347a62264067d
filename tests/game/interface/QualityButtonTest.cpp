// The quality controls of the settings: buttons lit while their level is in force, a click that chooses it, and
// the view-distance slider over the stored distance.
#include "tests/game/interface/QualityWorld.h"

#include "game/interface/quality/QualityButton.h"
#include "game/interface/quality/QualityManager.h"
#include "game/interface/quality/QualitySlider.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using Game::GlobalComponent::Quality::QualityButton;
using Game::GlobalComponent::Quality::QualityLvls;
using Game::GlobalComponent::Quality::QualityManager;
using Game::GlobalComponent::Quality::QualitySlider;

class QualityButtonTest : public QualityTesting::QualityWorld {
protected:
    // The object stays inactive until the level, the flag and both state objects are set. The
    // button refreshes its light when it is enabled, and on an active object that would happen
    // before it had anything to compare or switch.
    QualityButton* MakeButton(QualityLvls level, bool applyNow) {
        Engine::GameObject* object = CreateObject("Quality" + std::to_string(static_cast<int>(level)));
        object->SetActive(false);
        auto* button = object->AddComponent<QualityButton>();
        button->QualityLvl = level;
        button->ApplyNow = applyNow;
        button->OnStateObject = CreateObject("On", object);
        button->OffStateObject = CreateObject("Off", object);
        // The binding finds its target by method name, so this string has to match the button's
        // method. Invoking onClick then takes the same path as a real click.
        object->AddComponent<Engine::UI::Button>()->onClick().AddBinding(button, "OnClick");
        object->SetActive(true);
        return button;
    }
    // Requires both halves of the switch, so a button showing both state objects, or neither, does
    // not count as lit.
    static bool Lit(const QualityButton* button) {
        return button->OnStateObject->activeSelf() && !button->OffStateObject->activeSelf();
    }
};

TEST_F(QualityButtonTest, TheButtonOfTheLevelInForceIsLitAndAClickMovesTheLight) {
    // Engine levels 6 to 9 stand for interface levels 0 to 3. Level 8 is therefore button 2, and a
    // click on button 3 must give 9.
    Engine::QualitySettings::SetQualityLevel(8);
    std::array<QualityButton*, 4> buttons{};
    for (int i = 0; i < 4; ++i) buttons[i] = MakeButton(static_cast<QualityLvls>(i), true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lit(buttons[i]), i == 2) << "refreshed when enabled";
    buttons[3]->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 9);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lit(buttons[i]), i == 3);
    // Destroys the button at once, without waiting for a frame. The next click refreshes the
    // remaining buttons, and a refresh still registered for this one would run on a deleted
    // object. buttons[0] must not be used from here on.
    Engine::Object::DestroyImmediate(buttons[0]->gameObject());
    buttons[1]->OnClick();  // a destroyed button's refresh is gone from the list
    EXPECT_TRUE(Lit(buttons[1]));
}

TEST_F(QualityButtonTest, AButtonThatDoesNotApplyNowOnlyStoresItsLevel) {
    Engine::QualitySettings::SetQualityLevel(6);
    QualityButton* high = MakeButton(QualityLvls::High, false);
    // The click only writes 8 to the profile. The light follows the engine's level, still 6, so
    // the button stays dark until the manager below starts and applies the stored value.
    high->OnClick();
    EXPECT_EQ(StoredInt("QualityLevel"), 8);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 6) << "reaches the engine when a manager next starts";
    EXPECT_FALSE(Lit(high));
    CreateWith<QualityManager>("QualityManager");
    Step();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 8);
    EXPECT_TRUE(Lit(high));
}

class QualitySliderTest : public QualityTesting::QualityWorld {
protected:
    // The Slider sits on a child and is never assigned to the control, which has to find it when
    // the object is activated. ApplyNow is set before that moment as well.
    QualitySlider* MakeSlider(bool applyNow) {
        Engine::GameObject* object = CreateObject("ViewDistance");
        object->SetActive(false);
        CreateObject("Slider", object)->AddComponent<Engine::UI::Slider>();
        auto* control = object->AddComponent<QualitySlider>();
        control->ApplyNow = applyNow;
        object->SetActive(true);
        return control;
    }
};

TEST_F(QualitySliderTest, TheSliderShowsTheStoredDistanceAndFollowsEveryChoiceOfLevel) {
    // Stored before the control exists. No Step() follows, so the range and the value of 170 must
    // already be in place when activation returns.
    Game::GlobalComponent::BaseProfile::StoreValue(170, "FarClipPlane");
    QualitySlider* control = MakeSlider(false);
    Engine::UI::Slider* slider = control->slider.Get();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->minValue(), 100.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 250.0f);
    EXPECT_FLOAT_EQ(slider->value(), 170.0f);
    QualityManager::ChangeQuality(QualityLvls::Mid, false);
    EXPECT_FLOAT_EQ(slider->value(), 250.0f) << "a choice of level stores 250";
    // The fraction is dropped, not rounded: 140.6 is stored as 140, not 141.
    slider->SetValue(140.6f);
    EXPECT_EQ(StoredInt("FarClipPlane"), 140) << "stored only";
    // Calls the handler directly, so the value arrives whatever the slider itself would do with
    // it. Converting NaN to an integer is undefined in C++, so it has to be rejected before the
    // conversion.
    control->OnValueChanged(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(StoredInt("FarClipPlane"), 140) << "a broken value changes nothing";
}

TEST_F(QualitySliderTest, ASliderThatAppliesNowMovesTheCameraAndTheFog) {
    Engine::GameObject* cameraObject = CreateObject("MainCamera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    CreateWith<QualityManager>("QualityManager");
    // Sets a known start of 250 at level 8, where fog is on, so that each 180 below can only come
    // from the slider.
    QualityManager::SetQuality(8, 250, true);
    QualitySlider* control = MakeSlider(true);
    control->slider->SetValue(180.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 180.0f);
    EXPECT_EQ(StoredInt("FarClipPlane"), 180);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), 180.0f);
    // The fog starts at a sixth of the view distance: 180 / 6 = 30.
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogStartDistance(), 30.0f);
}
