#pragma once
// The quest hub and its game-event sink. Only the sink and the hub's accessor exist so far; the quests, tasks
// and achievements that receive the events come with the quests subsystem.
#include "game/city/npc/Faction.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <memory>

class HitEntity;
namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::GlobalComponent::Qwest {

// How the hero died.
enum class DethType { None = 0, Drowing = 1, Falling = 2, Explosion = 3, CarAccident = 4, Shooting = 5 };

// The game events handed to quests and achievements.
class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void PlayerDeadEvent(DethType dethType) { (void)dethType; }
    virtual void NpcKilledEvent(const Engine::Vector3& position, Character::CharacterController::Faction npcFaction,
                                HitEntity* victim, HitEntity* killer) {
        (void)position;
        (void)npcFaction;
        (void)victim;
        (void)killer;
    }
    virtual void GetLevelEvent(int level) { (void)level; }
    virtual void GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) { (void)vehicle; }
    virtual void GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) { (void)vehicle; }
    // Raised on every physics step the driven vehicle spends deep in water.
    virtual void VehicleDrawingEvent(Vehicle::DrivableVehicle* vehicle) { (void)vehicle; }
};

class GameEventManager : public Engine::Behaviour {
    ENGINE_COMPONENT(GameEventManager)
public:
    // The dispatcher; quests and achievements receive its events.
    std::shared_ptr<IEvent> Event = std::make_shared<IEvent>();
    bool MassacreTaskActive = false;

    // The registered hub; raises "GameEventManager is not initialized" when there is none.
    static GameEventManager& Instance();
    static bool HasInstance();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent::Qwest
