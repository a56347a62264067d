// Target indicators: the image over an object on screen, the edge image pinned 10 px inside the screen
// otherwise (mirrored behind the camera), both gone the frame the object is disabled; the shared camera switch;
// and the guide line through waypoints.
#include "game/interface/hud/IndecatorHandlerScript.h"
#include "game/interface/hud/UserNevigationArrowHandler.h"

#include "game/foundation/GameplayUtils.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::GlobalComponent::GameplayUtils;
using Game::UI::IndecatorHandlerScript;
using Game::UI::UserNevigationArrowHandler;

namespace {

// Places objects in front of, beside and behind an orthographic camera and compares the indicator
// images with pixel positions worked out by hand. The fixture makes one world unit equal to one
// pixel, so expected values follow by adding the centre of the screen. Binding hands the images,
// the camera and the hero to an indicator, and a frame then has to run before they are placed. The
// camera in use and the pause flag are static, so they are shared by the indicators and are put
// back after each test. The last two tests cover the guide line, which reads its waypoints when it
// is enabled.
class IndecatorHandlerScriptTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::Screen::SetDisplaySize(800, 600);
        // Orthographic, 600 units high, looking along +Z from z = -10: world (x, y) lands on pixel
        // (400 + x, 300 + y), and anything with z below -10 is behind it.
        camera = Camera("Camera", -10.0f);
        hero = CreateObject("Hero")->transform();
        hero->SetPosition({0, 0, -10});
    }
    // These three are static and would outlive the test: a leftover pause flag would stop
    // placement in the next one, and the camera references belong to a world that is about to be
    // torn down.
    void TearDown() override {
        GameplayUtils::unpausedState = true;
        IndecatorHandlerScript::CCam = nullptr;
        IndecatorHandlerScript::CCBackup = nullptr;
        TestWorld::TearDown();
    }
    Engine::Camera* Camera(const char* name, float z) {
        GameObject* go = CreateObject(name);
        go->transform()->SetPosition({0, 0, z});
        auto* cam = go->AddComponent<Engine::Camera>();
        cam->SetOrthographic(true);
        // The orthographic size is half the visible height, so 300 gives 600 units on a display
        // 600 pixels high, or one pixel per unit.
        cam->SetOrthographicSize(300.0f);
        return cam;
    }
    Engine::Transform* Image(const char* name) {
        GameObject* go = Engine::RectTransform::Create(name)->gameObject();
        go->AddComponent<Engine::UI::Image>();
        // Images start inactive, so one that is active later was switched on by the indicator.
        go->SetActive(false);
        return go->transform();
    }
    // Each call replaces the images and the text held by the fixture, so the checks refer to the
    // indicator made last. The binding comes after the enemy has its position, and both images are
    // active as soon as it returns.
    IndecatorHandlerScript* Indicator(const Vector3& at, bool withText = false) {
        GameObject* enemy = CreateObject("Enemy");
        enemy->transform()->SetPosition(at);
        on = Image("OnScreen");
        off = Image("OffScreen");
        text = withText ? Engine::RectTransform::Create("Distance", on)->gameObject()->AddComponent<Engine::UI::Text>() : nullptr;
        auto* indicator = enemy->AddComponent<IndecatorHandlerScript>();
        indicator->setIndicators(on, off, text, camera, hero);
        return indicator;
    }
    static Vector3 At(Engine::Transform* image) { return image->position(); }
    static bool Shown(Engine::Transform* image) { return image->gameObject()->activeSelf(); }

    Engine::Camera* camera = nullptr;
    Engine::Transform* hero = nullptr;
    Engine::Transform* on = nullptr;
    Engine::Transform* off = nullptr;
    Engine::UI::Text* text = nullptr;
};

TEST_F(IndecatorHandlerScriptTest, OnScreenTheImageSitsOverTheObjectWithItsOffsetAndTheWholeMetres) {
    // The object lands on pixel (500, 350), and the offset of 20 lifts the image to 370. The hero
    // stands at z = -10, which makes the depth 40.7. The distance of 118.98 is cut to 118, where
    // rounding would give 119.
    auto* indicator = Indicator({100, 50, 30.7f}, true);
    EXPECT_TRUE(Shown(on));
    EXPECT_TRUE(Shown(off)) << "both shown until the first placement";
    indicator->objectPoolPos = {0, 20, 0};
    Step();
    EXPECT_TRUE(Shown(on));
    EXPECT_FALSE(Shown(off));
    EXPECT_NEAR(At(on).x, 500.0f, 0.01f);
    EXPECT_NEAR(At(on).y, 370.0f, 0.01f);
    // sqrt(100² + 50² + 40.7²) = 118.98...
    EXPECT_EQ(text->text(), "118");
}

