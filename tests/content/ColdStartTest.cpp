// The player's way in from a cold start, in a (hidden) window, on a 2,500 MB device where consent is asked, with a
// data folder of its own: every press is a click pushed into the window's queue where the button is drawn. The
// first run answers the consent form, sits through the loading screen and the benchmark, confirms the privacy
// notice and sets High, view distance 180, traffic 5 and music off; the second run (a new runtime on the same data
// folder) sees none of the first-run screens, reads the settings back and plays "GamePlay" with them. A drawn frame
// of each screen is kept beside the test program (ColdStart-*.png).
#include "content/ContentRegistry.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/interface/quality/PerformanceScene.h"
#include "game/interface/quality/QualityButton.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/detail/RenderHooks.h"
#include "engine/services/ServicePanel.h"
#include "engine/services/ServicePanelCanvas.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Game::GlobalComponent::Quality::QualityManager;

class ColdStart : public Engine::Testing::TestWorld {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        dataDir_ = std::filesystem::path(::testing::TempDir()) /
                   ("coldstart_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        Launch(2500);
    }
    void TearDown() override {
        Quit();
        Engine::ServicePanels::SetPresenter(nullptr);
        Engine::Services::SetSettings(Engine::ServiceSettings{});
        Engine::Prefs::UseInMemory();
        std::filesystem::remove_all(dataDir_);
    }

    // A start of the game as the app makes it: a window, the data folder's preferences, the services, the content,
    // the first scene.
    void Launch(int memoryMB) {
        TestWorld::SetUp();
        ASSERT_TRUE(DrawnFrames::OpenWindow(kWidth, kHeight));
        Engine::Input::Initialize();
        windowId_ = SDL_GetWindowID(static_cast<SDL_Window*>(Engine::RenderHooks::NativeWindow()));
        Engine::Application::SetPersistentDataPath(dataDir_.string());
        Engine::Prefs::Use(Engine::PreferenceStore::Open(dataDir_ / Engine::PreferenceStore::kFileName));
        Engine::ServiceSettings settings;
        settings.consent.required = true;
        settings.device.systemMemoryMB = memoryMB;
        Engine::Services::Initialize(settings);
        Content::RegisterAll();
        Engine::SceneManager::LoadSceneImmediate("Consent");
    }
    // Quitting: the scenes go, then the preferences are written, as the app does.
    void Quit() {
        TestWorld::TearDown();
        Engine::Prefs::Save();
    }

    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    static Engine::GameObject* Shown(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object && object->activeInHierarchy() ? object : nullptr;
    }
    // Frames (with a little real time for the job workers) until `done`, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const long frames = std::lround(seconds / kStep);
        for (long i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }

    // A left click at a screen pixel (top-left origin), down and up in two frames. The lowest quality level draws
    // the screen smaller than the window: the click lands at the window's point over that pixel.
    void Click(int screenX, int screenY) {
        int windowW = kWidth, windowH = kHeight;
        SDL_GetWindowSize(SDL_GetWindowFromID(windowId_), &windowW, &windowH);
        const int x = static_cast<int>((static_cast<float>(screenX) + 0.5f) * static_cast<float>(windowW) / static_cast<float>(Engine::Screen::width()));
        const int y = static_cast<int>((static_cast<float>(screenY) + 0.5f) * static_cast<float>(windowH) / static_cast<float>(Engine::Screen::height()));
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.windowID = windowId_;
        move.motion.x = x;
        move.motion.y = y;
        SDL_PushEvent(&move);
        Step();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = windowId_;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            Step();
        }
    }
    // The screen pixel at a share of a drawn rect (overlay canvases: world units are screen pixels, bottom-up).
    static std::pair<int, int> PixelOf(const Engine::RectTransform* rect, float u = 0.5f, float v = 0.5f) {
        const auto corners = rect->GetWorldCorners();
        const float x = corners[0].x + (corners[2].x - corners[0].x) * u;
        const float y = corners[0].y + (corners[2].y - corners[0].y) * v;
        return {static_cast<int>(std::floor(x)), Engine::Screen::height() - 1 - static_cast<int>(std::floor(y))};
    }
    void ClickOn(const Engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name() << " is not shown";
        const auto [x, y] = PixelOf(element->GetComponent<Engine::RectTransform>());
        Click(x, y);
        RunFor(0.5);
    }
    void ClickOn(const char* name) {
        SCOPED_TRACE(name);
        ClickOn(Shown(name));
    }
    // A click on the service panel's button (the consent form's, an ad's close).
    void ClickPanelButton(const char* id) {
        Engine::ServicePanel* top = Engine::ServicePanels::Top();
        ASSERT_NE(top, nullptr);
        auto* canvas = dynamic_cast<Engine::ServicePanelCanvas*>(Engine::ServicePanels::presenter());
        ASSERT_NE(canvas, nullptr);
        Engine::UI::Button* button = canvas->ButtonOf(*top, id);
        ASSERT_NE(button, nullptr) << id;
        Step();
        ClickOn(button->gameObject());
    }
    // A click on the slider's track where `value` lies (off its handle, which a press would only grab).
    void ClickSliderAt(const char* name, int value) {
        SCOPED_TRACE(name);
        Engine::GameObject* object = Shown(name);
        ASSERT_NE(object, nullptr);
        auto* slider = object->GetComponent<Engine::UI::Slider>();
        Engine::RectTransform* track = slider->handleRect()->parentRect();
        const auto corners = track->GetWorldCorners();
        const float left = corners[0].x, width = corners[2].x - corners[0].x;
        const float range = slider->maxValue() - slider->minValue();
        // The pixel whose share of the track rounds to the value nearest its middle.
        int best = -1;
        float bestMiss = 1e9f;
        for (int x = static_cast<int>(left); x <= static_cast<int>(left + width); ++x) {
            const float at = slider->minValue() + range * std::clamp((static_cast<float>(x) - left) / width, 0.0f, 1.0f);
            const float miss = std::abs(at - static_cast<float>(value));
            if (miss < bestMiss) bestMiss = miss, best = x;
        }
        const auto [cx, cy] = PixelOf(track);
        (void)cx;
        Click(best, cy);
        RunFor(0.3);
        EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(value));
    }

    // The frame drawn now, kept as ColdStart-<name>.png, with more on it than one flat colour.
    void Shot(const std::string& name) {
        const std::string file = "ColdStart-" + name + ".png";
        const auto frame = DrawnFrames::Capture(file, [&] { Step(); });
        ASSERT_TRUE(frame.has_value()) << name;
        std::map<std::uint32_t, long> colours;
        for (const Engine::Color32& p : frame->pixels) ++colours[(p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3)];
        long most = 0;
        for (const auto& [colour, n] : colours) most = std::max(most, n);
        EXPECT_LT(static_cast<double>(most) / static_cast<double>(frame->pixels.size()), 0.995) << name << " is one flat colour";
    }

    // A full-screen ad of the stand-in network, when one shows, closed as a player closes it.
    void CloseAnyAd() {
        if (Engine::ServicePanels::Top()) ClickPanelButton("close");
    }
    static bool ConsentFormOpen() {
        const Engine::ServicePanel* top = Engine::ServicePanels::Top();
        return top && top->kind() == Engine::PanelKind::ConsentForm;
    }
    static bool BenchmarkRunning() { return Engine::Object::FindObjectOfType<Game::GlobalComponent::PerformanceScene>() != nullptr; }
    static bool Lit(const char* level) {
        auto* button = Engine::GameObject::Find(level)->GetComponent<Game::GlobalComponent::Quality::QualityButton>();
        return button->OnStateObject->activeSelf();
    }

    std::filesystem::path dataDir_;
    Uint32 windowId_ = 0;
};

