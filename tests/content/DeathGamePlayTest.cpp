// The hero's death and spawn in "GamePlay": shot dead he pays the hospital and wakes there after the typed
// message (death_message.png, a frame of the message, is kept in the test's working directory); dead at the
// wheel of a parked car the quest hub hears a car accident once; after a restart he starts on the spawn point
// nearest where he quit.
#include "content/ProjectSettings.h"
#include "content/templates/interface/DeathPanel.h"
#include "content/templates/interface/HudCanvas.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/foundation/GameFlowSt.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/PSpawnPointManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::PSpawnPointManager;
using Game::GlobalComponent::GameFlowSt;
using Game::GlobalComponent::Qwest::DethType;

namespace {

// Kills the hero in several ways and follows him through the death manager until the quest hub is
// told the kind of death. IntoRegularPlay loads the city, looks up the hero and the manager and
// puts a recorder in the hub's Event; UntilReported then steps until the recorder has heard
// enough, as the report comes only after the death sequence. The hero, the manager and the
// recorder belong to one load and are fetched anew with each. The money counters do not: they are
// made once in SetUp and outlive scene loads.
class DeathEvents : public Game::GlobalComponent::Qwest::IEvent {
public:
    std::vector<DethType> deaths;
    void PlayerDeadEvent(DethType dethType) override { deaths.push_back(dethType); }
};

class DeathGamePlay : public GamePlayWorld {
protected:
    void SetUp() override {
        GamePlayWorld::SetUp();
        // The counters live across scenes, as the start scene makes them.
        GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        money = info->AddComponent<PlayerInfoManager>();
    }
    // Regular play in a fresh load, with a quest hub that hears how he died.
    void IntoRegularPlay() {
        // Both flags are set ahead of LoadCity, so the scene already finds them when it starts.
        GameFlowSt::setICutscene(1);
        GameFlowSt::setTutorial(1);
        LoadCity();
        hero = Game::Character::CharacterController::PlayerManager::Instance()->Player.Get();
        deaths = PlayerDieManager::Instance();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(deaths, nullptr);
        // The scene's quest hub, hearing through a recorder.
        auto& hub = Game::GlobalComponent::Qwest::GameEventManager::Instance();
        // A new recorder for each load, so deaths heard in an earlier one are not counted. The
        // fixture keeps its own pointer to read the list from.
        events = std::make_shared<DeathEvents>();
        hub.Event = events;
        RunFor(1.0);
    }
    // The count is the total since the load, not the number still to come: after one death, the
    // next is awaited with 2. Running out of frames is not reported here; the caller's comparison
    // of the list shows it.
    void UntilReported(std::size_t count) {
        for (int frame = 0; frame < 1500 && events->deaths.size() < count; ++frame) Step();
    }
    Vector3 At() const { return hero->transform()->position(); }
    float BlackScreen() const { return deaths->Links.BlackScreen->color().a; }
    std::string Message() const { return deaths->Links.DeadMessageText->text(); }

    PlayerInfoManager* money = nullptr;
    Player* hero = nullptr;
    PlayerDieManager* deaths = nullptr;
    std::shared_ptr<DeathEvents> events;
};

}  // namespace

