// The quality manager: the stored level, view distance and traffic counts, the density bands by device memory
// and their write clamp, the fog that follows the view distance, a choice made while paused, and stored values
// that are not ours.
#include "tests/game/interface/QualityWorld.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/GameplayUtils.h"
#include "game/interface/quality/QualityManager.h"
#include "game/interface/quality/WaitingPanelController.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::GameplayUtils;
using Game::GlobalComponent::Quality::QualityLvls;
using Game::GlobalComponent::Quality::QualityManager;
using Game::GlobalComponent::Quality::WaitingPanelController;

// Most of what is tested here is static and works on the profile and the engine's settings, so
// many tests call QualityManager without creating one. A manager is created where its start, its
// switches or its instance matter. The camera and the traffic manager are likewise added only by
// the tests that look at them.
class QualityManagerTest : public QualityTesting::QualityWorld {
protected:
    Engine::Camera* MakeCamera() {
        Engine::GameObject* object = CreateObject("MainCamera");
        object->SetTag("MainCamera");
        return object->AddComponent<Engine::Camera>();
    }
    Game::Traffic::TrafficManager* MakeTraffic() { return CreateWith<Game::Traffic::TrafficManager>("TrafficManager"); }
    // Expects fog to be on, so it serves only levels above the lowest. Checks for fog being off
    // are written out in the tests.
    static void ExpectFog(float start, float end) {
        EXPECT_TRUE(Engine::RenderSettings::fog());
        EXPECT_EQ(Engine::RenderSettings::fogMode(), Engine::FogMode::Linear);
        EXPECT_FLOAT_EQ(Engine::RenderSettings::fogStartDistance(), start);
        EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), end);
    }
};

TEST_F(QualityManagerTest, TheBandsByMemoryGiveTheDefaultsAndTheWriteRanges) {
    // For each memory size the rows give the count read while nothing is stored, then the lowest
    // and highest count a write may store. The two need not agree: from 2001 to 3000 MB vehicles
    // read 6 but are written as 4 or 5. The sizes sit on both sides of several band edges, such as
    // 999 and 1000, or 2000 and 2001.
    const struct {
        int memory;
        int vehiclesRead, vehiclesLow, vehiclesHigh;
        int pedestriansRead, pedestriansLow, pedestriansHigh;
    } cases[] = {
        {0, 2, 1, 2, 2, 1, 2},      {999, 2, 1, 2, 2, 1, 2},    {1000, 3, 2, 3, 3, 2, 3},
        {2000, 3, 2, 3, 3, 2, 3},   {2001, 6, 4, 5, 6, 5, 6},   {2500, 6, 4, 5, 6, 5, 6},
        {3000, 6, 4, 5, 6, 5, 6},   {4000, 8, 7, 8, 8, 7, 8},   {5000, 10, 9, 10, 11, 10, 11},
    };
    for (const auto& c : cases) {
        // Removes the counts written in the previous round. They would otherwise be read back in
        // place of the new band's defaults.
        Game::GlobalComponent::AppPreferences::DeleteAll();
        if (c.memory > 0) SetMemory(c.memory);
        // A device that reports no memory at all falls in the lowest band.
        const auto band = c.memory > 0 ? QualityManager::Band() : QualityManager::BandOf(c.memory);
        EXPECT_EQ(band.vehicles, c.vehiclesRead) << c.memory << " MB";
        EXPECT_EQ(band.pedestrians, c.pedestriansRead) << c.memory << " MB";
        if (c.memory == 0) continue;
        // The defaults have to be read before the writes below, because a stored count takes
        // precedence over the band's.
        EXPECT_EQ(QualityManager::CountVehicles(), c.vehiclesRead) << c.memory << " MB";
        EXPECT_EQ(QualityManager::CountPedestrians(), c.pedestriansRead) << c.memory << " MB";
        // Two values below every range, both ends of the vehicle range, and one value far above.
        // Only the limits are checked here; exact results of the clamp are in the next test.
        for (int written : {-3, 0, c.vehiclesLow, c.vehiclesHigh, 40}) {
            QualityManager::SetCountVehicles(written);
            EXPECT_GE(StoredInt("MaxCountVehicles"), c.vehiclesLow) << c.memory << " MB, wrote " << written;
            EXPECT_LE(StoredInt("MaxCountVehicles"), c.vehiclesHigh) << c.memory << " MB, wrote " << written;
            QualityManager::SetCountPedestrians(written);
            EXPECT_GE(StoredInt("MaxCountPedestrians"), c.pedestriansLow) << c.memory << " MB, wrote " << written;
            EXPECT_LE(StoredInt("MaxCountPedestrians"), c.pedestriansHigh) << c.memory << " MB, wrote " << written;
        }
    }
    // A negative size falls into the lowest band too, instead of being rejected.
    EXPECT_EQ(QualityManager::BandOf(-20).pedestrians, 2);
}

