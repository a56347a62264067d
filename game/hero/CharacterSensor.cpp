/*
 * Reacts to what touches the hero's trigger by walking up from the touched collider to a talker, a
 * vehicle or a metro station. A talker is greeted on entry, while vehicles and stations are
 * reported again on each stay call. The results go to PlayerInteractionsManager and MetroManager.
 */
#include "game/hero/CharacterSensor.h"

#include "game/city/world/MetroManager.h"
#include "game/city/npc/TalkingObject.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

using Game::World::Metro;
using Game::World::MetroManager;

namespace Game::Character::CharacterController {

void CharacterSensor::OnTriggerEnter(Engine::Collider& other) {
    auto* talker = other.GetComponentInParent<Game::Enemy::TalkingObject>();
    if (talker && talker->IsGreetingAvaible()) talker->TalkPhraseOfType(Game::Enemy::TalkingObject::PhraseType::Greeting);
}

void CharacterSensor::OnTriggerStay(Engine::Collider& other) {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (!hub) return;
    Player* hero = hub->Player();
    if (auto* vehicle = other.GetComponentInParent<Game::Vehicle::DrivableVehicle>()) {
        // While he is heading for a car, a vehicle in the trigger is an obstacle on the way and
        // not a new candidate to enter.
        if (hero && hero->MoveToCar) {
            hub->AddObstacle(vehicle);
        } else {
            hub->NewNearestVehicle(vehicle);
        }
    }
    auto* metro = other.GetComponentInParent<Metro>();
    // A flying hero gets no metro button; without a hero the station still counts.
    if (metro && !(hero && hero->IsFlying())) {
        if (Engine::UI::Button* button = hub->GetInMetroButton.Get()) button->gameObject()->SetActive(true);
        if (MetroManager::InstanceExists()) MetroManager::Instance()->CurrentMetro = metro;
    }
}

}  // namespace Game::Character::CharacterController
