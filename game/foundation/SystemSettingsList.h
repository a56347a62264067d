#pragma once
// The system settings the profile keeps; each member's name is the profile name of its value. A progress reset
// keeps them all (BaseProfile::ClearBaseProfileWithoutSystemSettings).
#include "game/foundation/KessaKindName.h"

#include <boost/describe/enum.hpp>

namespace Game::GlobalComponent {

enum class SystemSettingsList { QualityLevel = 0, FarClipPlane = 1, SoundVolume = 2, MusicVolume = 3, PerformanceDetected = 4 };
BOOST_DESCRIBE_ENUM(SystemSettingsList, QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected)

}  // namespace Game::GlobalComponent

// Stored profiles name it without a namespace.
KESSA_KIND_NAME(Game::GlobalComponent::SystemSettingsList, "SystemSettingsList");