// The screen's own edges count as off screen and pin like points beyond them: 10 px inside on the side left.
TEST_F(IndecatorHandlerScriptTest, OffScreenTheEdgeImageIsPinnedTenPixelsInside) {
    struct Case {
        const char* what;
        Vector3 world;
        float x, y;
    };
    // Both axes are limited on their own, to 10..790 and 10..590. World (900, 50) lands on pixel
    // (1300, 350), so x becomes 790 and y stays 350. For the point behind the camera, pixel (-300,
    // 200) changes sign to (300, -200), after which x stays 300 and y is raised to 10.
    const Case cases[] = {
        {"exactly on the left edge", {-400, 0, 10}, 10, 300},
        {"exactly on the bottom edge", {0, -300, 10}, 400, 10},
        {"far right, own height", {900, 50, 10}, 790, 350},
        {"far right and above", {900, 900, 10}, 790, 590},
        {"below", {-100, -1000, 10}, 300, 10},
        {"behind the camera at (-300, 200): mirrored", {-700, -100, -20}, 300, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enemies from earlier rounds stay in the world with their own images, and the checks
        // below look at the newest pair.
        Indicator(c.world);
        Step();
        EXPECT_FALSE(Shown(on));
        EXPECT_TRUE(Shown(off));
        EXPECT_NEAR(At(off).x, c.x, 0.01f);
        EXPECT_NEAR(At(off).y, c.y, 0.01f);
        // The depth of the object, 10 or -20 in these cases, must not carry over into the position
        // of the image.
        EXPECT_FLOAT_EQ(At(off).z, 0.0f);
    }
}

TEST_F(IndecatorHandlerScriptTest, DisablingTheObjectTakesBothImagesOffInTheSameFrameAndThenDestroysThem) {
    auto* indicator = Indicator({0, 0, 10});
    Step();
    ASSERT_TRUE(Shown(on));
    // Taken while everything still exists: a Ref reads as null once its object is destroyed,
    // whereas the plain pointers in the fixture would dangle.
    const Engine::Ref<GameObject> onImage(on->gameObject()), offImage(off->gameObject());
    const Engine::Ref<IndecatorHandlerScript> alive(indicator);
    GameObject* enemy = indicator->gameObject();
    enemy->SetActive(false);
    // Checked before a frame runs, so hiding has to happen during the disabling itself. The
    // destruction is looked for after the next Step.
    EXPECT_FALSE(onImage->activeSelf());
    EXPECT_FALSE(offImage->activeSelf());
    Step();
    EXPECT_EQ(alive.Get(), nullptr) << "the indicator goes with its object's disabling";
    EXPECT_EQ(onImage.Get(), nullptr);
    EXPECT_EQ(offImage.Get(), nullptr);
    // Back from the pool the enemy carries none until a mission gives it one again.
    enemy->SetActive(true);
    Step();
    EXPECT_EQ(enemy->GetComponent<IndecatorHandlerScript>(), nullptr);
}

TEST_F(IndecatorHandlerScriptTest, ANewBindingDestroysTheImagesOfTheLastOne) {
    auto* indicator = Indicator({0, 0, 10});
    const Engine::Ref<GameObject> first(on->gameObject());
    Engine::Transform* second = Image("OnScreen2");
    // The same edge image is passed again, so the on-screen image is the one that changes hands
    // here.
    indicator->setIndicators(second, off, camera);
    Step();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(Shown(second));
}

TEST_F(IndecatorHandlerScriptTest, ACarsCameraIsUsedUntilResetAndThenThePreviousOne) {
    Indicator({100, 0, 10});
    // The car's camera stands 300 units to the right: the object is 200 px left of its centre.
    Engine::Camera* car = Camera("CarCamera", -10.0f);
    car->transform()->SetPosition({300, 0, -10});
    IndecatorHandlerScript::changeCC(car);
    // The indicator is not bound again. Seen from the car's camera the object is at 100 - 300 =
    // -200, which is pixel 400 - 200 = 200, and after the reset it is back at 400 + 100 = 500.
    Step();
    EXPECT_NEAR(At(on).x, 200.0f, 0.01f);
    IndecatorHandlerScript::resetCC();
    Step();
    EXPECT_NEAR(At(on).x, 500.0f, 0.01f);
    EXPECT_EQ(IndecatorHandlerScript::CCam.Get(), camera);
}

TEST_F(IndecatorHandlerScriptTest, WhilePausedOrSwitchedOffIndicatorsKeepTheirPlaces) {
    auto* indicator = Indicator({100, 0, 10});
    Step();
    // The object now belongs at pixel 400 - 100 = 300, so an image still at 500 shows that the
    // paused frame did not place it.
    indicator->transform()->SetPosition({-100, 0, 10});
    GameplayUtils::unpausedState = false;
    Step();
    EXPECT_NEAR(At(on).x, 500.0f, 0.01f);
    // The pause ends before the indicators are switched off, so from here on the switch alone
    // keeps the images hidden.
    GameplayUtils::unpausedState = true;
    indicator->ActivateIndicators(false);
    EXPECT_FALSE(Shown(on));
    EXPECT_FALSE(Shown(off));
    Step();
    EXPECT_FALSE(Shown(on)) << "placement stays off";
    indicator->ActivateIndicators(true);
    Step();
    EXPECT_NEAR(At(on).x, 300.0f, 0.01f);
    // This turns off the Image component and leaves its object active, which is why the enabled
    // flag and the active flag are checked apart.
    indicator->SetNaviagtiojnOff();
    EXPECT_FALSE(on->gameObject()->GetComponent<Engine::UI::Image>()->enabled());
    EXPECT_TRUE(Shown(on)) << "the objects stay active";
}

TEST_F(IndecatorHandlerScriptTest, WithoutAnOnScreenImageOrACameraNothingMoves) {
    GameObject* enemy = CreateObject("Enemy");
    auto* indicator = enemy->AddComponent<IndecatorHandlerScript>();
    off = Image("OffScreen");
    indicator->setIndicators(nullptr, off, camera);
    // The object at the origin would map to pixel (400, 300), so an edge image still at (1, 2)
    // means that placement was skipped.
    off->SetPosition({1, 2, 0});
    Step();
    EXPECT_NEAR(At(off).x, 1.0f, 0.01f);
    auto* second = Indicator({100, 0, 10});
    // Clearing the shared camera right after the binding leaves both images as the binding set
    // them, with no placement in the next frame.
    IndecatorHandlerScript::CCam = nullptr;
    Step();
    EXPECT_TRUE(Shown(on)) << "left as bound";
    EXPECT_NE(second, nullptr);
}

TEST_F(IndecatorHandlerScriptTest, TheGuideLineRunsThroughItsWaypointsTiledPerWaypointAtEachEnabling) {
    GameObject* guide = CreateObject("Guide");
    // The guide is kept inactive while its waypoints are filled in, because the line takes their
    // positions at the moment it is enabled.
    guide->SetActive(false);
    auto* line = guide->AddComponent<Engine::LineRenderer>();
    auto* handler = guide->AddComponent<UserNevigationArrowHandler>();
    handler->distance = 2.0f;
    const Vector3 points[] = {{0, 0, 0}, {5, 0, 0}, {5, 0, 8}};
    for (const Vector3& p : points) {
        GameObject* w = CreateObject("Waypoint");
        w->transform()->SetPosition(p);
        handler->Waypoints.push_back(w->transform());
    }
    guide->SetActive(true);
    EXPECT_EQ(handler->LR.Get(), line);
    EXPECT_EQ(line->textureMode(), Engine::LineTextureMode::Tile);
    EXPECT_EQ(line->alignment(), Engine::LineAlignment::TransformZ);
    ASSERT_EQ(line->positionCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(line->GetPosition(i), points[i]);
    // Three waypoints with a distance of 2 give a horizontal tiling of 3 * 2 = 6, whatever the
    // length of the line in the world.
    EXPECT_FLOAT_EQ(line->sharedMaterial()->mainTextureScale().x, 6.0f);
    EXPECT_FLOAT_EQ(line->sharedMaterial()->mainTextureScale().y, 1.0f);

    handler->Waypoints[1]->SetPosition({9, 0, 0});
    Step();
    EXPECT_EQ(line->GetPosition(1), points[1]) << "not followed while enabled";
    // Switching the guide off and on is what makes it read the moved waypoint.
    guide->SetActive(false);
    guide->SetActive(true);
    EXPECT_EQ(line->GetPosition(1), Vector3(9, 0, 0));
}

TEST_F(IndecatorHandlerScriptTest, AGuideWithoutALineSaysSoAndDoesNothing) {
    Engine::Testing::LogCapture log;
    GameObject* guide = CreateObject("Guide");
    // The guide is already active, so the error has to be logged while the component is being
    // added, without a frame being run.
    guide->AddComponent<UserNevigationArrowHandler>();
    EXPECT_EQ(log.Count("No Line Renderer Attached", Engine::LogLevel::Error), 1);
}

}  // namespace
