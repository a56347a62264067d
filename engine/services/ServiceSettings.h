#pragma once
// ServiceSettings: how the stand-ins for the phone's services behave on this machine.
//
// Read from "services.json" in the data folder, then from command-line overrides, over the defaults below.
// The file mirrors the struct, one object per section:
//
//     { "ads": { "appId": "…", "unitIds": { "interstitial": "…" }, "fillRate": 0.5 },
//       "network": { "reachable": false } }
//
// An override is "section.key=value" with the value written as in the file ("ads.fillRate=0",
// "ads.testDeviceIds=[\"a\",\"b\"]"); text values need no quotes ("ads.appId=my-app").
//
// Nothing in code is a real identifier: the app id, ad unit ids and test devices exist only as settings.
// Delays are seconds of real time (they run on while the game is paused).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AdapterSetting {
    std::string name;
    bool ready = true;
    friend bool operator==(const AdapterSetting&, const AdapterSetting&) = default;
};

struct AdSettings {
    std::string appId;
    // Ad units by the name the game gives them ("interstitial" -> the network's unit id).
    std::map<std::string, std::string> unitIds;
    // Devices that always get test ads (and whose consent debug settings apply).
    std::vector<std::string> testDeviceIds;
    bool testMode = true;
    // Chance that a load is filled: 1 every load, 0 none.
    double fillRate = 1.0;
    double initDelay = 0.5;
    double loadDelay = 1.0;
    // Length of the stand-in rewarded video; the reward is earned when it has played to the end.
    double rewardedSeconds = 5.0;
    double rewardAmount = 1.0;
    std::string rewardType = "reward";
    // What the paid event reports per impression.
    std::int64_t impressionValueMicros = 0;
    std::string currencyCode = "USD";
    // Seed of the fill draws, so a run with a fill rate between 0 and 1 repeats.
    std::uint32_t seed = 1;
    std::vector<AdapterSetting> adapters{{"StandInAdapter", true}};
    friend bool operator==(const AdSettings&, const AdSettings&) = default;
};

struct ConsentSettings {
    // Whether this device is where consent must be asked (the debug geography of a test device wins).
    bool required = false;
    double updateDelay = 0.2;
    double formLoadDelay = 0.2;
    // The consent-information update fails (to try the game's failure path).
    bool updateFails = false;
    // What a headless run answers on the form: "consent" or "decline".
    std::string headlessAnswer = "consent";
    friend bool operator==(const ConsentSettings&, const ConsentSettings&) = default;
};

struct AnalyticsSettings {
    bool enabled = true;
    // What the start-up dependency check answers.
    bool available = true;
    double checkDelay = 0.0;
    // A plain file name inside the data folder.
    std::string fileName = "analytics.jsonl";
    // A file that would grow past this is rotated (name.1.jsonl, name.2.jsonl, ...).
    std::uint64_t maxFileBytes = 1024 * 1024;
    int keepFiles = 3;
    friend bool operator==(const AnalyticsSettings&, const AnalyticsSettings&) = default;
};

struct RemoteConfigSettings {
    // A plain file name inside the data folder: a JSON object of key -> boolean, number or text.
    std::string fileName = "remote_config.json";
    double fetchDelay = 0.5;
    friend bool operator==(const RemoteConfigSettings&, const RemoteConfigSettings&) = default;
};

struct DeviceSettings {
    // 0 or empty: measured on this machine.
    int systemMemoryMB = 0;
    int processorCount = 0;
    std::string processorType;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    int graphicsMemoryMB = 0;
    int maxTextureSize = 0;
    std::string deviceId;
    std::string deviceModel;
    float screenDpi = 0.0f;
    bool supportsImageEffects = true;
    friend bool operator==(const DeviceSettings&, const DeviceSettings&) = default;
};

struct NetworkSettings {
    bool reachable = true;
    // Reachable through the carrier's data network rather than a local network.
    bool carrierData = false;
    friend bool operator==(const NetworkSettings&, const NetworkSettings&) = default;
};

struct PanelSettings {
    // Without an interactive screen a stand-in panel closes itself after this long (a rewarded video after
    // its length at the earliest).
    double headlessCloseSeconds = 1.0;
    friend bool operator==(const PanelSettings&, const PanelSettings&) = default;
};

struct UrlSettings {
    // Hand allowed https pages to the desktop's browser (xdg-open); off: only logged.
    bool launchBrowser = false;
    friend bool operator==(const UrlSettings&, const UrlSettings&) = default;
};

struct ServiceSettings {
    static constexpr const char* kFileName = "services.json";

    AdSettings ads;
    ConsentSettings consent;
    AnalyticsSettings analytics;
    RemoteConfigSettings remoteConfig;
    DeviceSettings device;
    NetworkSettings network;
    PanelSettings panels;
    UrlSettings openUrl;

    // Reads `file` over `base`. A missing file gives `base` (logged at info level). An unreadable file or one
    // that is not a JSON object (empty, half-written) gives `base` and one error line naming the file. Keys
    // with a wrong type or an out-of-range value (numbers beyond a double's range too) keep their value from `base`; one error line lists them.
    // Unknown keys are listed in one warning. Never throws.
    static ServiceSettings Load(const std::filesystem::path& file, const ServiceSettings& base = {});
    // The same for the file's text; `source` names it in the log lines.
    static ServiceSettings FromText(std::string_view text, const std::string& source, const ServiceSettings& base = {});
    // Applies "section.key=value" assignments in order. Bad ones are skipped; one error line lists them.
    // Returns how many were applied.
    int ApplyOverrides(const std::vector<std::string>& assignments);
    // The settings as the file would hold them (every key).
    std::string ToJsonText() const;
    // Every key an override or the file may set ("ads.fillRate", ...).
    static std::vector<std::string> Keys();

    friend bool operator==(const ServiceSettings&, const ServiceSettings&) = default;
};

}  // namespace Engine