TEST_F(QualityManagerTest, At2500MegabytesVehiclesRead6ButAWriteStores4To5) {
    EXPECT_EQ(QualityManager::CountVehicles(), 6);
    EXPECT_EQ(QualityManager::CountPedestrians(), 6);
    // 6 is what an untouched profile reads, yet writing it stores 5, the top of the write range.
    // After that the read gives 5 as well, so the default cannot be restored by writing it back.
    QualityManager::SetCountVehicles(6);
    EXPECT_EQ(StoredInt("MaxCountVehicles"), 5);
    EXPECT_EQ(QualityManager::CountVehicles(), 5);
    QualityManager::SetCountVehicles(1);
    EXPECT_EQ(StoredInt("MaxCountVehicles"), 4);
    QualityManager::SetCountPedestrians(1);
    EXPECT_EQ(StoredInt("MaxCountPedestrians"), 5);
}

TEST_F(QualityManagerTest, Level6GivesTheTrafficSevenAndStoresTheBandsCounts) {
    // 1500 MB lies in the band from 1000 to 2000, which reads 3 for both counts.
    SetMemory(1500);
    auto* traffic = MakeTraffic();
    // At level 6 the live traffic manager gets 7 of each, beyond the band's limit of 3, while the
    // profile stores the band's 3. The last argument is false, so the traffic changes even when
    // the engine's level is not applied.
    QualityManager::SetQuality(6, 250, false);
    EXPECT_EQ(traffic->MaxCountVehicles, 7);
    EXPECT_EQ(traffic->MaxCountPedestrians, 7);
    EXPECT_EQ(StoredInt("MaxCountVehicles"), 3);
    EXPECT_EQ(StoredInt("MaxCountPedestrians"), 3);
    // Another level sets each count again to what it reads.
    QualityManager::SetQuality(8, 250, false);
    EXPECT_EQ(traffic->MaxCountVehicles, 3);
    EXPECT_EQ(traffic->MaxCountPedestrians, 3);
    // Without a traffic manager the counts are stored all the same.
    Engine::Object::DestroyImmediate(traffic->gameObject());
    // 2 is the lowest count this band accepts, so it is stored unclamped. The write must not
    // depend on finding a traffic manager.
    QualityManager::SetCountVehicles(2);
    EXPECT_EQ(StoredInt("MaxCountVehicles"), 2);
}

TEST_F(QualityManagerTest, TheFogFollowsTheStoredViewDistanceAboveTheLowestLevel) {
    // The fog starts at a sixth of the view distance with the fraction dropped: 130 gives 21, 250
    // gives 41, 100 gives 16. Level 6 has no fog, so the start value in its row is not checked.
    const struct {
        int level;
        int farClip;
        bool fog;
        float start;
    } cases[] = {{8, 130, true, 21.0f}, {9, 250, true, 41.0f}, {7, 100, true, 16.0f}, {6, 250, false, 0.0f}};
    for (const auto& c : cases) {
        QualityManager::SetQuality(c.level, c.farClip, true);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(Engine::RenderSettings::fog(), c.fog) << "level " << c.level;
        if (c.fog) ExpectFog(c.start, static_cast<float>(c.farClip));
    }
    QualityManager::SetQuality(8, 130, true);
    // The argument asks for no fog: true turns it off, even at level 8, where it was just on.
    QualityManager::ChangeFog(true);
    EXPECT_FALSE(Engine::RenderSettings::fog()) << "asked off";
}

TEST_F(QualityManagerTest, AChoiceMadeAtAnotherLevelBringsItsOwnFog) {
    // Low with a view distance of 130, then High from a button: the fog follows High's 250 m at once.
    QualityManager::SetQuality(6, 130, true);
    EXPECT_FALSE(Engine::RenderSettings::fog());
    // Choosing a level also stores a view distance of 250, so the fog must run from 41 to 250. Had
    // it been computed from the earlier distance of 130, it would start at 21.
    QualityManager::ChangeQuality(QualityLvls::High, true);
    ExpectFog(41.0f, 250.0f);
    QualityManager::ChangeQuality(QualityLvls::Low, true);
    EXPECT_FALSE(Engine::RenderSettings::fog()) << "the fog of the level left behind does not stay";
}

