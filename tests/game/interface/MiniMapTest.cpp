// The minimap and full map: following the target, the full map's zoom and scroll bounds, the signal, the
// user mark's long press and the tap on a mark, the pinch, and broken input.
#include "game/interface/hud/MarkButton.h"
#include "game/interface/hud/MarkForMiniMap.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/hud/TouchPadForUserMark.h"
#include "game/interface/hud/ZoomPinch.h"

#include "tests/game/interface/CountingMark.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputSimulation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::CrossPlatformInputManager;
using Engine::GameObject;
using Engine::Vector3;
using Game::UI::MarkForMiniMap;
using Game::UI::MiniMap;
using MapTesting::CountingMark;

namespace {

// A complete map rig at the origin: a top-down camera, a hero to follow, the arrow and view cone
// images, the no-signal panel and a hidden user mark. Tests feed it through the hero's transform,
// the scroll and zoom axes or pointer events, run frames, and read the result from the camera's
// size and the rig's position. The axes and the map's layer number are shared state outside the
// fixture's objects, so the layer number is reset in SetUp.
class MiniMapTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::LayerMask::SetLayerName(21, "MiniMap");
        // This static outlives a single test. Setting it to -1 makes the map find the layer again,
        // and the first test expects 21, the number given the name "MiniMap" just above.
        MiniMap::miniMapLayerNumber = -1;
        // The map's world rectangle, 2,000 wide, at the origin.
        world = Engine::RectTransform::Create("WorldSpace");
        world->SetSizeDelta({2000, 2000});
        GameObject* rig = CreateObject("MiniMapRig");
        // Everything the map refers to is assigned while the rig is inactive; it is activated as
        // the last step of SetUp.
        rig->SetActive(false);
        map = rig->AddComponent<MiniMap>();
        GameObject* cameraObject = CreateObject("MiniMapCamera", rig);
        cameraObject->transform()->SetLocalPosition({0, 200, 0});
        cameraObject->transform()->SetEulerAngles({90, 0, 0});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetFarClipPlane(1000);
        // The camera sees layer 21 alone. Taps depend on this too: an object on another layer is
        // not hit.
        camera->SetCullingMask(1 << 21);
        map->MiniMapCamera = camera;
        map->WorldSpace = world;
        hero = CreateObject("Hero");
        map->Target = hero;
        arrow = MakeImage("PlayerIcon");
        cone = MakeImage("ViewCone");
        map->PlayerIcon = arrow;
        map->VisibleAreaImage = cone;
        gameCamera = CreateObject("GameCamera");
        map->GameCamera = gameCamera;
        noSignal = MakeImage("NoSignal");
        noSignal->gameObject()->SetActive(false);
        map->m_NoSignalPanel = noSignal;
        GameObject* user = CreateObject("UserMark");
        user->SetActive(false);
        map->UserMark = user;
        rig->SetActive(true);
    }
    Engine::UI::Image* MakeImage(const char* name) {
        return Engine::RectTransform::Create(name)->gameObject()->AddComponent<Engine::UI::Image>();
    }
    // A flat box on the map layer: the map plane the taps hit.
    GameObject* MapPlane() {
        GameObject* plane = CreateObject("MapPlane");
        plane->SetLayer(21);
        // Twice the width of the world rectangle, so a tap beyond the world's edge still finds the
        // plane.
        plane->AddComponent<Engine::BoxCollider>()->SetSize({4000, 0.2f, 4000});
        return plane;
    }
    // The values stay in the input manager until the next call, so several Steps after one call
    // repeat the same input.
    void Axes(float h, float v, float zoom) {
        CrossPlatformInputManager::SetAxis(MiniMap::HorizontalScrollAxis, h);
        CrossPlatformInputManager::SetAxis(MiniMap::VerticalScrollAxis, v);
        CrossPlatformInputManager::SetAxis(MiniMap::ZoomAxis, zoom);
    }
    float Size() const { return camera->orthographicSize(); }
    // The map moves its own object, and the camera, a child of it, goes along. The rig's position
    // is therefore the centre of the view.
    Vector3 Rig() const { return map->transform()->position(); }

    Engine::RectTransform* world = nullptr;
    MiniMap* map = nullptr;
    Engine::Camera* camera = nullptr;
    GameObject* hero = nullptr;
    GameObject* gameCamera = nullptr;
    Engine::UI::Image* arrow = nullptr;
    Engine::UI::Image* cone = nullptr;
    Engine::UI::Image* noSignal = nullptr;
};

}  // namespace

