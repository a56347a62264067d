// Minimap marks: the icon and edge arrow, their ranges, the full map's scaling, blinking, a mark made before
// the map, and the tap forwarded by a mark button.
#include "game/interface/hud/MarkButton.h"
#include "game/interface/hud/MarkForMiniMap.h"
#include "game/interface/hud/MiniMap.h"

#include "tests/game/interface/CountingMark.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::GameObject;
using Engine::Vector3;
using Game::UI::MarkForMiniMap;
using Game::UI::MiniMap;
using MapTesting::CountingMark;

namespace {

// Builds a small map world and marks whose sprites are checked through drawedIcon and drawedArrow.
// The hero is the map's target and stands at the origin, so until a test moves it a mark's
// distance from the view centre can be read straight from its coordinates. A test normally calls
// MakeMap, then Mark, then Step to let the range check run; one test reverses the first two on
// purpose.
class MarkForMiniMapTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        sprite = Engine::Sprite::Create(nullptr);
    }
    void MakeMap() {
        auto* world = Engine::RectTransform::Create("WorldSpace");
        world->SetSizeDelta({2000, 2000});
        // The rectangle is raised to 5 so that the icon's height can be told from a fixed one: the
        // tests expect it one above, at 6.
        world->transform()->SetPosition({0, 5, 0});
        GameObject* rig = CreateObject("Rig");
        // The rig stays inactive until camera, world rectangle and target are set, so the map does
        // not come alive half wired.
        rig->SetActive(false);
        map = rig->AddComponent<MiniMap>();
        auto* camera = CreateObject("MapCamera", rig)->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        map->MiniMapCamera = camera;
        map->WorldSpace = world;
        hero = CreateObject("Hero");
        map->Target = hero;
        rig->SetActive(true);
    }
    // Position and sprites are set while the object is inactive, since the mark draws its icon as
    // soon as it is activated: tests read drawedIcon with no frame in between. With arrow false,
    // ArrowImage stays unset.
    MarkForMiniMap* Mark(const Vector3& at, bool arrow = true) {
        GameObject* go = CreateObject("Marked");
        go->transform()->SetPosition(at);
        go->SetActive(false);
        auto* mark = go->AddComponent<MarkForMiniMap>();
        mark->IconImage = sprite;
        if (arrow) mark->ArrowImage = sprite;
        go->SetActive(true);
        return mark;
    }
    // Tests the reference first, because a mark that is not bound has no icon or arrow object. It
    // reads the object's own active flag, not that of its parents.
    static bool Shown(const Engine::Ref<GameObject>& go) { return go.Get() && go->activeSelf(); }

    std::shared_ptr<Engine::Sprite> sprite;
    MiniMap* map = nullptr;
    GameObject* hero = nullptr;
};

}  // namespace

TEST_F(MarkForMiniMapTest, TheIconLiesFlatOnTheMapLayerAboveTheObjectUnderTheWorldRectangle) {
    MakeMap();
    MarkForMiniMap* mark = Mark({40, 0, 30}, false);
    ASSERT_NE(mark->drawedIcon.Get(), nullptr);
    GameObject* icon = mark->drawedIcon.Get();
    EXPECT_EQ(icon->name(), "MapIcon");
    EXPECT_EQ(icon->layer(), 21);
    EXPECT_EQ(icon->transform()->parent(), map->WorldSpace->transform());
    EXPECT_TRUE(icon->transform()->position() == Vector3(40, 6, 30)) << "world height 5 + 1";
    EXPECT_FLOAT_EQ(icon->transform()->lossyScale().x, 20.0f);
    EXPECT_FLOAT_EQ(mark->visibleRange, 107.0f);
    // The icon is a child of the world rectangle, not of the marked object, so it has to be moved
    // each frame. The height stays 6 while X and Z are copied.
    mark->transform()->SetPosition({-10, 0, 5});
    Step();
    EXPECT_TRUE(icon->transform()->position() == Vector3(-10, 6, 5)) << "it follows its object";
    Engine::DestroyImmediate(mark->gameObject());
    Step();
    EXPECT_EQ(Engine::Ref<GameObject>(icon).Get(), nullptr) << "the icon goes with the mark";
}

