// The hit bursts of GamePlay's effects manager: each is started by its helper whenever it is shown (again
// at every turn of the pool), and the second group's dust shrinks away as it goes.
#include "tests/content/GamePlayWorld.h"

#include "game/interface/hud/AllFxManager.h"
#include "game/interface/quality/EmitOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

class HitEffectsGamePlay : public GamePlayWorld {};

TEST_F(HitEffectsGamePlay, AShownBurstPlaysAtEachShowingAndTheDustShrinks) {
    ASSERT_NE(LoadCityInPlay(), nullptr);
    auto* fx = Engine::FindObjectOfType<Game::UI::AllFxManager>();
    ASSERT_NE(fx, nullptr);
    for (const char* group : {"HitParticles1", "HitParticles2"}) {
        SCOPED_TRACE(group);
        Engine::Transform* holder = fx->transform()->Find(group);
        ASSERT_NE(holder, nullptr);
        Engine::GameObject* burst = holder->GetChild(0)->gameObject();
        ASSERT_NE(burst->GetComponent<Game::Particles::EmitOnEnable>(), nullptr);
        auto* particles = burst->GetComponent<Engine::ParticleSystem>();
        for (int showing = 0; showing < 2; ++showing) {
            burst->SetActive(true);
            EXPECT_TRUE(particles->isPlaying()) << "showing " << showing;
            Step();
            EXPECT_GT(particles->particleCount(), 0);
            RunFor(1.0);
            EXPECT_FALSE(burst->activeSelf()) << "off when done";
        }
    }
    Engine::GameObject* dust = fx->transform()->Find("HitParticles2")->GetChild(0)->gameObject();
    auto* fade = dust->GetComponent<Game::Particles::FadeOutParticles>();
    ASSERT_NE(fade, nullptr);
    const float size = fade->maxEmission;
    dust->SetActive(true);
    RunFor(0.3);
    EXPECT_LT(dust->GetComponent<Engine::ParticleSystem>()->main().startSize.constant(), size) << "shrinking";
}

}  // namespace
