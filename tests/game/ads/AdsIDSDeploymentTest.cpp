// The deployment's ad identifiers: found giving no video at all, since the game shipped none and the network
// refuses a load without a unit. A settings file without units takes the deployment's; one with units keeps
// its own; with them a rewarded video loads and shows.
#include "game/ads/advertising/AdsIDS.h"

#include "tests/support/TestWorld.h"

#include "engine/services/FullScreenAd.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using Game::Ads::AdsIDS;

namespace {

// Checks how ad units travel from AdsIDS::Deployment() through Services::LoadSettings or
// SetSettings to the AdsIDS getters, which answer from the settings installed last. One test
// merges the deployment's units with a settings file in a scratch folder, the other loads a
// rewarded video with and without them. The settings are shared by the process, so TearDown
// installs default ones again.
class AdsIDSDeploymentTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        dir = std::filesystem::temp_directory_path() / ("adsids-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id could still hold a settings file,
        // which LoadSettings would then read.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        Engine::Services::SetSettings(Engine::ServiceSettings{});
        TestWorld::TearDown();
        // The overload that takes an error_code reports a failed removal there instead of throwing
        // out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

TEST_F(AdsIDSDeploymentTest, EveryFormatHasADeploymentUnitAndASettingsFileStillWins) {
    // The folder is still empty, so any unit found below comes from the deployment.
    Engine::Services::SetSettings(Engine::Services::LoadSettings(dir, {}, AdsIDS::Deployment()));
    for (const std::string& unit : {AdsIDS::rewardedAdID(), AdsIDS::interstitialAdID(), AdsIDS::appOpenID(),
                                    AdsIDS::bigBannerID(), AdsIDS::smallBannerID(), AdsIDS::smallBanner2ID(), AdsIDS::admobAppID()})
        EXPECT_FALSE(unit.empty());
    EXPECT_NE(AdsIDS::smallBannerID(), AdsIDS::smallBanner2ID());

    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadSettings reads it.
    std::ofstream(dir / Engine::ServiceSettings::kFileName) << R"({"ads": {"unitIds": {"rewarded": "my-unit"}}})";
    Engine::Services::SetSettings(Engine::Services::LoadSettings(dir, {"ads.fillRate=1"}, AdsIDS::Deployment()));
    EXPECT_EQ(AdsIDS::rewardedAdID(), "my-unit") << "the file's units";
}

TEST_F(AdsIDSDeploymentTest, WithTheDeploymentsUnitsARewardedVideoLoads) {
    for (const bool deployed : {false, true}) {
        SCOPED_TRACE(deployed ? "deployment units" : "none");
        Engine::ServiceSettings settings = deployed ? AdsIDS::Deployment() : Engine::ServiceSettings{};
        settings.ads.loadDelay = 0.1;
        Engine::Services::SetSettings(settings);
        // The callback writes to these by reference, so it has to run before this round of the
        // loop ends. Two flags tell a reported failure from no answer at all.
        bool loaded = false, failed = false;
        Engine::RewardedAd::Load(AdsIDS::rewardedAdID(), Engine::AdRequest{},
                                 [&](std::shared_ptr<Engine::RewardedAd> ad, const Engine::LoadAdError* error) {
                                     loaded = ad != nullptr;
                                     failed = error != nullptr;
                                 });
        // Five times the 0.1 s load delay, so the answer is in either way.
        RunFor(0.5);
        EXPECT_EQ(loaded, deployed);
        EXPECT_EQ(failed, !deployed);
    }
}

}  // namespace