TEST_F(DeathGamePlay, ShotDeadHeWakesAtTheHospitalPoorerAfterTheTypedMessage) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    IntoRegularPlay();
    // A known sum before the death makes the hospital's charge visible: 2500 - 1000 = 1500,
    // checked below.
    money->SetInfoValue(PlayerInfoType::Money, 2500);
    const Vector3 hospital = deaths->HospitalRessurectPoint->transform()->position();
    // He must begin well away from the hospital, or finding him within 0.5 m of it later would
    // prove nothing.
    ASSERT_GT(Vector3::Distance(At(), hospital), 50.0f);
    Engine::Transform* game = Content::HudCanvas::Find()->Anchor(Content::HudAnchor::Panels)->transform()->Find("Game");
    ASSERT_NE(game, nullptr);
    GameObject* gamePanel = game->gameObject();

    // Ten times his full health, so the hit kills whatever his current health or protection in
    // ordinary play; the next line expects him dead with no frame in between.
    hero->OnHit(DamageType::Bullet, nullptr, 10.0f * hero->Health.Max, At(), Vector3::forward, 0.0f);
    ASSERT_TRUE(hero->Dead);
    const std::string full = Content::DeathPanel::DeadMessage;
    // The text grows as it is typed, so the loop waits for the whole of it. That moment, with the
    // message complete and the screen still black, is what the following checks and the picture
    // need.
    for (int frame = 0; frame < 1000 && Message() != full; ++frame) Step();
    ASSERT_EQ(Message(), full);
    EXPECT_FLOAT_EQ(BlackScreen(), deaths->BlackScreenLevel);
    EXPECT_TRUE(deaths->Links.DeadPanel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(gamePanel->activeSelf()) << "the death panel took the game panel's place";
    // By now he has been moved and revived, although the player still sees the message; the death
    // report itself is yet to come.
    EXPECT_FALSE(hero->Dead) << "already resurrected behind the black screen";
    EXPECT_LT(Vector3::Distance(At(), hospital), 0.5f);
    EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), 1500);

    std::string path;
    const auto image = DrawnFrames::Capture("death_message.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    // Black all round, and the red letters across the middle.
    long red = 0, lit = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            // Pixels lie row by row: in a picture 1280 wide, x = 10 and y = 2 is number 2 * 1280 +
            // 10 = 2570.
            const auto& p = image->pixels[static_cast<std::size_t>(y * image->width + x)];
            // The middle fifth of the height: with 720 rows, those between 288 and 432.
            const bool middle = y > image->height * 2 / 5 && y < image->height * 3 / 5;
            if (middle && p[0] > 120 && p[1] < 60) ++red;
            // Outside the band one channel above 30 is enough to count as lit; the limit of 200
            // leaves room for a few stray pixels.
            if (!middle && (p[0] > 30 || p[1] > 30 || p[2] > 30)) ++lit;
        }
    }
    EXPECT_GT(red, 2000) << path;
    EXPECT_LT(lit, 200) << path;

    UntilReported(1);
    EXPECT_EQ(events->deaths, (std::vector<DethType>{DethType::Shooting}));
    EXPECT_FLOAT_EQ(BlackScreen(), 0.0f);
    EXPECT_TRUE(gamePanel->activeSelf()) << "the controls are back";
    EXPECT_TRUE(hero->enabled());
    EXPECT_TRUE(hero->gameObject()->activeInHierarchy());
    // The flag has to be down again after the report, so that a later death starts from a clean
    // state.
    EXPECT_FALSE(deaths->deadEventTriggered);
}

TEST_F(DeathGamePlay, DeadAtTheWheelHisDeathIsACarAccidentOnce) {
    IntoRegularPlay();
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Game::Vehicle::DrivableVehicle* car = nullptr;
    // Takes the first vehicle, then any that is nearer to the hero, and ends with the nearest;
    // with none in the scene car stays null.
    for (auto* vehicle : Engine::FindObjectsOfType<Game::Vehicle::DrivableVehicle>()) {
        if (!car || Vector3::Distance(At(), vehicle->transform()->position()) < Vector3::Distance(At(), car->transform()->position()))
            car = vehicle;
    }
    ASSERT_NE(car, nullptr) << "a parked car";
    GetInThroughOffer(car, BesideDoor(*car));
    // A failed ASSERT inside the helper leaves only the helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    const auto shown = [](const Engine::Ref<Engine::UI::Button>& button) { return button->gameObject()->activeInHierarchy(); };
    // Getting in takes time; the get-out button is the sign that he is in the seat, and he must
    // not die before that.
    for (int i = 0; i < 50 * 6 && !shown(hub->GetOutVehicleButton); ++i) Step();
    ASSERT_TRUE(shown(hub->GetOutVehicleButton));
    // A bullet on purpose: on foot it is reported as Shooting, so CarAccident below shows that
    // sitting at the wheel outweighs the last hit.
    hero->LastDamageType = DamageType::Bullet;
    hero->Die();
    EXPECT_FALSE(shown(hub->GetInVehicleButton)) << "no vehicle buttons on a dead hero";
    EXPECT_FALSE(shown(hub->GetOutVehicleButton));
    UntilReported(1);
    EXPECT_EQ(events->deaths, (std::vector<DethType>{DethType::CarAccident}));
    // If this stayed set, the next death on foot would be taken for a car accident too.
    EXPECT_FALSE(deaths->dieInCar);

    // The next death on foot is told by its own hit.
    hero->LastDamageType = DamageType::Explosion;
    // Tells the manager directly, without a new hit on the hero, so only the choice of the kind
    // and the report are run a second time.
    deaths->OnPlayerDie();
    UntilReported(2);
    EXPECT_EQ(events->deaths, (std::vector<DethType>{DethType::CarAccident, DethType::Explosion}));
}