TEST_F(MarkForMiniMapTest, BeyondTheVisibleCircleOnlyTheArrowShowsOnItsEdge) {
    MakeMap();
    // The marks lie on either side of the default range of 107: one at 200 gets the arrow, one at
    // 100 keeps its icon. The arrow is placed 107 from the centre in the mark's direction, here at
    // (107, 0) on X and Z.
    MarkForMiniMap* far = Mark({200, 0, 0});
    MarkForMiniMap* near = Mark({0, 0, 100});
    Step();
    EXPECT_TRUE(Shown(far->drawedArrow));
    EXPECT_FALSE(Shown(far->drawedIcon));
    EXPECT_NEAR(far->drawedArrow->transform()->position().x, 107.0f, 0.01f) << "107 toward the mark";
    EXPECT_NEAR(far->drawedArrow->transform()->position().z, 0.0f, 0.01f);
    EXPECT_NEAR(far->drawedArrow->transform()->eulerAngles().x, 90.0f, 0.01f) << "flat on the map";
    EXPECT_EQ(far->drawedArrow->name(), "ArrowIcon");
    EXPECT_TRUE(Shown(near->drawedIcon));
    EXPECT_FALSE(Shown(near->drawedArrow));

    hero->transform()->SetPosition({150, 0, 0});  // now 50 from the far mark
    Step();
    EXPECT_TRUE(Shown(far->drawedIcon));
    EXPECT_FALSE(Shown(far->drawedArrow));
}

TEST_F(MarkForMiniMapTest, WithoutTheFullMapArrowAMarkPastItsRangeShowsNothingInTheMinimap) {
    MakeMap();
    MarkForMiniMap* mark = Mark({400, 0, 0});
    mark->FullMapArrow = false;
    // With FullMapArrow off, this range limits how far away the arrow still shows. At 400 the mark
    // is past 300 and has no arrow; at 250 it lies between 107 and 300, so the arrow returns. The
    // icon is not pulled in to the edge: it stays at its object's place, outside the camera's
    // view.
    mark->NotFullMapVisibleRange = 300;
    Step();
    EXPECT_FALSE(Shown(mark->drawedArrow));
    // Its icon is 400 m out: past the minimap camera's 120.
    EXPECT_GT(Engine::Vector3::Distance(mark->drawedIcon->transform()->position(), {0, 6, 0}),
              map->MiniMapOrthographicSize);
    mark->transform()->SetPosition({250, 0, 0});  // inside its range: the arrow again
    Step();
    EXPECT_TRUE(Shown(mark->drawedArrow));
}

TEST_F(MarkForMiniMapTest, OnTheFullMapNoArrowAndTheIconGrowsWithTheZoom) {
    MakeMap();
    MarkForMiniMap* mark = Mark({500, 0, 0});
    mark->fullMapScaleMultiplier = 2.0f;
    Step();
    EXPECT_TRUE(Shown(mark->drawedArrow));
    map->ChangeMapSize(true);
    Step();
    EXPECT_FALSE(Shown(mark->drawedArrow));
    EXPECT_TRUE(Shown(mark->drawedIcon));
    // The full map opens at size 550, so the scale is 20 + 550 / 8 * 2 = 157.5. With newFullMap
    // set, fullMapScale replaces this sum altogether, giving 7. Back in the minimap the scale is
    // 20 again, even though newFullMap is still set.
    EXPECT_NEAR(mark->drawedIcon->transform()->lossyScale().x, 20.0f + 550.0f / 8.0f * 2.0f, 0.01f);
    mark->newFullMap = true;
    mark->fullMapScale = 7.0f;
    Step();
    EXPECT_NEAR(mark->drawedIcon->transform()->lossyScale().x, 7.0f, 0.01f);
    map->ChangeMapSize(false);
    Step();
    EXPECT_NEAR(mark->drawedIcon->transform()->lossyScale().x, 20.0f, 0.01f);
}

