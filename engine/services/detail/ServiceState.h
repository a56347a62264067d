#pragma once
// Internal to engine/services: the installed settings, readable from any thread.
#include "engine/services/ServiceSettings.h"

#include <mutex>

namespace Engine::Detail {

std::mutex& ServiceSettingsMutex();
ServiceSettings& ServiceSettingsUnlocked();

// Calls f with the current settings under the settings lock (keep it short; copy what is needed).
template <typename F>
auto WithServiceSettings(F&& f) {
    std::lock_guard lock(ServiceSettingsMutex());
    return f(static_cast<const ServiceSettings&>(ServiceSettingsUnlocked()));
}

}  // namespace Engine::Detail
