#pragma once
// Face of the quests for the floors below: the quest hub, where the hero, the city and the vehicles raise their game
// events.
// The quest hub: the gameplay scene's one owner of quests. It offers quests at start markers, starts them when
// the hero walks in, hands every game event to the current task of each active quest (then to each active
// achievement), records completed quests in the profile and offers their follow-ups. It also keeps the marked
// quest that the arrows point at, and the timed-quest rule: while a timed quest runs, no other quest starts,
// receives events or is resolved.
#include "game/hero/damage/Faction.h"
#include "game/quests/GetJsonFunReturn.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}
namespace Game::Vehicle {
class DrivableVehicle;
}
namespace Game::Items {
class GameItem;
}
namespace Game::UI {
class UIGameController;
}
namespace Game::PickUps {
class QuestPickUp;
}
namespace Game::Items {
class Achievement;
}  // namespace Game::Items

namespace Game::GlobalComponent::Qwest {

class Qwest;
class BaseTask;
class QwestStart;
class QwestPoint;
class QwestVehiclePoint;

// How the hero died.
enum class DethType { None = 0, Drowing = 1, Falling = 2, Explosion = 3, CarAccident = 4, Shooting = 5 };
BOOST_DESCRIBE_ENUM(DethType, None, Drowing, Falling, Explosion, CarAccident, Shooting)

// The kind of a quest pickup.
enum class QwestPickupType {
    Phone = 0,
    Drug = 1,
    Alcohol = 2,
    Ball = 3,
    Book = 4,
    CameraItem = 5,
    Case = 6,
    Cigars = 7,
    CrossItem = 8,
    DocumentsFolder = 9,
    Dynamics = 10,
    FlashCard = 11,
    Hamster = 12,
    KeyCard = 13,
    Nipple = 14,
    Note_book = 15,
    Paper = 16,
};
BOOST_DESCRIBE_ENUM(QwestPickupType, Phone, Drug, Alcohol, Ball, Book, CameraItem, Case, Cigars, CrossItem, DocumentsFolder,
                    Dynamics, FlashCard, Hamster, KeyCard, Nipple, Note_book, Paper)

// The game events handed to quests and achievements. Every handler does nothing unless overridden.
class IEvent {
public:
    using Faction = Character::CharacterController::Faction;
    virtual ~IEvent() = default;
    virtual void PlayerDeadEvent(DethType dethType) { (void)dethType; }
    virtual void NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction,
                                Game::Character::CharacterController::HitEntity* victim,
                                Game::Character::CharacterController::HitEntity* killer) {
        (void)position;
        (void)npcFaction;
        (void)victim;
        (void)killer;
    }
    virtual void PickedQwestItemEvent(const Engine::Vector3& position, QwestPickupType pickupType, BaseTask* relatedTask) {
        (void)position;
        (void)pickupType;
        (void)relatedTask;
    }
    virtual void PointReachedEvent(const Engine::Vector3& position, BaseTask* task) {
        (void)position;
        (void)task;
    }
    virtual void PointReachedByVehicleEvent(const Engine::Vector3& position, BaseTask* task, Vehicle::DrivableVehicle* vehicle) {
        (void)position;
        (void)task;
        (void)vehicle;
    }
    virtual void GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) { (void)vehicle; }
    virtual void GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) { (void)vehicle; }
    virtual void PickUpCollectionEvent(const std::string& collection) { (void)collection; }
    virtual void GetLevelEvent(int level) { (void)level; }
    virtual void GetShopEvent() {}
    // Raised on every physics step the driven vehicle spends deep in water.
    virtual void VehicleDrawingEvent(Vehicle::DrivableVehicle* vehicle) { (void)vehicle; }
};

class GameEventManager : public Engine::Behaviour {
    ENGINE_COMPONENT(GameEventManager)
public:
    // The dispatcher: the seven task events go to the current task of every active quest (only the timed
    // quest's while one runs), then every event goes to every active achievement.
    class GameEvent : public IEvent {
    public:
        explicit GameEvent(GameEventManager* hub) : hub_(hub) {}
        void PlayerDeadEvent(DethType dethType) override;
        void NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction,
                            Game::Character::CharacterController::HitEntity* victim,
                            Game::Character::CharacterController::HitEntity* killer) override;
        void PickedQwestItemEvent(const Engine::Vector3& position, QwestPickupType pickupType, BaseTask* relatedTask) override;
        void PointReachedEvent(const Engine::Vector3& position, BaseTask* task) override;
        void PointReachedByVehicleEvent(const Engine::Vector3& position, BaseTask* task,
                                        Vehicle::DrivableVehicle* vehicle) override;
        void GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
        void GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
        void PickUpCollectionEvent(const std::string& collection) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(Vehicle::DrivableVehicle* vehicle) override;
        // Hands the bought item to the tasks only.
        void BuyItemEvent(Items::GameItem* item);

