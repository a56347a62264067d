#pragma once
// The bridge to the phone's crash and statistics plug-in: the device statistics once per installation, the scene
// and the player's level at start and after every scene load, and the plug-in's crash handler. Off the phone (or
// without the plug-in) every call into it is skipped; the statistics marker is still kept.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

#include <string>

namespace Game::Ads {

class CrashListener {
public:
    static constexpr const char* SavedStatisticsKey = "isSavedStatistis";
    static constexpr const char* PluginClass = "com.superhero.crashreport.CrashReportInitializer";
    static constexpr const char* PlayerClass = "com.superhero.player.PlayerActivity";

    static const std::string& appId();
    // The first scene report, then one after every scene load.
    static void StartListening();
    static void SetHandler();
    static void SaveStatistics();
    // The player's level as text, "null" before the player's counters exist.
    static std::string getLoadedLevel();
};

// Starts the bridge from the scene it is placed in, and lives on across scenes.
class UseOfCrashListner : public Engine::Behaviour {
    ENGINE_COMPONENT(UseOfCrashListner)
public:
    static constexpr float FirstHandlerDelay = 1.0f;
    static constexpr float SecondHandlerDelay = 3.0f;

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("SetHandler", &UseOfCrashListner::SetHandler); }
    void Awake() override;

private:
    void SetHandler() { CrashListener::SetHandler(); }
};

}  // namespace Game::Ads
