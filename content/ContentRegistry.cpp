/*
 * Fills the engine's registries from the content modules, and can also mark a profile as past its
 * first run. Project settings go in first, so the layer names are known by the time the scene and
 * template registrations run. Those follow as one static call per module, behind a flag local to
 * the function that lets them through once per process. Marking the first run shares no state with
 * this: it writes only through the game's own preference and profile classes.
 */
#include "content/ContentRegistry.h"

#include "game/ads/advertising/PrivacyViewController.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameFlowSt.h"
#include "game/foundation/STATICS.h"
#include "game/missions/Tutorial_Manager.h"

#include <algorithm>

#include "content/ProjectSettings.h"
#include "content/data/ArenaModes.h"
#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"
#include "content/scenes/StartupScenes.h"
#include "content/templates/camera/CrosshatchShader.h"
#include "content/templates/ads/AdObject.h"
#include "content/templates/ai/GraphNpcs.h"
#include "content/templates/city/NpcWeaponCases.h"
#include "content/templates/city/TrafficTemplates.h"
#include "content/templates/combat/CombosKit.h"
#include "content/templates/combat/DamageAreas.h"
#include "content/templates/combat/NpcAttacks.h"
#include "content/templates/hero/DeathRagdolls.h"
#include "content/templates/hero/HeroAssets.h"
#include "content/templates/hero/HeroTemplate.h"
#include "content/templates/quests/QuestMarkers.h"
#include "content/templates/editor/LetterTemplates.h"
#include "content/templates/vehiclekit/VehicleKitTemplates.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"
#include "content/templates/vehicles/RobotCarTemplates.h"
#include "content/templates/vehicles/HeavyVehicles.h"
#include "content/templates/vehicles/PackageCarTemplate.h"
#include "content/templates/vehicles/SedanModel.h"
#include "content/templates/vehicles/TwoWheelerTemplates.h"
#include "content/templates/weapons/WeaponKit.h"

namespace Content {

void RegisterAll() {
    // Every time: a test that cleared the engine's registrations gets them back.
    ProjectSettings::Apply();
    // Stands above the flag, so the shader is renewed on each call along with the settings.
    RegisterCrosshatchShader();
    static bool registered = false;
    if (registered) return;
    // Set before the list runs, so a call made from inside one of these registrations returns
    // early instead of starting the list again. Later calls add no templates: a caller that resets
    // the runtime between runs, as the vehicle benchmark does, relies on the first call's
    // registrations outlasting the reset.
    registered = true;
    RegisterStartupScenes();
    Ads::AdObject::RegisterTemplate();
    Vehicles::SedanModel::RegisterTemplate();
    Vehicles::CarTemplates::RegisterTemplates();
    Vehicles::HeavyVehicles::RegisterTemplates();
    Vehicles::TwoWheelerTemplates::RegisterTemplates();
    Vehicles::PackageCarTemplate::RegisterTemplates();
    VehicleKit::VehicleKitTemplates::RegisterTemplates();
    Editor::LetterTemplates::RegisterTemplates();
    Figures::HumanoidFigure::RegisterTemplates();
    Figures::HumanoidRagdoll::RegisterTemplates();
    Hero::RegisterHeroAssets();
    Hero::RegisterDeathRagdolls();
    Hero::HeroTemplate::Register();
    Combat::NpcAttacks::Register();
    AI::GraphNpcs::Register();
    ArenaModes::Register();
    Vehicles::DriverTemplates::RegisterTemplates();
    Vehicles::RobotCarTemplates::RegisterTemplates();
    City::TrafficTemplates::RegisterTemplates();
    City::NpcWeaponCases::RegisterTemplates();
    Weapons::WeaponKit::RegisterTemplates();
    Combat::DamageAreas::RegisterTemplates();
    Combat::CombosKit::RegisterTemplates();
    Quests::QuestMarkers::RegisterTemplates();
}

void MarkFirstRunSeen() {
    using Game::GlobalComponent::GameFlowSt;
    // The maximum only ever raises the stored value: 0 becomes 1, while a 3 stays 3, so a profile
    // that is further along is not set back.
    GameFlowSt::setICutscene(std::max(1, GameFlowSt::getICutscene()));
    GameFlowSt::setTutorial(std::max(1, GameFlowSt::getTutorial()));
    // Unlike the two steps above, this overwrites whatever the key held, and the value comes from
    // STATICS rather than being a plain 1.
    Game::GlobalComponent::AppPreferences::SetInt(Game::Missions::Tutorial_Manager::SkipButtonKey,
                                                  Game::GlobalComponent::STATICS::uniquePrefKey);
    // The value comes first and the key second here, the reverse of SetInt above.
    Game::GlobalComponent::BaseProfile::StoreValue(true, Game::Ads::PrivacyViewController::ConfirmedKey);
}

}  // namespace Content
