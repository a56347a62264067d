// The traffic density slider: moved, it stores whole counts for pedestrians and vehicles and caps the scene's
// traffic with them; it shows the stored pedestrian count.
#include "tests/game/city/TrafficWorld.h"

#include "game/city/traffic/TrafficSlider.h"
#include "game/foundation/BaseProfile.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/services/Services.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>

using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::Quality::QualityManager;

TEST_F(TrafficWorld, TheDensitySliderSetsBothCountsAndCapsTheTraffic) {
    // A device of 2500 MB: the counts are stored within 4..5 (vehicles) and 5..6 (pedestrians).
    const Engine::ServiceSettings saved = Engine::Services::settings();
    // The service settings are shared by the whole process, so the old ones are kept and put back
    // in the last line. The checks in between are EXPECTs, which do not leave the test early when
    // they fail.
    Engine::ServiceSettings device = saved;
    device.device.systemMemoryMB = 2500;
    Engine::Services::SetSettings(device);
    Engine::GameObject* object = CreateObject("DensitySlider");
    auto* slider = object->AddComponent<Engine::UI::Slider>();
    slider->SetMaxValue(20);
    auto* density = object->AddComponent<Game::Traffic::TrafficSlider>();
    EXPECT_EQ(Game::Traffic::TrafficSlider::DensitySlider.Get(), slider);
    // The fraction is cut off, not rounded: 5.7 becomes 5, which lies in both bands. Rounding to 6
    // would show in the pedestrian count.
    density->ChangeDensity(5.7f);
    EXPECT_EQ(BaseProfile::GetValue<int>("MaxCountPedestrians"), 5);
    EXPECT_EQ(BaseProfile::GetValue<int>("MaxCountVehicles"), 5);
    EXPECT_EQ(QualityManager::CountVehicles(), 5);
    EXPECT_EQ(traffic->MaxCountPedestrians, 5);
    EXPECT_EQ(traffic->MaxCountVehicles, 5);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f) << "it shows the stored count";
    density->ChangeDensity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(traffic->MaxCountPedestrians, 5) << "a broken value changes nothing";
    QualityManager::SetCountVehicles(3);
    EXPECT_EQ(traffic->MaxCountVehicles, 3);
    EXPECT_EQ(traffic->MaxCountPedestrians, 5);
    // 12 lies above both bands: the store keeps 5 vehicles and 6 pedestrians, while the running
    // traffic gets the 12. The slider follows the stored pedestrian count and therefore shows 6.
    density->ChangeDensity(12.0f);
    EXPECT_EQ(traffic->MaxCountVehicles, 12) << "the traffic gets the value itself";
    EXPECT_EQ(BaseProfile::GetValue<int>("MaxCountVehicles"), 5) << "the store keeps within the band";
    EXPECT_FLOAT_EQ(slider->value(), 6.0f);
    Engine::Services::SetSettings(saved);
}