TEST_F(MiniMapTest, TheMinimapFollowsTheTargetAndTurnsTheArrowAndCone) {
    EXPECT_EQ(MiniMap::Instance(), map);
    EXPECT_EQ(MiniMap::miniMapLayerNumber, 21);
    EXPECT_FLOAT_EQ(Size(), 120.0f);
    hero->transform()->SetPosition({30, 5, -40});
    hero->transform()->SetEulerAngles({0, 90, 0});
    gameCamera->transform()->SetEulerAngles({0, 45, 0});
    Step();
    // X and Z are taken from the hero, but not the height: the hero's 5 leaves the rig at 0.
    EXPECT_TRUE(Rig() == Vector3(30, 0, -40));
    EXPECT_NEAR(arrow->transform()->eulerAngles().z, 270.0f, 0.01f) << "-90";
    EXPECT_NEAR(cone->transform()->eulerAngles().z, 315.0f, 0.01f) << "-45";

    // In this mode the map image turns by the hero's heading with its sign kept, +30 for 30, while
    // the arrow turns the other way in the normal mode. The arrow keeps the 270 from the step
    // before, which shows that it is no longer written.
    map->rotateMapInsteadOfPlayer = true;
    auto* mapImage = Engine::RectTransform::Create("MapImage");
    map->mapImageRect = mapImage;
    hero->transform()->SetEulerAngles({0, 30, 0});
    Step();
    EXPECT_NEAR(mapImage->transform()->eulerAngles().z, 30.0f, 0.01f);
    EXPECT_NEAR(arrow->transform()->eulerAngles().z, 270.0f, 0.01f) << "the arrow stays";
}

TEST_F(MiniMapTest, ABrokenTargetNeverMovesTheMapCamera) {
    hero->transform()->SetPosition({10, 0, 10});
    Step();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each vector has a NaN or an infinity in a different place, and one bad component is enough
    // for the whole position to be ignored. The rig keeps its last good place instead of taking
    // over the usable components.
    for (const Vector3& bad : {Vector3(nan, 0, 0), Vector3(0, 0, inf), Vector3(-inf, nan, 3)}) {
        hero->transform()->SetPosition(bad);
        Step();
        EXPECT_TRUE(Rig() == Vector3(10, 0, 10));
    }
    map->Target = nullptr;
    Step();
    EXPECT_TRUE(Rig() == Vector3(10, 0, 10)) << "no target: nothing";
}

TEST_F(MiniMapTest, TheFullMapZoomStaysBetween250AndTheWorldsHalfWidthPlus1000) {
    map->ChangeMapSize(true);
    EXPECT_FLOAT_EQ(Size(), 550.0f);
    // Half the world's width plus the margin: 2,000 / 2 + 1,000 = 2,000.
    EXPECT_FLOAT_EQ(map->MaxFullMapSize(), 2000.0f);
    Axes(0, 0, 1);
    Step();
    EXPECT_FLOAT_EQ(Size(), 560.0f) << "a step of ZoomSpeed a frame";
    struct Case {
        float axis;
        float size;
    };
    // Order matters, as each case starts from the size the last one left. The final one begins at
    // 2,000: -200 times the step of 10 is -2,000, which would give size 0 and is held at 250.
    for (const Case& c : {Case{1e9f, 2000}, Case{-1e9f, 250}, Case{1e9f, 2000}, Case{-200, 250}}) {
        Axes(0, 0, c.axis);
        Step();
        EXPECT_FLOAT_EQ(Size(), c.size) << c.axis;
        EXPECT_TRUE(std::isfinite(Rig().x) && std::isfinite(Rig().z)) << c.axis;
    }
    Axes(0, 0, std::numeric_limits<float>::quiet_NaN());
    Step();
    EXPECT_FLOAT_EQ(Size(), 250.0f) << "a NaN axis is no input";
    map->ChangeMapSize(false);
    EXPECT_FLOAT_EQ(Size(), 120.0f);
}

TEST_F(MiniMapTest, AScrollPastLargestMinusCurrentSizeIsRefused) {
    map->ChangeMapSize(true);  // 550: the view centre may go 1,450 from the world's centre
    Axes(-1, 0, 0);             // +1,100 along X a frame
    Step();
    EXPECT_NEAR(Rig().x, 1100.0f, 0.01f);
    // The same axis value is applied again. The step is dropped as a whole and not shortened to
    // the limit, so X stays at 1,100 and does not creep up to 1,450.
    Step();
    EXPECT_NEAR(Rig().x, 1100.0f, 0.01f) << "2,200 is past 1,450: refused";
    Axes(0, 0.5f, 0);  // toward -Z: 1,100 off on X and 550 on Z is 1,233, inside
    Step();
    EXPECT_NEAR(Rig().z, -550.0f, 0.01f);
    // At the largest size no scroll at all is taken.
    Axes(0, 0, 1e9f);
    Step();
    // Read after the zoom step, because zooming out near the edge can itself move the view. At
    // size 2,000 the allowed distance is 2,000 - 2,000 = 0, so even a tiny scroll must be refused.
    const Vector3 at = Rig();
    Axes(0.001f, 0, 0);
    Step();
    EXPECT_TRUE(Rig() == at);
    Axes(1e9f, -1e9f, 0);
    Step();
    EXPECT_TRUE(Rig() == at);
}