TEST_F(ColdStart, TheFirstRunsScreensOnceThenTheStoredSettingsInPlay) {
    // First run: the form, answered with a click on "Consent".
    ASSERT_TRUE(RunUntil(ConsentFormOpen, 5.0)) << "the consent form opens";
    Shot("1-consent-form");
    ClickPanelButton("consent");
    ASSERT_TRUE(RunUntil([] { return Active() == "Starter"; }, 2.0));
    Shot("2-loading-screen");
    ASSERT_TRUE(RunUntil(BenchmarkRunning, 2.0)) << "the benchmark runs at a first launch";
    RunFor(1.0);
    Shot("3-benchmark");
    ASSERT_TRUE(RunUntil([] { return Active() == "MainMenu"; }, 15.0));
    RunFor(1.0);
    Shot("4-menu-privacy-notice");
    ClickOn("Confirm");
    // A fresh profile's calendar opens over the menu by itself; closed, it stays for the day.
    RunFor(1.5);
    EXPECT_EQ(Shown("Confirm"), nullptr) << "confirmed";
    if (Shown("CloseCalendar")) ClickOn("CloseCalendar");
    CloseAnyAd();
    Shot("5-menu");

    ClickOn("Settings");
    ClickOn("QualityHigh");
    ClickSliderAt("ViewDistance", 180);
    ClickSliderAt("Traffic", 5);
    auto* music = Shown("MusicToggle")->GetComponent<Engine::UI::Toggle>();
    ASSERT_TRUE(music->isOn());
    ClickOn(music->gameObject());
    EXPECT_FALSE(music->isOn()) << "music off";
    Shot("6-settings");
    ClickOn("SettingsBack");
    ClickOn("Credits");
    RunFor(4.0);
    Shot("7-credits");
    ClickOn("CreditsBack");
    EXPECT_NE(Shown("MainPanel"), nullptr);
    Quit();

    // Second run on the same data folder.
    Launch(2500);
    bool formSeen = false, benchmarkSeen = false, loadingSeen = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            formSeen = formSeen || ConsentFormOpen();
            benchmarkSeen = benchmarkSeen || BenchmarkRunning();
            if (!loadingSeen && Active() == "Starter") {
                loadingSeen = true;
                Shot("8-second-loading-screen");
            }
            return Active() == "MainMenu";
        },
        10.0));
    EXPECT_FALSE(formSeen) << "consent was given in the first run";
    EXPECT_FALSE(benchmarkSeen) << "the benchmark ran in the first run";
    EXPECT_TRUE(loadingSeen);
    RunFor(1.0);
    EXPECT_EQ(Shown("Confirm"), nullptr) << "the notice was confirmed";
    CloseAnyAd();
    ClickOn("Settings");
    EXPECT_TRUE(Lit("QualityHigh"));
    EXPECT_FALSE(Lit("QualityUltra"));
    EXPECT_FLOAT_EQ(Shown("ViewDistance")->GetComponent<Engine::UI::Slider>()->value(), 180.0f);
    EXPECT_FLOAT_EQ(Shown("Traffic")->GetComponent<Engine::UI::Slider>()->value(), 5.0f);
    EXPECT_FALSE(Shown("MusicToggle")->GetComponent<Engine::UI::Toggle>()->isOn());
    ClickOn("SettingsBack");

    // Play (the main panel's big button): the start's interstitial, closed by its button, then "GamePlay".
    CloseAnyAd();
    ClickOn(Shown("MainPanel")->transform()->Find("Button")->gameObject());
    ASSERT_TRUE(RunUntil([] { return Active() == "GamePlay" || Engine::ServicePanels::Top() != nullptr; }, 120.0));
    if (Engine::ServicePanels::Top()) ClickPanelButton("close");
    ASSERT_TRUE(RunUntil([] { return Active() == "GamePlay"; }, 200.0));
    RunFor(1.0);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), QualityManager::HighQualityLevelIndex);
    EXPECT_TRUE(Engine::RenderSettings::fog());
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), 180.0f);
    auto* traffic = Engine::Object::FindObjectOfType<Game::Traffic::TrafficManager>(true);
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(traffic->MaxCountVehicles, 5);
    EXPECT_EQ(traffic->MaxCountPedestrians, 5);
}

// A device below the benchmark's memory: the result panel over the loading screen, and "Play anyway" to the menu.
TEST_F(ColdStart, AWeakDeviceGetsTheResultPanel) {
    Quit();
    Launch(512);
    ASSERT_TRUE(RunUntil(ConsentFormOpen, 5.0));
    ClickPanelButton("consent");
    ASSERT_TRUE(RunUntil([] { return Shown("ResultPanel") != nullptr; }, 5.0)) << "the result panel";
    RunFor(0.5);
    Shot("9-result-panel-512MB");
    ClickOn("Play anyway");
    ASSERT_TRUE(RunUntil([] { return Active() == "MainMenu"; }, 10.0));
    EXPECT_EQ(QualityManager::QualityLevel(), QualityManager::LowQualityLevelIndex);
}

}  // namespace
