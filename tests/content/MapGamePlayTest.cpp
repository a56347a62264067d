// The map in "GamePlay", as a player uses it: the full-map button opens it, a long press with the mouse on a
// street 300 m away places the player's own mark, the close button shuts it; the mark then shows as an arrow on
// the minimap's edge, and walking toward it its icon takes the arrow's place. The cheat button's health cheat
// when its video pays. Drawn frames: the minimap with its arrow, marks and the edge arrow; the zoomed-out full map;
// a screen mark at the border and the money counter.
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "content/city/CityGenerator.h"
#include "content/city/CityLayout.h"
#include "content/templates/interface/HudCanvas.h"

#include "content/templates/ads/AdObject.h"

#include "game/ads/advertising/AdmobRewardedAd.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/interface/hud/MarkForMiniMap.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/interface/hud/UIMarkViewBase.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputSimulation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::GameObject;
using Engine::Vector3;
using Game::UI::MarkForMiniMap;
using Game::UI::MiniMap;

namespace {

class MapGamePlay : public GamePlayWorld {
protected:
    static Engine::UI::Button* ButtonNamed(const char* name) {
        for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>(true))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    static Engine::RectTransform* RectNamed(const char* name) {
        for (auto* rect : Engine::FindObjectsOfType<Engine::RectTransform>(true))
            if (rect->gameObject()->name() == name) return rect;
        return nullptr;
    }
    // The middle of a road about `metres` from the hero.
    static Vector3 StreetAbout(const Vector3& from, float metres) {
        const Content::City::CityLayout city = Content::City::CityGenerator::Generate();
        Vector3 best;
        float bestError = 1e9f;
        for (const Content::City::Area& road : city.roadAreas) {
            const Vector3 at(road.centerX(), 0, road.centerZ());
            const float error = std::abs(Vector3::Distance(at, Vector3(from.x, 0, from.z)) - metres);
            if (error < bestError) {
                bestError = error;
                best = at;
            }
        }
        return best;
    }
    // The middle of a rect on the screen (the overlay canvas's world units are pixels).
    static Engine::Vector2 ScreenOf(const Engine::RectTransform* rect) {
        const Engine::Vector2 c = rect->rect().center();
        const Vector3 p = rect->transform()->TransformPoint(Vector3(c.x, c.y, 0));
        return {p.x, p.y};
    }
    void Click(const char* button) {
        Engine::UI::Button* found = ButtonNamed(button);
        ASSERT_NE(found, nullptr) << button;
        const Engine::Vector2 at = ScreenOf(found->GetComponent<Engine::RectTransform>());
        Engine::InputSimulation::MoveMouse(at);
        Engine::InputSimulation::TouchDown(0, at);
        Step();
        Engine::InputSimulation::TouchUp(0);
        Step(2);
    }
    // Pixels of the frame near a colour, inside the box [x0, x1) × [y0, y1) counted from the top-left.
    static int Near(const Engine::Image& image, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance = 40) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto& p = image.At(x, y);
                if (std::abs(p[0] - r) < tolerance && std::abs(p[1] - g) < tolerance && std::abs(p[2] - b) < tolerance) ++n;
            }
        return n;
    }
};

}  // namespace