TEST_F(MarkForMiniMapTest, ABlinkingMarkShownEveryFrameIsOnHalfASecondAndOffHalfASecond) {
    MakeMap();
    MarkForMiniMap* mark = Mark({10, 0, 10}, false);
    mark->blinkIcon = true;
    int on = 0, off = 0, flips = 0;
    bool last = Shown(mark->drawedIcon);
    for (int i = 0; i < 100; ++i) {  // two seconds
        // ShowIcon is called before every step, as a caller that keeps asking for the icon would
        // do; the blink must still switch it off for its half second. A hundred steps make two
        // seconds, so a frame lasts 20 ms and each phase about 25 frames. The tolerances allow for
        // a phase that starts or ends a frame early or late.
        mark->ShowIcon();
        const bool now = Shown(mark->drawedIcon);
        (now ? on : off) += 1;
        flips += now != last ? 1 : 0;
        last = now;
        Step();
    }
    EXPECT_NEAR(on, 50, 2);
    EXPECT_NEAR(off, 50, 2);
    EXPECT_GE(flips, 3);
    EXPECT_LE(flips, 5);
}

TEST_F(MarkForMiniMapTest, HidingMakesTheSpritesTransparentAndShowingOpaque) {
    MakeMap();
    MarkForMiniMap* mark = Mark({200, 0, 0});
    // The half alpha shows that ShowIcon takes red, green and blue from Color but writes its own
    // alpha of 1. Both sprites are checked although the mark, 200 away, displays just the arrow:
    // hiding and showing work on colour, apart from the active flags that the range check sets.
    mark->Color = {1, 0, 0, 0.5f};
    Step();
    mark->HideIcon();
    EXPECT_FLOAT_EQ(mark->drawedIconSprite->color().a, 0.0f);
    EXPECT_FLOAT_EQ(mark->drawedArrowSprite->color().a, 0.0f);
    mark->ShowIcon();
    EXPECT_TRUE(mark->drawedIconSprite->color() == Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(mark->drawedArrowSprite->color() == Engine::Color(1, 0, 0, 1));
}

TEST_F(MarkForMiniMapTest, AMarkMadeBeforeTheMapBindsOnceTheMapExists) {
    // No map exists yet, so the mark has nothing to draw on and stays unbound. The calls below
    // must return without creating an icon or arrow. Binding is tried again later: one frame after
    // MakeMap the mark is bound and, being 200 away, already shows its arrow.
    MarkForMiniMap* early = Mark({200, 0, 0});
    EXPECT_FALSE(early->IsBound());
    EXPECT_EQ(early->drawedIcon.Get(), nullptr);
    Step(3);  // no map: nothing happens, nothing breaks
    early->ShowIcon();
    early->HideIcon();
    early->DrawArrow({1, 0, 1}, true);
    EXPECT_EQ(early->drawedArrow.Get(), nullptr);
    MakeMap();
    Step();
    EXPECT_TRUE(early->IsBound());
    ASSERT_NE(early->drawedIcon.Get(), nullptr);
    EXPECT_TRUE(Shown(early->drawedArrow)) << "and its edge check runs";
}

TEST_F(MarkForMiniMapTest, ABrokenPositionHidesTheMark) {
    MakeMap();
    MarkForMiniMap* mark = Mark({20, 0, 20});
    Step();
    ASSERT_TRUE(Shown(mark->drawedIcon));
    // A distance computed from NaN compares false with any range, so a plain range test could not
    // sort this mark into icon or arrow. Both have to be hidden, and the mark must recover by
    // itself once its position is a number again.
    mark->transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Step();
    EXPECT_FALSE(Shown(mark->drawedIcon));
    EXPECT_FALSE(Shown(mark->drawedArrow));
    mark->transform()->SetPosition({20, 0, 20});
    Step();
    EXPECT_TRUE(Shown(mark->drawedIcon)) << "back where it can be drawn";
}

TEST_F(MarkForMiniMapTest, AMarkButtonForwardsTheTapToItsMark) {
    MakeMap();
    GameObject* go = CreateObject("Shop");
    auto* mark = go->AddComponent<CountingMark>();
    auto* button = mark->drawedIcon->AddComponent<Game::MiniMap::MarkButton>();
    // A tap before Init has no mark to go to and must be harmless. The count of 1 at the end comes
    // from the second tap alone.
    button->OnMarkClick();  // not bound yet
    button->Init(mark);
    button->OnMarkClick();
    EXPECT_EQ(mark->clicks, 1);
}