TEST_F(MiniMapTest, ZoomingOutNearTheEdgePullsTheViewBackByTheZoomStep) {
    // 1,445 is just inside the limit of 2,000 - 550 = 1,450. Size 560 lowers the limit to 1,440,
    // so the view is pulled in by 10 to 1,435. The next frame, at 570, lowers it to 1,430 and
    // pulls the view to 1,425.
    map->transform()->SetPosition({1445, 0, 0});
    map->ChangeMapSize(true);
    Axes(0, 0, 1);  // 560: the edge is 1,440 away
    Step();
    EXPECT_NEAR(Rig().x, 1435.0f, 0.01f) << "10 toward the centre";
    EXPECT_FLOAT_EQ(Size(), 560.0f);
    Step();
    EXPECT_NEAR(Rig().x, 1425.0f, 0.01f);
    // Zooming in near the edge leaves the view where it is.
    map->transform()->SetPosition({1600, 0, 0});
    // At 1,600 the view is well past the limit, so a pull that also ran when zooming in would show
    // here.
    Axes(0, 0, -1);
    Step();
    EXPECT_NEAR(Rig().x, 1600.0f, 0.01f);
}

TEST_F(MiniMapTest, ThePlayersFullMapMarkShowsOnlyWhileTheFullMapIsOpen) {
    GameObject* markObject = CreateObject("PlayerMark");
    auto* mark = markObject->AddComponent<MarkForMiniMap>();
    map->PlayerMark = mark;
    // Hidden by hand first, so that finding it active below proves that opening the full map
    // switched it on. The map also places it at the target and turns it by the target's heading.
    markObject->SetActive(false);
    hero->transform()->SetPosition({200, 0, 100});
    hero->transform()->SetEulerAngles({0, 60, 0});
    map->ChangeMapSize(true);
    EXPECT_TRUE(markObject->activeSelf());
    EXPECT_TRUE(markObject->transform()->position() == Vector3(200, 0, 100));
    ASSERT_NE(mark->drawedIcon.Get(), nullptr);
    // Read as a local angle, since the icon lies flat under the world rectangle and the heading is
    // a turn about its own Z.
    EXPECT_NEAR(mark->drawedIcon->transform()->localEulerAngles().z, 60.0f, 0.01f);
    hero->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(Rig() == Vector3::zero) << "the full map does not follow";
    map->ChangeMapSize(false);
    EXPECT_FALSE(markObject->activeSelf());
}

TEST_F(MiniMapTest, LosingTheSignalTwiceBlanksOnceAndCallsBackOnce) {
    std::vector<bool> told;
    map->OnChangeSignal += [&](bool on) { told.push_back(on); };
    map->SetHasSignal(false);
    // The second call repeats the state already held, so it must neither blank again nor call
    // back: the list still has one entry.
    map->SetHasSignal(false);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_TRUE(noSignal->gameObject()->activeSelf());
    // Blanking changes the clip planes for a moment before the camera is switched off. They must
    // be restored, or the map would stay empty once the signal returns.
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f) << "the planes come back after the blank";
    hero->transform()->SetPosition({50, 0, 50});
    Step();
    EXPECT_TRUE(Rig() == Vector3::zero) << "nothing moves without signal";
    map->SetHasSignal(true);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_FALSE(noSignal->gameObject()->activeSelf());
    map->m_NoSignalPanel = nullptr;
    map->SetHasSignal(false);  // without a panel too
    // The third entry comes from the loss without a panel: the callback still runs when there is
    // nothing to show.
    EXPECT_EQ(told.size(), 3u);
}

