// The traffic density slider: moved, it stores whole counts for pedestrians and vehicles and caps the scene's
// traffic with them; it shows the stored pedestrian count.
#include "tests/game/city/TrafficWorld.h"

#include "game/city/traffic/TrafficSlider.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/QualityManager.h"

#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>

using Game::GlobalComponent::AppPreferences;
using Game::UI::QualityManager;

TEST_F(TrafficWorld, TheDensitySliderSetsBothCountsAndCapsTheTraffic) {
    Engine::GameObject* object = CreateObject("DensitySlider");
    auto* slider = object->AddComponent<Engine::UI::Slider>();
    slider->SetMaxValue(20);
    auto* density = object->AddComponent<Game::Traffic::TrafficSlider>();
    EXPECT_EQ(Game::Traffic::TrafficSlider::DensitySlider.Get(), slider);
    density->ChangeDensity(5.7f);
    EXPECT_EQ(AppPreferences::GetInt("MaxCountPedestrians"), 5);
    EXPECT_EQ(AppPreferences::GetInt("MaxCountVehicles"), 5);
    EXPECT_EQ(QualityManager::CountVehicles(), 5);
    EXPECT_EQ(traffic->MaxCountPedestrians, 5);
    EXPECT_EQ(traffic->MaxCountVehicles, 5);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f) << "it shows the stored count";
    density->ChangeDensity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(traffic->MaxCountPedestrians, 5) << "a broken value changes nothing";
    QualityManager::SetCountVehicles(3);
    EXPECT_EQ(traffic->MaxCountVehicles, 3);
    EXPECT_EQ(traffic->MaxCountPedestrians, 5);
}