TEST_F(MapGamePlay, ALongPressOnTheFullMapPutsTheUserMarksArrowOnTheMinimapsEdge) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    auto* hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    MiniMap* map = MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MiniMapCamera->cullingMask(), 1 << Engine::LayerMask::NameToLayer("MiniMap")) << "it sees only the map";
    EXPECT_EQ(map->Target.Get(), hero->gameObject());
    ASSERT_NE(map->MiniMapCamera->targetTexture(), nullptr);
    RunFor(0.2);
    const Vector3 feet = hero->transform()->position();
    EXPECT_NEAR(map->transform()->position().x, feet.x, 0.5f) << "the map follows the hero";

    Click("FullMapButton");
    ASSERT_TRUE(map->IsFullScreen);
    EXPECT_FLOAT_EQ(map->MiniMapCamera->orthographicSize(), 550.0f);

    // The mouse held still on a street 300 m away for two and a half seconds.
    const Vector3 street = StreetAbout(feet, 300.0f);
    Engine::RectTransform* picture = RectNamed("FullMapImage");
    ASSERT_NE(picture, nullptr);
    const float metresPerPixel = 2.0f * 550.0f / picture->rect().width();
    const Vector3 rig = map->transform()->position();
    const Engine::Vector2 press =
        ScreenOf(picture) + Engine::Vector2((street.x - rig.x) / metresPerPixel, (street.z - rig.z) / metresPerPixel);
    Engine::InputSimulation::MoveMouse(press);
    Step();
    Engine::InputSimulation::TouchDown(0, press);
    RunFor(2.5);
    Engine::InputSimulation::TouchUp(0);
    Step();
    GameObject* userMark = map->UserMark.Get();
    ASSERT_NE(userMark, nullptr);
    ASSERT_TRUE(userMark->activeSelf()) << "placed by the long press";
    EXPECT_NEAR(userMark->transform()->position().x, street.x, 3.0f);
    EXPECT_NEAR(userMark->transform()->position().z, street.z, 3.0f);

    // The wheel zooms the whole city out: 1,000 beyond half the world rectangle at most.
    for (int notch = 0; notch < 40; ++notch) {
        Engine::InputSimulation::ScrollMouse({0, -1});
        Step();
    }
    EXPECT_FLOAT_EQ(map->MiniMapCamera->orthographicSize(), map->MaxFullMapSize());
    std::string path;
    auto full = DrawnFrames::Capture("map_full_zoomed_out.png", [this] { Step(); }, &path);
    ASSERT_TRUE(full.has_value());
    // The city's grey roads fill the middle square of the picture, the ground round them.
    EXPECT_GT(Near(*full, 440, 160, 840, 560, 158, 163, 168, 30), 2000) << path;

    Click("CloseMap");
    ASSERT_FALSE(map->IsFullScreen);
    Step(2);
    auto* mark = userMark->GetComponent<MarkForMiniMap>();
    ASSERT_NE(mark->drawedArrow.Get(), nullptr);
    EXPECT_TRUE(mark->drawedArrow->activeSelf()) << "beyond the minimap's circle: its arrow";
    EXPECT_FALSE(mark->drawedIcon->activeSelf());
    const Vector3 arrow = mark->drawedArrow->transform()->position();
    const Vector3 now = hero->transform()->position();
    EXPECT_NEAR(Vector3::Distance({arrow.x, 0, arrow.z}, {now.x, 0, now.z}), 107.0f, 1.0f) << "on the minimap's edge";
    auto mini = DrawnFrames::Capture("map_minimap_edge_arrow.png", [this] { Step(); }, &path);
    ASSERT_TRUE(mini.has_value());
    // In the top right corner: the hero's yellow arrow and the user mark's magenta edge arrow.
    EXPECT_GT(Near(*mini, 1040, 16, 1264, 240, 255, 217, 51), 20) << path;
    EXPECT_GT(Near(*mini, 1040, 16, 1264, 240, 255, 77, 230), 10) << path;

    // Near the mark its icon comes back in the arrow's place.
    Face(*hero, Vector3(street.x - 40.0f, feet.y, street.z), street);
    Step(2);
    EXPECT_TRUE(mark->drawedIcon->activeSelf());
    EXPECT_FALSE(mark->drawedArrow->activeSelf());
}

TEST_F(MapGamePlay, AScreenMarkSitsOnTheBorderAndTheMoneyCounterShowsTheMoney) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    auto* hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    auto* marks = Game::UI::UIMarkManager::Instance();
    ASSERT_NE(marks, nullptr);
    Game::Character::PlayerInfoManager::SetMoney(4321);
    // A "Kill" mark on a post far behind the hero: its view is pinned to the border of the inner rectangle.
    GameObject* post = GameObject::Create("Target");
    post->transform()->SetPosition(hero->transform()->position() - hero->transform()->forward() * 60.0f +
                                   hero->transform()->right() * 40.0f);
    auto record = marks->AddDinamicMark(post->transform(), "Kill");
    ASSERT_NE(record, nullptr);
    RunFor(0.3);
    Engine::RectTransform* view = record->mark->Rect();
    const Vector3 at = view->transform()->position();
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    const bool onBorder = std::abs(at.x - 0.1f * w) < 2 || std::abs(at.x - 0.9f * w) < 2 || std::abs(at.y - 0.1f * h) < 2 ||
                          std::abs(at.y - 0.9f * h) < 2;
    EXPECT_TRUE(onBorder) << at.x << ", " << at.y;
    EXPECT_FALSE(record->mark->IsHidden());

    Engine::RectTransform* money = RectNamed("MoneyText");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->GetComponent<Engine::UI::Text>()->text(), "$ 4321");
    std::string path;
    auto frame = DrawnFrames::Capture("map_screen_mark_and_money.png", [this] { Step(); }, &path);
    ASSERT_TRUE(frame.has_value());
    // The mark's red arrow round its place on the border (the frame's rows run from the top).
    const int mx = static_cast<int>(at.x), my = static_cast<int>(h - at.y);
    EXPECT_GT(Near(*frame, std::max(mx - 24, 0), std::max(my - 24, 0), std::min(mx + 24, 1280), std::min(my + 24, 720), 255, 115, 95, 70), 20)
        << path << " at " << mx << ", " << my;
    marks->RemoveDinamicMarks(record);
}

