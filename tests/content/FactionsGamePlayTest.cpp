// "GamePlay"'s faction manager: the table the police side with, and the wanted level on the HUD that follows
// the hero's crimes.
#include "tests/content/GamePlayWorld.h"

#include "game/city/npc/FactionsManager.h"

#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::Relations;

// Checks that the manager is tied to the two HUD sliders found by name, then the starting
// relations, and last what repeated crimes do to both sliders and to another faction's standing.
// The relations are read before the first crime, since crimes change the standings.
TEST_F(GamePlayWorld, TheHudShowsTheWantedLevelTheHerosCrimesEarn) {
    LoadCityInPlay();
    FactionsManager& factions = FactionsManager::Instance();
    Engine::GameObject* stars = Engine::GameObject::Find("CopRelationSlider");
    Engine::GameObject* standing = Engine::GameObject::Find("CopRelationSubSlider");
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(standing, nullptr);
    // Same objects, so the values read from the sliders below are the ones the manager sets.
    EXPECT_EQ(factions.CopRelationSlider.Get(), stars->GetComponent<Engine::UI::Slider>());
    EXPECT_EQ(factions.CopRelationSubSlider.Get(), standing->GetComponent<Engine::UI::Slider>());
    EXPECT_EQ(factions.GetRelations(Faction::Player, Faction::Gang), Relations::Hostile);
    EXPECT_EQ(factions.GetNpcRelations(Faction::Civilian, Faction::Police), Relations::Friendly);
    EXPECT_EQ(factions.GetNpcRelations(Faction::Police, Faction::Police), Relations::Friendly);

    // Five crimes make two and a half stars (5 / 2 = 2.5): the first slider shows the whole 2, the
    // second the remaining half.
    for (int i = 0; i < 5; ++i) factions.CommitedACrime("crime_attackHuman");
    EXPECT_FLOAT_EQ(stars->GetComponent<Engine::UI::Slider>()->value(), 2);
    // 2 of 5 stars, on a slider that starts at 0.
    EXPECT_FLOAT_EQ(stars->GetComponent<Engine::UI::Slider>()->normalizedValue(), 0.4f);
    EXPECT_FLOAT_EQ(standing->GetComponent<Engine::UI::Slider>()->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Military), -5) << "the police's friends";
}
