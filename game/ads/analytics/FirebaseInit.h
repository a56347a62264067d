#pragma once
// Starts the analytics and remote-configuration service: checks its dependencies at the first frame, marks
// GameUtils ready, fetches the remote values once and writes them into GameUtils and the ad manager. Scene code
// may also log events straight through it (not gated).
#include "engine/core/Behaviour.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Ads {

class FirebaseInit : public Engine::Behaviour {
    ENGINE_COMPONENT(FirebaseInit)
public:
    // The live component, or null.
    static FirebaseInit* Instance();

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string parameterName, std::int64_t value);

    // A whole number in the text ("90", "-5"); none for empty text, other characters or one out of range.
    static std::optional<int> ParseWholeNumber(std::string_view text);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DependenciesChecked(Engine::DependencyStatus status);
    void FetchDataAsync();
    void FetchComplete(Engine::TaskStatus task);
    // Applies the active remote values.
    void DisplayData();
};

}  // namespace Game::Ads