// Through the ad object the start-up scene leaves (kept over every scene): the confirm's WATCH shows the
// stand-in video, and when it has played the hero has a million health.
TEST_F(MapGamePlay, TheCheatButtonsHealthCheatGivesAMillionHealthWhenItsVideoPays) {
    Engine::ServiceSettings settings;
    settings.ads.loadDelay = 0.2;
    settings.ads.initDelay = 0.1;
    settings.ads.rewardedSeconds = 1.0;
    settings.ads.unitIds = {{"interstitial", "unit-inter"}, {"rewarded", "unit-rewarded"}};
    settings.panels.headlessCloseSeconds = 1.0;
    Engine::Services::SetSettings(settings);
    struct Restore {
        ~Restore() { Engine::Services::SetSettings(Engine::ServiceSettings{}); }
    } restore;
    Engine::Object::Instantiate(Engine::Templates::Get(Content::Ads::AdObject::kTemplate))->SetName(Content::Ads::AdObject::kTemplate);
    auto* hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    auto* ads = Game::Ads::Q7AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    for (int i = 0; i < 300 && !ads->_admobRewardedScript->isReady(); ++i) Step();
    ASSERT_TRUE(ads->_admobRewardedScript->isReady()) << "a video loaded";

    Engine::UI::Button* open = ButtonNamed("CheatButton");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->gameObject()->activeInHierarchy()) << "regular play shows the cheat button";
    Click("CheatButton");
    Click("Cheat1");
    ASSERT_NE(RectNamed("CheatConfirm"), nullptr);
    ASSERT_TRUE(RectNamed("CheatConfirm")->gameObject()->activeSelf()) << "the video's confirm panel";
    Click("CheatConfirmYes");
    EXPECT_FALSE(RectNamed("CheatConfirm")->gameObject()->activeSelf());
    EXPECT_FALSE(RectNamed("CheatNoVideo")->gameObject()->activeSelf()) << "a video is there";
    EXPECT_TRUE(Engine::AdNetwork::isFullScreenAdShowing()) << "the stand-in video";
    EXPECT_LT(hero->Health.Max, 1000000.0f) << "nothing before it has played";
    for (int i = 0; i < 400 && Engine::AdNetwork::isFullScreenAdShowing(); ++i) Step();
    EXPECT_FALSE(Engine::AdNetwork::isFullScreenAdShowing());
    RunFor(0.2);
    EXPECT_FLOAT_EQ(hero->Health.Current, 1000000.0f);
    EXPECT_FLOAT_EQ(hero->Health.Max, 1000000.0f);
}

// Found walking the hero: the key map wrote the arrows into the move axes under the open full map too. With
// the map open they scroll only the map; closed, they walk again.
TEST_F(MapGamePlay, WithTheFullMapOpenTheArrowKeysScrollOnlyTheMap) {
    auto* hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    MiniMap* map = MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    RunFor(0.5);
    Click("FullMapButton");
    ASSERT_TRUE(map->IsFullScreen);
    const Vector3 feet = hero->transform()->position();
    const Vector3 rig = map->transform()->position();
    Engine::InputSimulation::PressKey(Engine::KeyCode::RightArrow);
    Engine::InputSimulation::PressKey(Engine::KeyCode::UpArrow);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Engine::CrossPlatformInputManager::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Engine::CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), feet), 0.2f) << "the hero stands";
    EXPECT_GT(map->transform()->position().x - rig.x, 1.0f) << "the view scrolls right";
    EXPECT_GT(map->transform()->position().z - rig.z, 1.0f) << "and up the map";
    Engine::InputSimulation::ReleaseKey(Engine::KeyCode::UpArrow);
    Click("CloseMap");
    ASSERT_FALSE(map->IsFullScreen);
    Step(2);
    EXPECT_FLOAT_EQ(Engine::CrossPlatformInputManager::GetAxis("Horizontal"), 1.0f) << "closed, the held arrow walks again";
    Engine::InputSimulation::ReleaseKey(Engine::KeyCode::RightArrow);
    Step(2);
}