TEST_F(QualityManagerTest, TheManagerAppliesTheStoredLevelWhenItStarts) {
    BaseProfile::StoreValue(8, "QualityLevel");
    BaseProfile::StoreValue(130, "FarClipPlane");
    Engine::Camera* camera = MakeCamera();
    // The capture has to exist before the manager, because the message is logged while the manager
    // starts.
    Engine::Testing::LogCapture log;
    CreateWith<QualityManager>("QualityManager");
    Step();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 8);
    // The engine's level 8 reads as interface level 2, since the interface counts from 0 where the
    // engine's levels start at 6.
    EXPECT_EQ(QualityManager::QualityLvl(), 2);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 130.0f);
    ExpectFog(21.0f, 130.0f);
    EXPECT_TRUE(log.Contains("Quality Level: 8"));
}

TEST_F(QualityManagerTest, TheEditorSwitchesLeaveTheFogAndTheCameraAlone) {
    Engine::Camera* camera = MakeCamera();
    // 600 lies outside the 100 to 250 that the stored view distance keeps to, so finding it
    // unchanged shows that the manager never wrote to the camera.
    camera->SetFarClipPlane(600.0f);
    auto* manager = CreateObject("QualityManager");
    // Kept inactive until both switches are set, so that the manager cannot start with their
    // defaults.
    manager->SetActive(false);
    auto* quality = manager->AddComponent<QualityManager>();
    quality->dontUseFog = true;
    quality->dontOverrideCameraFar = true;
    manager->SetActive(true);
    Step();
    QualityManager::ChangeQuality(QualityLvls::Ultra, true);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 9);
    EXPECT_FALSE(Engine::RenderSettings::fog());
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 600.0f);
}

TEST_F(QualityManagerTest, AChoiceWhilePausedReachesTheEngine30FramesLater) {
    auto* waiting = CreateWith<WaitingPanelController>("Waiting");
    waiting->PanelWaiting = CreateObject("PanelWaiting", waiting->gameObject());
    waiting->PanelWaiting->SetActive(false);
    auto* traffic = MakeTraffic();
    // Applied before the pause, which gives the engine a known level to stay at while the later
    // choice waits.
    QualityManager::SetQuality(8, 250, true);
    GameplayUtils::PauseGame();
    int raised = 0;
    // The event is static and the lambda refers to a local variable. The subscription is therefore
    // removed before the test ends; a later raise would otherwise write to a variable that no
    // longer exists.
    const auto subscription = QualityManager::updateQuality.Add([&] { ++raised; });
    // While paused, a choice takes effect in two stages. The profile, the traffic counts and the
    // first event come at once, with the waiting panel shown. The engine's level, the fog, the
    // second event and the closing of the panel follow 30 frames later.
    QualityManager::ChangeQuality(QualityLvls::Low, true);
    EXPECT_TRUE(waiting->IsActivate());
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 8) << "not yet";
    EXPECT_EQ(StoredInt("QualityLevel"), 6) << "the profile changes at once";
    EXPECT_EQ(traffic->MaxCountVehicles, 7) << "so do the counts";
    EXPECT_EQ(raised, 1);
    // 29 frames leave the old level in place and the single Step() after them is the 30th, which
    // pins the delay exactly. It counts frames, so it runs out although the game is still paused.
    Step(29);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 8);
    Step();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 6);
    EXPECT_FALSE(Engine::RenderSettings::fog());
    EXPECT_FALSE(waiting->IsActivate());
    EXPECT_EQ(raised, 2) << "again once applied, for the buttons";
    QualityManager::updateQuality.Remove(subscription);
    // Leaves the pause so that it does not carry over into the next test.
    GameplayUtils::ResumeGame();
}

