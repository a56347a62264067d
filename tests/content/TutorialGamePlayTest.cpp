// The first-play tutorial in "GamePlay" through the player loop, by injected input and real kills: a visit with
// the intro seen and the tutorial not yet opens it with the hero immortal, crimes ignored and only the look pad
// shown; each control appears in its turn; the three fights are the city's gang members; after the rope the
// flow hands over to regular play, counted and reported once. A second visit plays regularly at once.
#include "tests/content/TutorialGamePlayWorld.h"

#include "game/city/npc/FactionsManager.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/missions/Tutorial_Manager.h"

using Engine::GameObject;
using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::GameFlowSt;
using Game::Missions::Tutorial_Manager;

namespace {

class TutorialGamePlay : public TutorialGamePlayWorld {};

TEST_F(TutorialGamePlay, AFirstVisitTeachesEachControlInTurnAndHandsOverToRegularPlay) {
    Visit();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(hero, nullptr);
    GameFlowManagerExp* flow = GameFlowManagerExp::instance();
    ASSERT_TRUE(tutorial->gameObject()->activeSelf()) << "the flow opened the tutorial";
    EXPECT_EQ(tutorial->TutorialState, 0);
    EXPECT_TRUE(hero->Immortal);
    EXPECT_TRUE(Game::Character::CharacterController::FactionsManager::ignoreCrime);
    EXPECT_TRUE(tutorial->tBoundaryColliders->activeSelf());
    EXPECT_TRUE(flow->Traffic->activeSelf()) << "the city lives around the tutorial";
    EXPECT_TRUE(Shown(tutorial->LookTouchPad));
    for (const auto* control : {&tutorial->MoveJoystick, &tutorial->AttackB, &tutorial->SprintB, &tutorial->jumpB, &tutorial->Rope,
                                &tutorial->SuperPower1, &tutorial->SuperPower4})
        EXPECT_FALSE(Shown(*control)) << (control->Get() ? control->Get()->gameObject()->name() : "missing");
    ASSERT_EQ(tutorial->TutorialClips.size(), 10u);
    EXPECT_EQ(tutorial->AudioPlayBack->clip(), tutorial->TutorialClips[1]) << "the look line";

    Axis("Horizontal_R", 0.3f);
    EXPECT_TRUE(Shown(tutorial->MoveJoystick));
    Axis("Vertical", 0.6f);
    EXPECT_TRUE(Shown(tutorial->AttackB));
    EXPECT_TRUE(tutorial->attackTutorialArrow->activeInHierarchy());
    Fight(1, 4);
    EXPECT_TRUE(Shown(tutorial->SuperPower1));
    EXPECT_FALSE(Tutorial_Manager::tutorial_state_pref());
    Fight(3, 6);
    Fight(6, 8);
    EXPECT_EQ(GameFlowSt::getTutorial(), 1);
    EXPECT_FALSE(tutorial->tBoundaryColliders->activeSelf());
    EXPECT_TRUE(Shown(tutorial->SprintB));
    EXPECT_FALSE(flow->GP_AD_CONT->activeSelf()) << "not yet regular play";

    Press("Sprint");
    EXPECT_TRUE(Shown(tutorial->jumpB));
    Press("Jump");
    EXPECT_FALSE(hero->Immortal) << "mortal again from the rope step";
    EXPECT_TRUE(Shown(tutorial->Rope));
    Press("ShootRope");
    EXPECT_EQ(tutorial->TutorialState, 11);
    EXPECT_TRUE(Tutorial_Manager::TutorialOverBool());
    EXPECT_FALSE(Game::Character::CharacterController::FactionsManager::ignoreCrime);
    EXPECT_TRUE(flow->GP_AD_CONT->activeSelf()) << "regular play";
    EXPECT_EQ(Lines("tutorialComplete"), 1);
}

TEST_F(TutorialGamePlay, ASecondVisitPlaysRegularlyAtOnce) {
    GameFlowSt::setTutorial(1);
    Visit();
    ASSERT_NE(GameObject::Find("GameFlow"), nullptr);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf()) << "never switched on";
    EXPECT_TRUE(GameFlowManagerExp::instance()->Traffic->activeSelf());
    EXPECT_FALSE(Game::Character::CharacterController::FactionsManager::ignoreCrime);
}

}  // namespace
