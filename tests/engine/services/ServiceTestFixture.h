#pragma once
// The fixture of the service tests: a fresh data folder per case, the services set up with short delays,
// and helpers that run frames until something happened.
#include "engine/core/Application.h"
#include "engine/jobs/MainThreadQueue.h"
#include "engine/services/Services.h"
#include "tests/support/TestWorld.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine::Testing {

class ServiceTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("superhero-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Application::SetPersistentDataPath(dir_.string());
        settings_ = FastSettings();
        Services::Initialize(settings_);
    }

    void TearDown() override {
        TestWorld::TearDown();
        Services::SetSettings(ServiceSettings{});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static ServiceSettings FastSettings() {
        ServiceSettings s;
        s.ads.initDelay = 0.1;
        s.ads.loadDelay = 0.5;
        s.ads.rewardedSeconds = 2.0;
        s.ads.unitIds = {{"interstitial", "unit-inter"}, {"rewarded", "unit-rewarded"}, {"appOpen", "unit-open"}};
        s.consent.updateDelay = 0.1;
        s.consent.formLoadDelay = 0.1;
        s.remoteConfig.fetchDelay = 0.1;
        s.panels.headlessCloseSeconds = 1.0;
        return s;
    }

    // Changes the installed settings (without re-applying reachability and the rest).
    void Change(const std::function<void(ServiceSettings&)>& edit) {
        edit(settings_);
        Services::SetSettings(settings_);
    }

    // Frames of 0.02 s until pred holds or `seconds` of game clock have passed.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10.0) {
        const int frames = static_cast<int>(seconds / kStep);
        for (int i = 0; i < frames && !pred(); ++i) Step();
        return pred();
    }

    // For work done on worker threads: frames with a short real pause, until pred or a real-time bound.
    bool PumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!pred() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }

    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
        out << text;
    }

    std::vector<std::string> ReadLines(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }

    static bool OnMainThread() { return MainThreadQueue::IsMainThread(); }

    std::filesystem::path dir_;
    ServiceSettings settings_;
};

}  // namespace Engine::Testing