TEST_F(DeathGamePlay, AfterARestartHeStartsOnTheSpawnPointNearestWhereHeQuit) {
    IntoRegularPlay();
    PSpawnPointManager* spawns = PSpawnPointManager::Instance();
    ASSERT_GE(spawns->spawnPoints.size(), 3u);
    EXPECT_EQ(spawns->current.Get(), spawns->defaultSpawnPoint.Get()) << "a first start";
    const Vector3 target = spawns->spawnPoints[2]->position();
    // About 7.2 m off the point (6 and 4 m along the axes), so starting on the point can be told
    // from starting just where he quit.
    hero->transform()->SetPosition(target + Vector3(6, 0, -4));
    Step();
    // Quitting is what makes the game keep his place; the second load has nothing else to find it
    // by.
    Engine::Application::Quit();

    IntoRegularPlay();
    // The reload made a new manager, so the pointer from before must not be used any more.
    spawns = PSpawnPointManager::Instance();
    // The chosen point is compared almost exactly; the hero gets half a metre, as he has already
    // had a second of play on it.
    EXPECT_LT(Vector3::Distance(spawns->current->position(), target), 0.01f);
    EXPECT_LT(Vector3::Distance(At(), target), 0.5f) << "at " << At().x << ", " << At().y << ", " << At().z;
    EXPECT_TRUE(hero->enabled());
}

TEST_F(DeathGamePlay, TheDeathManagerHasTheCitysPointsAndEverySpawnPointStandsClear) {
    LoadCity();
    deaths = PlayerDieManager::Instance();
    ASSERT_NE(deaths, nullptr);
    ASSERT_NE(deaths->HospitalRessurectPoint.Get(), nullptr);
    ASSERT_NE(deaths->PoliceRessurectPoint.Get(), nullptr);
    EXPECT_EQ(deaths->HospitalRessurectPoint->name(), "HospitalRessurectPoint");
    EXPECT_EQ(deaths->PoliceRessurectPoint->name(), "PoliceRessurectPoint");
    std::vector<std::string> ports;
    // An empty reference becomes an empty name, so a missing port shows up as a difference in the
    // list and not as a crash.
    for (const auto& port : deaths->Ports) ports.push_back(port.Get() ? port->name() : "");
    EXPECT_EQ(ports, (std::vector<std::string>{"Port West", "Port East"}));
    ASSERT_NE(deaths->GetSpecificRagdoll(DamageType::Explosion), nullptr);
    ASSERT_NE(deaths->GetSpecificRagdoll(DamageType::Water), nullptr);
    EXPECT_EQ(deaths->GetSpecificRagdoll(DamageType::Explosion)->name(), "Ragdoll_Burnt");
    EXPECT_EQ(deaths->GetSpecificRagdoll(DamageType::Water)->name(), "Ragdoll_Drowned");
    // No special ragdoll for bullets: null is the expected answer here, so callers of this lookup
    // must be ready for it.
    EXPECT_EQ(deaths->GetSpecificRagdoll(DamageType::Bullet), nullptr);

    PSpawnPointManager* spawns = PSpawnPointManager::Instance();
    ASSERT_GE(spawns->spawnPoints.size(), 5u);
    EXPECT_EQ(spawns->spawnPoints[0].Get(), spawns->defaultSpawnPoint.Get()) << "the start is one of them";
    // Ground under each, and room for a standing hero (people and their ragdolls aside).
    const int solid = ~Content::ProjectSettings::LayerMaskOf({"Character", "Ragdoll"});
    for (const auto& ref : spawns->spawnPoints) {
        const Vector3 at = ref->position();
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.z));
        Engine::RaycastHit hit;
        // The ray starts 1 m above the point and is 2 m long, so it finds ground down to 1 m
        // below. Triggers are ignored, as a zone's volume is no floor to stand on.
        ASSERT_TRUE(Engine::Physics::Raycast(at + Vector3::up, Vector3::down, hit, 2.0f, solid, Engine::QueryTriggerInteraction::Ignore));
        EXPECT_NEAR(hit.point().y, at.y, 0.05f);
        // With its radius of 0.4 m the capsule reaches from 0.45 - 0.4 = 0.05 m to 1.6 + 0.4 = 2.0
        // m above the point. The 5 cm left at the bottom keep the ground itself from counting as
        // an obstacle.
        EXPECT_FALSE(Engine::Physics::CheckCapsule(at + Vector3(0, 0.45f, 0), at + Vector3(0, 1.6f, 0), 0.4f, solid,
                                                   Engine::QueryTriggerInteraction::Ignore));
    }
}
