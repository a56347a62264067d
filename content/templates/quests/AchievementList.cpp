/*
 * Creates the game's achievements as child objects, each with one achievement component, and can
 * register the whole set as a template. A single helper fills in the fields they share and returns
 * the typed component, so that entries with extra conditions can set them in the same statement.
 */
#include "content/templates/quests/AchievementList.h"

#include "game/economy/CarThiefAchievement.h"
#include "game/economy/GetLumbraxCollectionAchievement.h"
#include "game/economy/KillAchievement.h"
#include "game/economy/TaxiDriverAchievement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Content::Quests {

namespace {

using Engine::GameObject;
using Game::GlobalComponent::Qwest::DethType;
using Game::Vehicle::VehicleList;

template <typename Kind>
Kind* Make(GameObject& parent, const char* name, const char* description, int money, int experience = 0) {
    // The name serves as both the object's name and the title shown to the player, so rewording a
    // title also renames the object.
    Kind* achievement = GameObject::Create(name, parent.transform())->AddComponent<Kind>();
    achievement->achievementName = name;
    achievement->achievementDiscription = description;
    achievement->Rewards.MoneyReward = money;
    achievement->Rewards.ExperienceReward = experience;
    // One medal for all: a soft gold-white disc, tinted by the rows and the pop-up.
    static const std::shared_ptr<Engine::Sprite> medal = Engine::Sprite::Create(Engine::GeneratedTextures::SoftCircle(48, 0.85f));
    // The static belongs to this instance of the template, so it is made on the first call for a
    // given Kind and reused by later calls for that Kind.
    achievement->achievementPicture = medal;
    return achievement;
}

}  // namespace

void AchievementList::Add(GameObject& parent) {
    using namespace Game::Items;
    // The goals in the descriptions are text only: no number such as 50 is passed to the
    // component, so changing the wording does not change the condition.
    Make<KillAchievement>(parent, "Street Sweeper", "Take down 50 enemies.", 1000, 200);
    Make<DieAchievment>(parent, "Back Again", "Fall 21 times and get back up.", 300);
    Make<GetLevellAchievement>(parent, "Veteran", "Rise past level 20.", 2000, 0);
    Make<GetStoreAchievement>(parent, "Big Spender", "Buy 10 things in the shop.", 500);
    Make<DrownTankAchievement>(parent, "Deep Armour", "Sink a tank in the river.", 800);
    Make<TaxiDriverAchievement>(parent, "Cabbie", "Drive taxis for ten minutes.", 700);
    // The list of vehicles is assigned after Make returns, so it is not yet set while the
    // component is being added.
    Make<CarThiefAchievement>(parent, "Joyrider", "Take a taxi and a police car.", 400)->carsYouNeed = {VehicleList::Taxi,
                                                                                                    VehicleList::Police};
    Make<SuicideAchievment>(parent, "Hard Lessons", "Drown once and be shot down once.", 300)->deathYouNeed = {
        DethType::Drowing, DethType::Shooting};
    Make<GetLumbraxCollectionAchievement>(parent, "Rope Collector", "Find the three ropes on the roofs.", 600);
    Make<GetOvalithCollectionAchievement>(parent, "Hook Hunter", "Find the three hooks in the parks.", 600);
    Make<GetVorbekCollectionAchievement>(parent, "Strongman", "Find every biceps.", 600);
}

void AchievementList::RegisterTemplate() {
    // A second call returns here, so the template is registered once.
    if (Engine::Templates::Has(TemplateName)) return;
    Engine::Templates::Register(TemplateName, [](GameObject& root) { Add(root); });
}

}  // namespace Content::Quests