TEST_F(MiniMapTest, ALongPressPlacesTheUserMarkAndADriftingOneOnlyClicksOnRelease) {
    Engine::Screen::SetDisplaySize(1920, 1080);
    MapPlane();
    GameObject* station = CreateObject("Station");
    station->transform()->SetPosition({-60, 0, 0});
    auto* mark = station->AddComponent<CountingMark>();
    GameObject* icon = mark->drawedIcon.Get();
    ASSERT_NE(icon, nullptr);
    // The icon lies one above the world rectangle and so above the map plane. A ray from the
    // camera overhead meets the icon first where there is one, and the plane elsewhere.
    icon->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.01f});  // 4 x 4 at the icon's scale 20
    icon->AddComponent<Game::MiniMap::MarkButton>()->Init(mark);
    Step();

    auto* padRect = Engine::RectTransform::Create("TouchPad");
    padRect->SetSizeDelta({240, 240});
    padRect->transform()->SetPosition({1000, 500, 0});
    auto* pad = padRect->gameObject()->AddComponent<Game::UI::TouchPadForUserMark>();
    pad->MainRect = padRect;
    pad->miniMap = map;
    // 240 px stand for 240 m at the minimap's size 120: a pixel is a metre.
    EXPECT_TRUE(pad->PointerOffset({1030, 520}) == Vector3(30, 0, 20));

    Engine::EventSystems::PointerEventData press;
    press.SetPosition({1030, 520});
    // The simulated pointer is moved along with the event, because during the hold the pad
    // compares the live pointer with the place of the press.
    Engine::InputSimulation::MoveMouse({1030, 520});
    pad->OnPointerDown(press);
    Step(95);
    EXPECT_FALSE(map->UserMark->activeSelf()) << "not yet: about 100 frames";
    Step(10);
    EXPECT_TRUE(map->UserMark->activeSelf());
    EXPECT_NEAR(map->UserMark->transform()->position().x, 30.0f, 0.01f);
    EXPECT_NEAR(map->UserMark->transform()->position().z, 20.0f, 0.01f);
    // Placing the mark ends the press, so a finger that stays down does not place it again.
    EXPECT_FALSE(pad->touching);

    // A press that drifts 11 px places nothing; its release clicks the station under the release point.
    map->UserMark->transform()->SetPosition({0, 0, 0});
    map->UserMark->SetActive(false);
    press.SetPosition({940, 500});
    Engine::InputSimulation::MoveMouse({940, 500});
    pad->OnPointerDown(press);
    Step(10);
    Engine::InputSimulation::MoveMouse({951, 500});
    // 150 frames are well beyond the hold of about 100, so it is the drift and not a lack of time
    // that keeps the mark away.
    Step(150);
    EXPECT_FALSE(map->UserMark->activeSelf());
    Engine::EventSystems::PointerEventData release;
    // The click goes by the event's position, not by the pointer left at 951. 940 - 1,000 is -60,
    // the station's place, whereas 951 would mean -49, outside the icon's box from -62 to -58.
    release.SetPosition({940, 500});
    pad->OnPointerUp(release);
    EXPECT_EQ(mark->clicks, 1);
    release.SetPosition({1100, 600});  // over bare map: nothing to click
    pad->OnPointerUp(release);
    EXPECT_EQ(mark->clicks, 1);
}

TEST_F(MiniMapTest, APressOnNothingOfTheMapLayerChangesNothing) {
    GameObject* other = CreateObject("Ground");  // layer 0: the map camera does not see it
    other->AddComponent<Engine::BoxCollider>()->SetSize({4000, 0.2f, 4000});
    map->LocateUserMark({10, 0, 10});
    EXPECT_FALSE(map->UserMark->activeSelf());
    map->MarkOnClick({10, 0, 10});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The plane is added before the NaN press, so there is now something to hit and the miss can
    // be due to the offset alone.
    MapPlane();
    map->LocateUserMark({nan, 0, 0});
    EXPECT_FALSE(map->UserMark->activeSelf()) << "a NaN offset hits nothing";
}

TEST_F(MiniMapTest, APinchWritesTheChangeOfTheFingersDistanceToMapZoom) {
    GameObject* area = CreateObject("PinchArea");
    auto* pinch = area->AddComponent<Game::MiniMap::ZoomPinch>();
    EXPECT_TRUE(CrossPlatformInputManager::AxisExists("MapZoom"));
    Engine::EventSystems::PointerEventData e;
    pinch->OnPointerDown(e);
    Engine::InputSimulation::TouchDown(0, {100, 300});
    Engine::InputSimulation::TouchDown(1, {500, 300});
    // This frame takes in the fingers at their starting places, 400 px apart. The next finds them
    // 300 apart, and the value is the old distance minus the new: 400 - 300 = 100.
    Step();
    Engine::InputSimulation::TouchMove(0, {150, 300});
    Engine::InputSimulation::TouchMove(1, {450, 300});
    Step();
    EXPECT_FLOAT_EQ(pinch->deltaMagnitudeDiff, 100.0f) << "together: positive, zooming out";
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("MapZoom"), 100.0f);
    pinch->OnPointerUp(e);
    // The release takes effect on the axis by the next frame. Without a return to 0 the map would
    // go on zooming after the fingers have left.
    Step();
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("MapZoom"), 0.0f);
    // The component owns the axis: it exists once the component has been added and is removed when
    // its object is switched off.
    area->SetActive(false);
    EXPECT_FALSE(CrossPlatformInputManager::AxisExists("MapZoom"));
}