TEST_F(QualityManagerTest, OnlyOurLevelsAreChosen) {
    QualityManager::ChangeQuality(8, false);
    EXPECT_EQ(StoredInt("QualityLevel"), 8);
    EXPECT_EQ(StoredInt("FarClipPlane"), 250) << "every choice of level stores 250";
    // The overload taking an int expects engine levels, 6 to 9. Anything else, below or above, is
    // stored as 6, the lowest level.
    for (int level : {0, 5, 6, 10, -1}) {
        QualityManager::ChangeQuality(level, false);
        EXPECT_EQ(StoredInt("QualityLevel"), 6) << level;
    }
    QualityManager::ChangeQuality(QualityLvls::Mid, false);
    EXPECT_EQ(StoredInt("QualityLevel"), 7);
    // The overload taking an interface level treats a bad value differently: it leaves the profile
    // alone. If 4 went through the int overload as 4 + 6 = 10, the result would be 6 instead of 7.
    QualityManager::ChangeQuality(static_cast<QualityLvls>(4), false);
    EXPECT_EQ(StoredInt("QualityLevel"), 7) << "interface level 4 does nothing";
    EXPECT_NE(Engine::QualitySettings::GetQualityLevel(), 7) << "stored, not applied";
}

TEST_F(QualityManagerTest, StoredValuesThatAreNotOursReadAsTheDefaultAndAreMended) {
    const struct {
        const char* stored;  // the profile's stored text of "QualityLevel"
        int level;
    } levels[] = {{R"({"$content":42,"$type":"System.Int32"})", 6},
                  {R"({"$content":-1,"$type":"System.Int32"})", 6},
                  {"text", 6},
                  {R"({"$content":9,"$type":"System.Int32"})", 9}};
    for (const auto& c : levels) {
        // Written as raw text under the full key, because StoreValue takes a value and could not
        // produce the unreadable entry. The rows cover numbers outside 6 to 9, text that is no
        // stored value at all, and a valid 9 that has to survive.
        Game::GlobalComponent::AppPreferences::SetString(BaseProfile::FullKey("QualityLevel"), c.stored);
        CreateWith<QualityManager>("QualityManager");
        Step();
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), c.level) << c.stored;
        EXPECT_EQ(StoredInt("QualityLevel"), c.level) << c.stored;
        // Each round needs a manager that starts anew, since the stored level is read and mended
        // at the start.
        Engine::Object::DestroyImmediate(QualityManager::TryInstance()->gameObject());
    }
    // Unlike a bad level, a bad distance moves to the nearest end of 100 to 250: 9000 becomes 250,
    // while 20 and -5 become 100.
    const struct {
        int stored;
        int farClip;
    } distances[] = {{9000, 250}, {20, 100}, {-5, 100}, {180, 180}};
    for (const auto& c : distances) {
        BaseProfile::StoreValue(c.stored, "FarClipPlane");
        // This read has to come first, because it is what writes the corrected distance back for
        // the next check.
        EXPECT_EQ(QualityManager::FarClipPlane(), c.farClip) << c.stored;
        EXPECT_EQ(StoredInt("FarClipPlane"), c.farClip) << c.stored;
    }
    Game::GlobalComponent::AppPreferences::SetString(BaseProfile::FullKey("MaxCountVehicles"), "{");
    EXPECT_EQ(QualityManager::CountVehicles(), 6) << "an unreadable count reads as the band's";
}

TEST_F(QualityManagerTest, TheInstanceIsRequired) {
    EXPECT_EQ(QualityManager::TryInstance(), nullptr);
    try {
        // Instance() throws when there is no manager, while TryInstance() returns null. FAIL()
        // leaves the test at once, so a missing exception cannot go unnoticed.
        QualityManager::Instance();
        FAIL() << "no manager";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "QualityManager is not initialized");
    }
    QualityManager::ChangeFog(false);  // the fog needs no manager
    auto* manager = CreateWith<QualityManager>("QualityManager");
    // Compared without a Step() in between, so the manager must be registered as the instance as
    // soon as it is created.
    EXPECT_EQ(&QualityManager::Instance(), manager);
}

TEST_F(QualityManagerTest, TheViewDistanceSetsTheCameraTheProfileAndTheFog) {
    Engine::Camera* camera = MakeCamera();
    // Level 8 is above the lowest, so fog is on and can follow the change of distance below.
    QualityManager::SetQuality(8, 250, true);
    auto* manager = CreateWith<QualityManager>("QualityManager");
    // 180.7 is cut to 180 once for all three places, so the camera, the profile and the fog's end
    // agree. The fog's start follows as 180 / 6 = 30.
    manager->ChangeCameraCliping(180.7f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 180.0f);
    EXPECT_EQ(StoredInt("FarClipPlane"), 180);
    ExpectFog(30.0f, 180.0f);
}
