// The hero's pieces of "GamePlay" and of the content kit: the blood and sparks effects that hits play, the HUD's
// health and stamina bars with their blink, and the stat icon list the shop reads. The bars are drawn too,
// kept as hud_bars.png in the test's working directory.
#include "content/templates/hero/HeroAssets.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/combat/effects/BaseHitEffect.h"
#include "game/hero/damage/CharacterStat.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/StatBar.h"
#include "game/hero/StatIconList.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

using Game::Character::CharacterController::HitEffectType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Stats::CharacterStat;
using Game::Character::Stats::StatBar;
using Game::Character::Stats::StatsList;

namespace {

// Adds a lookup for the HUD's bars to the play-scene fixture. The tests use it to hand a bar to a
// CharacterStat they build themselves, so the values shown come from the test and not from the
// hero.
class HeroContent : public GamePlayWorld {
protected:
    // The bar is looked up under the HUD's Stats anchor, so the scene must be loaded first: the
    // canvas and its anchor are used unchecked. A missing child gives null, as does one without a
    // StatBar where GetComponent finds none, and a wrong name then fails at the caller's null
    // check.
    static StatBar* Bar(const char* name) {
        auto* stats = Content::HudCanvas::Find()->Anchor(Content::HudAnchor::Stats);
        Engine::Transform* bar = stats->transform()->Find(name);
        return bar ? bar->GetComponent<StatBar>() : nullptr;
    }
};

}  // namespace

TEST_F(HeroContent, HitsInThePlaySceneBleedOrSparkAtTheirPoint) {
    // Capturing starts before the load, so an error logged while the city is being set up fails
    // the last check as well.
    Engine::Testing::LogCapture log;
    LoadCity();
    Step();
    auto* blood = Game::Character::Extras::BloodHitEffect::Instance();
    auto* sparks = Game::Character::Extras::SparksHitEffect::Instance();
    ASSERT_NE(blood, nullptr);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(blood->transform()->parent()->name(), "HitEffects");
    ASSERT_EQ(blood->emmiters.size(), 1u);

    auto* body = CreateWith<HitEntity>("Body");
    body->Initialization(true);
    body->OnHit(HitEntity::DamageType::Bullet, nullptr, 5, {10, 1, 20}, {0, 0, 1}, 0);
    // The effect is one shared instance that is moved to the hit point, so its own position tells
    // where the last hit played.
    EXPECT_TRUE(blood->transform()->position().Equals({10, 1, 20}));
    EXPECT_EQ(blood->BloodSFXPrefabs.size(), 3u) << "the drops show as pooled splashes (the effects' own test)";
    // The same body is switched over, which shows that the effect is picked at each hit from the
    // current value. The second point differs from the first, so a sparks object left elsewhere
    // would not pass.
    body->HitEffect = HitEffectType::Sparks;
    body->OnHit(HitEntity::DamageType::Bullet, nullptr, 5, {-3, 2, 0}, {0, 0, 1}, 0);
    EXPECT_TRUE(sparks->transform()->position().Equals({-3, 2, 0}));
    // No step runs between the hit and this count, so the particles have to be emitted within
    // OnHit itself.
    EXPECT_GT(sparks->emmiters[0]->particleCount(), 0);
    RunFor(1.0);
    EXPECT_EQ(sparks->emmiters[0]->particleCount(), 0) << "the sparks fade";
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));
}

TEST_F(HeroContent, TheHudBarsShowTheirStatAndFlashOnAChange) {
    LoadCity();
    Step();
    StatBar* health = Bar("HealthBar");
    StatBar* stamina = Bar("StaminaBar");
    ASSERT_NE(health, nullptr);
    ASSERT_NE(stamina, nullptr);
    ASSERT_NE(health->Slider(), nullptr);
    ASSERT_NE(health->blinkingImage.Get(), nullptr) << "the overlay is found";
    EXPECT_NE(health->fillImage->color(), stamina->fillImage->color()) << "each in its colour";

    CharacterStat stat("Health", 200);
    stat.StatDisplay = health;
    stat.Setup(200, 200);
    // 200 - 60 leaves 140, and 140 / 200 = 0.7: the slider holds a fraction of the maximum, not
    // the raw health. It is read before any step, so the change must reach the bar at once.
    stat.Change(-60);
    EXPECT_FLOAT_EQ(health->Slider()->value(), 0.7f);
    // The overlay's alpha rises and falls again, so the highest value over ten steps is kept; a
    // single reading could miss the peak.
    float brightest = 0;
    for (int i = 0; i < 10; ++i) {
        Step();
        brightest = std::max(brightest, health->blinkingImage->color().a);
    }
    EXPECT_GT(brightest, 0.5f) << "the overlay flashes";
    RunFor(0.5);
    EXPECT_LT(health->blinkingImage->color().a, 0.01f) << "and fades back";
}

TEST_F(HeroContent, TheBarsAreDrawnInTheStatsCorner) {
    // The window size fixes where the bars land in the picture; the row and column numbers below
    // hold for 1280 x 720.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    LoadCity();
    Step();
    CharacterStat health("Health", 100);
    health.StatDisplay = Bar("HealthBar");
    health.Setup(70, 100);
    CharacterStat stamina("Stamina", 100);
    stamina.StatDisplay = Bar("StaminaBar");
    stamina.Setup(35, 100);
    std::string path;
    // The callback runs the frame that gets drawn, after both stats have been set, so the picture
    // shows the bars at 70 and 35 of 100.
    const auto image = DrawnFrames::Capture("hud_bars.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    // Red fill along the top bar as far as 70 % of its width, and not beyond.
    auto pixel = [&](int x, int y) { return image->pixels[static_cast<std::size_t>(y * image->width + x)]; };  // top row first
    // Red has to be strong while green and blue stay low, which keeps white, grey and yellow
    // pixels out of the count.
    auto reddish = [](const auto& p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; };
    int redAcross = 0;
    // Counts the red pixels among the first 400 of row 27, which crosses the health bar. The total
    // stands for the fill's length: 150 or fewer means it is too short or missing, 260 or more
    // that it runs past its share.
    for (int x = 0; x < 400; ++x) redAcross += reddish(pixel(x, 27)) ? 1 : 0;
    EXPECT_GT(redAcross, 150) << path;
    EXPECT_LT(redAcross, 260) << path;
}

TEST_F(HeroContent, TheStatIconListHasAnIconAndANameForEveryVehicleStat) {
    auto* list = Engine::DataAssets::Get<Game::Character::Stats::StatIconList>(Content::Hero::StatIconListName);
    for (StatsList stat : {StatsList::DrivingMaxSpeed, StatsList::CarAcceleration, StatsList::CarHealth}) {
        const auto entry = list->GetDefinition(stat);
        // Comparing the entry's own stat with the one asked for catches a lookup that answers with
        // some other entry.
        EXPECT_EQ(entry.StatType(), stat);
        EXPECT_NE(entry.Icon(), nullptr);
        EXPECT_FALSE(entry.ShowedName().empty());
    }
}