        // The fan-out over snapshots, so handlers may change the lists meanwhile.
        void ByPass(const std::function<void(BaseTask&)>& action);
        void ByByPass(const std::function<void(Game::Items::Achievement&)>& action);

    private:
        GameEventManager* hub_;
    };

    // The dispatcher that raisers call. Tests may put a recorder in its place.
    std::shared_ptr<IEvent> Event = std::make_shared<GameEvent>(this);

    // Editor links.
    Engine::Ref<Engine::Transform> MapMarksListTransform;
    Engine::Ref<Engine::GameObject> MMMark;  // the minimap mark that follows the marked quest's target
    // The templates a collect task drops, one per kind.
    std::vector<Engine::Ref<PickUps::QuestPickUp>> questPickUps;
    Engine::Ref<QwestStart> QwestStartPrefab;
    Engine::Ref<QwestPoint> QwestPointPrefab;
    Engine::Ref<QwestVehiclePoint> QwestVehiclePointPrefab;
    bool AchievmentsReset = false;

    // The quest the arrows show, and the running timed quest; null when none.
    Qwest* MarkedQwest = nullptr;
    Qwest* CurrentTimeQwest = nullptr;
    bool MassacreTaskActive = false;

    std::vector<Game::Items::Achievement*> activeAchievements;
    std::vector<Game::Items::Achievement*> allAchievements;
    // Started and not yet resolved, failed or cancelled, in start order.
    std::vector<Qwest*> ActiveQwests;
    // Offered, each with a start marker.
    std::vector<Qwest*> availableQwests;
    // The quest table; the hub owns its quests.
    std::vector<std::shared_ptr<Qwest>> allQwests;
    std::vector<Qwest*> nextQuests;

    // Builds the quest table; set with the hub in the scene. None gives no quests.
    std::function<std::vector<std::shared_ptr<Qwest>>()> QuestTable;

    GameEventManager() = default;
    // A copy keeps the editor links only; quests and lists belong to the original.
    GameEventManager(const GameEventManager& other);

    // The registered hub; raises "GameEventManager is not initialized" when there is none.
    static GameEventManager& Instance();
    static bool HasInstance();

    void StartQwest(Qwest* qwest);
    void QwestResolved(Qwest* qwest);
    void QwestFailed(Qwest* qwest);
    void QwestCancel(Qwest* qwest);
    void ResetQwestCancel(Qwest* qwest) { PlaceQuestOnMap(qwest); }
    void PlaceQuestOnMap(Qwest* qwest);
    void GenerateQwestStartPoint(Qwest* qwest);
    // Aims the screen arrow at the marked quest's target, or hides it.
    void RefreshQwestArrow();
    void ToggleQwestMark(Qwest* qwest, bool on) {
        (void)qwest;
        (void)on;
    }
    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return CurrentTimeQwest != nullptr; }
    bool IsActive(const Qwest* qwest) const;
    bool IsAvailable(const Qwest* qwest) const;
    // The quest of the table with that name, or null.
    Qwest* FindQwest(const std::string& name) const;

    // The quest table export, an editor command: the objects written so far (each once, then by name) and the
    // numbers of the next object names. They live as long as the hub.
    std::vector<GetJsonFunReturn> allQwest;
    int qwestObjIndex = 0;
    int basetTaskObjCount = 0;
    std::vector<GetJsonFunReturn> allBaseTask;

    // Writes the statements that build allQwests, in the shape of the game's quest table, and appends them to
    // "Test.txt" in the project's asset folder.
    void GenerateLevels();
    // The quest's (task's) object name, with its statements the first time it is met, else "\n\n".
    GetJsonFunReturn GetQwest(const Qwest& qwest);
    GetJsonFunReturn GetBaseTask(const BaseTask& task);
    // Appends the text and a line end to "Test.txt" in the project's asset folder; Engine::Error when it cannot.
    static void WriteString(const std::string& text);

    void SaveAchievements();
    void LoadAchievements();

    void Awake() override;
    // Loads the table, offers the quests and sets up the achievements (after every editor link is set).
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void LoadQwests();
    void InitAchievements();
    // After the marked quest left the active list: the first active quest becomes marked.
    void MoveMark(const Qwest* leaving);
    void StopTimeQwest(const Qwest* qwest);
    void Forget(std::vector<Qwest*>& list, const Qwest* qwest);

    Engine::Ref<Game::UI::UIGameController> subscribedTo_;
    Engine::Subscription onExit_;
    Engine::Subscription onPause_;
};

}  // namespace Game::GlobalComponent::Qwest
