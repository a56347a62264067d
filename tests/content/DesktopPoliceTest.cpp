// Crimes and the police at the desktop, in "GamePlay" through the window: the hero at the wheel runs over three
// pedestrians, steering with W, A and D; the HUD's wanted stars come within a second; he gets out with F and
// walks off; a police car comes for him within a minute, its officer climbs out, runs round the parked cars and
// shoots at him.
#include "tests/content/DesktopPlay.h"

#include "content/templates/city/TrafficTemplates.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace {

// The nearest working chase car and its distance on the ground from `at`.
std::pair<Game::Vehicle::DrivableVehicle*, float> NearestChaser(const Vector3& at) {
    Game::Vehicle::DrivableVehicle* best = nullptr;
    float nearest = 1e9f;
    for (auto* pilot : Engine::Object::FindObjectsOfType<Game::Vehicle::Autopilot>()) {
        if (!pilot->isWorking && !pilot->DriverExit) continue;
        if (pilot->tactic != Game::Vehicle::Autopilot::Tactic::Chase) continue;
        auto* car = pilot->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        if (!car) continue;
        const Vector3 d = car->transform()->position() - at;
        const float flat = Vector3(d.x, 0, d.z).magnitude();
        if (flat < nearest) nearest = flat, best = car;
    }
    return {best, nearest};
}

}  // namespace

TEST_F(DesktopPlay, RunningOverThreePedestriansBringsStarsThenAPoliceCarWhoseOfficerShootsAtTheHero) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    Game::Vehicle::DrivableVehicle* car = GetIntoNearestCar();
    ASSERT_NE(car, nullptr);
    Play(1.0);
    FactionsManager& factions = FactionsManager::Instance();
    ASSERT_EQ(factions.WantedStars(), 0);

    // Three walkers in a row down the lane beside the parked row, as they would cross the street.
    const Vector3 start = car->transform()->position();
    const Vector3 ahead = Vector3(car->transform()->forward().x, 0, car->transform()->forward().z).normalized();
    const Vector3 right = Vector3::Cross(Vector3::up, ahead);
    const Vector3 lane = start + right * 3.5f;
    std::vector<Game::Enemy::HumanoidStatusNPC*> walkers;
    std::vector<bool> hit(3, false);
    const auto hits = [&hit] { return static_cast<int>(std::count(hit.begin(), hit.end(), true)); };
    for (int i = 0; i < 3; ++i) {
        auto* npc = Game::GlobalComponent::PoolManager::Instance().GetFromPool<Game::Enemy::BaseNPC>(
            Engine::Templates::Get(Content::City::TrafficTemplates::kPedestrians[static_cast<std::size_t>(i)]),
            lane + ahead * (22.0f + 3.0f * static_cast<float>(i)) + Vector3(0, 0.1f, 0));
        ASSERT_NE(npc, nullptr);
        auto* status = npc->GetComponent<Game::Enemy::HumanoidStatusNPC>();
        ASSERT_NE(status, nullptr);
        status->OnHitEvent += [&hit, i](HitEntity*) { hit[static_cast<std::size_t>(i)] = true; };
        walkers.push_back(status);
    }
    // Out of the row into the lane and down it, steered with A and D as a player would.
    KeyDown(SDL_SCANCODE_W);
    SDL_Scancode steering = SDL_SCANCODE_UNKNOWN;
    double sinceThird = -1.0;
    for (double t = 0.0; t < 12.0; t += 1.0 / 30.0) {
        const Vector3 at = car->transform()->position();
        const float off = std::fabs(Vector3::Dot(at - lane, right));
        const Vector3 aim = lane + ahead * (Vector3::Dot(at - lane, ahead) + (off > 1.0f ? 4.0f : 12.0f)) - at;
        const float angle = Vector3::SignedAngle(car->transform()->forward(), Vector3(aim.x, 0, aim.z), Vector3::up);
        const SDL_Scancode want = angle > 4.0f ? SDL_SCANCODE_D : angle < -4.0f ? SDL_SCANCODE_A : SDL_SCANCODE_UNKNOWN;
        if (want != steering) {
            if (steering != SDL_SCANCODE_UNKNOWN) KeyUp(steering);
            if (want != SDL_SCANCODE_UNKNOWN) KeyDown(want);
            steering = want;
        }
        PlayFrames(1);
        if (hits() == 3 && sinceThird < 0.0) sinceThird = 0.0;
        if (sinceThird >= 0.0) sinceThird += 1.0 / 30.0;
        if (sinceThird >= 1.0) break;
    }
    KeyUp(SDL_SCANCODE_W);
    if (steering != SDL_SCANCODE_UNKNOWN) KeyUp(steering);
    ASSERT_EQ(hits(), 3) << "the car ran into the three of them";
    EXPECT_GE(factions.WantedStars(), 1) << "a star within a second of the third";
    ASSERT_NE(factions.CopRelationSlider.Get(), nullptr);
    EXPECT_GE(factions.CopRelationSlider->value(), 1.0f) << "the HUD shows it";

    // He stops and gets out; the police come for him where he stands.
    KeyDown(SDL_SCANCODE_S);
    Play(1.5);
    KeyUp(SDL_SCANCODE_S);
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    TapKey(SDL_SCANCODE_F);
    for (int i = 0; i < 300 && hub->sitInVehicle; ++i) PlayFrames(1);
    ASSERT_FALSE(hub->sitInVehicle) << "F let him out";
    // A few steps down the lane, out from behind the car.
    Play(1.0);
    HoldKey(SDL_SCANCODE_W, 2.0);

    int policeHits = 0;
    Hero()->OnHitEvent += [&policeHits](HitEntity* by) {
        if (by && by->Faction == Faction::Police) ++policeHits;
    };
    float closest = 1e9f;
    double arrived = -1.0;
    for (double t = 0.0; t < 60.0 && arrived < 0.0; t += 0.25) {
        Play(0.25);
        closest = std::min(closest, NearestChaser(HeroPosition()).second);
        if (closest <= 30.0f) arrived = t;
    }
    ASSERT_GE(arrived, 0.0) << "a police car within 60 s; nearest " << closest << " m";
    for (double t = 0.0; t < 30.0 && policeHits == 0 && !Hero()->Dead; t += 0.25) Play(0.25);
    EXPECT_GT(policeHits, 0) << "the police shoot at him";
}
